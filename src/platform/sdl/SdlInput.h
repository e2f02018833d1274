#pragma once
// Keyboard and mouse from SDL events, read once a frame by the window's event pump.

#include <SDL.h>

#include <string>

#include "platform/Input.h"

namespace plat {

class SdlInput final : public Input {
 public:
  float MouseX() const override { return px_ / scale_ - offX_; }
  float MouseY() const override { return py_ / scale_ - offY_; }
  int MouseZ() const override { return z_; }
  int MouseHit(int button) override;
  bool MouseDown(int button) const override;
  int KeyHit(int key) override;
  bool KeyDown(int key) const override;
  int KeyHitWithAlt(int key) override;
  std::string TakeTextInput() override;
  void Flush() override;
  void SetMouseMapping(float scale, float offsetX, float offsetY) override;

  void Handle(const SDL_Event& e);
  // Our key code for an SDL key, or 0.
  static int MapKey(SDL_Keycode k);

 private:
  float px_ = 0, py_ = 0;  // window pixels
  float scale_ = 1, offX_ = 0, offY_ = 0;
  int z_ = 0;
  int mouseHits_[8] = {};
  bool mouseDown_[8] = {};
  int keyHits_[KeyCount] = {};
  int altKeyHits_[KeyCount] = {};  // of keyHits_, those made with Alt held
  bool keyDown_[KeyCount] = {};
  std::string text_;
};

}  // namespace plat
