/*
 * Shows a power-up button from the engine's rules each frame. UpdateObjectType syncs the lit state
 * with the rules' ready flag and masks a press left over from a cancelled tool. UpdateUI then
 * eases the highlight and hands a click to the level screen. The draw methods show the dark
 * picture filling from below, the lit picture with its hover and flare, the glow, and the socket,
 * icon and lock. Class-wide pictures and needs are loaded by the static methods, and a button
 * without a screen or game has no rules.
 */
#include "play/PowerUpObj.h"

#include <memory>

#include "app/DeltaTime.h"
#include "app/Markers.h"
#include "app/Tunables.h"
#include "data/Approach.h"
#include "match3/M3ChipData.h"
#include "match3/M3Game.h"
#include "match3/M3PowerUps.h"
#include "platform/Platform.h"
#include "play/MainGame.h"
#include "play/PlayPaths.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"

std::array<plat::ImageRef, 16> TPowerUpObj::ChipIcons;
plat::ImageRef TPowerUpObj::ResImage;
plat::ImageRef TPowerUpObj::LockImage;
plat::ImageRef TPowerUpObj::LightImage;
std::array<int, 6> TPowerUpObj::CollectNeed{};

TPowerUpObj::TPowerUpObj() = default;
TPowerUpObj::~TPowerUpObj() = default;

// Copied in power-up order, so CollectNeed[i] comes from PowerUp(i+1)CollectNeed.
void TPowerUpObj::ReadCollectNeeds() {
  CollectNeed = {PowerUp1CollectNeed, PowerUp2CollectNeed, PowerUp3CollectNeed,
                 PowerUp4CollectNeed, PowerUp5CollectNeed, PowerUp6CollectNeed};
}

void TPowerUpObj::LoadClassImages() {
  // Kinds 1..16 go to ChipIcons[0..15], the same indexing SetMyChip uses.
  for (int n = 1; n <= 16; ++n)
    ChipIcons[n - 1] =
        LoadWidgetImage(GamePath("gfx/gui/mainGame/Chip" + std::to_string(n) + ".png"), -1);
  ResImage = LoadWidgetImage(GamePath("gfx/gui/mainGame/PowerUpRes.png"), -1);
  LockImage = LoadWidgetImage(GamePath("gfx/gui/mainGame/Lock.png"), -1);
  if (LockImage) plat::Gfx().MidHandleImage(*LockImage);
}

// Null until the button has a screen with a game; callers then treat the button as empty, locked
// and not full.
const TM3PowerUps* TPowerUpObj::Rules() const {
  return Screen && Screen->Game ? &Screen->Game->powerUps : nullptr;
}

// Tests the button's rectangle with its handle taken off, whatever the activation or availability.
bool TPowerUpObj::isOverAlways() const {
  return Mouse.inRect(x - static_cast<float>(HandleX), y - static_cast<float>(HandleY),
                      static_cast<float>(w), static_cast<float>(h)) != 0;
}

bool TPowerUpObj::isFull() const {
  const TM3PowerUps* r = Rules();
  // An id outside 0..kPowerUpCount-1 counts as not full instead of indexing the rules.
  return r && Id >= 0 && Id < kPowerUpCount && r->isFull(Id);
}

bool TPowerUpObj::isAvailable() const {
  const TM3PowerUps* r = Rules();
  return r && Id >= 0 && Id < kPowerUpCount && r->available[Id];
}

int TPowerUpObj::GetPwrX() const { return static_cast<int>(x + kLightX); }
int TPowerUpObj::GetPwrY() const { return static_cast<int>(y + kLightY); }

void TPowerUpObj::Prepare() {
  const TM3PowerUps* r = Rules();
  CurrP = r && Id >= 0 && Id < kPowerUpCount ? r->Fill(Id) : 0;
}

// Progress 0 with target 1 starts the glow and the picture's flare, which are drawn while the two
// differ.
void TPowerUpObj::Activate() {
  isActivated = 1;
  Rot = 0;
  ActivePer = 0;
  dActivePer = 1;
}

void TPowerUpObj::ActivateBack() {
  isActivated = 1;
  Rot = 0;
  // With progress already at its target, neither the glow nor the flare is drawn.
  ActivePer = dActivePer = 1;
}

