#include "platform/host/desktop_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "device/achievements.h"
#include "device/google_play_games_manager.h"
#include "host_fixture.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/host/achievement_list.h"
#include "platform/host/achievement_overlay.h"

namespace device_test {
namespace {

using kelp_lib::GooglePlayGamesManager;

TEST_F(HostTest, SignInMakesAProfileAndReportsThroughTheResultCode) {
  GooglePlayGamesManager::GooglePlayGamesInit();
  EXPECT_EQ(GooglePlayGamesManager::activityResultCode(), 255);
  GooglePlayGamesManager::GooglePlayGamesConnect();
  EXPECT_NE(GooglePlayGamesManager::isSignInConnect(), 2);

  GooglePlayGamesManager::GooglePlayGamesSignIn();
  // The result code is read only after this wait, since the sign-in may still be under way when
  // the call returns. The -1 expected next is Android's RESULT_OK.
  host::DesktopHost::instance().waitForSignIn();
  EXPECT_EQ(GooglePlayGamesManager::activityResultCode(), -1);
  EXPECT_EQ(GooglePlayGamesManager::isSignInConnect(), 2);
  EXPECT_NE(testing_support::readText(save.file("profile.txt")), "");

  // The next run connects to the profile it left.
  host::DesktopHost::instance().install();
  GooglePlayGamesManager::GooglePlayGamesConnect();
  EXPECT_EQ(GooglePlayGamesManager::isSignInConnect(), 2);
}

TEST_F(HostTest, AnUnlockIsWrittenAtOnceAndListedOnTheOverlay) {
  engine::Node* layer = engine::Node::create();
  // Balanced by the release below; it keeps the layer alive while the overlay is added to it and
  // removed again.
  layer->retain();
  host::DesktopHost::instance().setOverlayParent(layer);

  kelp_lib::loadAchievementIds();
  // Number 13 is reported twice but must be written once, and 20 lies past the last index of 19,
  // so the overlay's count stays at 1 of 20.
  kelp_lib::reportAchievement(13);
  kelp_lib::reportAchievement(13);
  kelp_lib::reportAchievement(20);
  std::string file = testing_support::readText(save.file("achievements.txt"));
  EXPECT_NE(file.find("test.ach.13\n"), std::string::npos);
  // The first and the last occurrence are at the same place, so the identifier is in the file just
  // once.
  EXPECT_EQ(file.find("test.ach.13"), file.rfind("test.ach.13"));

  EXPECT_TRUE(GooglePlayGamesManager::GooglePlayGamesShowAchievement());
  host::AchievementOverlay* overlay = host::DesktopHost::instance().overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->parent(), layer);
  const std::vector<std::string>& rows = overlay->shownRows();
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[13], "[x] Feat number 13");
  EXPECT_EQ(rows[12], "[ ] Feat number 12");
  std::vector<std::string> labels;
  for (engine::Node* child : overlay->children()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label->text());
  }
  EXPECT_NE(std::find(labels.begin(), labels.end(), "ACHIEVEMENTS  1 / 20"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "[x] Feat number 13"), labels.end());

  // An unlock while it is open shows at the next frame; a key press then closes it.
  kelp_lib::reportAchievement(0);
  overlay->update(0.1f);
  EXPECT_EQ(overlay->shownRows()[0], "[x] Feat number 0");
  // The press and release only ask for the closing; the overlay is gone after the update that
  // follows.
  engine::Director::instance().eventDispatcher().dispatchKey(engine::key::Enter, true);
  engine::Director::instance().eventDispatcher().dispatchKey(engine::key::Enter, false);
  overlay->update(0.1f);
  EXPECT_EQ(host::DesktopHost::instance().overlay(), nullptr);
  EXPECT_TRUE(layer->children().empty());
  layer->release();

  // A later run reads the file back.
  host::DesktopHost::instance().install();
  EXPECT_TRUE(host::DesktopHost::instance().isUnlocked("test.ach.13"));
  EXPECT_TRUE(host::DesktopHost::instance().isUnlocked("test.ach.0"));
  // test.ach.1 is the beginning of the saved test.ach.13, so this also fails if identifiers are
  // matched by prefix.
  EXPECT_FALSE(host::DesktopHost::instance().isUnlocked("test.ach.1"));
}

// The threads count in opposite directions, so each number is reported by both and their writes
// overlap in changing order. The file read back must hold 20 entries, none lost or doubled.
TEST_F(HostTest, UnlocksFromAnotherThreadAreKept) {
  std::thread other([] {
    for (int i = 0; i < 20; ++i) kelp_lib::reportAchievement(i);
  });
  for (int i = 19; i >= 0; --i) kelp_lib::reportAchievement(i);
  other.join();
  host::DesktopHost::instance().install();
  EXPECT_EQ(host::DesktopHost::instance().unlocked().size(), 20u);
}

TEST(AchievementList, DamagedListsAreRefusedWithTheLine) {
  std::string twenty = achievementListText();
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"", "found 0 achievements, expected 20"},
      {"a.b Name\n", "found 1 achievements, expected 20"},
      {twenty + "extra Name\n", "line 22: more than 20 achievements"},
      {"lonely\n", "line 1: no display name after 'lonely'"},
      {"bad/id Name\n", "line 1: bad identifier 'bad/id'"},
      {"x One\nx Two\n", "line 2: identifier 'x' listed twice"},
      {"\x1b]0;t\x07 Name\n", "line 1: bad identifier '\\x1b]0;t\\x07'"},
  };
  for (const Case& c : cases) {
    std::vector<host::Achievement> list;
    std::string error;
    EXPECT_FALSE(host::parseAchievementList(c.text, list, error));
    EXPECT_EQ(error, c.error);
  }
  std::vector<host::Achievement> list;
  std::string error;
  ASSERT_TRUE(host::parseAchievementList(twenty, list, error)) << error;
  EXPECT_EQ(list[19].id, "test.ach.19");
  EXPECT_EQ(list[19].name, "Feat number 19");
}

}  // namespace
}  // namespace device_test
