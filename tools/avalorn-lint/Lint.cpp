/*
 * Checks a game data tree under the root folder and collects every problem as file, line and
 * message. Run walks each .txt file under Game/, checks its raw bytes for line ends, then sorts it
 * by path into block, key-path, tunables, atlas or plain, and hands it to the matching checker.
 * After that it runs the checks that span the whole tree: fixed paths, levels, dialogs, story
 * cutscenes, the tutorial and the level backgrounds. Every checker adds to problems_ through Add.
 * Run clears that list first and returns it sorted by file and then line.
 */
#include "Lint.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/BlockFile.h"
#include "data/BlockParser.h"
#include "data/RCMFile.h"
#include "data/TextUtil.h"
#include "data/TxtFile.h"
#include "effects/Background.h"
#include "match3/M3LevelCheck.h"
#include "platform/Files.h"
#include "story/DialogConverter.h"
#include "tutorial/Tip.h"

namespace fs = std::filesystem;

namespace {

// Each char goes through unsigned char so that bytes above 127 do not hand std::tolower a negative
// value.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not scanned
// again; "[BDIR]a.png" with "Game/" becomes "Game/a.png".
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
    s.replace(pos, from.size(), to);
  return s;
}

// Binary mode keeps carriage returns in the bytes, which CheckTextForm needs to see them.
bool ReadFileBytes(const std::string& path, std::string* out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  *out = ss.str();
  return true;
}

