#pragma once
// Keyboard and mouse as the game polls them once a frame. Positions are in frame
// units (the 1024 x 768 frame): the backend maps window pixels through the virtual
// graphics and subtracts the canvas offsets and the frame's place on the canvas.

#include <string>

namespace plat {

enum MouseButton { MouseLeft = 1, MouseRight = 2, MouseMiddle = 3 };

// Key codes. Letters and digits are their ASCII upper-case codes.
enum Key : int {
  KeyBackspace = 8,
  KeyTab = 9,
  KeyReturn = 13,
  KeyEscape = 27,
  KeySpace = 32,
  Key0 = '0',
  Key9 = '9',
  KeyA = 'A',
  KeyZ = 'Z',
  KeyF1 = 112,
  KeyF2,
  KeyF3,
  KeyF4,
  KeyF5,
  KeyF6,
  KeyF7,
  KeyF8,
  KeyF9,
  KeyF10,
  KeyF11,
  KeyF12,
  KeyLeft = 200,
  KeyRight,
  KeyUp,
  KeyDown,
  KeyLShift,
  KeyRShift,
  KeyLControl,
  KeyRControl,
  KeyLAlt,
  KeyRAlt,
  KeyDelete,
  KeyHome,
  KeyEnd,
  KeyPageUp,
  KeyPageDown,
  KeyPlus,   // '+' and keypad +
  KeyMinus,  // '-' and keypad -
  KeyCount = 256,
};

class Input {
 public:
  virtual ~Input() = default;

  virtual float MouseX() const = 0;
  virtual float MouseY() const = 0;
  // Wheel position: grows by one per notch away from the player.
  virtual int MouseZ() const = 0;
  // Hits count presses since the last query of that button (or the last Flush).
  virtual int MouseHit(int button) = 0;
  virtual bool MouseDown(int button) const = 0;

  virtual int KeyHit(int key) = 0;
  virtual bool KeyDown(int key) const = 0;
  // Hits of the key made while an Alt key was held, taken from the key's hits so that
  // the chord does not also count as the plain key. A backend that sees the events
  // knows the modifiers of each press, so a chord shorter than a frame still counts.
  virtual int KeyHitWithAlt(int key) {
    return KeyDown(KeyLAlt) || KeyDown(KeyRAlt) ? KeyHit(key) : 0;
  }
  // Characters typed since the last call (UTF-8); the call empties the buffer.
  virtual std::string TakeTextInput() = 0;

  // Forgets pending hits and typed text.
  virtual void Flush() = 0;

  // How window pixels become frame units: x = pixel / scale - offsetX (the canvas
  // offset plus the frame's place on the canvas), likewise y. OpenGraphics sets it;
  // scripted input already speaks frame units and ignores it.
  virtual void SetMouseMapping(float /*scale*/, float /*offsetX*/, float /*offsetY*/) {}
};

}  // namespace plat
