// The portraits: lips while a voice plays (cycling, or following the voice's loudness),
// blinking, the positions file, and the developer keys that move them.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/Markers.h"
#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "story/Char.h"
#include "story/Character.h"
#include "story/DialogPart.h"
#include "story/DialogStage.h"
#include "story/VoiceEnvelope.h"

namespace {

class TTestCharacter : public TCharacter {
 public:
  TTestCharacter() : TCharacter(99, "Nobody", -10, 20, -300) {}
};

class PortraitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, &input, nullptr, &clock);
    GameClock = TGameClock{};
    SetFrameDelta(1.0f);
    GameMilliSecs();
    portrait.Character = &character;
  }
  void TearDown() override { plat::Uninstall(); }
  // The mouth at each 50 ms from now until ms.
  std::vector<int> MouthUntil(int ms) {
    std::vector<int> frames;
    for (int t = 0; t <= ms; t += 50) {
      portrait.Update();
      frames.push_back(portrait.LipsFrame);
      clock.Sleep(50);
    }
    return frames;
  }

  plat::NullGraphics gfx;
  plat::ScriptedInput input;
  plat::VirtualClock clock;
  TTestCharacter character;
  TChar portrait;
};

TEST_F(PortraitTest, LipsCycleThroughTheThreeShapesWhileTheVoiceLasts) {
  portrait.StartLips(1000);
  std::vector<int> m = MouthUntil(1100);
  // Shapes A, E, U and closed, 250 ms each, then shut when the voice ends.
  std::vector<int> expect = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(m, expect);
  EXPECT_EQ(portrait.isTalking, 0);
}

TEST_F(PortraitTest, LipsFollowTheVoiceLoudness) {
  // 100 ms of silence, 100 ms loud, 100 ms soft, at 1 kHz mono.
  std::vector<int16_t> pcm;
  for (int i = 0; i < 100; ++i) pcm.push_back(0);
  for (int i = 0; i < 100; ++i) pcm.push_back(i % 2 ? 20000 : -20000);
  for (int i = 0; i < 100; ++i) pcm.push_back(i % 2 ? 5000 : -5000);
  TVoiceEnvelopeRef env = MakeVoiceEnvelope(pcm, 1, 1000, 50);
  ASSERT_TRUE(env);
  EXPECT_FLOAT_EQ(env->At(120), 1.0f);
  EXPECT_FLOAT_EQ(env->At(220), 0.25f);
  EXPECT_EQ(env->At(-1), 0.0f);
  EXPECT_EQ(env->At(5000), 0.0f);

  portrait.StartLips(300, env);
  std::vector<int> m = MouthUntil(350);
  // Shut in the silence, wide ("ah") when loud, round ("oo") when soft, shut at the end.
  EXPECT_EQ(m, (std::vector<int>{0, 0, 1, 1, 3, 3, 0, 0}));
}

TEST_F(PortraitTest, AResetPortraitBlinksAfterThreeSeconds) {
  portrait.Reset();
  std::vector<std::pair<int, int>> checks = {{2990, 0}, {3010, 1}, {3240, 1}, {3270, 0}};
  int now = 0;
  for (auto [t, closed] : checks) {
    clock.Sleep(t - now);
    now = t;
    portrait.Update();
    EXPECT_EQ(portrait.EyesSwitch, closed) << "at " << t << " ms";
  }
  // The next blink comes 2.5 s plus half a second to a second after the eyes open.
  int reopened = 3250;
  EXPECT_GE(portrait.EyesTime, reopened + 3000);
  EXPECT_LE(portrait.EyesTime, now + 3500);
}

TEST_F(PortraitTest, PositionsFileMovesXFromTheWideCanvas) {
  std::string oldBase = BaseDir;
  BaseDir = std::string(AVALORN_FIXTURES) + "/story/";
  auto& list = CharacterList();
  size_t before = list.size();
  list.push_back(std::make_unique<TTestCharacter>());
  LoadCharPositions();  // the block for an id nobody has is skipped
  TCharacter* c = FindCharacter(99);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->CharLeftX, 129);
  EXPECT_EQ(c->CharRightX, 1029);
  EXPECT_EQ(c->CharY, 700);
  EXPECT_EQ(c->TalkLeftX, 329);
  EXPECT_EQ(c->TalkRightY, 220);
  list.resize(before);
  BaseDir = oldBase;
}

TEST_F(PortraitTest, ArrowKeysMovePortraitsOnlyWithTheCheatsMarker) {
  input.PressKey(plat::KeyRight);
  input.PressKey(plat::KeyUp);
  MarkerCheats = 0;
  for (int i = 0; i < 10; ++i) portrait.Draw(0, 0, 1, 1, 1);
  EXPECT_EQ(character.Adx[1], 20);
  EXPECT_EQ(character.Ady, -300);
  MarkerCheats = 1;
  for (int i = 0; i < 10; ++i) portrait.Draw(0, 0, 1, 1, 1);
  MarkerCheats = 0;
  EXPECT_EQ(character.Adx[1], 30);
  EXPECT_EQ(character.Adx[0], -10);
  EXPECT_EQ(character.Ady, -310);
}

TEST_F(PortraitTest, ADialogTurnsAPortraitThatWouldLookOffTheScreen) {
  struct : TDialogStage {
    std::string DialogText(int) override { return ""; }
  } stage;
  DialogStage() = &stage;
  struct Case {
    int faces, side, mirrored;
  } cases[] = {{-1, 0, 1}, {-1, 1, 0}, {1, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    character.Faces = c.faces;
    TDialogShowChar step;
    step.Side = c.side;
    step.Char = std::make_unique<TChar>();
    step.Char->Character = &character;
    step.Reset();
    step.per = 1;
    step.OnUpdate();
    EXPECT_EQ(step.Char->Mirrored, c.mirrored) << "faces " << c.faces << " on side " << c.side;
    EXPECT_EQ(stage.CharOn(c.side), step.Char.get());
  }
  DialogStage() = nullptr;
}

}  // namespace