// Takes an optional sign followed by at least one digit: "-3" and "+7" pass, while "-", "1.0" and
// " 3" fail.
bool IsDecimalInt(const std::string& s) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// Takes an optional sign, at most one dot and at least one digit anywhere: "3.", ".5" and "-2"
// pass, while ".", "1.2.3" and "1e3" fail.
bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  bool digit = false, dot = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      digit = true;
    } else if (s[i] == '.' && !dot) {
      dot = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The line a parse message names ("ERROR (Line 12 Char 3): ..."), or 0.
int LineOfMessage(const std::string& msg) {
  size_t p = msg.find("(Line ");
  if (p == std::string::npos) return 0;
  return std::atoi(msg.c_str() + p + 6);
}

// The tunables the game registers, with their kinds: 'b' bool, 'i' int, 'f' float.
const std::map<std::string, char>& KnownTunables() {
  // Built once on first use. All names are upper case, since CheckTunables upper-cases a key
  // before looking it up. Besides the fixed names, the lambda adds POWERUP1..6COLLECTNEED,
  // POWERUP1..5UNLOCKER, and a HITPOINTS and an ATTACKPOWER entry for each monster, all of them
  // ints.
  static const std::map<std::string, char> known = [] {
    std::map<std::string, char> m = {
        {"AUTOPROFILECREATE", 'b'},   {"POPUPDARKFADESPEED", 'f'},
        {"POPUPSHOWSPEED", 'f'},      {"POWERUPSAVAILABLEDURINGFIGHT", 'b'},
        {"FIGHTCHIPID", 'i'},         {"PLAYERHITPOINTSSPEED", 'f'},
        {"ENEMYHITPOINTSSPEED", 'f'}, {"ISMUSICCONTINUED", 'b'},
        {"DIALOGTEXTMOVEX", 'i'},     {"DIALOGTEXTMOVEY", 'i'},
        {"DIALOGTEXTWIDTH", 'i'},
    };
    for (int k = 1; k <= 6; ++k) m["POWERUP" + std::to_string(k) + "COLLECTNEED"] = 'i';
    for (int k = 1; k <= 5; ++k) m["POWERUP" + std::to_string(k) + "UNLOCKER"] = 'i';
    for (const char* monster : {"ARCHDEVIL", "CERBER", "MANTICORE", "POSEIDON", "SIMURGH"}) {
      m[std::string(monster) + "HITPOINTS"] = 'i';
      m[std::string(monster) + "ATTACKPOWER"] = 'i';
    }
    return m;
  }();
  return known;
}

// The two story cutscenes: the scenes' blocks ("Intro1" ...) in the data file, line n of
// the text file narrating scene n, and the voice-over "sfx/Story/<name>-<n>.ogg".
struct TStoryFiles {
  const char* name;
  int scenes;
  const char* data;  // under Game/
  const char* text;  // in the language folder's txt/
};
// `scenes` sets both how many voice-over paths FixedPaths asks for and how many scene blocks and
// narration lines CheckStories checks.
const TStoryFiles kStories[] = {
    {"Intro", 10, "data/IntroStoryData.txt", "Intro.txt"},
    {"Outro", 5, "data/OutroStoryData.txt", "Outro.txt"},
};
// The war stories' data files are "data/WarStory-<name>.txt"; their "Line"s are lines of
// the war story pop-up's text file.
const char* const kWarStories[] = {"Marathon", "Plaetea", "Salamis", "Thermopile"};
// A scene runs until its time less this has passed; a shorter time never ends by itself.
constexpr int kSceneEndingMs = 1000;

// An entry or a block opening of a block file with the line it stands on, for reports
// about values the parsed tree holds without their lines.
struct TPlacedEntry {
  std::string block;  // the innermost block's name, upper case; "" at the top
  std::string key;    // upper case; "" for the opening of `block` itself
  std::string value;  // the first value, trimmed
  int line = 0;
};

// Replays the tokenizer to give entries back their lines. A block name is held until its opening
// brace; then it is pushed on the block stack and recorded with an empty key. An entry opens at
// its name and takes the first data token after its '='. It is stored at its end token or at any
// following name or brace. A closing brace with no block open is ignored.
std::vector<TPlacedEntry> PlaceEntries(const std::string& text) {
  std::vector<TPlacedEntry> out;
  std::vector<std::string> blocks;
  std::string pendingBlock;
  int pendingLine = 0;
  TPlacedEntry entry;
  bool inEntry = false, inValues = false;
  auto endEntry = [&] {
    if (inEntry) out.push_back(entry);
    inEntry = inValues = false;
  };
  for (const auto& t : TokenCreator::CreateTokens(text)) {
    switch (t.MyType) {
      case TOKEN_BLOCK_NAME:
        endEntry();
        pendingBlock = UpperCase(Trim(t.T));
        pendingLine = t.Line;
        break;
      case TOKEN_BLOCK_OPEN:
        endEntry();
        blocks.push_back(pendingBlock);
        out.push_back({pendingBlock, "", "", pendingLine});
        break;
      case TOKEN_BLOCK_CLOSE:
        endEntry();
        if (!blocks.empty()) blocks.pop_back();
        break;
      case TOKEN_ENTRY_NAME:
        endEntry();
        entry = {blocks.empty() ? "" : blocks.back(), UpperCase(Trim(t.T)), "", t.Line};
        inEntry = true;
        break;
      case TOKEN_ASSIGN:
        inValues = inEntry;
        break;
      case TOKEN_ENTRY_END:
        endEntry();
        break;
      case TOKEN_DATA:
        // Data before the '=' is not taken, and only the first value is kept; later values of a
        // list are dropped.
        if (inValues && entry.value.empty()) entry.value = Trim(t.T);
        break;
      default:
        break;
    }
  }
  // Stores an entry that the text leaves unterminated at its end.
  endEntry();
  return out;
}

// Returns the first match in file order. `block` and `key` must be upper case, as PlaceEntries
// stores them; an empty key finds the block's opening.
const TPlacedEntry* FindPlaced(const std::vector<TPlacedEntry>& placed, const std::string& block,
                               const std::string& key) {
  for (const TPlacedEntry& e : placed)
    if (e.block == block && e.key == key) return &e;
  return nullptr;
}

// Files the code loads by fixed paths, relative to Game/; alternatives in one row.
// Rows starting with "@" are in the language folder ("Local/" + language + "/").
std::vector<std::vector<std::string>> FixedPaths() {
  // A row counts as found when any of its alternatives exists, and CheckFixedPaths reports a
  // missing row under its first spelling.
  std::vector<std::vector<std::string>> rows = {
      {"Local.txt"},
      {"data/GlobalVars.txt"},
      {"sfx/Sounds.txt"},
      {"gfx/font.ttf"},
      {"gfx/font2.ttf"},
      {"gfx/icon.png"},
      {"Splash/Splash0.png", "Splash/Splash0.jpg"},
      // Loading screen and transition.
      {"gfx/gui/loading/back.jpg"},
      {"gfx/gui/loading/LoadingBarBG.png"},
      {"gfx/gui/loading/Bar.png"},
      {"gfx/TransSpin.png"},
      {"gfx/TransDark.png"},
      // The board.
      {"data/Match3Engine/settings.txt"},
      {"data/Match3Engine/tiles.txt"},
      {"data/Match3Engine/chips.txt"},
      {"data/Match3Engine/obstacles.txt"},
      {"gfx/Match3/BoardBorder.png"},
      {"gfx/gui/mainGame/HintArrow.png"},
      {"gfx/gui/mainGame/ChipLight.png"},
      // The level play screen.
      {"gfx/gui/mainGame/LeftPanel.png"},
      {"gfx/gui/mainGame/BottomPanel.png"},
      {"gfx/gui/mainGame/timeline.png"},
      {"gfx/gui/mainGame/Lifeline.png"},
      {"gfx/gui/mainGame/Mode_Hammer.png"},
      {"gfx/gui/mainGame/Mode_Potion.png"},
      {"gfx/gui/mainGame/Mode_Book.png"},
      {"gfx/gui/mainGame/PowerUpRes.png"},
      {"gfx/gui/mainGame/Lock.png"},
      {"gfx/gui/mainGame/Light.png"},
      {"gfx/gui/mainGame/MonsterBar0.png"},
      {"gfx/gui/mainGame/MonsterBar1.png"},
      {"gfx/effects/smallstar.png"},
      {"gfx/effects/Star.png"},
      {"gfx/effects/shieldpower.png"},
      {"gfx/effects/cash.png"},
      {"gfx/effects/Lightning/line0.png"},
      {"gfx/effects/Lightning/line1.png"},
      {"gfx/effects/Lightning/line2.png"},
      {"gfx/gui/summary/coin.png"},
      // Level pop-ups and the windows they borrow.
      {"gfx/GUI/Lose/Window.png"},
      {"gfx/GUI/Scores/InfoWindow.png"},
      {"gfx/GUI/YesOrNo/ConfirmWindow.png"},
      // Main menu.
      {"gfx/gui/MainMenu/WelcomePanel.png"},
      {"gfx/GUI/mainmenu/menupanel.png"},
      {"gfx/GUI/mainmenu/Exit.png"},
      {"gfx/gui/MainMenu/Cover.png"},
      // Profiles, options and credits.
      {"gfx/gui/Profiles/NameListSelection.png"},
      {"gfx/GUI/options/off.png"},
      {"gfx/GUI/options/on.png"},
      {"gfx/gui/options/VolumeMinusButton0.png"},
      {"gfx/gui/options/VolumePlusButton0.png"},
      {"gfx/gui/options/Bar0.png"},
      {"gfx/gui/options/Bar1.png"},
      {"gfx/gui/credits/back.jpg"},
      // The city map.
      {"data/MapScreen/MapObjects.txt"},
      {"data/MapScreen/ObjectsBuildingQue.txt"},
      {"gfx/map/sky.png"},
      {"gfx/Map/LANDS.png"},
      {"gfx/map/Cover-1.png"},
      {"gfx/map/Cover-2.png"},
      {"gfx/map/Cover-3.png"},
      {"gfx/effects/WallLight.png"},
      {"gfx/effects/twirl.png"},
      {"gfx/gui/mapscreen/MapDarkLayer.png"},
      {"gfx/gui/MapScreen/Slots.png"},
      {"gfx/gui/MapScreen/Left.png"},
      {"gfx/gui/MapScreen/Right.png"},
      {"gfx/gui/mapScreen/UpperPanel.png"},
      {"gfx/gui/mapScreen/UpperBar.png"},
      {"gfx/gui/mapScreen/Bar.png"},
      {"gfx/gui/MapScreen/shopWindow.png"},
      {"gfx/Map/Clouds.txt"},
      {"gfx/Map/Sparks.txt"},
      {"gfx/Map/WaterFall-1.txt"},
      {"gfx/Map/WaterFall-2.txt"},
      {"gfx/Map/Birds-1.txt"},
      {"gfx/Map/Birds-2.txt"},
      // In the language folder.
      {"@appname.txt"},
      {"@Txt/Pause.txt"},
      {"@Txt/LoadingText.txt"},
      {"@gfx/MainGame/TopPanel.png"},
      {"@gfx/mainGame/BonusPanel.png"},
      {"@gfx/mainGame/BonusPanel2.png"},
      {"@gfx/mainGame/InGameMenuButton.png"},
      {"@gfx/Summary/StageResultWindow.png"},
      {"@gfx/inGameMenu/InGameMenuWindow.png"},
      {"@gfx/inGameMenu/InGameResumeButton.png"},
      {"@gfx/inGameMenu/InGameRestartButton.png"},
      {"@gfx/inGameMenu/InGameOptionsButton.png"},
      {"@gfx/inGameMenu/InGameToMenuButton.png"},
      {"@gfx/EnterName/ButtonCancel.png"},
      {"@gfx/options/WindowOkButton.png"},
      {"@gfx/mainmenu/playbutton.png"},
      {"@gfx/mainmenu/OptionsButton.png"},
      {"@gfx/mainmenu/HighScoresButton.png"},
      {"@gfx/Profiles/Window.png"},
      {"@gfx/Profiles/NewButton.png"},
      {"@gfx/Profiles/NewButton0.png"},
      {"@gfx/Profiles/DeleteButton.png"},
      {"@gfx/Profiles/DeleteButton0.png"},
      {"@gfx/EnterName/AddNameWindow.png"},
      {"@gfx/options/optionsWindow.png"},
      {"@gfx/options/CreditsButton.png"},
      {"@gfx/BuyUpgrade/BuyNormal.png"},
      {"@gfx/BuyUpgrade/BuyUnactive.png"},
      {"@Txt/MapObjects.txt"},
      {"@Txt/credits.txt"},
      // The dialogs and their characters.
      {"@Txt/DialogsInput.txt"},
      {"@Txt/Dialogs.txt"},
      {"data/dialogs.dat"},
      {"data/DialogChars.txt"},
      {"data/CharsPositions.txt"},
      {"gfx/gui/dialogs/cloud.png"},
      {"@gfx/story/storyskipbutton.png"},
      // The story cutscenes and the war stories.
      {"data/IntroStoryData.txt"},
      {"data/OutroStoryData.txt"},
      {"@Txt/Intro.txt"},
      {"@Txt/Outro.txt"},
      {"@Txt/WarStory.txt"},
      // The tutorial.
      {"data/Tutorial.txt"},
      {"@Txt/Tutorial.txt"},
      {"gfx/Gui/MapScreen/arrow.png"},
  };
  // Each character folder needs three .avo files, one row each.
  for (const char* c :
       {"Aleksander", "Angelo", "Leonidas", "Poseidon", "QueenAmara", "QueenEgypt", "Tarquinius",
        "Themistocles", "Xerxes", "AngeliqueChar", "AtenaChar", "KingChar", "ZeusChar"}) {
    for (const char* f : {"/gfxs.avo", "/vectors.avo", "/Anims.avo"})
      rows.push_back({std::string("gfx/Characters/") + c + f});
  }
  for (const char* c : {"Go", "GetReady", "Completed", "NoMatch", "TimesUp", "LifesUp"})
    rows.push_back({std::string("@gfx/captions/") + c + ".png"});
  for (int i = 0; i < 4; ++i) rows.push_back({"@gfx/mainMenu/logo-" + std::to_string(i) + ".png"});
  for (int i = 0; i < 6; ++i)
    for (const char* s : {"-Normal.png", "-Over.png", "-Disabled.png"})
      rows.push_back({"gfx/gui/mainGame/PowerUp" + std::to_string(i) + s});
  for (int n = 1; n <= 16; ++n)
    rows.push_back({"gfx/gui/mainGame/Chip" + std::to_string(n) + ".png"});
  // One voice-over per scene, from "sfx/Story/Intro-1.ogg" up to "sfx/Story/Intro-10.ogg" and
  // "Outro-1.ogg" up to "Outro-5.ogg".
  for (const TStoryFiles& story : kStories)
    for (int n = 1; n <= story.scenes; ++n)
      rows.push_back({std::string("sfx/Story/") + story.name + "-" + std::to_string(n) + ".ogg"});
  for (const char* war : kWarStories)
    rows.push_back({std::string("data/WarStory-") + war + ".txt"});
  return rows;
}

const char* kFileExtensions[] = {".png", ".jpg", ".ogg", ".ttf", ".txt", ".avo"};

// A value with either placeholder always counts as a reference. Otherwise only the part before '|'
// is tested, ignoring case, for a known extension: "gfx/a.PNG|Star" counts, while "3" or "Hello"
// does not.
bool LooksLikeReference(const std::string& v) {
  if (v.find("[BDIR]") != std::string::npos || v.find("[LANG]") != std::string::npos) return true;
  std::string l = Lower(v.substr(0, v.find('|')));
  for (const char* e : kFileExtensions)
    if (EndsWith(l, e)) return true;
  return false;
}

// The tutorial file read by the game's own reader: every condition and action can be
// read, every tip's text is a line of the tutorial's text file, and every tip fades in
// ("SHOW"), since one that never does would hold the screen against every later tip.
std::vector<TLintProblem> TutorialProblems(const std::string& root) {
  // When Tutorial.txt cannot be read this returns nothing, because the fixed paths already report
  // it as missing.
  const std::string rel = "Game/data/Tutorial.txt";
  std::string text, localTxt, lines;
  if (!plat::ReadText(plat::ResolvePath(root + "/" + rel), &text)) return {};  // a fixed path
  TTxtFile texts;
  bool haveTexts = false;
  // The trimmed text of Local.txt is the name of the language folder. When the tip texts cannot be
  // read, ReadTipFile gets null instead of the text file.
  if (plat::ReadText(root + "/Game/Local.txt", &localTxt)) {
    const std::string txtRel = "Game/Local/" + Trim(localTxt) + "/txt/Tutorial.txt";
    haveTexts = plat::ReadText(plat::ResolvePath(root + "/" + txtRel), &lines);
    texts.SetText(lines);
  }
  TTipFile file;
  {
    TDataMessageCapture quiet;  // CheckBlockFile reports the syntax
    file = ReadTipFile(text, rel, haveTexts ? &texts : nullptr);
  }
  std::vector<TLintProblem> out;
  // Only the reader's notes become problems, each keeping the line the reader gave.
  for (const TTipFileNote& n : file.notes) out.push_back({rel, n.line, n.message});
  return out;
}

// The level backgrounds' description files "Game/gfx/backgrounds/background-N/Background.txt"
// that exist, read by the game's own reader: they parse, hold only object kinds the game
// knows, and every picture they name is in their folder.
bool IsBackgroundDescription(const std::string& lowerRel) {
  // Expects a path that is already lower case, as Classify passes it.
  return StartsWith(lowerRel, "game/gfx/backgrounds/background-") &&
         EndsWith(lowerRel, "/background.txt");
}

// Tries background-1 to background-15 and silently skips any folder without a readable
// Background.txt. inRoot strips the root prefix so that reports name paths under the data tree.
std::vector<TLintProblem> BackgroundProblems(const std::string& root) {
  std::vector<TLintProblem> out;
  const auto inRoot = [&](const std::string& path) {
    return StartsWith(path, root + "/") ? path.substr(root.size() + 1) : path;
  };
  for (int n = 1; n <= 15; ++n) {
    const std::string folder =
        plat::ResolvePath(root + "/Game/gfx/backgrounds/background-" + std::to_string(n));
    const std::string file = plat::ResolvePath(folder + "/Background.txt");
    std::string text;
    if (plat::GetFileKind(file) != plat::FileKind::File || !plat::ReadText(file, &text)) continue;
    const std::string rel = inRoot(file);
    TBlockFileRef parsed;
    {
      TDataMessageCapture capture;
      parsed = ParseBlockText(text, rel);
      // The parser's messages are captured here and filed with the line each one names.
      for (const auto& m : capture.lines) out.push_back({rel, LineOfMessage(m), m});
    }
    if (!parsed->isBlock("Objects")) out.push_back({rel, 0, "no \"Objects\" block"});
    for (const TBackgroundBlock& b : BackgroundBlocks(parsed, text)) {
      // Each block's kind must create an object. Known objects load their settings and data from
      // the folder, and every picture they list must be a file.
      std::unique_ptr<TBackgroundObject> o = CreateBackgroundObject(b.kind);
      if (!o) {
        out.push_back({rel, b.line, "unknown background object '" + b.kind + "'"});
        continue;
      }
      o->LoadStandard(folder, b.block);
      o->LoadData(b.block, folder);
      for (const std::string& picture : o->ImageFiles()) {
        if (plat::GetFileKind(plat::ResolvePath(picture)) != plat::FileKind::File)
          out.push_back({rel, b.line, "refers to a missing picture: " + inRoot(picture)});
      }
    }
  }
  return out;
}

// Reads four bytes as a big-endian 32-bit number, the byte order PNG uses for IHDR's width and
// height.
uint32_t Be32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

// Gives "file:line: message", or "file: message" when the line is 0 or less.
std::string TLintProblem::ToString() const {
  return file + ":" + (line > 0 ? std::to_string(line) + ":" : "") + " " + message;
}

// For PNG, the 8-byte signature is followed by the IHDR chunk, whose type sits at byte 12, width
// at 16 and height at 20. For JPEG, it walks the segments after the FF D8 start. Each segment is
// FF, a marker byte, and a two-byte big-endian length that counts itself. The first frame header
// gives height and width. Any other layout returns false.
bool ReadImageSize(const std::string& path, int* w, int* h) {
  std::string b;
  if (!ReadFileBytes(plat::ResolvePath(path), &b)) return false;
  const auto* u = reinterpret_cast<const unsigned char*>(b.data());
  if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
      b.compare(12, 4, "IHDR") == 0) {
    *w = static_cast<int>(Be32(u + 16));
    *h = static_cast<int>(Be32(u + 20));
    return *w > 0 && *h > 0;
  }
  if (b.size() >= 4 && u[0] == 0xFF && u[1] == 0xD8) {
    size_t i = 2;
    // The i + 9 bound keeps the width bytes at i + 7 and i + 8 inside the buffer.
    while (i + 9 < b.size()) {
      if (u[i] != 0xFF) return false;
      unsigned char m = u[i + 1];
      size_t len = (size_t(u[i + 2]) << 8) | u[i + 3];
      // SOF markers lie in C0 to CF, but C4, C8 and CC in that range are not frame headers. After
      // the marker and length comes one precision byte, then a two-byte height and a two-byte
      // width.
      if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
        *h = (u[i + 5] << 8) | u[i + 6];
        *w = (u[i + 7] << 8) | u[i + 8];
        return *w > 0 && *h > 0;
      }
      // Skips the marker's two bytes plus the segment's length to land on the next FF.
      i += 2 + len;
    }
  }
  return false;
}

