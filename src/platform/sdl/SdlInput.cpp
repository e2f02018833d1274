/*
 * Turns SDL events into the game's key and mouse numbers and keeps, for each key and button, a
 * held flag and a count of presses not yet read; keys also get a separate count of presses made
 * with Alt held. Handle is fed each event. MouseHit, KeyHit and KeyHitWithAlt return a count and
 * clear it, and Flush clears every count and any pending text. The wheel adds up into one running
 * total.
 */
#include "platform/sdl/SdlInput.h"

namespace plat {

namespace {
// SDL numbers the middle button 2 and the right 3; the game the other way round.
int MapButton(uint8_t b) {
  // Any other button maps to 0, which ValidButton refuses, so extra buttons are ignored.
  switch (b) {
    case SDL_BUTTON_LEFT:
      return MouseLeft;
    case SDL_BUTTON_RIGHT:
      return MouseRight;
    case SDL_BUTTON_MIDDLE:
      return MouseMiddle;
    default:
      return 0;
  }
}
bool ValidButton(int b) { return b > 0 && b < 8; }
bool ValidKey(int k) { return k > 0 && k < KeyCount; }
}  // namespace

int SdlInput::MapKey(SDL_Keycode k) {
  // Letters become uppercase ASCII. Top-row and keypad digits both become ASCII digits, so either
  // 7 key gives the same code.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyF1 + (k - SDLK_F1);
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return '1' + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_KP_0:
      return '0';
    case SDLK_BACKSPACE:
      return KeyBackspace;
    case SDLK_TAB:
      return KeyTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyReturn;
    case SDLK_ESCAPE:
      return KeyEscape;
    case SDLK_SPACE:
      return KeySpace;
    case SDLK_LEFT:
      return KeyLeft;
    case SDLK_RIGHT:
      return KeyRight;
    case SDLK_UP:
      return KeyUp;
    case SDLK_DOWN:
      return plat::KeyDown;
    case SDLK_LSHIFT:
      return KeyLShift;
    case SDLK_RSHIFT:
      return KeyRShift;
    case SDLK_LCTRL:
      return KeyLControl;
    case SDLK_RCTRL:
      return KeyRControl;
    case SDLK_LALT:
      return KeyLAlt;
    case SDLK_RALT:
      return KeyRAlt;
    case SDLK_DELETE:
      return KeyDelete;
    case SDLK_HOME:
      return KeyHome;
    case SDLK_END:
      return KeyEnd;
    case SDLK_PAGEUP:
      return KeyPageUp;
    case SDLK_PAGEDOWN:
      return KeyPageDown;
    case SDLK_PLUS:
    case SDLK_EQUALS:  // '+' shares the key with '=' on most layouts
    case SDLK_KP_PLUS:
      return KeyPlus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return KeyMinus;
    default:
      return 0;
  }
}

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      px_ = static_cast<float>(e.motion.x);
      py_ = static_cast<float>(e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      int b = MapButton(e.button.button);
      px_ = static_cast<float>(e.button.x);
      py_ = static_cast<float>(e.button.y);
      if (ValidButton(b)) {
        ++mouseHits_[b];
        mouseDown_[b] = true;
      }
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      int b = MapButton(e.button.button);
      if (ValidButton(b)) mouseDown_[b] = false;
      break;
    }
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so negating it keeps positive meaning the same
      // way on every device.
      z_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      break;
    case SDL_KEYDOWN: {
      int k = MapKey(e.key.keysym.sym);
      if (ValidKey(k)) {
        // Auto-repeat keeps the key held but adds no hit. A press with Alt is counted in both
        // keyHits_ and altKeyHits_.
        if (!e.key.repeat) {
          ++keyHits_[k];
          if (e.key.keysym.mod & KMOD_ALT) ++altKeyHits_[k];
        }
        keyDown_[k] = true;
      }
      break;
    }
    case SDL_KEYUP: {
      int k = MapKey(e.key.keysym.sym);
      if (ValidKey(k)) keyDown_[k] = false;
      break;
    }
    case SDL_TEXTINPUT:
      // Bounded, so text nobody reads cannot grow without end.
      if (text_.size() < 4096) text_ += e.text.text;
      break;
    case SDL_WINDOWEVENT:
      // Keys held while the focus leaves never see their release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (bool& d : keyDown_) d = false;
        for (bool& d : mouseDown_) d = false;
      }
      break;
    default:
      break;
  }
}

int SdlInput::MouseHit(int button) {
  if (!ValidButton(button)) return 0;
  int n = mouseHits_[button];
  mouseHits_[button] = 0;
  return n;
}

bool SdlInput::MouseDown(int button) const { return ValidButton(button) && mouseDown_[button]; }

int SdlInput::KeyHit(int key) {
  if (!ValidKey(key)) return 0;
  int n = keyHits_[key];
  keyHits_[key] = 0;
  // The Alt presses were part of n, so their count is cleared with it.
  altKeyHits_[key] = 0;
  return n;
}

int SdlInput::KeyHitWithAlt(int key) {
  if (!ValidKey(key)) return 0;
  int n = altKeyHits_[key];
  altKeyHits_[key] = 0;
  // Takes the Alt presses out of the plain count so they are not reported twice. For example, with
  // three presses, one of them with Alt, this returns 1 and a later KeyHit returns 2.
  keyHits_[key] -= n;
  return n;
}

bool SdlInput::KeyDown(int key) const { return ValidKey(key) && keyDown_[key]; }

std::string SdlInput::TakeTextInput() {
  std::string t;
  // The swap hands over the buffered text and leaves text_ empty in one step.
  t.swap(text_);
  return t;
}

void SdlInput::Flush() {
  for (int& h : mouseHits_) h = 0;
  for (int& h : keyHits_) h = 0;
  for (int& h : altKeyHits_) h = 0;
  text_.clear();
}

void SdlInput::SetMouseMapping(float scale, float offsetX, float offsetY) {
  // A scale of zero or less is replaced by 1.
  scale_ = scale > 0 ? scale : 1;
  offX_ = offsetX;
  offY_ = offsetY;
}

}  // namespace plat
