#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/Clock.h"
#include "platform/null/NullBackends.h"
#include "platform/sdl/AlAudio.h"

namespace {

const std::string kTone = AVALORN_FIXTURES "/platform/tone.ogg";  // 0.5 s, mono

// The same rules hold for the silent backend and for OpenAL. waitPastEnd(ch) lets
// time pass beyond the tone's end; given a channel it may wait on until that one ends.
template <typename Pump>
void ExpectChannelRules(plat::Audio& a, Pump waitPastEnd) {
  plat::SoundRef once = a.LoadSound(kTone, false);
  ASSERT_TRUE(once);
  EXPECT_NEAR(once->lengthMs, 500, 30);

  plat::Channel paused = a.Play(once, 1.0f, true);
  ASSERT_NE(paused, 0);
  EXPECT_TRUE(a.Paused(paused));
  EXPECT_FALSE(a.Playing(paused));

  plat::Channel ch = a.Play(once, 0.5f, false);
  ASSERT_NE(ch, 0);
  EXPECT_TRUE(a.Playing(ch));
  a.Pause(ch);
  EXPECT_TRUE(a.Paused(ch));
  EXPECT_FALSE(a.Playing(ch));
  a.Resume(ch);
  EXPECT_TRUE(a.Playing(ch));

  waitPastEnd(ch);
  EXPECT_FALSE(a.Playing(ch));
  // A finished sound is not started again by a resume.
  a.Resume(ch);
  EXPECT_FALSE(a.Playing(ch));
  EXPECT_FALSE(a.Paused(ch));
  // The one started paused waited all along and plays when resumed.
  EXPECT_TRUE(a.Paused(paused));
  a.Resume(paused);
  EXPECT_TRUE(a.Playing(paused));
  a.Stop(paused);
  EXPECT_FALSE(a.Playing(paused));
  EXPECT_FALSE(a.Paused(paused));

  // Looping sounds and looping music keep going past their length.
  plat::SoundRef loop = a.LoadSound(kTone, true);
  plat::SoundRef music = a.OpenMusic(kTone, true);
  ASSERT_TRUE(loop && music);
  EXPECT_TRUE(music->streamed);
  plat::Channel lc = a.Play(loop, 1.0f, false);
  plat::Channel mc = a.Play(music, 1.0f, false);
  waitPastEnd(0);
  EXPECT_TRUE(a.Playing(lc));
  EXPECT_TRUE(a.Playing(mc));
  a.Stop(lc);
  a.Stop(mc);

  // The channel limit: the next play is refused until one is freed.
  std::vector<plat::Channel> chans;
  for (int i = 0; i < a.ChannelLimit(); ++i) {
    plat::Channel c = a.Play(loop, 0.1f, false);
    ASSERT_NE(c, 0) << i;
    chans.push_back(c);
  }
  EXPECT_EQ(a.Play(loop, 0.1f, false), 0);
  a.Stop(chans.back());
  EXPECT_NE(a.Play(loop, 0.1f, false), 0);
  for (plat::Channel c : chans) a.Stop(c);

  EXPECT_EQ(a.Play(nullptr, 1.0f, false), 0);
}

TEST(NullAudioTest, ChannelsFollowTheClock) {
  plat::VirtualClock clock;
  plat::NullAudio a;
  a.clock = &clock;
  ExpectChannelRules(a, [&](plat::Channel) { clock.Sleep(800); });
}

TEST(NullAudioTest, BadFilesAreNullWithAMessage) {
  plat::NullAudio a;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(a.LoadSound("/no/such/sound.ogg", false));
  EXPECT_FALSE(a.OpenMusic(AVALORN_FIXTURES "/platform/rgb.png", true));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("/no/such/sound.ogg"), std::string::npos);
  EXPECT_NE(err.find("rgb.png"), std::string::npos);
}

class AlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The null driver mixes in real time without a sound card, as on CI.
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    std::string why;
    if (!audio_.Open(&why)) GTEST_SKIP() << "OpenAL: " << why;
  }
  // Feeds the streams as a frame loop would for about twice the sound's length, then,
  // given a channel, on until it has ended, for at most five seconds: the mixer runs in
  // real time and may fall behind on a busy machine.
  void WaitPastEnd(plat::Channel ch) {
    for (int i = 0; i < 300; ++i) {
      if (i >= 60 && (ch == 0 || !audio_.Playing(ch))) break;
      audio_.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
  plat::AlAudio audio_;
};

TEST_F(AlAudioTest, ChannelRules) {
  EXPECT_TRUE(audio_.HasDevice());
  ExpectChannelRules(audio_, [&](plat::Channel ch) { WaitPastEnd(ch); });
}

TEST_F(AlAudioTest, MusicThatDoesNotLoopEnds) {
  plat::SoundRef music = audio_.OpenMusic(kTone, false);
  ASSERT_TRUE(music);
  plat::Channel ch = audio_.Play(music, 1.0f, false);
  EXPECT_TRUE(audio_.Playing(ch));
  WaitPastEnd(ch);
  EXPECT_FALSE(audio_.Playing(ch));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(audio_.LoadSound(AVALORN_FIXTURES "/platform/truncated.png", false));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("truncated.png"), std::string::npos);
}

}  // namespace