// Trailing slashes are dropped so that root_ + "/" + rel builds a clean path, but a lone "/" is
// kept.
TContentLinter::TContentLinter(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

void TContentLinter::Add(const std::string& file, int line, const std::string& message) {
  problems_.push_back({file, line, message});
}

// True only when root_/rel is a regular file according to plat::GetFileKind.
bool TContentLinter::ExistsNoCase(const std::string& rel) const {
  return plat::GetFileKind(root_ + "/" + rel) == plat::FileKind::File;
}

// The order decides: named files first, then board and level folders as key-path, then any file
// with a picture of the same stem beside it as an atlas, and only then the block folders. For
// example, gfx/Map/Clouds.txt with a Clouds.png beside it is an atlas, and plain without one. The
// stem cuts off four characters, the ".txt" extension Run filters on.
TContentLinter::Kind TContentLinter::Classify(const std::string& rel) const {
  std::string l = Lower(rel);
  if (l == "game/data/globalvars.txt") return Kind::Tunables;
  if (l == "game/data/dialogchars.txt") return Kind::Plain;  // sections; CheckDialogs reads it
  // Read by BackgroundProblems; a "Background.png" beside one does not make it an atlas.
  if (IsBackgroundDescription(l)) return Kind::Plain;
  if (StartsWith(l, "game/data/match3engine/") || StartsWith(l, "game/data/levels/"))
    return Kind::KeyPath;
  std::string stem = rel.substr(0, rel.size() - 4);
  if (ExistsNoCase(stem + ".png") || ExistsNoCase(stem + ".jpg")) return Kind::Atlas;
  if (StartsWith(l, "game/sfx/") || StartsWith(l, "game/data/")) return Kind::Block;
  // Screens' objects files and the other block files of a language folder.
  if (StartsWith(l, "game/local/") && l.find("/data/") != std::string::npos) return Kind::Block;
  return Kind::Plain;
}

std::vector<TLintProblem> TContentLinter::Run() {
  problems_.clear();
  filesChecked_ = 0;
  // A tree without a Game folder yields this one problem and nothing else.
  fs::path game = fs::path(root_) / "Game";
  std::error_code ec;
  if (!fs::is_directory(game, ec)) {
    Add("Game", 0, "no data folder here");
    return problems_;
  }
  std::vector<std::string> files;
  // An iteration error ends the walk, and only the files gathered so far are checked.
  for (auto it = fs::recursive_directory_iterator(game, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string name = it->path().filename().string();
    if (it->is_directory() && !name.empty() && name[0] == '.') {
      it.disable_recursion_pending();  // the bake's own bookkeeping
      continue;
    }
    if (!it->is_regular_file()) continue;
    if (Lower(it->path().extension().string()) != ".txt") continue;
    // Paths are stored relative to the root with forward slashes and sorted, so checks run, and
    // same-line problems stay, in the same order on every run.
    files.push_back(fs::relative(it->path(), root_).generic_string());
  }
  std::sort(files.begin(), files.end());
  for (const auto& rel : files) {
    std::string bytes;
    // An unreadable file is reported and not counted in filesChecked_.
    if (!ReadFileBytes(root_ + "/" + rel, &bytes)) {
      Add(rel, 0, "cannot be read");
      continue;
    }
    ++filesChecked_;
    // The line-end check runs on the raw bytes. The checkers below get the text as plat::ReadText
    // gives it.
    CheckTextForm(rel, bytes);
    std::string text;
    plat::ReadText(root_ + "/" + rel, &text);
    switch (Classify(rel)) {
      case Kind::Block:
        CheckBlockFile(rel, text);
        break;
      case Kind::KeyPath:
        CheckKeyPathFile(rel, text);
        break;
      case Kind::Tunables:
        CheckTunables(rel, text);
        break;
      case Kind::Atlas:
        CheckAtlas(rel, text);
        break;
      case Kind::Plain:
        break;
    }
  }
  // These checks look at the whole tree rather than one file, so they run after the walk.
  CheckFixedPaths();
  CheckLevels();
  CheckDialogs();
  CheckStories();
  for (const TLintProblem& p : TutorialProblems(root_)) Add(p.file, p.line, p.message);
  for (const TLintProblem& p : BackgroundProblems(root_)) Add(p.file, p.line, p.message);
  // A stable sort keeps problems on the same file and line in the order they were added.
  std::stable_sort(problems_.begin(), problems_.end(),
                   [](const TLintProblem& a, const TLintProblem& b) {
                     return a.file != b.file ? a.file < b.file : a.line < b.line;
                   });
  return problems_;
}

void TContentLinter::CheckTextForm(const std::string& rel, const std::string& bytes) {
  // An empty file gets neither message.
  if (bytes.empty()) return;
  int line = 1;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only the first carriage return is reported, with its line, so a file with CRLF ends gives
    // one message.
    if (bytes[i] == '\r') {
      Add(rel, line, "carriage return: text files use LF line ends only");
      break;
    }
    if (bytes[i] == '\n') ++line;
  }
  // The window title is the whole text of appname.txt, untrimmed: a line feed there would
  // end up in the title, so that one file is the exception.
  if (bytes.back() != '\n' && Lower(fs::path(rel).filename().string()) != "appname.txt")
    Add(rel, line, "no line feed at the end of the file");
}

// Parse messages are filed with the line each one names. A second pass over the tokens checks each
// value: '=' opens the values, an entry end or any brace closes them, and `key` is the latest
// entry name.
void TContentLinter::CheckBlockFile(const std::string& rel, const std::string& text) {
  {
    TDataMessageCapture capture;
    ParseBlockText(text, rel);
    for (const auto& m : capture.lines) Add(rel, LineOfMessage(m), m);
  }
  // Values: text values must be quoted (an unquoted word is cut at the first blank,
  // comma or brace), and what names a file must name one that exists.
  auto tokens = TokenCreator::CreateTokens(text);
  // The city map's catalogue names its pictures relative to gfx/Map/, and its buy-slot
  // icons by bare name.
  const bool mapObjects = Lower(rel) == "game/data/mapscreen/mapobjects.txt";
  bool inValues = false;
  std::string key;
  for (const auto& t : tokens) {
    switch (t.MyType) {
      case TOKEN_ASSIGN:
        inValues = true;
        break;
      case TOKEN_ENTRY_END:
      case TOKEN_BLOCK_CLOSE:
      case TOKEN_BLOCK_OPEN:
        inValues = false;
        break;
      case TOKEN_ENTRY_NAME:
        key = UpperCase(Trim(t.T));
        break;
      case TOKEN_DATA:
        if (!inValues) break;
        // Only unquoted data that the token itself types as a string is reported; bare numbers
        // pass.
        if (!t.quoted && t.GetEntryType() == BLOCK_STRING) {
          Add(rel, t.Line, "text value '" + Trim(t.T) + "' is not in double quotes");
        }
        // In the map catalogue, an ICON value is a bare name looked up as icons/<name>.png, and
        // any other reference is taken under Game/gfx/Map/. Everywhere else a reference is checked
        // as written.
        if (mapObjects && key == "ICON" && !Trim(t.T).empty()) {
          CheckReference(rel, t.Line, "Game/gfx/gui/MapScreen/icons/" + Trim(t.T) + ".png");
        } else if (mapObjects && LooksLikeReference(t.T)) {
          CheckReference(rel, t.Line, "Game/gfx/Map/" + Trim(t.T));
        } else if (LooksLikeReference(t.T)) {
          CheckReference(rel, t.Line, Trim(t.T));
        }
        break;
      default:
        break;
    }
  }
}

void TContentLinter::CheckKeyPathFile(const std::string& rel, const std::string& text) {
  {
    TDataMessageCapture capture;
    TRCMFile f;
    f.LoadFromText(text);
    for (const auto& m : capture.lines) Add(rel, 0, m);
  }
  auto lines = SplitTerminated(text, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& ln = lines[i];
    if (ln.find("[BDIR]") == std::string::npos && ln.find("[LANG]") == std::string::npos) continue;
    // Every quoted piece of the line that holds a placeholder is a picture reference.
    size_t pos = 0;
    // Quotes are paired from left to right. Each quoted piece that looks like a reference is
    // checked with the 1-based line, and an unmatched quote ends the scan of that line.
    while ((pos = ln.find('"', pos)) != std::string::npos) {
      size_t end = ln.find('"', pos + 1);
      if (end == std::string::npos) break;
      std::string v = ln.substr(pos + 1, end - pos - 1);
      if (LooksLikeReference(v)) CheckReference(rel, static_cast<int>(i) + 1, v);
      pos = end + 1;
    }
  }
}

void TContentLinter::CheckTunables(const std::string& rel, const std::string& text) {
  struct Word {
    std::string w;
    int line;
  };
  std::vector<Word> words;
  std::string cur;
  int line = 1, curLine = 1;
  auto flush = [&] {
    std::string t = Trim(cur);
    if (!t.empty()) words.push_back({t, curLine});
    cur.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      flush();
      if (c == '\n') ++line;
    } else if (c == '=') {
      flush();
      words.push_back({"=", line});
    } else {
      if (cur.empty()) curLine = line;
      cur += c;
    }
  }
  flush();
  size_t i = 0;
  while (i < words.size() && words[i].w[0] != '[') ++i;
  const auto& known = KnownTunables();
  while (i < words.size()) {
    if (words[i].w[0] == '[') {
      if (words[i].w.back() != ']') Add(rel, words[i].line, "section name without a closing ']'");
      ++i;
      continue;
    }
    // key, "=", value: all three on one line.
    const Word& key = words[i];
    // A key needs two more words, and neither may be a section header. Otherwise the value is
    // missing, and checking stops there, since every later pairing would be shifted.
    if (i + 2 >= words.size() || words[i + 1].w[0] == '[' || words[i + 2].w[0] == '[') {
      Add(rel, key.line, "'" + key.w + "' has no value");
      break;
    }
    const Word& sep = words[i + 1];
    const Word& val = words[i + 2];
    // After such a slip, the rest of the key's line is skipped so that checking starts again at
    // the next line.
    if (sep.w != "=" || sep.line != key.line || val.line != key.line) {
      Add(rel, key.line,
          "'" + key.w +
              "' is not written as name = value on one line (a missing or extra "
              "word shifts every setting after it)");
      // Resynchronise on the next line so one slip gives one message.
      size_t j = i + 1;
      while (j < words.size() && words[j].line == key.line) ++j;
      i = j;
      continue;
    }
    std::string name = UpperCase(key.w);
    auto it = known.find(name);
    if (it == known.end()) {
      Add(rel, key.line, "unknown tunable '" + key.w + "' (the game ignores it)");
    } else if (it->second == 'b') {
      // The match is exact and case-sensitive, so "true" is reported too.
      if (val.w != "TRUE" && val.w != "FALSE")
        Add(rel, key.line,
            "'" + key.w + "' is a yes/no value: write TRUE or FALSE, not '" + val.w +
                "' (anything but TRUE reads as false)");
    } else if (it->second == 'i' ? !IsDecimalInt(val.w) : !IsNumber(val.w)) {
      Add(rel, key.line, "'" + key.w + "' needs a number, not '" + val.w + "'");
    }
    i += 3;
  }
}

