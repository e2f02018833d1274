/*
 * Defines the thirteen story characters, each with a fixed id, a vector-object path and drawing
 * offsets for each side, kept in one process-wide list that FindCharacter searches by id. The
 * object loads through EnsureLoaded and can be released and loaded again, while a failed load is
 * remembered and not retried. LoadCharPositions reads screen positions from a block file and
 * shifts x values from the wide canvas into the game frame. The eye and lip vectors are shown or
 * hidden through their image-disabled flag.
 */
#include "story/Character.h"

#include <string>
#include <vector>

#include "app/Markers.h"
#include "data/DataPaths.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "scene/AppVector.h"
#include "scene/AppVectorObj.h"

namespace {
// The positions file measures x on the wide canvas; the game frame starts 171 px in.
constexpr int kWideFrameLeft = 171;
}  // namespace

TCharacter::TCharacter(int charId, const std::string& folder, int adxLeft, int adxRight, int ady)
    : id(charId),
      url(BaseDir + "Gfx/Characters/" + folder + "/Vectors.avo"),
      Adx{adxLeft, adxRight},
      Ady(ady) {}

TCharacter::~TCharacter() = default;

void TCharacter::LoadPositions(const TBlockFileRef& block) {
  // Example: CharLeftX 400 in the file becomes 229 in the frame.
  CharLeftX = BlockInt(block, "CharLeftX") - kWideFrameLeft;
  CharRightX = BlockInt(block, "CharRightX") - kWideFrameLeft;
  CharY = BlockInt(block, "CharY");
  TalkLeftX = BlockInt(block, "TalkLeftX") - kWideFrameLeft;
  TalkRightX = BlockInt(block, "TalkRightX") - kWideFrameLeft;
  TalkLeftY = BlockInt(block, "TalkLeftY");
  TalkRightY = BlockInt(block, "TalkRIghtY");
  std::string faces = UpperCase(Trim(BlockString(block, "Faces")));
  // The value is trimmed and upper-cased first, and any word other than LEFT or RIGHT gives 0.
  Faces = faces == "LEFT" ? -1 : faces == "RIGHT" ? 1 : 0;
}

void TCharacter::Setup() {
  Obj = TAppVectorObj::Load(url);
  if (!Obj) {
    LogLine("%s: the character's vector object cannot be loaded", url.c_str());
    // Remembered so that EnsureLoaded does not retry the load on every draw.
    loadFailed_ = true;
    return;
  }
  Eyes = Obj->GetVector("EYES");
  Lips = {Obj->GetVector("LIPSA"), Obj->GetVector("LIPSE"), Obj->GetVector("LIPSU")};
  // Missing vectors are only logged, because ShowLips, EyesDown and EyesUp skip null entries.
  if (!Eyes || !Lips[0] || !Lips[1] || !Lips[2])
    LogLine("%s: the eye or lip vectors are missing; the portrait will not blink or speak",
            url.c_str());
}

void TCharacter::EnsureLoaded() {
  if (!Obj && !loadFailed_) Setup();
}

void TCharacter::Release() {
  Eyes = nullptr;
  // Eyes and Lips come from Obj, so they are cleared along with it.
  Lips = {};
  Obj.reset();
}

void TCharacter::ShowLips(int n) {
  for (int i = 0; i < 3; ++i) {
    // Only the vector for shape n is shown; n 0, or any n outside 1..3, hides all three and leaves
    // the base drawing.
    if (Lips[i]) Lips[i]->isImageDisabled = (n == i + 1) ? 0 : 1;
  }
}

void TCharacter::EyesDown() {
  // EyesDown shows the closed-eyelid vector and EyesUp hides it.
  if (Eyes) Eyes->isImageDisabled = 0;
}

void TCharacter::EyesUp() {
  if (Eyes) Eyes->isImageDisabled = 1;
}

void TCharacter::Draw(float x, float y, int side) {
  if (!Obj) return;
  // side & 1 turns any side into index 0 or 1; for example, Aleksander on side 1 is drawn at x +
  // 160, y - 360.
  Obj->Draw(x + Adx[side & 1], y + Ady);
}

