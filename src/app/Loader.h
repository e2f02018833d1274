#pragma once
// A set-up step without drawing (captions, characters, monsters): it joins the load
// queue after the screens and runs only its OnSetup.

#include "app/Screen.h"

class TLoader : public TScreen {
 public:
  void Init(int id, const std::string& name, int reg) override;
  bool IsLoader() const override { return true; }
};