void TContentLinter::CheckAtlas(const std::string& rel, const std::string& text) {
  std::string stem = rel.substr(0, rel.size() - 4);
  // Classify made this file an atlas only when one of the two pictures exists, so a missing .png
  // means the .jpg.
  std::string image = ExistsNoCase(stem + ".png") ? stem + ".png" : stem + ".jpg";
  int iw = 0, ih = 0;
  if (!ReadImageSize(root_ + "/" + image, &iw, &ih)) {
    Add(image, 0, "not a readable PNG or JPEG picture");
    return;
  }
  auto lines = SplitTerminated(text, '\n');
  if (lines.empty()) {
    Add(rel, 0, "empty atlas list");
    return;
  }
  size_t n = lines.size();
  while (n > 1 && Trim(lines[n - 1]).empty()) --n;  // blank lines at the end are no record
  size_t i = 1;
  // The first line is skipped, and records of five lines follow. For a header followed by "Star",
  // "0", "0", "32", "32", n is 6 and one record is read with i = 1. Its name is on line i + 1 and
  // its k-th number on line i + 2 + k.
  for (; i + 4 < n; i += 5) {
    std::string name = Trim(lines[i]);
    int v[4];
    bool ok = true;
    for (int k = 0; k < 4; ++k) {
      std::string s = Trim(lines[i + 1 + k]);
      if (!IsDecimalInt(s)) {
        Add(rel, static_cast<int>(i + 2 + k),
            "atlas record '" + name + "': '" + s + "' is not a whole number");
        ok = false;
        break;
      }
      v[k] = std::atoi(s.c_str());
    }
    if (!ok) continue;
    // A rectangle must have positive size and lie inside the picture. A record at x 0 with w 33 on
    // a 32-pixel-wide picture fails, because 0 + 33 > 32.
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0 || v[0] + v[2] > iw || v[1] + v[3] > ih) {
      Add(rel, static_cast<int>(i + 1),
          "atlas record '" + name + "' (" + std::to_string(v[0]) + ", " + std::to_string(v[1]) +
              ", " + std::to_string(v[2]) + ", " + std::to_string(v[3]) + ") lies outside the " +
              std::to_string(iw) + "x" + std::to_string(ih) + " picture " + image);
    }
  }
  // Lines left over after the last full record mean the final record is cut short.
  if (i < n)
    Add(rel, static_cast<int>(i + 1),
        "incomplete atlas record (records are five lines: name, x, y, w, h)");
}

