// The sound manager over a fake audio backend.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/DeltaTime.h"
#include "app/FakeAudio.h"
#include "app/GlobalSnd.h"
#include "app/Markers.h"
#include "app/Settings.h"
#include "app/Tunables.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"

namespace fs = std::filesystem;

// Each test gets the fake audio, a virtual clock at 1000 ms and its own temporary directory named
// after the seed and the test, with sound and music on, effects at half volume and music at full.
class GlobalSndTest : public ::testing::Test {
 protected:
  FakeAudio audio;
  plat::VirtualClock clock{1000};
  plat::NullWindow window;
  fs::path dir;

  void SetUp() override {
    plat::Install(&window, nullptr, nullptr, &audio, &clock);
    GlobalSnd::Reset();
    SoundOn = 1;
    MusicOn = 1;
    SoundVolume = 0.5f;
    MusicVolume = 1.0f;
    MarkerNoSound = 0;
    isMusicContinued = 0;
    // Delta stays 1, so each Update is one frame; the music tests below count the fade as 0.05 a
    // frame.
    Delta = 1.0f;
    GameClock = TGameClock{};
    dir = fs::temp_directory_path() /
          ("avalorn-snd-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    GlobalSnd::Reset();
    plat::Uninstall();
    fs::remove_all(dir);
  }

  // A sound of the list backed by a real (empty) file, so that it loads.
  TAppSound* Add(int id, const std::string& file, int music = 0, bool create = true) {
    auto s = std::make_unique<TAppSound>();
    s->id = id;
    s->url = (dir / file).string();
    s->isMusic = music;
    s->isLooped = music;
    // The file only has to exist, since FakeAudio never reads it; create = false leaves it
    // missing.
    if (create) std::ofstream(s->url) << "x";
    GlobalSnd::SoundList.push_back(std::move(s));
    return GlobalSnd::SoundList.back().get();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(1000.0 / 60);
      GlobalSnd::Update();
    }
  }
};

TEST_F(GlobalSndTest, SameEffectStartsAtMostOncePer50GameMilliseconds) {
  Add(4, "chip.ogg");
  // Reads the game clock once before the sleeps below are measured against it.
  GameMilliSecs();
  GlobalSnd::PlaySoundById(4);
  GlobalSnd::PlaySoundById(4);
  EXPECT_EQ(audio.For("chip.ogg").size(), 1u);
  // 49 ms is still within 50 of the first start; one more ms reaches the limit, and a new start
  // goes through.
  clock.Sleep(49);
  GlobalSnd::PlaySoundById(4);
  EXPECT_EQ(audio.For("chip.ogg").size(), 1u);
  clock.Sleep(1);
  GlobalSnd::PlaySoundById(4);
  EXPECT_EQ(audio.For("chip.ogg").size(), 2u) << "a second start takes a new channel";
}

TEST_F(GlobalSndTest, EffectVolumeIsItsOwnTimesTheSetting) {
  TAppSound* s = Add(19, "fly.ogg");
  s->MyNormalVolume = 0.5f;
  GlobalSnd::PlaySoundById(19, 0.25f);
  auto ch = audio.For("fly.ogg");
  ASSERT_EQ(ch.size(), 1u);
  // The 0.25 given, times the sound's own 0.5, times the 0.5 setting, is 0.0625.
  EXPECT_FLOAT_EQ(audio.channels[ch[0]].volume, 0.25f * 0.5f * 0.5f);
  SoundVolume = 1.0f;  // changed in the options: applies at once
  GlobalSnd::Update();
  EXPECT_FLOAT_EQ(audio.channels[ch[0]].volume, 0.25f * 0.5f);
}

TEST_F(GlobalSndTest, SoundOffSilencesEffectsButStillSwitchesMusic) {
  Add(4, "chip.ogg");
  TAppSound* m = Add(108, "menu.ogg", 1);
  SoundOn = 0;
  GlobalSnd::PlaySoundById(4);
  EXPECT_TRUE(audio.For("chip.ogg").empty());
  GlobalSnd::PlayMusicById(108);
  EXPECT_EQ(GlobalSnd::CurrMusic, m);
  EXPECT_TRUE(audio.Playing(GlobalSnd::MusicChannel));
}

