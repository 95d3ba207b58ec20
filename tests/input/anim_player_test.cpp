/*
 * Tests the animation data format, the player that steps through it and the Lib_SpriteStudio
 * wrapper around that player. One small data set, built by sample(), feeds both the encode and
 * decode tests and the player tests, where it is registered in the shared library under a name and
 * then picked by that name. Time passes only through tick(), so expected frame sequences can be
 * worked out by hand from the durations. Players are reference counted, and the tests that make
 * them drain the autorelease pool at the end.
 */
#include "platform/anim/anim_player.h"

#include <gtest/gtest.h>

#include "input/lib_sprite_studio.h"
#include "platform/anim/anim_format.h"
#include "platform/anim/anim_library.h"
#include "platform/engine/files.h"
#include "platform/engine/ref.h"
#include "support/temp_dir.h"

namespace {

anim::Frame frame(int x, int duration, int offsetX = 0) {
  anim::Frame f;
  f.x = x;
  f.width = 8;
  f.height = 4;
  f.offsetX = offsetX;
  f.duration = duration;
  return f;
}

// The "press" frames last 1, 2 and 1 ticks, so one pass takes four. There is a single texture, so
// 0 is the only valid index. The "menu" pack holds an animation of the same name.
anim::AnimData sample() {
  anim::AnimData d;
  d.textures = {"tex/a.png"};
  anim::Pack p{"btn", {}};
  p.animations.push_back({"press", {frame(0, 1), frame(8, 2, -3), frame(16, 1, 5)}});
  p.animations.push_back({"still", {frame(24, 1)}});
  d.packs.push_back(p);
  d.packs.push_back({"menu", {{"menu", {frame(0, 3)}}}});
  return d;
}

TEST(AnimFormatTest, EncodedDataDecodesToTheSame) {
  const anim::AnimData d = sample();
  const std::vector<std::uint8_t> bytes = anim::encode(d);
  anim::AnimData back;
  std::string error;
  ASSERT_TRUE(anim::decode(bytes.data(), bytes.size(), back, error)) << error;
  EXPECT_EQ(back.textures, d.textures);
  ASSERT_NE(back.find("btn", "press"), nullptr);
  // The second frame is checked because its offset is negative and its duration is not 1, so a
  // lost sign or a default value would show.
  const anim::Frame& f = back.find("btn", "press")->frames[1];
  EXPECT_EQ((std::array{f.x, f.width, f.height, f.offsetX, f.duration}),
            (std::array{8, 8, 4, -3, 2}));
  EXPECT_EQ(back.find("menu", "press"), nullptr);
}

TEST(AnimFormatTest, DamagedFilesAreRefused) {
  const std::vector<std::uint8_t> good = anim::encode(sample());
  // Returns a changed copy, leaving the good bytes intact for the next case.
  auto with = [&](auto change) {
    std::vector<std::uint8_t> b = good;
    change(b);
    return b;
  };
  // The next three are well-formed bytes with bad contents: encode writes them without complaint,
  // and decode has to refuse them.
  anim::AnimData zeroDuration = sample();
  zeroDuration.packs[0].animations[0].frames[0].duration = 0;
  anim::AnimData badTexture = sample();
  badTexture.packs[0].animations[1].frames[0].texture = 1;
  anim::AnimData empty = sample();
  empty.packs[1].animations[0].frames.clear();
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      with([](auto& b) { b[0] = 'X'; }),
      with([](auto& b) { b[4] = 2; }),
      with([](auto& b) { b.resize(b.size() - 1); }),
      with([](auto& b) { b.push_back(0); }),
      with([](auto& b) { b.resize(b.size() / 2); }),
      anim::encode(zeroDuration),
      anim::encode(badTexture),
      anim::encode(empty),
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    anim::AnimData out;
    std::string error;
    EXPECT_FALSE(anim::decode(bad[i].data(), bad[i].size(), out, error)) << i;
    EXPECT_FALSE(error.empty()) << i;
    // A refusal must leave no half-read packs behind, even when the data breaks off in the middle.
    EXPECT_TRUE(out.packs.empty()) << i;
  }
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data must be registered before setData looks it up by name. The retain gives the fixture
    // its own reference, which TearDown releases before the pool is drained.
    anim::Library::instance().registerData("sample", sample());
    player = anim::Player::create();
    player->retain();
    player->setData("sample");
  }
  void TearDown() override {
    player->release();
    engine::AutoreleasePool::instance().drain();
  }

  // The frames shown over `ticks` ticks, the first being the one before any tick.
  std::vector<int> run(int ticks) {
    // The result has ticks + 1 entries, since the frame before the first tick counts too.
    std::vector<int> shown = {player->frame()};
    for (int i = 0; i < ticks; ++i) {
      player->tick();
      shown.push_back(player->frame());
    }
    return shown;
  }

  anim::Player* player = nullptr;
};