// Both placeholders become "Game/". Text after '|' names an entry of the atlas. A path that does
// not exist as written and does not start with "Game/" gets that prefix. For example,
// "[BDIR]gfx/x.png|Star" checks Game/gfx/x.png, then looks for the entry Star in Game/gfx/x.txt.
void TContentLinter::CheckReference(const std::string& rel, int line, const std::string& value) {
  std::string v = ReplaceAll(ReplaceAll(value, "[BDIR]", "Game/"), "[LANG]", "Game/");
  std::string path = v, entry;
  size_t bar = v.find('|');
  if (bar != std::string::npos) {
    path = v.substr(0, bar);
    entry = Trim(v.substr(bar + 1));
  }
  path = Trim(path);
  if (!StartsWith(path, "Game/") && !ExistsNoCase(path)) path = "Game/" + path;
  if (!ExistsNoCase(path)) {
    Add(rel, line, "refers to a missing file: " + path);
    return;
  }
  if (entry.empty()) return;
  std::string list = path.substr(0, path.rfind('.')) + ".txt";
  std::string listText;
  if (!plat::ReadText(root_ + "/" + list, &listText)) {
    Add(rel, line, "refers to atlas " + path + " which has no list file " + list);
    return;
  }
  auto lines = SplitTerminated(listText, '\n');
  std::set<std::string> names;
  for (size_t i = 1; i + 4 < lines.size(); i += 5) names.insert(UpperCase(Trim(lines[i])));
  if (!names.count(UpperCase(entry)))
    Add(rel, line, "atlas " + path + " has no entry '" + entry + "'");
}

