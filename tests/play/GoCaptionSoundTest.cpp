// The "Go" of a level's opening sounds once, when the word comes in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/DeltaTime.h"
#include "app/FakeAudio.h"
#include "app/GlobalSnd.h"
#include "app/Markers.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "play/Caption.h"

namespace fs = std::filesystem;

namespace {

class GoCaptionSound : public ::testing::Test {
 protected:
  FakeAudio audio;
  plat::VirtualClock clock{1000};
  plat::NullWindow window;
  fs::path dir;

  void SetUp() override {
    plat::Install(&window, nullptr, nullptr, &audio, &clock);
    GlobalSnd::Reset();
    SoundOn = 1;
    SoundVolume = 1.0f;
    MarkerNoSound = 0;
    Delta = 1.0f;
    GameClock = TGameClock{};
    dir = fs::temp_directory_path() / ("avalorn-go-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The opening's other sound ids, so that a wrong id is caught too.
    for (int id : {SND_FLY_TILE_END, SND_GO, SND_LEVEL_WON}) {
      auto s = std::make_unique<TAppSound>();
      s->id = id;
      s->url = (dir / (std::to_string(id) + ".ogg")).string();
      std::ofstream(s->url) << "x";
      GlobalSnd::SoundList.push_back(std::move(s));
    }
    ClearCaptions();
  }
  void TearDown() override {
    ClearCaptions();
    GlobalSnd::Reset();
    plat::Uninstall();
    GameClock = TGameClock{};  // its last reading was of the virtual clock
    fs::remove_all(dir);
  }
  // Frames of the level screen's caption step until the captions are gone; returns the
  // game-clock times (from the start) at which sound 20 started.
  std::vector<int> RunOpening(int start) {
    std::vector<int> at;
    size_t seen = audio.For("/20.ogg").size();  // started by earlier openings
    for (int frame = 0; frame < 600 && !Captions().empty(); ++frame) {
      clock.Advance(1000.0 / 60);
      UpdateAndDrawCaptions();
      auto chans = audio.For("/20.ogg");
      for (; seen < chans.size(); ++seen) at.push_back(GameMilliSecs() - start);
    }
    EXPECT_TRUE(Captions().empty()) << "the opening captions end";
    return at;
  }
};

TEST_F(GoCaptionSound, PlaysOnceWhenTheGoWordComesIn) {
  const int start = GameMilliSecs();
  AddBeginCaptions();
  std::vector<int> at = RunOpening(start);
  ASSERT_EQ(at.size(), 1u);
  // The word's entrance starts 3 s after the opening; the sound is on that frame.
  EXPECT_GE(at[0], 3000);
  EXPECT_LT(at[0], 3000 + 17);
  EXPECT_EQ(audio.For("/19.ogg").size(), 0u);
  EXPECT_EQ(audio.For("/32.ogg").size(), 0u);
}

TEST_F(GoCaptionSound, EveryOpeningHasItsOwnGo) {
  // A restart clears the captions and adds a new opening.
  for (int round = 0; round < 2; ++round) {
    const int start = GameMilliSecs();
    AddBeginCaptions();
    EXPECT_EQ(RunOpening(start).size(), 1u) << "opening " << round;
  }
  EXPECT_EQ(audio.For("/20.ogg").size(), 2u);
}

}  // namespace