void TPowerUpObj::Deactivate() { isActivated = 0; }

void TPowerUpObj::SetMyChip(const TM3ChipData* kind) {
  Chip = kind;
  // Only kinds 1..16 change the icon, and only if it exists; for others Chip changes but the old
  // icon stays.
  if (kind && kind->id >= 1 && kind->id <= 16 && ResIcon)
    ResIcon->SetImage(ChipIcons[kind->id - 1]);
}

void TPowerUpObj::UpdateActivation() { ActivePer = ApproachValue(ActivePer, dActivePer, 0.01f); }

void TPowerUpObj::UpdateObjectType() {
  // The button shows what the rules say: ready means clickable. Filling up lights the
  // glow through the screen (Activate); anything else that makes it ready (a level
  // start, a tool handed back) shows it ready at once.
  if (const TM3PowerUps* r = Rules(); r && Id >= 0 && Id < kPowerUpCount) {
    const bool ready = r->active[Id];
    if (ready && !isActivated) {
      ActivateBack();
    } else if (!ready && isActivated) {
      Deactivate();
    }
  }
  // Asked of the device: the screen clears the pointer in the frame of the cancel, while
  // the button is still down.
  if (!plat::In().MouseDown(plat::MouseLeft)) staleHold_ = false;
  // While the stale press lasts, the button is forced unpressed and unhovered, and the base update
  // is skipped, so the release cannot click it. UpdateUI still runs, so the highlight fades.
  if (staleHold_) {
    isPressed = 0;
    isOver = 0;
    isHolded = 0;
    UpdateUIType();
    UpdateUI();
    return;
  }
  TUIObject::UpdateObjectType();
}

void TPowerUpObj::UpdateUI() {
  // The target is cleared each frame and set again below only while the button is hovered or held,
  // so the highlight fades once the pointer leaves.
  OverA = ApproachValue(OverA, dOverA, 0.05f);
  dOverA = 0;
  // Developer key: fills the first button that can take it (with the cheats marker).
  if (MarkerCheats && Screen && Screen->Mode == TMainGame::MODE_Normal &&
      Screen->State == TMainGame::NORMAL && isAvailable() && !isFull() && plat::In().KeyHit('J')) {
    Screen->ChargePowerUp(Id);
  }
  // dActivePer stays 0 until the first Activate or ActivateBack, so before that there is no
  // highlight and no click.
  if (dActivePer == 0) {
    OverA = 0;
    return;
  }
  if (!Screen || Screen->Mode != TMainGame::MODE_Normal) return;
  if (isOver || isHolded) dOverA = 1;
  // Only the index goes to the level screen, which decides whether to take a tool or fire the
  // power-up.
  if (isPressed) Screen->UsePowerUp(Id);
}

void TPowerUpObj::OnDraw() {
  UpdateActivation();
  // The glow is drawn only while the progress trails its target and the glow picture has loaded.
  if (ActivePer == dActivePer || !LightImage) return;
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Light);
  g.SetColor(255, 255, 255);
  g.SetScale(1, 1);
  Rot += 5.0f * Delta;
  float a = kLightAlpha;
  // Alpha ramps up over the first fifth and down over the last, e.g. ActivePer 0.1 and 0.9 both
  // give 0.2·0.5 = 0.1.
  if (ActivePer <= 0.2f) {
    a = kLightAlpha * ActivePer / 0.2f;
  } else if (ActivePer >= 0.8f) {
    a = kLightAlpha * (1.0f - (ActivePer - 0.8f) / 0.2f);
  }
  g.SetAlpha(a * Alpha);
  const float cx = x + kLightX, cy = y + kLightY;
  // Four copies turning at different speeds and directions make the layered glow keep changing
  // shape.
  for (float k : {1.0f, -0.5f, 0.75f, -0.25f}) {
    g.SetRotation(k * Rot);
    g.DrawImage(*LightImage, cx, cy);
  }
  g.SetRotation(0);
  g.SetAlpha(1);
  g.SetBlend(plat::Blend::Alpha);
}

