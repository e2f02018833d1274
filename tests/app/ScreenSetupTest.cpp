// A screen's set-up from its text file and objects file.

#include <gtest/gtest.h>

#include "app/Paths.h"
#include "app/Screen.h"
#include "scene/UIImage.h"
#include "scene/UIText.h"

namespace {
// Points the global BaseDir at the fixture folder and LangDir at "en" for each test, and puts both
// back afterwards so later tests see the values they had before.
class ScreenSetupTest : public ::testing::Test {
 protected:
  std::string oldBase, oldLang;
  void SetUp() override {
    oldBase = BaseDir;
    oldLang = LangDir;
    BaseDir = std::string(AVALORN_FIXTURES) + "/app/";
    LangDir = "en";
  }
  void TearDown() override {
    BaseDir = oldBase;
    LangDir = oldLang;
  }
};
}  // namespace

TEST_F(ScreenSetupTest, CodeObjectsComeFirstThenTheFilesInFileOrder) {
  TScreen screen;
  screen.Name = "Probe";
  TAppObj* made = CreateAppObj("MadeInCode", 0, 0, &screen);
  // Setup runs after the code-made object is added, so that object stays first in Objects and the
  // two objects read from the screen's files follow in the order the file lists them.
  screen.Setup();
  ASSERT_EQ(screen.Objects.size(), 3u);
  EXPECT_EQ(screen.Objects[0].get(), made);
  EXPECT_EQ(screen.Objects[1]->Name, "Panel");
  EXPECT_EQ(screen.Objects[2]->Name, "Missing");
  EXPECT_EQ(screen.Objects[1]->Parent, &screen);

  auto text = [&](const char* n) { return dynamic_cast<TUIText*>(screen.FindObject(n))->Text; };
  EXPECT_EQ(text("FromLine"), "Play the game") << "a line number reads the screen's text file";
  EXPECT_EQ(text("Literal"), "Play");
  EXPECT_EQ(text("Zero"), "0");
  EXPECT_FLOAT_EQ(screen.FindObject("FromLine")->x, 100) << "placed by the set-up";

  auto* missing = dynamic_cast<TUIImage*>(screen.FindObject("Missing"));
  EXPECT_EQ(missing->w, 0);
  EXPECT_EQ(missing->obj, nullptr);
  EXPECT_EQ(screen.GetTxt(1), "Welcome");
  // Indexes 0 and 4 both read as empty text, so GetTxt gives an empty string outside the lines the
  // text file supplies.
  EXPECT_EQ(screen.GetTxt(0), "");
  EXPECT_EQ(screen.GetTxt(4), "");
}

TEST_F(ScreenSetupTest, ScreenWithoutFilesKeepsItsCodeObjectsAndReadsEmptyText) {
  TScreen screen;
  screen.Name = "Nothing";
  CreateAppObj("Only", 0, 0, &screen);
  // Before Setup, reading text prints a not-loaded message naming the screen; after Setup the same
  // read is expected to print nothing.
  testing::internal::CaptureStdout();
  EXPECT_EQ(screen.GetTxt(1), "");
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "Text File 'Nothing' not loaded for screen: Nothing"),
            std::string::npos);
  screen.Setup();
  EXPECT_EQ(screen.Objects.size(), 1u);
  testing::internal::CaptureStdout();
  EXPECT_EQ(screen.GetTxt(1), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "silent once set up";
}
