// Pictures held only while they can be seen: a story holds one scene's layers at a time
// (and decodes a scene's voice when it starts), a portrait's character loads on its first
// draw and is given back when its dialog ends, and only the boss of the level being
// played keeps its pictures.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Control.h"
#include "app/DeltaTime.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "platform/Clock.h"
#include "platform/ImageDecode.h"
#include "platform/Platform.h"
#include "platform/null/NullGraphics.h"
#include "play/Monster.h"
#include "scene/AppVectorObj.h"
#include "story/Char.h"
#include "story/Character.h"
#include "story/DialogsPopUp.h"
#include "story/Story.h"
#include "story/StoryObj.h"
#include "story/StoryScene.h"

namespace {

// A vector object of two bones with pictures.
const std::string kObject = std::string(AVALORN_FIXTURES) + "/scene/bones/vectors.avo";

// Scenes of one layer each, "scene-N.png" under BaseDir + "gfx/story/".
class TLayeredStory : public TStory {
 public:
  // Set before OnPrepare; the test expects MakeStory to have built exactly this many scenes by the
  // time OnPrepare returns.
  int scenes = 0;
  // Pointers kept so the test can still inspect each scene after AddScene takes ownership; they
  // are only read before OnLeave empties Scenes.
  std::vector<TStoryScene*> made;
  void MakeStory() override {
    for (int i = 1; i <= scenes; ++i) {
      // Each scene lasts 2000 ms and has one layer, "scene-N.png", which matches the file that
      // WriteLayer(N) writes.
      auto s = std::make_unique<TStoryScene>();
      s->LifeTime = 2000;
      AddStoryLayer(s.get(), "scene-" + std::to_string(i) + ".png", 0, 0, 0, 0, 0, 0, 1, 1);
      // Names the voice that SetUp copies to sfx/Story/voice.ogg; the test expects Chat to stay
      // null until the scene starts.
      s->InitChat("voice");
      // The pointer is taken before the move, because s is empty afterwards.
      made.push_back(s.get());
      AddScene(std::move(s));
    }
  }
};

class TTestCharacter : public TCharacter {
 public:
  // The url points at the two-bone fixture, so loading this character has real pictures to read.
  TTestCharacter() : TCharacter(77, "Nobody", 0, 0, 0) { url = kObject; }
};

class TTestMonster : public TMonster {
 public:
  // Same fixture as the character; each monster id from the test gets its own object to load and
  // release.
  explicit TTestMonster(int monsterId) : TMonster(monsterId, "none", 0, 0, 10, 1) { url = kObject; }
  int AtackEffect() override { return 0; }
};

class PicturesOnDemandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, nullptr, nullptr, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    SetFrameDelta(1.0f);
    GameMilliSecs();
    savedBase = BaseDir;
    // The directory name includes the process id, so parallel runs of the suite do not share or
    // delete each other's files.
    dir =
        std::filesystem::temp_directory_path() / ("avalorn-ondemand-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "gfx" / "story");
    std::filesystem::create_directories(dir / "sfx" / "Story");
    std::filesystem::copy_file(std::string(AVALORN_FIXTURES) + "/platform/tone.ogg",
                               dir / "sfx" / "Story" / "voice.ogg");
    // BaseDir needs the trailing slash because the game appends paths such as "gfx/story/"
    // directly to it.
    BaseDir = dir.string() + "/";
  }
  void TearDown() override {
    BaseDir = savedBase;
    std::filesystem::remove_all(dir);
    // TearDown clears the monster list and restores LoadPictures, because the boss test leaves it
    // false and later tests would otherwise load no monster pictures.
    MonsterList().clear();
    TMonster::LoadPictures = true;
    Control::Reset();
    plat::Uninstall();
  }
  void WriteLayer(int n) {
    // A 4x4 RGBA picture is 4*4*4 = 64 bytes, all set to 255.
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    std::string error;
    std::string path = (dir / "gfx" / "story" / ("scene-" + std::to_string(n) + ".png")).string();
    ASSERT_TRUE(plat::WritePng(path, 4, 4, px.data(), &error)) << error;
  }
  static bool Loaded(TStoryScene* s) {
    // The layer is the scene's first object, the one AddStoryLayer added; a non-null obj means its
    // picture is currently held.
    auto* layer = dynamic_cast<TStoryObj*>(s->Objects.front().get());
    return layer && layer->obj != nullptr;
  }

