/*
 * Animates the main menu's title logo through six states. Setup loads four class-wide images and
 * gives each its handle. Draw first calls Update, which moves State along while Per eases each
 * timed phase from 0 to 1. Pauses wait on Time, measured on the game clock, and the state then
 * picks which Draw_ method paints the frame.
 */
#include "profile/AvalornLogo.h"

#include <string>

#include "app/Paths.h"
#include "data/Approach.h"
#include "data/GameClock.h"
#include "data/MathUtil.h"
#include "platform/Platform.h"
#include "scene/UIImage.h"

// Shared by every logo instance and filled only by Setup.
std::array<plat::ImageRef, 4> TAvalornLogo::Images;

namespace {
// The halo: the mark fades in inside it up to this share of the phase, then it dies away.
constexpr float kHaloRise = 0.65f;
constexpr float kDropHeight = 200;  // the title starts this far above its place
constexpr float kSideSlide = 128;   // the side texts start this much further out
// The pause in ms after the title lands.
constexpr int kTitleRestMs = 250;
// The pause in ms after the mark's halo dies away.
constexpr int kMarkRestMs = 500;
}  // namespace

void TAvalornLogo::Setup() {
  plat::Graphics& g = plat::Gfx();
  for (int i = 0; i < 4; ++i) {
    // A picture that fails to load leaves its slot empty, and DrawImage then skips it.
    plat::ImageRef img =
        LoadWidgetImage(LocalisedPath("/gfx/mainMenu/logo-" + std::to_string(i) + ".png"), -1);
    Images[i] = img;
    if (!img) continue;
    const float w = static_cast<float>(img->width), h = static_cast<float>(img->height);
    switch (i) {
      case 0:
        // The title's handle sits 6 px left of its centre; the side texts' handles sit on their
        // inner edges.
        g.SetImageHandle(*img, w / 2 - 6, h / 2);
        break;
      case 1:
        g.MidHandleImage(*img);
        break;
      case 2:
        g.SetImageHandle(*img, w, h / 2);  // ends at its x
        break;
      default:
        g.SetImageHandle(*img, 0, h / 2);  // starts at its x
        break;
    }
  }
}

void TAvalornLogo::DrawImage(int i, float x, float y) {
  if (Images[i]) plat::Gfx().DrawImage(*Images[i], x, y);
}

void TAvalornLogo::Update() {
  const int now = GameMilliSecs();
  // Nothing advances before Time; the menu sets it one second ahead on each visit.
  if (now < Time) return;
  switch (State) {
    case 0:
      Update_LogoShow();
      break;
    case 1:
      // The pause states move on once the clock passes Time, resetting Per for the next phase.
      if (now > Time) {
        State = 2;
        Per = 0;
      }
      break;
    case 2:
      Update_II();
      break;
    case 3:
      if (now > Time) {
        State = 4;
        Per = 0;
      }
      break;
    case 4:
      Update_Texts();
      break;
    default:
      break;
  }
}

void TAvalornLogo::Update_LogoShow() {
  // At Delta 1 the title takes 100 frames; the halo phase (0.005) takes 200 and the texts (0.02)
  // take 50.
  if (Per != 1) Per = StepToward(Per, 1, 0.01f * Delta);
  if (Per == 1) {
    State = 1;
    Time = GameMilliSecs() + kTitleRestMs;
  }
}

void TAvalornLogo::Update_II() {
  Per = StepToward(Per, 1, 0.005f * Delta);
  if (Per == 1) {
    State = 3;
    Time = GameMilliSecs() + kMarkRestMs;
  }
}

void TAvalornLogo::Update_Texts() {
  Per = StepToward(Per, 1, 0.02f * Delta);
  if (Per == 1) State = 5;
}

void TAvalornLogo::Draw() {
  // Since Draw calls Update, the animation advances only while the logo is drawn.
  Update();
  plat::Graphics& g = plat::Gfx();
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetAlpha(1);
  switch (State) {
    case 0:
    // During the pause Per stays at 1, so the title is drawn at rest.
    case 1:
      Draw_LogoShow();
      break;
    case 2:
      Draw_II();
      break;
    case 3:
      Draw_LogoAndII();
      break;
    case 4:
      Draw_Texts();
      break;
    default:
      Draw_All();
      break;
  }
  DrawLights();
  g.SetScale(1, 1);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetAlpha(1);
}

// The drop is CosD(90·Per): 200 px above at Per 0 and in place at Per 1.
void TAvalornLogo::Draw_LogoShow() { DrawImage(0, LogoX, LogoY - kDropHeight * CosD(90 * Per)); }

void TAvalornLogo::Draw_II() {
  plat::Graphics& g = plat::Gfx();
  DrawImage(0, LogoX, LogoY);
  const float mx = LogoX, my = LogoY + kRowGap;
  // The mark's alpha rises with its halo; then the mark stays and the halo dies away.
  float shown = 1, halo = 0;
  // At Per 0.325, shown and halo are both sin 45°≈0.707. At Per 0.825, halo is sin(90·0.5)≈0.707
  // while the mark stays fully shown.
  if (Per <= kHaloRise) {
    shown = halo = SinD(90 * Per / kHaloRise);
  } else {
    halo = SinD(90 * (1 - (Per - kHaloRise) / (1 - kHaloRise)));
  }
  g.SetAlpha(shown);
  DrawImage(1, mx, my);
  // Three light-blended copies follow: a plain one, then red scaled up to 1.2 and orange up to
  // 1.1, all weighted by halo.
  g.SetBlend(plat::Blend::Light);
  g.SetAlpha(halo);
  DrawImage(1, mx, my);
  g.SetColor(255, 0, 0);
  g.SetScale(1 + 0.2f * halo, 1 + 0.2f * halo);
  DrawImage(1, mx, my);
  g.SetColor(255, 150, 0);
  g.SetScale(1 + 0.1f * halo, 1 + 0.1f * halo);
  DrawImage(1, mx, my);
}

void TAvalornLogo::Draw_LogoAndII() {
  DrawImage(0, LogoX, LogoY);
  DrawImage(1, LogoX, LogoY + kRowGap);
}

void TAvalornLogo::Draw_Texts() {
  Draw_LogoAndII();
  // The outward offset runs from 128 to 0 as the alpha runs from 0 to 1.
  const float out = kSideSlide * CosD(90 * Per);
  plat::Gfx().SetAlpha(SinD(90 * Per));
  DrawImage(2, LogoX - kSideGap - out, LogoY + kRowGap);
  DrawImage(3, LogoX + kSideGap + out + kRightShift, LogoY + kRowGap + kRightRaise);
}

void TAvalornLogo::Draw_All() {
  Draw_LogoAndII();
  DrawImage(2, LogoX - kSideGap, LogoY + kRowGap);
  DrawImage(3, LogoX + kSideGap + kRightShift, LogoY + kRowGap + kRightRaise);
}