void TContentLinter::CheckLevels() {
  std::error_code ec;
  if (!fs::is_directory(fs::path(root_) / "Game/data/levels", ec)) return;
  const std::string game = root_ + "/Game/";
  std::vector<std::string> lines;
  levelcheck::CheckCampaign(game, &lines);
  for (const std::string& line : lines) {
    // "<path>: <problem>", the path under the data folder.
    size_t colon = line.find(": ");
    std::string file = colon == std::string::npos ? "Game/data/levels" : line.substr(0, colon);
    std::string message = colon == std::string::npos ? line : line.substr(colon + 2);
    if (file.rfind(root_ + "/", 0) == 0) file = file.substr(root_.size() + 1);
    Add(file, 0, message);
  }
}

void TContentLinter::CheckFixedPaths() {
  std::string lang;
  std::string localTxt;
  if (plat::ReadText(root_ + "/Game/Local.txt", &localTxt)) lang = Trim(localTxt);
  for (const auto& row : FixedPaths()) {
    // An '@' row is mapped to Game/Local/<language>/ with the '@' dropped, and is skipped when
    // Local.txt gives no language.
    bool localised = row[0][0] == '@';
    if (localised && lang.empty()) continue;  // Local.txt's own row reports that
    bool found = false;
    std::string shown;
    for (const auto& alt : row) {
      std::string p = "Game/" + (localised ? "Local/" + lang + "/" + alt.substr(1) : alt);
      if (shown.empty()) shown = p;
      if (ExistsNoCase(p)) found = true;
    }
    if (!found)
      Add(shown, 0,
          "missing: the game loads this file" +
              std::string(row.size() > 1 ? " (or its other spelling)" : ""));
  }
}

