#pragma once
// "ROUTE": travellers (a ship along the coast, a cart on a road) setting off one after
// another along a track, fading in at its start and out toward its end.

#include <vector>

#include "data/Track.h"
#include "effects/BackgroundObject.h"

// One traveller on the track.
class TRouteObj {
 public:
  int n = 0;    // index into the route's pictures
  float p = 0;  // track position 0..1
  int alive = 0;
};

class TBackgroundRoute : public TBackgroundObject {
 public:
  TTrack Track;                          // keys moved into the game frame
  float Speed = 0;                       // track position a frame
  int EmissionMin = 0, EmissionMax = 0;  // ms between two travellers
  float FadeInEnd = 0;                   // "AlphaBorder": fading in below this position...
  float FadeOutStart = 1;                // ...and out above this one
  struct TRouteImage {
    std::string file;  // folder included
    float hx = 0, hy = 0;
  };
  std::vector<TRouteImage> Files;      // "Images" entries: file, handle
  std::vector<plat::ImageRef> Images;  // by entry; null where the picture is missing
  std::vector<TRouteObj> Travellers;   // made once; a finished one's slot is taken again
  TEmissionTimer Timer;

  static constexpr int kMaxTravellers = 32;

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Load() override;
  int Free() override;
  int Update() override;
  int Draw() override;
  std::vector<std::string> ImageFiles() const override;
  // A traveller's alpha at track position p: p / fade-in end while fading in (whatever
  // the background's alpha), then the background's alpha, fading to 0 after the
  // fade-out start.
  float AlphaAt(float p) const;
  int LiveCount() const;
};