TEST_F(GlobalSndTest, MusicOffSetsUpTheTrackWithoutStartingIt) {
  Add(107, "map.ogg", 1);
  MusicOn = 0;
  GlobalSnd::PlayMusicById(107);
  ASSERT_NE(GlobalSnd::MusicChannel, 0);
  EXPECT_FALSE(audio.Playing(GlobalSnd::MusicChannel));
  Frames(5);
  EXPECT_FALSE(audio.Playing(GlobalSnd::MusicChannel));
  MusicOn = 1;
  Frames(1);
  // Turning music on starts the channel on the next Update.
  EXPECT_TRUE(audio.Playing(GlobalSnd::MusicChannel));
  Frames(1);
  // Seven frames have passed since PlayMusicById, at 0.05 a frame, which gives a level of 0.35.
  EXPECT_NEAR(audio.channels[GlobalSnd::MusicChannel].volume, 7 * 0.05f, 1e-4)
      << "it starts at the fade level reached meanwhile";
}

TEST_F(GlobalSndTest, MusicCrossFadesAndAThirdChangeCutsTheOldest) {
  Add(301, "a.ogg", 1);
  Add(302, "b.ogg", 1);
  Add(303, "c.ogg", 1);
  GlobalSnd::PlayMusicById(301);
  Frames(30);
  plat::Channel a = GlobalSnd::MusicChannel;
  EXPECT_FLOAT_EQ(GlobalSnd::MusicFade, 1.0f);
  GlobalSnd::PlayMusicById(302);
  plat::Channel b = GlobalSnd::MusicChannel;
  Frames(5);
  EXPECT_TRUE(audio.Playing(a)) << "the old track fades out";
  // Five frames into the cross-fade, the old track is at 1 - 5 * 0.05 = 0.75 and the new one at
  // 0.25.
  EXPECT_NEAR(audio.channels[a].volume, 0.75f, 1e-4);
  EXPECT_NEAR(audio.channels[b].volume, 0.25f, 1e-4);
  GlobalSnd::PlayMusicById(303);
  EXPECT_FALSE(audio.Playing(a)) << "a third change within the fade cuts the first at once";
  // The second track becomes the one fading out, and the third becomes the current one.
  EXPECT_EQ(GlobalSnd::LastMusicChannel, b);
  // Within 25 more frames the fading track stops and LastMusic is cleared.
  Frames(25);
  EXPECT_FALSE(audio.Playing(b));
  EXPECT_EQ(GlobalSnd::LastMusic, nullptr);
  EXPECT_TRUE(audio.Playing(GlobalSnd::MusicChannel));
}

TEST_F(GlobalSndTest, OnlyTheFirstOfTwoSoundsWithOneIdPlays) {
  Add(9, "first.ogg");
  Add(9, "second.ogg");
  // Click plays sound 9, and the lookup stops at the first match in SoundList.
  GlobalSnd::Click();
  EXPECT_EQ(audio.For("first.ogg").size(), 1u);
  EXPECT_TRUE(audio.For("second.ogg").empty());
}

TEST_F(GlobalSndTest, LevelMusicInTurnWrapsAfterFive) {
  isMusicContinued = 1;
  std::vector<int> ids;
  // With isMusicContinued set, the level tracks come in turn from 301 to 305 and then 301 again;
  // without it, each id still falls in that range.
  for (int i = 0; i < 6; ++i) ids.push_back(GlobalSnd::NextLevelMusicId());
  EXPECT_EQ(ids, (std::vector<int>{301, 302, 303, 304, 305, 301}));
  isMusicContinued = 0;
  for (int i = 0; i < 50; ++i) {
    int id = GlobalSnd::NextLevelMusicId();
    EXPECT_GE(id, 301);
    EXPECT_LE(id, 305);
  }
}

TEST_F(GlobalSndTest, HiddenEffectFadesOutAndLeavesTheActiveList) {
  TAppSound* s = Add(29, "match.ogg");
  s->Play(1.0f, -1, 0.05f);
  ASSERT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
  s->Hide(0.05f);
  // Hide at 0.05 takes about 20 frames: after 19 the sound is still listed, and after 21 it is
  // gone and its channel stopped.
  Frames(19);
  EXPECT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
  Frames(2);
  EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());
  EXPECT_FALSE(audio.Playing(audio.For("match.ogg")[0]));
}

