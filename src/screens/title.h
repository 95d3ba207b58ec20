#pragma once
// The title screen's pieces, shared by its frame, its attract demo and their tests.
#include <chrono>
#include <cstdint>
#include <vector>

class MyCanvas;

namespace screens {

// The picture of the title stands in the scene for the whole run; only the menus show it.
void showTitlePicture(MyCanvas& canvas, bool shown);

// The attract demo: its start (phase 500) and one of its frames (phase 500 and above).
void startTitleDemo(MyCanvas& canvas);
void runTitleDemoFrame(MyCanvas& canvas);
// Back to the title menu, which enters again.
void leaveTitleDemo(MyCanvas& canvas);

// The saved progress the re-report looks at, copied off the canvas so the thread never
// reads the live record.
struct SavedProgress {
  std::uint32_t fileA = 0;    // save slot 16
  std::uint32_t fileB = 0;    // save slot 0
  std::uint32_t endings = 0;  // save slot 60
};

// The achievements the saved progress has earned, in the order they are reported again:
// file A's stages and events, then file B's, then the endings.
std::vector<int> achievementsToReport(const SavedProgress& progress);
// Starts the thread that, after a pause (the sign-in started at the logo has finished by
// then), reports them once more when the player is signed in; one started before is ended
// first.
inline constexpr std::chrono::milliseconds kResyncPause{5000};
void startAchievementResync(const SavedProgress& progress,
                            std::chrono::milliseconds pause = kResyncPause);
// Ends the re-report at once, or waits for the report under way; after it returns the
// thread calls nothing. The end of the run calls it while the host is still there.
void stopAchievementResync();

}  // namespace screens