void TCharacter::UpdateEDIT(int side) {
  if (!MarkerCheats) return;
  auto& in = plat::In();
  // Each held arrow adds one pixel per call, so the portrait moves on every frame it is drawn.
  int dx = (in.KeyDown(plat::KeyRight) ? 1 : 0) - (in.KeyDown(plat::KeyLeft) ? 1 : 0);
  int dy = (in.KeyDown(plat::KeyDown) ? 1 : 0) - (in.KeyDown(plat::KeyUp) ? 1 : 0);
  if (dx == 0 && dy == 0) return;
  Adx[side & 1] += dx;
  Ady += dy;
  LogLine("Adx[%d] = %d\nAdy = %d", side & 1, Adx[side & 1], Ady);
}

TAleksander::TAleksander() : TCharacter(1, "Aleksander", -60, 160, -360) {}
TAngelo::TAngelo() : TCharacter(2, "Angelo", -100, 60, -350) {}
TLeonidas::TLeonidas() : TCharacter(3, "Leonidas", -60, 120, -350) {}
TPoseidonChar::TPoseidonChar() : TCharacter(4, "Poseidon", -60, -20, -350) {}
TQueenAmara::TQueenAmara() : TCharacter(5, "QueenAmara", 0, 100, -350) {}
TQueenEgypt::TQueenEgypt() : TCharacter(6, "QueenEgypt", -60, 80, -350) {}
TTarquinius::TTarquinius() : TCharacter(7, "Tarquinius", -60, 80, -350) {}
TThemistocles::TThemistocles() : TCharacter(8, "Themistocles", -60, 120, -350) {}
TXerxes::TXerxes() : TCharacter(9, "Xerxes", -60, 120, -350) {}
TAngelique::TAngelique() : TCharacter(10, "AngeliqueChar", 0, 0, -385) {}
TAtena::TAtena() : TCharacter(11, "AtenaChar", 50, -7, -365) {}
TKing::TKing() : TCharacter(12, "KingChar", -56, 116, -265) {}
TZeus::TZeus() : TCharacter(13, "ZeusChar", -87, 80, -278) {}

// A function-local static, so the list exists on first use whatever the order of static
// initialisation.
std::vector<std::unique_ptr<TCharacter>>& CharacterList() {
  static std::vector<std::unique_ptr<TCharacter>> list;
  return list;
}

TCharacter* FindCharacter(int id) {
  for (auto& c : CharacterList()) {
    if (c->id == id) return c.get();
  }
  return nullptr;
}

void CreateCharacters(bool loadNow) {
  auto& list = CharacterList();
  // A second call returns here, and characters already made keep their loaded objects.
  if (!list.empty()) return;
  list.push_back(std::make_unique<TAleksander>());
  list.push_back(std::make_unique<TAngelo>());
  list.push_back(std::make_unique<TLeonidas>());
  list.push_back(std::make_unique<TPoseidonChar>());
  list.push_back(std::make_unique<TQueenAmara>());
  list.push_back(std::make_unique<TQueenEgypt>());
  list.push_back(std::make_unique<TTarquinius>());
  list.push_back(std::make_unique<TThemistocles>());
  list.push_back(std::make_unique<TXerxes>());
  list.push_back(std::make_unique<TAngelique>());
  list.push_back(std::make_unique<TAtena>());
  list.push_back(std::make_unique<TKing>());
  list.push_back(std::make_unique<TZeus>());
  if (loadNow) {
    for (auto& c : list) c->Setup();
  }
}

void ReleaseCharacters() {
  for (auto& c : CharacterList()) c->Release();
}

void LoadCharPositions() {
  std::string path = BaseDir + "Data/CharsPositions.txt";
  TBlockFileRef file = ReadBlockFile(path);
  if (!file) return;
  for (const TBlockFileRef& block : BlockChildren(file, "Char")) {
    int id = BlockInt(block, "id");
    TCharacter* c = FindCharacter(id);
    // A block with an unknown id is reported and skipped; a character with no block keeps its
    // current positions.
    if (!c) {
      DataMessage(path + ": no character with id " + std::to_string(id) + "; its block is skipped");
      continue;
    }
    c->LoadPositions(block);
  }
}
