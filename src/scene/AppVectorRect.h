#pragma once
// The four corners of a bone's picture on screen in the pose last counted with
// rectangles. Used for the object's bounding boxes and for debug outlines.

class TAppVectorRect {
 public:
  int polyX[4] = {0, 0, 0, 0};
  int polyY[4] = {0, 0, 0, 0};
  int isSet = 0;  // 0 when the bone showed no picture in that pose

  // Outlines the corners in the current colour (debug only).
  void Draw() const;
};
