#pragma once
// The yes/no question: a text with OK and Cancel. The answer acts only once the window
// has slid away, so that what it starts (a new screen, a deletion) is not covered by it.

#include <functional>
#include <string>

#include "app/AvalornPopUp.h"

class TUIImage;
class TUILightButton;
class TUIText;

class TYesOrNo : public TAvalornPopUp {
 public:
  TYesOrNo();

  TUIImage* Panel = nullptr;
  TUILightButton* ButtonOk = nullptr;
  TUILightButton* ButtonCancel = nullptr;
  TUIText* Text = nullptr;
  std::function<void()> YesFunction, NoFunction;
  int Wyniki = 0;  // the answer: 1 yes, 0 no

  virtual void YES();
  virtual void NO();
  virtual void SetText(const std::string& text);
  virtual void SetFunctions(std::function<void()> yes, std::function<void()> no);

  void OnSetup() override;
  void Interface() override;
  void OnHide() override;
};

// Asks the question: the yes/no pop-up with that text slides in over the current screen;
// yes or no runs when it has gone (an empty function: nothing happens). Without the
// pop-up (tools, tests without screens) the answer is yes at once.
void AskQuestion(const std::string& text, std::function<void()> yes, std::function<void()> no);
