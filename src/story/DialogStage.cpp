/*
 * Keeps the one current stage pointer, and passes lip start and stop to the portrait on a side, or
 * does nothing when there is none.
 */
#include "story/DialogStage.h"

#include "story/Char.h"

TDialogStage*& DialogStage() {
  static TDialogStage* stage = nullptr;
  return stage;
}

void TDialogStage::Char_StartTalk(int side, int ms, TVoiceEnvelopeRef envelope) {
  if (TChar* c = CharOn(side)) c->StartLips(ms, std::move(envelope));
}

void TDialogStage::Char_StopTalk(int side) {
  if (TChar* c = CharOn(side)) c->StopLips();
}
