#pragma once
// What the steps of a dialog play on: the portrait and the speech cloud standing on
// each side, the closing fade, the texts, and the skip button the clicks must miss.
// The dialogs pop-up is the stage in the game; tests use a stage of their own.

#include <string>

#include "story/VoiceEnvelope.h"

class TChar;
class TTalk;

class TDialogStage {
 public:
  virtual ~TDialogStage() = default;

  // The portraits and clouds shown on the left (side 0) and right (side 1); they belong
  // to the steps that showed them, which live as long as the dialogs.
  TChar* LeftChar = nullptr;
  TChar* RightChar = nullptr;
  TTalk* LeftTalk = nullptr;
  TTalk* RightTalk = nullptr;
  float YPer = 0;  // closing fade: 0 open, 1 closed

  TChar*& CharOn(int side) { return side == 1 ? RightChar : LeftChar; }
  TTalk*& TalkOn(int side) { return side == 1 ? RightTalk : LeftTalk; }

  // Line n of the speech texts.
  virtual std::string DialogText(int n) = 0;
  // Whether the pointer is over the skip button (a click there is not a "next").
  virtual bool OverSkipButton() const { return false; }
  // The portrait on that side moves its lips for ms (following the voice's loudness
  // when known), or stops.
  virtual void Char_StartTalk(int side, int ms, TVoiceEnvelopeRef envelope);
  virtual void Char_StopTalk(int side);
};

// The stage dialogs play on now (the dialogs pop-up once it exists).
TDialogStage*& DialogStage();
