#pragma once
// "BOAT": a picture rocking about its handle and bobbing up and down, each motion a value
// swinging between -1 and 1 at its own speed, eased by a sine so that it lingers at the
// ends of the swing.

#include "effects/BackgroundObject.h"

class TBackgroundBoat : public TBackgroundObject {
 public:
  float HandleX = 0, HandleY = 0;         // "Handle": the point the boat turns about
  float AngleAmp = 0, AngleSpeed = 0;     // "Angle": degrees, and swing per frame
  float JumpAmp = 0, JumpSpeed = 0;       // "Jump": pixels, and swing per frame
  float AngleValue = 0, AngleTarget = 1;  // the rocking swing, -1..1, and its end
  float JumpValue = 0, JumpTarget = 1;    // the bobbing swing, -1..1, and its end
  plat::ImageRef Img;

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Load() override;
  int Free() override;
  int Update() override;
  int Draw() override;
  // sin(90 deg x angle value) x amplitude.
  float Rotation() const;
  // sin(90 deg x jump value) x amplitude; the boat is drawn this much higher.
  float Lift() const;
};
