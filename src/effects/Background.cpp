/*
 * Builds a background from its folder's description. The text is parsed into blocks, and each
 * sub-block of "Objects" becomes an object through a table of kind names. Each object is then
 * loaded from its block, with a file:line source for messages. Load, Draw and Free pass over
 * Objects in order, calling each virtual step followed by its On hook.
 */
#include "effects/Background.h"

#include <map>

#include "data/BlockParser.h"
#include "data/TextUtil.h"
#include "effects/BackgroundBirdRoute.h"
#include "effects/BackgroundBoat.h"
#include "effects/BackgroundCloudArea.h"
#include "effects/BackgroundFirePlace.h"
#include "effects/BackgroundImage.h"
#include "effects/BackgroundPulseImage.h"
#include "effects/BackgroundRoute.h"
#include "effects/BackgroundShine.h"
#include "effects/BackgroundStarfield.h"
#include "effects/BackgroundWaterField.h"
#include "effects/BackgroundWaterFlow.h"
#include "effects/BackgroundWaterfall.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

template <typename T>
std::unique_ptr<TBackgroundObject> Make() {
  return std::make_unique<T>();
}

// The table is built once, on the first call. Its keys are upper case because every lookup
// upper-cases and trims the kind first.
const std::map<std::string, std::unique_ptr<TBackgroundObject> (*)()>& Kinds() {
  static const std::map<std::string, std::unique_ptr<TBackgroundObject> (*)()> kinds = {
      {"IMAGE", Make<TBackgroundImage>},
      {"PULSEIMAGE", Make<TBackgroundPulseImage>},
      {"BOAT", Make<TBackgroundBoat>},
      {"BIRDROUTE", Make<TBackgroundBirdRoute>},
      {"ROUTE", Make<TBackgroundRoute>},
      {"CLOUDAREA", Make<TBackgroundCloudArea>},
      {"WATERFIELD", Make<TBackgroundWaterField>},
      {"WATERFALL", Make<TBackgroundWaterfall>},
      {"WATERFLOW", Make<TBackgroundWaterFlow>},
      {"FIREPLACE", Make<TBackgroundFirePlace>},
      {"SHINES", Make<TBackgroundShine>},
      {"STARFIELD", Make<TBackgroundStarfield>},
  };
  return kinds;
}

// The lines on which the sub-blocks of the first top-level "Objects" block open, in order.
std::vector<int> ObjectBlockLines(const std::string& text) {
  std::vector<int> lines;
  std::vector<std::string> open;  // names of the blocks we are in
  std::string name;
  int nameLine = 0, objectsBlocks = 0;
  for (const TToken& t : TokenCreator::CreateTokens(text)) {
    if (t.MyType == TOKEN_BLOCK_NAME) {
      name = UpperCase(Trim(t.T));
      nameLine = t.Line;
    } else if (t.MyType == TOKEN_BLOCK_OPEN) {
      if (open.empty() && name == "OBJECTS") ++objectsBlocks;
      if (open.size() == 1 && open[0] == "OBJECTS" && objectsBlocks == 1) lines.push_back(nameLine);
      open.push_back(name);
      name.clear();
    } else if (t.MyType == TOKEN_BLOCK_CLOSE && !open.empty()) {
      open.pop_back();
    }
  }
  return lines;
}

}  // namespace

std::unique_ptr<TBackgroundObject> CreateBackgroundObject(const std::string& kind) {
  const auto it = Kinds().find(UpperCase(Trim(kind)));
  return it == Kinds().end() ? nullptr : it->second();
}

std::vector<TBackgroundBlock> BackgroundBlocks(const TBlockFileRef& root, const std::string& text) {
  std::vector<TBackgroundBlock> blocks;
  // Only sub-entries with MyType 0 become blocks.
  TBlockFileRef objects = root ? root->isBlock("Objects") : nullptr;
  if (!objects) return blocks;
  for (const TBlockFileRef& b : objects->SubFiles)
    if (b && b->MyType == 0) blocks.push_back({UpperCase(Trim(b->name)), 0, b});
  // A file the parser had to mend may not line up with its tokens: then no lines.
  const std::vector<int> lines = ObjectBlockLines(text);
  // Lines are paired by position only when the counts agree. Otherwise every line stays 0 and
  // messages name just the file.
  if (lines.size() == blocks.size())
    for (size_t i = 0; i < blocks.size(); ++i) blocks[i].line = lines[i];
  return blocks;
}

TBackground::TBackground() = default;
TBackground::~TBackground() = default;

// Each object gets Free and then OnFree before all of them are destroyed. Load has nothing to work
// on until LoadData runs again, which is the order Reload keeps.
int TBackground::Free() {
  isLoaded = 0;
  for (auto& o : Objects) {
    o->Free();
    o->OnFree();
  }
  Objects.clear();
  return 0;
}

int TBackground::Load() {
  isLoaded = 1;
  for (auto& o : Objects) {
    o->Load();
    o->OnLoad();
  }
  return 0;
}

int TBackground::_Load_Objects(const std::vector<TBackgroundBlock>& blocks) {
  const std::string file = FilePath();
  for (const TBackgroundBlock& b : blocks) {
    // Gives "folder/Background.txt:12", or just the file path when the line is 0.
    const std::string where = file + (b.line > 0 ? ":" + std::to_string(b.line) : "");
    std::unique_ptr<TBackgroundObject> o = CreateBackgroundObject(b.kind);
    if (!o) {
      DataMessage(where + ": unknown background object '" + b.kind + "' skipped");
      continue;
    }
    o->Source = where;
    // The standard settings are read before the kind's own data.
    o->LoadStandard(Path, b.block);
    o->LoadData(b.block, Path);
    Objects.push_back(std::move(o));
  }
  return 0;
}

int TBackground::LoadData() {
  // Objects are dropped here without their Free being called; Reload calls Free first.
  Objects.clear();
  isFound = 0;
  const std::string file = FilePath();
  const std::string resolved = plat::ResolvePath(file);
  std::string text;
  if (plat::GetFileKind(resolved) != plat::FileKind::File || !plat::ReadText(resolved, &text)) {
    DataMessage(file + ": background description not found");
    return 0;
  }
  isFound = 1;
  return _Load_Objects(BackgroundBlocks(ParseBlockText(text, file), text));
}

int TBackground::Reload() {
  Free();
  LoadData();
  return Load();
}

int TBackground::Draw() {
  plat::Graphics& g = plat::Gfx();
  // The alpha is captured before the objects draw, so each of them can scale by it. It is restored
  // at the end.
  BackgroundAlpha = g.GetAlpha();
  for (auto& o : Objects) {
    o->Update();
    o->OnUpdate();
    o->Draw();
    o->OnDraw();
  }
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetAlpha(BackgroundAlpha);
  return 0;
}

std::unique_ptr<TBackground> CreateBackground(const std::string& path) {
  auto bg = std::make_unique<TBackground>();
  // Path must be set before LoadData, because FilePath is built from it.
  bg->Path = path;
  bg->LoadData();
  return bg;
}
