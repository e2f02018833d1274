#pragma once
// The splash pictures shown before loading: each fades in from black, stays about three
// seconds of game time and fades out; a click cuts the wait short.

#include <string>
#include <vector>

#include "platform/Graphics.h"

class TSplash {
 public:
  // One entry a picture found; each is decoded when its turn comes and given back when
  // it is over, so the first frame waits for no picture but the first.
  std::vector<plat::ImageRef> images;
  std::vector<std::string> paths;
  int actN = 0;
  int timeFrame = 3000;
  float fade = 0;
  float dFade = 0;
  float fSpeed = 0.05f;
  int nextFrame = 0;

  virtual ~TSplash() = default;
  virtual void Setup();
  virtual void Draw();
  virtual void UpdateFade();
  virtual void Update();
  virtual void Mainloop();
  // Whether the loop is over: black, fading to black, and past the last picture.
  bool Done() const;

 private:
  // Decodes the picture now due and gives back the one before; a picture that does not
  // load is dropped from the list.
  void LoadCurrent();
};
