#pragma once
// The conditions a tip waits for: all of a tip's conditions must hold for it to show.
// Each is one string of the tutorial file, a keyword and its numbers.

#include <memory>
#include <string>
#include <vector>

class TScreen;

class TTipC {
 public:
  virtual ~TTipC() = default;
  virtual int isChecked() { return 0; }
};

// "SCREEN name": the current screen is the registered screen of that name. A name no
// screen has never holds.
class TCondScreen : public TTipC {
 public:
  TScreen* Screen = nullptr;
  int isChecked() override;
  static std::unique_ptr<TTipC> CreateNew(const std::string& name);
};

// "LEVELSTAGE level stage": the profile's current level and stage.
class TCondLevelAndStage : public TTipC {
 public:
  int LevelId = 0, StageId = 0;
  int isChecked() override;
  static std::unique_ptr<TTipC> CreateNew(int level, int stage);
};

// "CHIPPRESENT kind": the board holds a chip of that kind (not one flying in).
class TCondChipPresent : public TTipC {
 public:
  int id = 0;  // chip kind
  int isChecked() override;
  static std::unique_ptr<TTipC> CreateNew(int kind);
};

// "TIPDONE id": that tip has been shown to this profile.
class TCondTipDone : public TTipC {
 public:
  int id = 0;
  int isChecked() override;
  static std::unique_ptr<TTipC> CreateNew(int tipId);
};

// "POWERUPCHARGED n": power-up button n - 1 is charged and can be clicked (the file
// counts the buttons from 1).
class TCondPowerUpCharged : public TTipC {
 public:
  int n = 0;  // the button index, from 0
  int isChecked() override;
  static std::unique_ptr<TTipC> CreateNew(int button);
};

// "CANAFFORDUPGRADE": kept for the files that name it; it never holds.
class TCondCanAffordUpgrade : public TTipC {};

// One condition string of the file: upper-cased, split at blanks, the first word the
// keyword and the next its numbers. Null for an empty string or an unknown keyword; a
// number that is missing reads as 0. What is wrong with the string goes to *problem
// ("" when nothing is).
std::unique_ptr<TTipC> CreateTipCondition(const std::string& text, std::string* problem);