// Returns at once when there is no language or when the dialog source or the speaker list cannot
// be read.
void TContentLinter::CheckDialogs() {
  std::string lang, localTxt;
  if (plat::ReadText(root_ + "/Game/Local.txt", &localTxt)) lang = Trim(localTxt);
  const std::string srcRel = "Game/Local/" + lang + "/txt/DialogsInput.txt";
  const std::string charsRel = "Game/data/DialogChars.txt";
  std::string source, chars;
  if (lang.empty() || !plat::ReadText(plat::ResolvePath(root_ + "/" + srcRel), &source) ||
      !plat::ReadText(plat::ResolvePath(root_ + "/" + charsRel), &chars))
    return;  // the fixed paths report the missing files
  std::vector<TDialogCharId> ids = ReadDialogCharIds(chars);
  for (const TDialogCharId& c : ids) {
    if (c.CharacterId < 1 || c.CharacterId > 13)
      Add(charsRel, 0, "speaker '" + c.Char + "' has no character id from 1 to 13");
  }
  TConvertedDialogs converted = ConvertDialogSource(source, ids, srcRel);
  for (const std::string& p : converted.problems) {
    // "file:line: what"
    size_t a = p.find(':', srcRel.size());
    size_t b = p.find(": ", a);
    Add(srcRel, TextToInt(p.substr(a + 1)), b == std::string::npos ? p : p.substr(b + 2));
  }

  // Which moments can come: the campaign's levels, the map objects a purchase shows or
  // hides, the rows the building queue moves on to, the backgrounds buildings unlock.
  std::set<std::pair<int, int>> levels;  // (level, stage)
  // In each of stages 1 to 9, levels are counted from 1 up to the first missing file. Pairs are
  // stored as (level, stage), the order in which a LEVELBEGIN condition gives them.
  for (int stage = 1; stage <= 9; ++stage) {
    for (int level = 1; level <= 99; ++level) {
      std::string f = "Game/data/levels/stage-" + std::to_string(stage) + "/Level-" +
                      std::to_string(level) + ".txt";
      if (!ExistsNoCase(f)) break;
      levels.insert({level, stage});
    }
  }
  std::set<int> queued, backgrounds;
  int rows = 0;
  TBlockFileRef queue =
      ReadBlockFile(plat::ResolvePath(root_ + "/Game/data/MapScreen/ObjectsBuildingQue.txt"));
  // Rows Chapter1, Chapter2 and so on are read up to the first missing one. Each row lists map
  // object ids, and `rows` ends as the last row found.
  for (int r = 1; queue && queue->GetBlockNO_NEW("Chapter" + std::to_string(r)); ++r) {
    TBlockFileRef row = queue->GetBlockNO_NEW("Chapter" + std::to_string(r));
    for (int i = 0; i < row->GetSize(); ++i) queued.insert(row->GetInt(i));
    rows = r;
  }
  TBlockFileRef objects =
      ReadBlockFile(plat::ResolvePath(root_ + "/Game/data/MapScreen/MapObjects.txt"));
  std::set<int> changing = queued;  // bought, or hidden by a purchase
  // Only queued objects can be bought. Their HideObjects ids, and their non-negative
  // BackgroundIndex values, are the other moments that can come.
  for (const TBlockFileRef& o : BlockChildren(objects, "MapObject")) {
    if (!queued.count(BlockInt(o, "Id"))) continue;
    for (const std::string& id : SplitNonEmpty(BlockString(o, "HideObjects"), ' '))
      changing.insert(TextToInt(id));
    if (BlockExists(o, "BackgroundIndex") && BlockInt(o, "BackgroundIndex") >= 0)
      backgrounds.insert(BlockInt(o, "BackgroundIndex"));
  }

  // The dialogs in source order, each with the line of its condition.
  std::vector<int> conditionLines;
  int n = 0;
  for (const std::string& line : SplitTerminated(source, '\n')) {
    ++n;
    std::vector<std::string> t = SplitDialogSourceLine(line);
    if (!t.empty() && UpperCase(Trim(t[0])) == "SHOWCONDITION") conditionLines.push_back(n);
  }
  TBlockFileRef compiled = ParseBlockText(converted.dialogs, "dialogs.dat");
  std::vector<TBlockFileRef> dialogs = BlockChildren(compiled, "Dialog");
  std::set<std::string> seenConditions;
  // The i-th SHOWCONDITION line of the source is paired with the i-th compiled Dialog block. When
  // the counts differ, the extra ones on either side are not checked.
  for (size_t i = 0; i < dialogs.size() && i < conditionLines.size(); ++i) {
    int line = conditionLines[i];
    std::string cond = BlockString(dialogs[i], "ShowCondition");
    std::vector<std::string> w = SplitNonEmpty(cond, ' ');
    std::string kind = w.empty() ? "" : UpperCase(w[0]);
    int a = w.size() > 1 ? TextToInt(w[1]) : 0;
    int b = w.size() > 2 ? TextToInt(w[2]) : 0;
    std::string why;
    if (kind == "LEVELBEGIN") {
      if (!levels.count({a, b}))
        why = "the campaign has no level " + std::to_string(a) + " in stage " + std::to_string(b);
    } else if (kind == "BUILD") {
      if (!changing.count(a)) why = "no purchase shows or hides map object " + std::to_string(a);
    } else if (kind == "CHAPTERSTART") {
      // The queue moves on to rows 2 and later; the first row is there from the start.
      if (a < 2 || a > rows) why = "the building queue never moves on to row " + std::to_string(a);
    } else if (kind == "BACKGROUNDSHOWED") {
      if (!backgrounds.count(a)) why = "no building unlocks background " + std::to_string(a);
    } else if (kind != "MAPENTER") {
      why = "nothing ever shows a dialog on '" + cond + "'";
    }
    if (!why.empty()) Add(srcRel, line, "this dialog can never start: " + why);
    // Duplicates are found by comparing the whole condition text, ignoring case.
    if (kind != "MAPENTER" && !seenConditions.insert(UpperCase(cond)).second)
      Add(srcRel, line, "another dialog has the same condition '" + cond + "'");
  }

  // Every speech has its voice.
  for (const TBlockFileRef& d : dialogs) {
    // Every SHOWTALK part must have its Sound file under Game/sfx/Chats/. The line filed is the
    // number TextToInt reads from that sound name.
    for (const TBlockFileRef& part : BlockChildren(d, "Part")) {
      if (UpperCase(BlockString(part, "type")) != "SHOWTALK") continue;
      std::string voice = BlockString(part, "Sound");
      if (!ExistsNoCase("Game/sfx/Chats/" + voice))
        Add(srcRel, TextToInt(voice), "the voice Game/sfx/Chats/" + voice + " is missing");
    }
  }
}