void TPowerUpObj::DrawCollectingPer() {
  const TM3PowerUps* r = Rules();
  const float target = r && Id >= 0 && Id < kPowerUpCount ? r->Fill(Id) : 0.0f;
  CurrP = ApproachValue(CurrP, target, 0.002f);
  if (CurrP <= 0 || !Image[0]) return;
  // The lower part of the lit picture over the dark one: the button fills from below.
  const float iw = static_cast<float>(Image[0]->width);
  const float ih = static_cast<float>(Image[0]->height);
  // E.g. a 100 px tall picture at CurrP 0.3 draws its lower 30 px, from source y 70, at y + 70.
  const float top = ih * (1.0f - CurrP);
  plat::Gfx().DrawSubImageRect(*Image[0], x, y + top, iw, ih - top, 0, top, iw, ih - top);
}

void TPowerUpObj::OnDrawOutside() {
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetAlpha(Alpha);
  if (isActivated) {
    if (Image[0]) g.DrawImage(*Image[0], x, y);
    // The hover highlight takes the place of the flare. The flare peaks at 0.3 alpha when
    // ActivePer reaches 0.65, e.g. ActivePer 0.325 gives 0.15.
    if (OverA != 0) {
      if (Image[1]) {
        g.SetAlpha(Alpha * OverA);
        g.DrawImage(*Image[1], x, y);
      }
    } else if (ActivePer != dActivePer && Image[0]) {
      // The picture flares up with the glow and settles.
      const float a = ActivePer < 0.65f ? ActivePer / 0.65f * 0.3f
                                        : (1.0f - (ActivePer - 0.65f) / 0.35f) * 0.3f;
      g.SetBlend(plat::Blend::Light);
      g.SetAlpha(Alpha * a);
      g.DrawImage(*Image[0], x, y);
      g.SetBlend(plat::Blend::Alpha);
    }
  } else {
    // When not activated: the disabled picture, with the charge drawn over it only once the button
    // is unlocked.
    if (Image[2]) g.DrawImage(*Image[2], x, y);
    if (isAvailable()) DrawCollectingPer();
  }
  g.SetAlpha(Alpha);
  if (ResBack) ResBack->OnDrawOutside();
  if (ResIcon && Chip) ResIcon->OnDrawOutside();
  // The lock is drawn at the button's middle because its handle is its centre.
  if (!isAvailable() && LockImage)
    g.DrawImage(*LockImage, x + static_cast<float>(w) / 2, y + static_cast<float>(h) / 2);
  g.SetAlpha(1);
}

TPowerUpObj* CreatePowerUpButton(int index, const std::string& path, int x, int y,
                                 TAppObj* parent) {
  // The glow picture is shared by every button and loaded with the first one made; a failed load
  // is tried again with the next.
  if (!TPowerUpObj::LightImage) {
    TPowerUpObj::LightImage = LoadWidgetImage(GamePath("gfx/gui/mainGame/Light.png"), -1);
    if (TPowerUpObj::LightImage) plat::Gfx().MidHandleImage(*TPowerUpObj::LightImage);
  }
  auto b = std::make_unique<TPowerUpObj>();
  b->Id = index;
  b->Image[0] = LoadWidgetImage(path + "-Normal.png", -1);
  b->Image[1] = LoadWidgetImage(path + "-Over.png", -1);
  b->Image[2] = LoadWidgetImage(path + "-Disabled.png", -1);
  b->isAvailableForClicking = 1;
  b->isActivated = 0;
  b->SetXY(static_cast<float>(x), static_cast<float>(y));
  // Size comes from the highlighted picture; if that did not load, w and h keep their earlier
  // values.
  if (b->Image[1]) {
    b->w = b->Image[1]->width;
    b->h = b->Image[1]->height;
  }
  b->Init();
  TPowerUpObj* p = AdoptNode(std::move(b), parent);
  p->ResBack = CreateUIImage(TPowerUpObj::ResImage, 90, 75, p);
  p->ResBack->isToBeDrawAtOutside = 1;
  // The icon shows kind 1's picture until SetMyChip sets the level's kind.
  p->ResIcon = CreateUIImage(TPowerUpObj::ChipIcons[0], 0, 0, p->ResBack);
  p->ResIcon->isToBeDrawAtOutside = 1;
  return p;
}
