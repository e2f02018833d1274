// The options pop-up clicked as a player clicks it, over a recording audio backend: the
// volumes and switches change the settings and what is heard at once, OK (or Enter, or
// Escape) writes the settings file, and nothing is written before.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/FakeAudio.h"
#include "app/GlobalSnd.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "profile/Options.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"

namespace fs = std::filesystem;

namespace {

// Width of each volume bar's picture; a bar's RectW is expected to be this width times its volume,
// so 0.6 gives 78.
constexpr int kBarW = 130;

class OptionsTest : public ::testing::Test {
 protected:
  // Every test starts from default settings, with the options shown over a bare host screen, an
  // effect and a looping music track playing, and a fresh user folder named by process id and test
  // name, so no settings file exists before the pop-up closes.
  void SetUp() override {
    plat::Install(nullptr, nullptr, &input, &audio, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    Delta = 1.0f;
    Mouse = TMouse();
    GlobalSnd::Reset();
    Settings::SetDefaults();
    oldLang = LangDir;
    LangDir = "en";
    oldUserDir = UserDir;
    dir = fs::temp_directory_path() /
          ("avalorn-options-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "Data");
    UserDir = dir.string() + "/";

    options = std::make_unique<TOptions>();
    options->Setup();
    // Buttons and bars are sized by their pictures; give each one of a typical size so
    // that the test does not depend on the pictures being baked.
    auto& g = plat::Gfx();
    for (TUILightButton* b : Buttons()) b->SetImage(g.CreateImage(40, 30, nullptr, 0));
    for (TUIImage* bar : options->BarImage) bar->SetImage(g.CreateImage(kBarW, 16, nullptr, 0));
    Control::SetStartScreen(&host);

    // Effect 4 and music 108 start before the pop-up opens, so each volume or switch click is
    // checked against a channel that is already playing.
    effect = AddSound(4, "chip.ogg", 0);
    music = AddSound(108, "menu.ogg", 1);
    GlobalSnd::PlaySoundById(4);
    GlobalSnd::PlayMusicById(108);
    // The fake channels play until stopped; the music fades in fully before the clicks.
    effectChannel = effect->chn;
    ASSERT_NE(effectChannel, 0);

    options->GoShow();
    for (int i = 0; i < 120 && options->isLocked; ++i) Frame(-100, -100, false);
    ASSERT_FALSE(options->isLocked) << "the pop-up never came to rest";
    // The music must have faded in fully, or MusicGain would still be rising after a click and the
    // gain checks would not hold.
    ASSERT_FLOAT_EQ(GlobalSnd::MusicFade, 1.0f);
  }

  void TearDown() override {
    GlobalSnd::Reset();
    Control::Reset();
    options.reset();
    // Settings are globals, so they are put back to their defaults for the next test.
    Settings::SetDefaults();
    LangDir = oldLang;
    UserDir = oldUserDir;
    fs::remove_all(dir);
    Mouse = TMouse();
    plat::Uninstall();
  }

  // Every button of the pop-up, with both halves of each two-state switch, so SetUp can size them
  // all, including the half that starts hidden.
  std::vector<TUILightButton*> Buttons() const {
    TOptions& o = *options;
    std::vector<TUILightButton*> all = {o.ButtonOk,         o.ButtonCredits, o.ButtonMinusSFX,
                                        o.ButtonMinusMusic, o.ButtonPlusSFX, o.ButtonPlusMusic};
    for (auto* pair : {&o.ButtonSFX, &o.ButtonMusic, &o.ButtonFullScreen, &o.ButtonTutorial})
      for (TUILightButton* b : *pair) all.push_back(b);
    return all;
  }

  // Writes a one-byte file so the sound's path exists, makes music looped, and returns a pointer
  // that the global sound list owns.
  TAppSound* AddSound(int id, const std::string& file, int isMusic) {
    auto s = std::make_unique<TAppSound>();
    s->id = id;
    s->url = (dir / file).string();
    s->isMusic = isMusic;
    s->isLooped = isMusic;
    std::ofstream(s->url) << "x";
    GlobalSnd::SoundList.push_back(std::move(s));
    return GlobalSnd::SoundList.back().get();
  }

  // One turn of the main loop: the system step reads the mouse (and updates the sounds),
  // the screen updates its top pop-up, then the pop-up takes its input.
  void Frame(float x, float y, bool down) {
    clock.Advance(1000.0 / 60);
    input.Move(x, y);
    if (down) {
      input.Press(plat::MouseLeft);
    } else {
      input.Release(plat::MouseLeft);
    }
    Control::Update();
    Control::Interface();
  }

  // A player sees a button before aiming at it: one frame places a button just enabled.
  void Click(TUIObject* b) {
    // A click on a disabled button would prove nothing, so the test stops here.
    ASSERT_TRUE(b->isEnabled);
    Frame(-100, -100, false);
    float x = b->x + static_cast<float>(b->w) / 2;
    float y = b->y + static_cast<float>(b->h) / 2;
    // Press and release in two frames at the button's centre make one click.
    Frame(x, y, true);
    Frame(x, y, false);
  }

  // The key is down for exactly one frame; its release is seen by the next frame the test runs.
  void Key(int key) {
    input.PressKey(key);
    Frame(-100, -100, false);
    input.ReleaseKey(key);
  }

  // What the audio layer was last told for the effect and the music.
  float EffectGain() { return audio.channels[effectChannel].volume; }
  float MusicGain() { return audio.channels[GlobalSnd::MusicChannel].volume; }
  bool MusicHeard() const { return audio.Playing(GlobalSnd::MusicChannel); }

  bool Shown() const {
    const auto& l = host.ShowedPopUps;
    return std::find(l.begin(), l.end(), options.get()) != l.end();
  }

  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  FakeAudio audio;
  std::string oldLang, oldUserDir;
  fs::path dir;
  TScreen host;
  std::unique_ptr<TOptions> options;
  TAppSound* effect = nullptr;
  TAppSound* music = nullptr;
  plat::Channel effectChannel = 0;
};

// One volume button pressed a number of times from the 0.7 default, with the exact value expected
// at the end.
struct VolumeCase {
  const char* name;
  bool music;
  int step;  // +1 the plus button, -1 the minus button
  int presses;
  float expected;
};

void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class OptionsVolume : public OptionsTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(OptionsVolume, EachPressStepsATenthWithinZeroAndOneAndIsHeardAtOnce) {
  const VolumeCase& c = GetParam();
  TOptions& o = *options;
  TUILightButton* button = c.music ? (c.step > 0 ? o.ButtonPlusMusic : o.ButtonMinusMusic)
                                   : (c.step > 0 ? o.ButtonPlusSFX : o.ButtonMinusSFX);
  // A reference to the global itself, so the checks below see each press as it lands.
  float& volume = c.music ? MusicVolume : SoundVolume;
  ASSERT_FLOAT_EQ(volume, 0.7f) << "the default";
  for (int i = 0; i < c.presses; ++i) {
    float before = volume;
    Click(button);
    if (HasFatalFailure()) return;
    // The gain follows the press in the same frame: the fade step has already run.
    if (c.music) {
      EXPECT_FLOAT_EQ(MusicGain(), music->Vol * volume) << "after press " << i + 1;
    } else {
      // The effect is heard at its own volume times the sound setting times its normal volume; the
      // music has no third factor.
      EXPECT_FLOAT_EQ(EffectGain(), effect->Vol * volume * effect->MyNormalVolume)
          << "after press " << i + 1;
    }
    // At 0 or 1 a press past the end leaves the volume as it was, as in SoundUpPastTheTop;
    // anywhere between, each press must change it.
    if (volume != 0 && volume != 1) {
      EXPECT_NE(volume, before);
    }
  }
  EXPECT_EQ(volume, c.expected) << "exactly, so the bar is full or empty";
  EXPECT_FLOAT_EQ(c.music ? SoundVolume : MusicVolume, 0.7f) << "the other volume is untouched";
  Frame(-100, -100, false);
  // The frame after the last press redraws the bars; index 1 is the music bar and 0 the sound bar.
  EXPECT_FLOAT_EQ(o.BarImage[c.music ? 1 : 0]->RectW, kBarW * c.expected);
  EXPECT_TRUE(Shown()) << "volume buttons keep the pop-up open";
}

// From 0.7, three presses up reach 1.0 and seven down reach 0.0; five up or nine down show the
// ends hold, and one down gives 0.6.
INSTANTIATE_TEST_SUITE_P(Steps, OptionsVolume,
                         ::testing::Values(VolumeCase{"SoundUpThree", false, 1, 3, 1.0f},
                                           VolumeCase{"SoundUpPastTheTop", false, 1, 5, 1.0f},
                                           VolumeCase{"SoundDownSeven", false, -1, 7, 0.0f},
                                           VolumeCase{"SoundDownPastTheBottom", false, -1, 9, 0.0f},
                                           VolumeCase{"SoundDownOne", false, -1, 1, 0.6f},
                                           VolumeCase{"MusicUpThree", true, 1, 3, 1.0f},
                                           VolumeCase{"MusicDownSeven", true, -1, 7, 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// StepVolume lands on the tenths scale as it steps: 0.94 up gives 1.0, 0.04 down gives 0.0, and
// the ends stay put.
TEST(StepVolume, LandsOnWholeTenthsWhateverItStartsFrom) {
  EXPECT_EQ(StepVolume(0.7f, 1), 0.8f);
  EXPECT_EQ(StepVolume(0.94f, 1), 1.0f) << "a file's odd value comes back on the scale";
  EXPECT_EQ(StepVolume(0.04f, -1), 0.0f);
  EXPECT_EQ(StepVolume(1.0f, 1), 1.0f);
  EXPECT_EQ(StepVolume(0.0f, -1), 0.0f);
}

struct SwitchCase {
  const char* name;
  // A pointer to the member holding the switch's two buttons, and a pointer to the global int the
  // switch sets.
  std::array<TUILightButton*, 2> TOptions::*pair;
  int* setting;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class OptionsSwitch : public OptionsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(OptionsSwitch, TheShownButtonFlipsItsSettingAndTheOtherTakesItsPlace) {
  const SwitchCase& c = GetParam();
  auto& pair = (*options).*(c.pair);
  ASSERT_EQ(*c.setting, 1);
  // With the setting at 1, button 1 is the one shown; clicking it sets 0 and shows button 0
  // instead.
  EXPECT_TRUE(pair[1]->isEnabled);
  EXPECT_FALSE(pair[0]->isEnabled);

  Click(pair[1]);
  EXPECT_EQ(*c.setting, 0);
  EXPECT_TRUE(pair[0]->isEnabled);
  EXPECT_FALSE(pair[1]->isEnabled);
  // A few frames more: one click flips it once, not once a frame.
  for (int i = 0; i < 5; ++i) Frame(pair[0]->x + 5, pair[0]->y + 5, false);
  EXPECT_EQ(*c.setting, 0);

  Click(pair[0]);
  EXPECT_EQ(*c.setting, 1);
  EXPECT_TRUE(pair[1]->isEnabled);
  EXPECT_FALSE(pair[0]->isEnabled);
  EXPECT_TRUE(Shown());
}

INSTANTIATE_TEST_SUITE_P(
    Each, OptionsSwitch,
    ::testing::Values(SwitchCase{"Sound", &TOptions::ButtonSFX, &SoundOn},
                      SwitchCase{"Music", &TOptions::ButtonMusic, &MusicOn},
                      SwitchCase{"FullScreen", &TOptions::ButtonFullScreen, &FullScreen},
                      SwitchCase{"Tutorial", &TOptions::ButtonTutorial, &TutorialOn}),
    [](const auto& param) { return std::string(param.param.name); });

// Sound off sets the playing effect's gain to 0 instead of stopping it, so switching back on
// restores the same gain.
TEST_F(OptionsTest, SoundOffSilencesPlayingEffectsAtOnceAndOnGivesThemBack) {
  const float heard = EffectGain();
  ASSERT_GT(heard, 0);
  Click(options->ButtonSFX[1]);
  EXPECT_EQ(EffectGain(), 0);
  Frame(-100, -100, false);
  EXPECT_EQ(EffectGain(), 0) << "the next fade step keeps it silent";
  EXPECT_TRUE(MusicHeard()) << "music has its own switch";
  Click(options->ButtonSFX[0]);
  EXPECT_FLOAT_EQ(EffectGain(), heard);
}

TEST_F(OptionsTest, MusicOffPausesTheMusicAtOnceAndOnResumesIt) {
  ASSERT_TRUE(MusicHeard());
  Click(options->ButtonMusic[1]);
  EXPECT_FALSE(MusicHeard());
  EXPECT_TRUE(audio.Paused(GlobalSnd::MusicChannel)) << "paused, not stopped: it comes back";
  EXPECT_GT(EffectGain(), 0);
  Click(options->ButtonMusic[0]);
  EXPECT_TRUE(MusicHeard());
  // Back on, the gain is the track's volume times MusicVolume, still the default 0.7 as no volume
  // button was pressed.
  EXPECT_FLOAT_EQ(MusicGain(), music->Vol * MusicVolume);
}

TEST_F(OptionsTest, MusicOffStopsAFadingTrackToo) {
  TAppSound* map = AddSound(107, "map.ogg", 1);
  GlobalSnd::PlayMusicById(107);
  ASSERT_EQ(GlobalSnd::CurrMusic, map);
  // LastMusicChannel, checked below to be playing, holds the fading track; music off must silence
  // it as well as the current one.
  plat::Channel fading = GlobalSnd::LastMusicChannel;
  ASSERT_TRUE(audio.Playing(fading));
  Click(options->ButtonMusic[1]);
  EXPECT_FALSE(audio.Playing(fading));
  EXPECT_FALSE(MusicHeard());
}

// The ways to close: each writes what was changed, and only then.
struct CloseCase {
  const char* name;
  int key;  // 0: the OK button
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class OptionsClose : public OptionsTest, public ::testing::WithParamInterface<CloseCase> {};

// One press of music minus (0.7 to 0.6) and two switches turned off, then the close; SoundVolume,
// MusicOn and FullScreen keep their defaults.
TEST_P(OptionsClose, WritesTheSettingsAndSlidesAway) {
  Click(options->ButtonMinusMusic);
  Click(options->ButtonTutorial[1]);
  Click(options->ButtonSFX[1]);
  ASSERT_FALSE(fs::exists(Settings::Path())) << "nothing is written before the pop-up closes";

  if (GetParam().key) {
    Key(GetParam().key);
  } else {
    Click(options->ButtonOk);
  }
  // The file exists as soon as the close is taken, while the pop-up is still sliding away.
  ASSERT_TRUE(fs::exists(Settings::Path()));
  EXPECT_TRUE(options->isLocked) << "sliding away";
  // Up to 120 frames for the slide to end and the pop-up to leave the host's list.
  for (int i = 0; i < 120 && Shown(); ++i) Frame(-100, -100, false);
  EXPECT_FALSE(Shown());

  // Resetting to defaults first means the values below can only have come from the file.
  Settings::SetDefaults();
  Settings::Load();
  EXPECT_FLOAT_EQ(MusicVolume, 0.6f);
  EXPECT_FLOAT_EQ(SoundVolume, 0.7f);
  EXPECT_EQ(TutorialOn, 0);
  EXPECT_EQ(SoundOn, 0);
  EXPECT_EQ(MusicOn, 1);
  EXPECT_EQ(FullScreen, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, OptionsClose,
                         ::testing::Values(CloseCase{"OkButton", 0},
                                           CloseCase{"Enter", plat::KeyReturn},
                                           CloseCase{"Escape", plat::KeyEscape}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