void TContentLinter::CheckStories() {
  std::string lang, localTxt;
  if (plat::ReadText(root_ + "/Game/Local.txt", &localTxt)) lang = Trim(localTxt);
  // Missing files are the fixed paths' to report; these checks read what is there.
  auto readText = [&](const std::string& rel, std::string* text) {
    return plat::ReadText(plat::ResolvePath(root_ + "/" + rel), text);
  };
  const std::string txtDir = "Game/Local/" + lang + "/txt/";

  for (const TStoryFiles& story : kStories) {
    const std::string dataRel = std::string("Game/") + story.data;
    std::string text;
    if (readText(dataRel, &text)) {
      TBlockFileRef data;
      {
        TDataMessageCapture quiet;  // CheckBlockFile reports the syntax
        data = ParseBlockText(text, dataRel);
      }
      std::vector<TPlacedEntry> placed = PlaceEntries(text);
      for (int n = 1; n <= story.scenes; ++n) {
        const std::string scene = story.name + std::to_string(n);
        TBlockFileRef block = data ? data->GetBlockNO_NEW(scene) : nullptr;
        const TPlacedEntry* at = FindPlaced(placed, UpperCase(scene), "TIME");
        if (!block || !BlockExists(block, "Time")) {
          // A scene without a block or without a Time is filed at its block's opening line.
          const TPlacedEntry* open = FindPlaced(placed, UpperCase(scene), "");
          Add(dataRel, open ? open->line : 0,
              "scene " + scene + " has no Time: it would never end by itself (it needs at least " +
                  std::to_string(kSceneEndingMs) + " ms)");
        } else if (int ms = BlockInt(block, "Time"); ms < kSceneEndingMs) {
          Add(dataRel, at ? at->line : 0,
              "scene " + scene + " has Time " + std::to_string(ms) + ": below " +
                  std::to_string(kSceneEndingMs) + " ms a scene never ends by itself");
        }
      }
    }
    if (lang.empty()) continue;
    const std::string txtRel = txtDir + story.text;
    if (!readText(txtRel, &text)) continue;
    TTxtFile lines;
    lines.SetText(text);
    for (int n = 1; n <= story.scenes; ++n) {
      if (!Trim(lines.GetLine(n)).empty()) continue;
      Add(txtRel, n <= lines.Lines() ? n : 0,
          "scene " + std::to_string(n) + " has no narration: line " + std::to_string(n) +
              (n <= lines.Lines() ? " is empty" : " is missing"));
    }
  }

  const std::string warRel = txtDir + "WarStory.txt";
  std::string warText;
  const bool haveWarText = !lang.empty() && readText(warRel, &warText);
  TTxtFile warLines;
  warLines.SetText(warText);
  for (const char* war : kWarStories) {
    const std::string rel = std::string("Game/data/WarStory-") + war + ".txt";
    std::string text;
    if (!readText(rel, &text)) continue;
    TBlockFileRef data;
    {
      TDataMessageCapture quiet;
      data = ParseBlockText(text, rel);
    }
    std::vector<TPlacedEntry> placed = PlaceEntries(text);
    // When the data does not parse, LifeTime counts as 0 and is reported, filed at the LIFETIME
    // entry's line or at 0.
    if (int ms = data ? BlockInt(data, "LifeTime") : 0; ms < kSceneEndingMs) {
      const TPlacedEntry* at = FindPlaced(placed, "", "LIFETIME");
      Add(rel, at ? at->line : 0,
          "LifeTime " + std::to_string(ms) + ": below " + std::to_string(kSceneEndingMs) +
              " ms the war story never ends by itself");
    }
    if (!haveWarText) continue;
    // Each Line entry of the Text block must give the number of a non-empty line of WarStory.txt.
    // This is checked only when that file was read.
    for (const TPlacedEntry& e : placed) {
      if (e.block != "TEXT" || e.key != "LINE") continue;
      int n = TextToInt(e.value);
      if (n < 1 || n > warLines.Lines())
        Add(rel, e.line,
            "Line " + e.value + " is not a line of " + warRel + " (it has " +
                std::to_string(warLines.Lines()) + ")");
      else if (Trim(warLines.GetLine(n)).empty())
        Add(rel, e.line, "Line " + e.value + " of " + warRel + " is empty");
    }
  }
}
