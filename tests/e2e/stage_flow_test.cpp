#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readText;
using testing_support::runProgram;
using testing_support::TempDir;

const std::string kStageFlow = std::string(VANTOR_SOURCE_DIR) + "/tests/e2e/stage_flow_replay.txt";

int stateInt(const std::string& json, const std::string& key) {
  std::smatch m;
  const std::regex pattern("\"" + key + "\":(-?[0-9]+)");
  return std::regex_search(json, m, pattern) ? std::stoi(m[1]) : -12345;
}

TEST(StageFlow, TitleToStageSelectToBossIntroductionToTheStageReplaysHashForHash) {
  TempDir t;
  auto r = runProgram({testing_support::gamePath(), "--headless", "--save-dir", t.file("save"),
                       "--input", kStageFlow, "--verify", "--dump-state", t.file("intro.json@200"),
                       "--dump-state", t.file("end.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string intro = readText(t.file("intro.json"));
  EXPECT_EQ(stateInt(intro, "gameState"), 60) << intro.substr(0, 400);
  EXPECT_EQ(stateInt(intro, "mapNo"), 184);
  EXPECT_NE(intro.find("\"music\":\"sound/20.cks\""), std::string::npos)
      << "the introduction's music";
  const std::string end = readText(t.file("end.json"));
  EXPECT_EQ(stateInt(end, "gameState"), 70) << end.substr(0, 400);
  EXPECT_EQ(stateInt(end, "prevState"), 60);
  EXPECT_EQ(stateInt(end, "stage"), 3);
  EXPECT_EQ(stateInt(end, "mapNo"), 44) << "stage 3's first map";
  EXPECT_EQ(stateInt(end, "keyLatch"), 1);
}

}  // namespace