TEST_F(GlobalSndTest, SilentPlayAndEndedSoundsLeaveNothingBehind) {
  TAppSound* s = Add(13, "hammer.ogg");
  // Volume 0 starts no channel at all.
  s->Play(0, 0, 0.05f);
  EXPECT_TRUE(audio.For("hammer.ogg").empty());
  TAppSound* t = Add(14, "crystal.ogg");
  TAppSound* u = Add(16, "collect.ogg");
  t->Play(1.0f);
  u->Play(1.0f);
  // Both end in the same frame: the walk must survive removals from the list it walks.
  audio.Stop(t->chn);
  audio.Stop(u->chn);
  GlobalSnd::Update();
  EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());
}

TEST_F(GlobalSndTest, PauseAndResumeEverything) {
  Add(108, "menu.ogg", 1);
  TAppSound* e = Add(17, "attack.ogg");
  GlobalSnd::PlayMusicById(108);
  e->Play(1.0f);
  GlobalSnd::PauseAllSounds();
  EXPECT_TRUE(audio.Paused(GlobalSnd::MusicChannel));
  EXPECT_TRUE(audio.Paused(e->chn));
  GlobalSnd::ResumeAllSounds();
  EXPECT_TRUE(audio.Playing(GlobalSnd::MusicChannel));
  EXPECT_TRUE(audio.Playing(e->chn));
}

TEST_F(GlobalSndTest, MissingFilesPlayNothingWithOneMessageBoxForAll) {
  Add(1, "gone1.ogg", 0, false);
  Add(2, "gone2.ogg", 0, false);
  Add(3, "here.ogg");
  int steps = 0;
  while (!GlobalSnd::LoadSingleSound()) ++steps;
  EXPECT_EQ(steps, 3) << "loading goes on past the missing files";
  EXPECT_EQ(window.messageBoxes, 1);
  EXPECT_NE(window.lastMessage.find("No Sound file: '"), std::string::npos);
  GlobalSnd::PlaySoundById(1);
  EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());
  GlobalSnd::PlaySoundById(3);
  EXPECT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
}

TEST_F(GlobalSndTest, LoadingSkipsMusicAndStopsWithTheMarker) {
  Add(1, "a.ogg");
  Add(108, "menu.ogg", 1);
  // The first call loads the effect; the second skips the music entry and reports the list done.
  EXPECT_EQ(GlobalSnd::LoadSingleSound(), 0);
  EXPECT_EQ(GlobalSnd::LoadSingleSound(), 1);
  EXPECT_EQ(audio.loaded.size(), 1u) << "music loads when first played";
  // With MarkerNoSound set, loading reports done even though an effect is left unloaded.
  MarkerNoSound = 1;
  Add(2, "b.ogg");
  EXPECT_EQ(GlobalSnd::LoadSingleSound(), 1);
}

TEST_F(GlobalSndTest, SoundsListReadsSoundBlocksOnly) {
  fs::path list = dir / "Sounds.txt";
  // Only blocks named Sound, in any case, become sounds, and the Other block is skipped. The url
  // is kept as written with its [BDIR] prefix, and a block with no Volume gets 1.
  std::ofstream(list) << "Sound {\n id = 9\n Url = \"[BDIR]sfx/click.ogg\"\n Name = \"Click\"\n}\n"
                         "Other {\n id = 5\n}\n"
                         "sound {\n id = 301\n Url = \"x.ogg\"\n isMusic = 1\n isLooped = 1\n"
                         " Volume = 0.5\n}\n";
  GlobalSnd::SetupFromFile(list.string());
  ASSERT_EQ(GlobalSnd::SoundList.size(), 2u);
  EXPECT_EQ(GlobalSnd::SoundList[0]->id, 9);
  EXPECT_EQ(GlobalSnd::SoundList[0]->url, "[BDIR]sfx/click.ogg");
  EXPECT_FLOAT_EQ(GlobalSnd::SoundList[0]->MyNormalVolume, 1.0f);
  EXPECT_EQ(GlobalSnd::SoundList[1]->isMusic, 1);
  EXPECT_FLOAT_EQ(GlobalSnd::SoundList[1]->MyNormalVolume, 0.5f);
}
