#include "map/MenuMap.h"

#include "profile/MainMenu.h"

std::unique_ptr<TMap> MenuMap;
std::unique_ptr<TMap> MenuProfileMap;

namespace {

// The map the menu draws: the profile's when there is one.
TMap* Shown(bool profile) {
  return profile && MenuProfileMap ? MenuProfileMap.get() : MenuMap.get();
}

// The view goes on where the other map left it: the panorama's scroll and the auto-pan.
void TakeView(TMap& to, const TMap& from) {
  to.Mx = from.Mx;
  to.dmX = from.dmX;
  to.StartMX = from.StartMX;
  to.per = from.per;
  to.SkyX = from.SkyX;
  to.AutoState = from.AutoState;
  to.AutoTime = from.AutoTime;
}

void PrepareMenuMaps(const TBlockFileRef& profileMap, bool keepView) {
  // The map on screen until now, kept alive until the new ones have taken its view.
  std::unique_ptr<TMap> oldMenu = std::move(MenuMap);
  std::unique_ptr<TMap> oldProfile = std::move(MenuProfileMap);
  const TMap* before = oldProfile ? oldProfile.get() : oldMenu.get();

  MenuMap = CreateStartMap();
  if (profileMap) {
    MenuProfileMap = std::make_unique<TMap>();
    MenuProfileMap->Load(profileMap);
  }
  TMap* shown = Shown(profileMap != nullptr);
  shown->Prepare();
  if (keepView && before) {
    TakeView(*MenuMap, *before);
    if (MenuProfileMap) TakeView(*MenuProfileMap, *before);
  }
  // The dark layer stands at once where the map puts it, rather than fading in behind
  // the menu.
  shown->CountDarkMaskAlpha();
  TMap::DarkAlpha = TMap::DarkTarget;
}

}  // namespace

void LinkMenuToMap() {
  TMenuMapLinks& links = MenuMapLinks();
  links.Prepare = PrepareMenuMaps;
  links.Draw = [](bool profile) {
    if (TMap* m = Shown(profile)) m->Draw();
  };
  links.Leave = [] { TMap::FreeBackdrop(); };
}
