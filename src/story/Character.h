#pragma once
// A story character: its vector object (loaded once, shared by every portrait of it),
// the vectors that close its eyes and open its mouth, and where its portrait and speech
// cloud stand on each side of the screen.

#include <array>
#include <memory>
#include <string>

#include "data/BlockFile.h"

class TAppVectorObj;
class TAppVector;

class TCharacter {
 public:
  virtual ~TCharacter();

  int id = 0;
  std::string url;  // the vector object, under BaseDir
  std::unique_ptr<TAppVectorObj> Obj;
  TAppVector* Eyes = nullptr;            // "EYES": closed eyelids
  std::array<TAppVector*, 3> Lips = {};  // "LIPSA", "LIPSE", "LIPSU"
  float MyScale = 1.0f;
  std::array<int, 2> Adx = {0, 0};  // horizontal adjustment on the left / right side
  int Ady = 0;
  int CharLeftX = 0, CharRightX = 0, CharY = 0;
  int TalkLeftX = 0, TalkRightX = 0, TalkLeftY = 0, TalkRightY = 0;
  // Which way the drawing looks: -1 left, 1 right, 0 at the viewer ("Faces" in the
  // positions file). A dialog turns a portrait that would look off the screen.
  int Faces = 0;

  // One "Char" block of the positions file (x values on the wide canvas).
  virtual void LoadPositions(const TBlockFileRef& block);
  // Loads the object and finds its eye and lip vectors. A character whose object or
  // vectors are missing draws what it has (nothing without an object).
  virtual void Setup();
  // Setup unless the object is loaded, or failed to load before. The portraits call it
  // before they draw: a character's pictures are loaded only while it is on screen.
  void EnsureLoaded();
  // Gives the object and its pictures back; the next EnsureLoaded loads them again.
  void Release();
  // 0 closed (the base drawing), 1..3 one of the three mouth shapes.
  virtual void ShowLips(int n);
  virtual void EyesDown();
  virtual void EyesUp();
  virtual void Draw(float x, float y, int side);
  // Developer keys (with "Cheats.txt"): the arrows move this character's portrait on the
  // side it is drawn, and the new adjustment is printed for the positions table.
  virtual void UpdateEDIT(int side);

 protected:
  TCharacter(int charId, const std::string& folder, int adxLeft, int adxRight, int ady);

 private:
  bool loadFailed_ = false;  // Setup found no object: not tried again
};

// The thirteen characters, in id order.
class TAleksander : public TCharacter {
 public:
  TAleksander();
};
class TAngelo : public TCharacter {
 public:
  TAngelo();
};
class TLeonidas : public TCharacter {
 public:
  TLeonidas();
};
class TPoseidonChar : public TCharacter {
 public:
  TPoseidonChar();
};
class TQueenAmara : public TCharacter {
 public:
  TQueenAmara();
};
class TQueenEgypt : public TCharacter {
 public:
  TQueenEgypt();
};
class TTarquinius : public TCharacter {
 public:
  TTarquinius();
};
class TThemistocles : public TCharacter {
 public:
  TThemistocles();
};
class TXerxes : public TCharacter {
 public:
  TXerxes();
};
class TAngelique : public TCharacter {
 public:
  TAngelique();
};
class TAtena : public TCharacter {
 public:
  TAtena();
};
class TKing : public TCharacter {
 public:
  TKing();
};
class TZeus : public TCharacter {
 public:
  TZeus();
};

// Every character, made by the characters loader in id order.
std::vector<std::unique_ptr<TCharacter>>& CharacterList();
TCharacter* FindCharacter(int id);
// Makes the thirteen characters (once; a second call does nothing). With loadNow they
// load their objects at once; otherwise each loads when its portrait is first drawn.
void CreateCharacters(bool loadNow = true);
// Gives back every character's object (a dialog has ended).
void ReleaseCharacters();
// Reads BaseDir + "Data/CharsPositions.txt" into the characters.
void LoadCharPositions();
