/*
 * Runs the iris transition between screens: a change request makes the single crosser the current
 * screen, which draws the old screen while the iris closes, switches behind full black, and draws
 * the new screen while it opens. Per runs from 0 to 1 in each half; at 1, CrossState 0 leads to
 * the switch and CrossState 1 hands the current screen to the new one. When no crosser has been
 * made, a change request does nothing at all.
 */
#include "app/Crosser.h"

#include <cstdio>

#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/System.h"
#include "data/DataPaths.h"
#include "data/Log.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "scene/UIImage.h"

TCrosser* Crosser = nullptr;
plat::ImageRef TCrosser::SpinImage;
plat::ImageRef TCrosser::DarkImage;
std::function<void()> TCrosser::OnSwitch;

void TCrosser::Reset() {
  Per = 0;
  CrossState = 0;
}

void TCrosser::Setup() {
  // Loaded once; a missing picture leaves the iris as plain black and white fills.
  if (!SpinImage) SpinImage = LoadPicture(BaseDir + "gfx/TransSpin.png", true);
  if (!DarkImage) DarkImage = LoadPicture(BaseDir + "gfx/TransDark.png", true);
}

void TCrosser::Update() {
  // Checked before stepping, so the frame on which Per reaches 1 is still drawn before the switch
  // or the hand-over.
  if (Per == 1) CheckCrossStep();
  Per = StepToward(Per, 1.0f, CrossSpeed * Delta);
}

void TCrosser::CheckCrossStep() {
  if (CrossState == 0) {
    Switch();
  } else if (CrossState == 1) {
    Finish();
  }
}

void TCrosser::Switch() {
  if (OldScreen) OldScreen->Leave();
  if (AtEndFunc) {
    // The end function may start another transition; keep our own copy alive.
    auto f = AtEndFunc;
    f();
  }
  DrawLoadingNotice();
  CrossState += 1;
  Per = 0;
  // The new screen is prepared behind black after the old one has left; ResetFrameTime below keeps
  // the time this takes out of the next Delta.
  if (!NoPrepare) Control::PrepareScreen(NewScreen);
  if (OnSwitch) OnSwitch();
  if (NewScreen) NewScreen->Draw();
  ResetFrameTime();
}

void TCrosser::Finish() { Control::SetCurrScreenInstantly(NewScreen); }

void TCrosser::Draw() {
  if (CrossState == 0) {
    if (OldScreen) OldScreen->Draw();
  } else {
    if (NewScreen) NewScreen->Draw();
  }
  DrawSpin();
}

void TCrosser::DrawSpin() {
  auto& g = plat::Gfx();
  // While closing, p goes from 1 to 0 and the iris scale s from 6 down to 0; while opening it
  // grows back from 0 to 6.
  float p = CrossState == 0 ? 1 - Per : Per;
  float s = 6 * p;
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetAlpha(1.0f);
  g.SetScale(s, s);
  // Without its picture the iris is a plain square opening of the same size.
  float w = DarkImage ? static_cast<float>(DarkImage->width) : 256;
  float h = DarkImage ? static_cast<float>(DarkImage->height) : 256;
  if (DarkImage) g.DrawImage(*DarkImage, 512, 384);
  // Edges of the opening around the centre (512, 384): for the 256 by 256 fallback at s = 1, L =
  // 513 - 128 = 385, R = 511 + 128 = 639, T = 257 and B = 511; the four black rectangles then fill
  // everything outside it.
  int L = static_cast<int>(513 - w * 0.5f * s);
  int T = static_cast<int>(385 - h * 0.5f * s);
  int R = static_cast<int>(511 + w * 0.5f * s);
  int B = static_cast<int>(383 + h * 0.5f * s);
  g.SetScale(1, 1);
  g.SetColor(0, 0, 0);
  g.DrawRect(-plat::kWideFrameX - 1, -1, static_cast<float>(L) + plat::kWideFrameX + 1,
             plat::kCanvasH);
  g.DrawRect(static_cast<float>(R), -1, static_cast<float>(plat::kCanvasW - R), plat::kCanvasH);
  g.DrawRect(static_cast<float>(L), -1, static_cast<float>(R - L), static_cast<float>(T + 1));
  g.DrawRect(static_cast<float>(L), static_cast<float>(B), static_cast<float>(R - L),
             static_cast<float>(plat::kCanvasH - B));
  g.SetScale(s, s);
  g.SetColor(255, 255, 255);
  // The spin picture makes one full turn over each half.
  g.SetRotation(360 * Per);
  if (SpinImage) g.DrawImage(*SpinImage, 512, 384);
  g.SetRotation(0);
  g.SetScale(1, 1);
}

namespace {
void StartChange(TScreen* screen, std::function<void()> func, int noPrepare) {
  if (!Crosser) return;
  TScreen* old = Control::CurrScreen;
  // A change asked for during a transition must not make the crosser draw itself.
  if (old == Crosser) old = Crosser->CrossState == 0 ? Crosser->OldScreen : Crosser->NewScreen;
  Crosser->OldScreen = old;
  Crosser->NewScreen = screen;
  Crosser->AtEndFunc = std::move(func);
  Crosser->Reset();
  // When set, Switch does not prepare the new screen.
  Crosser->NoPrepare = noPrepare;
  Control::SetCurrScreenInstantly(Crosser);
  LogLine("Changing to: %s", screen ? screen->Name.c_str() : "");
  std::fflush(stdout);
}
}  // namespace

void ChangeScreen(TScreen* screen, std::function<void()> func) {
  StartChange(screen, std::move(func), 0);
}

void ChangeScreenNoPrepare(TScreen* screen, std::function<void()> func) {
  StartChange(screen, std::move(func), 1);
}
