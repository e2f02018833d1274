#pragma once
// The closing story: five scenes of the city saved. It leads into the credits, which then
// return to the main menu.

#include "story/Story.h"

class TOutro : public TStory {
 public:
  TOutro();
  void MakeStory() override;
  void OnStoryEnd() override;
};