  plat::NullGraphics gfx;
  // The virtual clock starts at 1000 ms.
  plat::VirtualClock clock{1000};
  std::string savedBase;
  std::filesystem::path dir;
};

TEST_F(PicturesOnDemandTest, AStoryHoldsOnlyTheSceneOnScreen) {
  for (int n = 1; n <= 3; ++n) WriteLayer(n);
  TLayeredStory story;
  story.scenes = 3;
  story.OnPrepare();
  ASSERT_EQ(story.made.size(), 3u);
  std::vector<bool> want = {true, false, false};
  for (int scene = 1; scene <= 3; ++scene) {
    // Each frame advances about 16.67 ms. For scene 1 the loop does not run, because OnPrepare
    // already shows it; the 1000-frame cap stops a stuck story.
    for (int i = 0; i < 1000 && story.TextNumber < scene; ++i) {
      SetFrameDelta(1.0f);
      clock.Advance(1000.0 / 60);
      story.Update();
    }
    ASSERT_EQ(story.TextNumber, scene);
    for (int i = 0; i < 3; ++i) {
      // Exactly one layer is held, the one for the scene on screen; earlier scenes have given
      // theirs back.
      EXPECT_EQ(Loaded(story.made[i]), i == scene - 1) << "scene " << scene << ", layer " << i;
      // A scene's voice is decoded when it starts, not before.
      if (i >= scene) {
        EXPECT_EQ(story.made[i]->Chat, nullptr) << "scene " << scene << ", voice " << i;
      }
    }
    // The voice is decoded once its scene starts.
    EXPECT_NE(story.made[scene - 1]->Chat, nullptr) << "scene " << scene;
  }
  story.OnLeave();
  EXPECT_TRUE(story.Scenes.empty());
}

TEST_F(PicturesOnDemandTest, APortraitLoadsItsCharacterUntilTheDialogEnds) {
  auto& list = CharacterList();
  // The list length is recorded so the test can remove only its own character at the end.
  const size_t before = list.size();
  list.push_back(std::make_unique<TTestCharacter>());
  TCharacter* c = list.back().get();
  EXPECT_EQ(c->Obj, nullptr);  // made without its pictures
  TChar portrait;
  portrait.Character = c;
  portrait.Draw(0, 0, 0, 1, 1);
  ASSERT_NE(c->Obj, nullptr);

  {
    TDialogsPopUp dialogs;
    // Ending a dialog releases the pictures of the characters that portraits loaded, including the
    // eyes.
    dialogs.OnHide();  // a dialog ends
  }
  EXPECT_EQ(c->Obj, nullptr);
  EXPECT_EQ(c->Eyes, nullptr);
  // Shown again, it loads again.
  portrait.Draw(0, 0, 0, 1, 1);
  EXPECT_NE(c->Obj, nullptr);
  list.resize(before);
}

TEST_F(PicturesOnDemandTest, OnlyTheBossBeingFoughtKeepsItsPictures) {
  auto& list = MonsterList();
  for (int id = 1; id <= 3; ++id) list.push_back(std::make_unique<TTestMonster>(id));
  for (auto& m : list) EXPECT_EQ(m->Obj, nullptr);
  struct Step {
    int find;
    std::vector<bool> loaded;
  } steps[] = {{2, {false, true, false}}, {3, {false, false, true}}, {0, {false, false, false}}};
  for (const Step& s : steps) {
    TMonster* found = FindMonster(s.find);
    EXPECT_EQ(found != nullptr, s.find != 0);
    for (size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(list[i]->Obj != nullptr, s.loaded[i]) << "after finding " << s.find << ", " << i;
  }
  // The headless autoplayer fights without pictures.
  TMonster::LoadPictures = false;
  EXPECT_EQ(FindMonster(1)->Obj, nullptr);
}

}  // namespace
