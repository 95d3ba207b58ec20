// The frame as shown: with nothing above the handset screen, the middle of the design area
// is the game screen magnified three times, texel for texel and the right way up, in the
// attract demo and in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/files.h"
#include "platform/engine/png.h"
#include "support/picture_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::runProgram;
using testing_support::TempDir;

constexpr int kMagnified = 3;
// With 240 columns at three times, the picture is 720 wide, so it starts at (1280 - 720) / 2 = 280
// and ends at column 999. Its 720 rows fill the design height, which is why there is no matching
// top offset.
constexpr int kScreenLeft = (1280 - 240 * kMagnified) / 2;

TEST(Composition, TheDesignAreaShowsTheGameScreenMagnified) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int frame;
  };
  const std::string replay = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stages/stage4.txt";
  const Case cases[] = {
      {"the attract demo", {}, 300},
      {"a busy stretch of stage 4", {"--input", replay}, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir t;
    // Both pictures carry the same frame suffix, so the two compared below come from one moment of
    // one run.
    const std::string at = "@" + std::to_string(c.frame);
    std::vector<std::string> args = {testing_support::gamePath(),
                                     "--headless",
                                     "--seed",
                                     "1",
                                     "--frames",
                                     std::to_string(c.frame),
                                     "--save-dir",
                                     t.file("save"),
                                     "--screenshot",
                                     t.file("design.png") + at,
                                     "--screen-shot",
                                     t.file("screen.png") + at};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = runProgram(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const engine::Bitmap design = testing_support::readPicture(t.file("design.png"));
    const engine::Bitmap screen = testing_support::readPicture(t.file("screen.png"));
    // The sizes are fatal checks because the loops below index both pictures by these fixed
    // dimensions.
    ASSERT_EQ(design.width, 1280);
    ASSERT_EQ(design.height, 720);
    ASSERT_EQ(screen.width, 240);
    ASSERT_EQ(screen.height, 240);
    int differing = 0;
    for (int y = 0; y < 240 * kMagnified; ++y) {
      for (int x = 0; x < 240 * kMagnified; ++x) {
        // Integer division gives each texel a 3 by 3 block: x of 6, 7 and 8, design columns 286 to
        // 288, all read screen column 2. Rows count the same way in both, so a flipped picture
        // fails.
        const std::uint32_t want = screen.pixel(x / kMagnified, y / kMagnified);
        // The count rises only on a mismatch, and the post-increment lets just the first one print
        // its place and colours.
        if (design.pixel(kScreenLeft + x, y) != want && differing++ == 0) {
          ADD_FAILURE() << "design pixel " << kScreenLeft + x << "," << y << " is " << std::hex
                        << design.pixel(kScreenLeft + x, y) << ", the screen's " << want;
        }
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
