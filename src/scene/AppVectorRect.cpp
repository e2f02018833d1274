/*
 * Outlines a bone's picture by joining each corner to the next, the fourth back to the first.
 */
#include "scene/AppVectorRect.h"

#include "platform/Platform.h"

void TAppVectorRect::Draw() const {
  if (!isSet) return;
  auto& g = plat::Gfx();
  for (int k = 0; k < 4; ++k) {
    int next = (k + 1) % 4;
    g.DrawLine(static_cast<float>(polyX[k]), static_cast<float>(polyY[k]),
               static_cast<float>(polyX[next]), static_cast<float>(polyY[next]));
  }
}
