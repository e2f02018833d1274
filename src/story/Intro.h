#pragma once
// The opening story: ten scenes, from the city's golden age to its first new stone. It
// leads into the first level.

#include "story/Story.h"

class TIntro : public TStory {
 public:
  TIntro();
  void MakeStory() override;
  void OnStoryEnd() override;
};