TEST_F(PlayerTest, PlaysOnceForwardHonouringDurations) {
  ASSERT_TRUE(player->play("btn/press", 1, 0));
  EXPECT_EQ(player->maxFrame(), 3);
  // Frame 0 lasts one tick, frame 1 two and frame 2 one. The player then stops and keeps showing
  // the last frame.
  EXPECT_EQ(run(6), (std::vector{0, 1, 1, 2, 2, 2, 2}));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->packName(), "btn");
  EXPECT_EQ(player->animationName(), "press");
}

TEST_F(PlayerTest, PlaysBackwardsFromTheLastFrameToRest) {
  player->play("btn/press", 1, 2);
  // Set after play, the step turns the direction round from the start frame 2. Durations still
  // hold, so frame 1 is shown twice before the player rests on 0.
  player->setStep(-1);
  EXPECT_EQ(run(5), (std::vector{2, 1, 1, 0, 0, 0}));
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(PlayerTest, LoopZeroRepeatsAndLoopTwoPlaysTwice) {
  player->play("btn/press", 0, 2);
  // Looping wraps to frame 0, not to the start frame 2.
  EXPECT_EQ(run(5), (std::vector{2, 0, 1, 1, 2, 0}));
  EXPECT_TRUE(player->isPlaying());
  player->play("btn/press", 2, 0);
  // Two passes of four ticks: the second begins at tick 4, reaches frame 2 at tick 7 and ends at
  // tick 8.
  run(8);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 2);
}

TEST_F(PlayerTest, StartFrameIsClampedAndUnknownNamesChangeNothing) {
  player->play("btn/press", 1, 99);
  EXPECT_EQ(player->frame(), 2);
  player->play("btn/press", 1, -4);
  EXPECT_EQ(player->frame(), 0);
  // An unknown animation, an unknown pack, a name without a slash and an empty name all fail, and
  // the animation chosen before stays.
  for (const char* bad : {"btn/none", "none/press", "btnpress", ""}) {
    EXPECT_FALSE(player->play(bad, 1, 0)) << bad;
    EXPECT_EQ(player->animationName(), "press") << bad;
  }
  EXPECT_EQ(player->contentSize(), (engine::Size{8, 4}));
}

TEST_F(PlayerTest, WrapperNamesPackAndMotionAndStopsOnRequest) {
  kelp_lib::Lib_SpriteStudio s;
  s.player = player;
  // The wrapper now points at the fixture's player, so it gets a reference apart from the one
  // TearDown releases.
  player->retain();
  // With false as the third argument the motion is selected and stands on start frame 1 without
  // playing.
  s.setAnimation("btn", "press", false, 0, 1, 1.0f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 1);
  // Only the motion is named here; the pack stays the one set before.
  s.setMotion("still", true, 1);
  EXPECT_EQ(player->packName(), "btn");
  EXPECT_EQ(player->animationName(), "still");
  EXPECT_TRUE(player->isPlaying());
  s.setAnimation("btn", "press", true, 1, 2, 1.0f);
  // Starts again from frame 0, not from the start frame 2 given to setAnimation.
  s.play(1);
  EXPECT_EQ(player->frame(), 0);
  s.setPos(10, 20);
  EXPECT_EQ(player->position(), (engine::Vec2{10, 20}));
  EXPECT_EQ(s.size, (engine::Size{8, 4}));
}

TEST(AnimLibraryTest, MissingOrBrokenFilesGiveAPlayerWithoutData) {
  testing_support::TempDir dir;
  dir.write("broken.ssbp", "VSSB?");
  const std::string old = engine::FileUtils::instance().dataDirectory();
  engine::FileUtils::instance().setDataDirectory(dir.path());
  // One name has a file with unusable contents, the other no file. Both must still give a player,
  // one without data, on which setAnimation starts nothing.
  for (const char* name : {"broken", "absent"}) {
    kelp_lib::Lib_SpriteStudio s;
    s.LoadFromFile(nullptr, name, 5);
    ASSERT_NE(s.player, nullptr) << name;
    EXPECT_FALSE(s.player->hasData()) << name;
    s.setAnimation("btn", "press", true, 1, 0, 1.0f);
    EXPECT_FALSE(s.player->isPlaying()) << name;
    EXPECT_EQ(s.zOrder, 5);
  }
  engine::FileUtils::instance().setDataDirectory(old);
  engine::AutoreleasePool::instance().drain();
}

}  // namespace
