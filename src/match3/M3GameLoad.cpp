// The four definition files: board settings, tile kinds, chip kinds, obstacle kinds;
// and the board-character kinds, which only tools and tests load.
// Bad values are reported (file and key) and replaced by safe ones, so a damaged file
// can neither crash the engine nor leave a board that never settles.
#include <cctype>
#include <cmath>

#include "data/Img.h"
#include "data/RCMFile.h"
#include "data/TextUtil.h"
#include "match3/M3DataCheck.h"
#include "match3/M3Game.h"
#include "platform/Files.h"

// Opens a definition file and reports any failure three ways: the message goes to *error when one
// is given, it goes to DataMessage, and the result is null. Each message starts with the quoted
// path, then the reason.
std::unique_ptr<TRCMFile> OpenM3File(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<TRCMFile> {
    if (error) *error = "\"" + path + "\": " + why;
    DataMessage("\"" + path + "\": " + why);
    return nullptr;
  };
  // An empty path is refused before any file-system lookup, and a path that names anything but a
  // plain file counts as missing.
  if (path.empty() || plat::GetFileKind(plat::ResolvePath(path)) != plat::FileKind::File) {
    return fail("the file is missing");
  }
  auto f = std::make_unique<TRCMFile>();
  if (f->Load(path) != 0) return fail("the file is damaged (its braces do not pair up)");
  // A file that parsed but holds neither groups nor entries at its top level is treated as empty.
  if (!f->_grupa || (f->_grupa->_listaGrup.empty() && f->_grupa->_listaWpisow.empty())) {
    return fail("the file is empty");
  }
  return f;
}

bool M3HasKey(const TRCMFile& f, const std::string& key) { return f.FindEntry(key) != nullptr; }

// Gives 0 both for a missing key and for a key with no values.
int M3ValueCount(const TRCMFile& f, const std::string& key) {
  const TRCMEntry* e = f.FindEntry(key);
  return e ? static_cast<int>(e->_value.size()) : 0;
}

namespace {

// Caps the kind count read from each file, and also bounds the walks below that detect looping
// chains.
constexpr int kMaxKinds = 1000;

// Indexes definitionErrors, so DefinitionsError lists problems in this order.
enum DefinitionFile { DEF_SETTINGS = 0, DEF_TILES = 1, DEF_CHIPS = 2, DEF_OBSTACLES = 3 };

// Opens one definition file and keeps the engine's note of it current: a file that
// fails leaves the kinds incomplete until it is read again successfully.
std::unique_ptr<TRCMFile> OpenDefinitions(TM3Game* game, DefinitionFile which,
                                          const std::string& path, std::string* error) {
  std::string why;
  auto file = OpenM3File(path, &why);
  // A successful read clears the old message for this file, so reloading a repaired file can make
  // DefinitionsError empty again.
  game->definitionErrors[which] = file ? std::string() : why;
  if (!file && error) *error = why;
  return file;
}
// Caps frame counts, animation counts and per-animation frame counts.
constexpr int kMaxFrames = 256;

// Bundles the game, the open file and its path for one load, so each warning names both the file
// and the key.
struct Reader {
  TM3Game* game;
  const TRCMFile& f;
  std::string path;
  void Warn(const std::string& key, const std::string& what) {
    const std::string msg = "\"" + path + "\", " + key + ": " + what;
    // Warnings pile up in game->warnings and also go to DataMessage; the load carries on after
    // each one.
    game->warnings.push_back(msg);
    DataMessage(msg);
  }
  // A count entry: negative or huge counts are refused.
  int Count(const std::string& key, int maximum) {
    // For example, a count of -1, or 1001 against a maximum of 1000, warns and reads as 0, so the
    // loop over kinds is skipped.
    const int n = M3GetInt(f, key);
    if (n < 0 || n > maximum) {
      Warn(key, "count " + std::to_string(n) + " out of range 0.." + std::to_string(maximum) +
                    ", read as 0");
      return 0;
    }
    return n;
  }
  std::string Pic(const std::string& key) {
    std::string s = f.getString(key, 0);
    size_t at;
    while ((at = s.find("[BDIR]")) != std::string::npos) s.replace(at, 6, game->BaseDir);
    return s;
  }
  TImgRef Img(const std::string& key, int deferred, int lazy, bool centre) {
    // No picture is loaded when the game runs without graphics. An empty key also gives null
    // without a warning, while a failed load warns.
    if (!game->WithGfx) return nullptr;
    const std::string text = Pic(key);
    if (text.empty()) return nullptr;
    TImgRef img = CreateImg(text, -1, deferred, lazy);
    if (!img) {
      Warn(key, "no picture \"" + text + "\"");
      return nullptr;
    }
    // Centred images get their handle in the middle; otherwise the caller sets one.
    if (centre) MidHandleImg(img.get());
    return img;
  }
};

}  // namespace

bool TM3Game::LoadM3Settings(const std::string& path, std::string* error) {
  auto file = OpenDefinitions(this, DEF_SETTINGS, path, error);
  if (!file) return false;
  Reader rd{this, *file, path};
  const TRCMFile& f = *file;
  float w = f.getFloat("settings::size", 0), h = f.getFloat("settings::size", 1);
  auto sizeOk = [](float v) { return v >= 4 && v <= 1024; };
  // One bad side resets both, so 2 x 60 becomes 60 x 60.
  if (!sizeOk(w) || !sizeOk(h)) {
    rd.Warn("settings::size", "cell size " + std::to_string(w) + " x " + std::to_string(h) +
                                  " out of range 4..1024, using 60 x 60");
    w = h = 60;
  }
  // Sizes are set first because the fall-speed check below compares against tileH.
  SetTileSizes(std::trunc(w), std::trunc(h));
  const float ady = f.getFloat("settings::ChipShadowAdy", 0);
  const float adx = f.getFloat("settings::ChipShadowAdx", 0);
  const float alpha = f.getFloat("settings::ChipShadowAlpha", 0);
  SetChipShadow(alpha, adx, ady);
  SetSideFallAvailable(M3GetInt(f, "settings::isSideFallAvailable") != 0 ? 1 : 0);
  // Side fall and slow fall are stored as 0 or 1 whatever number the file holds.
  // isSlowFallAvailable must be set here, before the acceleration check reads it.
  SetSlowFallAvailable(M3GetInt(f, "settings::isSlowFallAvailable") != 0 ? 1 : 0);
  SetSpeedChip(f.getFloat("settings::speedChip", 0));
  // Speeds of 0 (or negative) would leave chips hanging forever: they get safe values.
  float fall = f.getFloat("settings::speedFallChip", 0);
  // The test is negated so that NaN fails it too. A speed above one cell per step is refused. The
  // fallback is 8 but never more than tileH, so a 6-pixel cell gets 6.
  if (!(fall > 0 && fall <= tileH)) {
    rd.Warn("settings::speedFallChip",
            "fall speed " + std::to_string(fall) + " must be above 0 and at most a cell, using 8");
    fall = std::fmin(8.0f, tileH);
  }
  SetSpeedFallChip(fall);
  float acc = f.getFloat("settings::speedFallAcc", 0);
  // The acceleration may not exceed the fall speed. It is warned about only when slow fall is on,
  // but it is replaced either way.
  if (!(acc > 0 && acc <= fall)) {
    if (isSlowFallAvailable) {
      rd.Warn("settings::speedFallAcc", "fall acceleration must be above 0, using 0.5");
    }
    // For example, a fall speed of 0.3 gives an acceleration of 0.3 rather than 0.5.
    acc = std::fmin(0.5f, fall);
  }
  SetSpeedFallAcc(acc);
  float land = f.getFloat("settings::speedLandAcc", 0);
  // The same bounds apply as for the fall acceleration, but a bad landing value is always warned
  // about.
  if (!(land > 0 && land <= fall)) {
    rd.Warn("settings::speedLandAcc", "landing acceleration must be above 0, using 0.5");
    land = std::fmin(0.5f, fall);
  }
  SetSpeedLandAcc(land);
  int mt = M3GetInt(f, "Settings::matchType");
  // Only 0, 1 and 2 are known; drawing shows a chain for 1 and a group for 2.
  if (mt < 0 || mt > 2) {
    rd.Warn("Settings::matchType", "unknown match type " + std::to_string(mt) + ", using 0");
    mt = 0;
  }
  SetMatchType(mt);
  float mvx = f.getFloat("settings::MinMove", 0), mvy = f.getFloat("settings::MinMove", 1);
  // Each axis of the drag threshold must lie in 0..1000; if either fails, both become 0.
  if (!(mvx >= 0 && mvx <= 1000) || !(mvy >= 0 && mvy <= 1000)) {
    rd.Warn("settings::MinMove", "drag threshold out of range 0..1000, using 0");
    mvx = mvy = 0;
  }
  SetMinMoves(mvx, mvy);
  return true;
}

// Kinds are read from tiles::tile1 up to tiles::tileN, with N taken from tiles::i. They are
// appended to tilesList, so a second call adds to the kinds already there.
bool TM3Game::LoadM3Tiles(const std::string& path, int deferred, int lazy, std::string* error) {
  auto file = OpenDefinitions(this, DEF_TILES, path, error);
  if (!file) return false;
  Reader rd{this, *file, path};
  const int n = rd.Count("tiles::i", kMaxKinds);
  for (int k = 1; k <= n; ++k) {
    const std::string g = "tiles::tile" + std::to_string(k);
    auto td = std::make_unique<TM3TileData>();
    td->id = M3GetInt(*file, g + "::id");
    // A duplicate id is reported, but the kind is still added.
    if (GetTileDataById(td->id)) rd.Warn(g + "::id", "duplicate id " + std::to_string(td->id));
    const int handleX = M3GetInt(*file, g + "::handle", 0);
    const int handleY = M3GetInt(*file, g + "::handle", 1);
    // A zero x handle centres the picture. Any other x value makes the two handle numbers the
    // picture's handle.
    td->gfx = rd.Img(g + "::gfx", deferred, lazy, handleX == 0);
    if (td->gfx && handleX != 0)
      SetImgHandle(td->gfx.get(), static_cast<float>(handleX), static_cast<float>(handleY));
    td->youngerId = M3GetInt(*file, g + "::YoungerTile");
    td->olderId = M3GetInt(*file, g + "::OlderTile");
    td->myM3Game = this;
    tilesList.push_back(std::move(td));
  }
  // Links are resolved only after every kind is read, so a kind may name one listed later in the
  // file.
  Init_TilesYoungerAndOlder();
  for (auto& t : tilesList) {
    // An unknown younger id is dropped, and the kind keeps no younger form.
    if (t->youngerId != 0 && !t->younger) {
      rd.Warn("tiles::YoungerTile", "tile kind " + std::to_string(t->id) + " names unknown kind " +
                                        std::to_string(t->youngerId));
      t->youngerId = 0;
    }
    // A kind that turns back into itself (or into a loop) would never count as cleared.
    int steps = 0;
    // Taking more than kMaxKinds steps counts as a loop. Cutting the first kind met in a loop ends
    // it for the rest: for A→B→A with A listed first, A loses its link, and B's walk then stops at
    // A.
    for (TM3TileData* y = t->younger; y && steps <= kMaxKinds; y = y->younger) ++steps;
    if (steps > kMaxKinds || t->younger == t.get()) {
      rd.Warn("tiles::YoungerTile", "tile kind " + std::to_string(t->id) + " clears in a loop");
      t->younger = nullptr;
      t->youngerId = 0;
    }
  }
  return true;
}

// Rebuilds both links of every kind in tilesList from its stored ids.
int TM3Game::Init_TilesYoungerAndOlder() {
  for (auto& t : tilesList) {
    t->older = GetTileDataById(t->olderId);
    t->younger = GetTileDataById(t->youngerId);
  }
  return 0;
}

// Rebuilds both links of every obstacle in obstaclesList from HigherId and LowerId.
int TM3Game::Init_ObstaclesHigherAndLower() {
  for (auto& o : obstaclesList) {
    o->HigherObstacle = GetObstacleById(o->HigherId);
    o->LowerObstacle = GetObstacleById(o->LowerId);
  }
  return 0;
}

// Chip kinds come from chips::chip1..N. A kind has either one picture under ::gfx, with an
// optional shadow, or a set of animation frames; with neither, it keeps no pictures.
bool TM3Game::LoadM3Chips(const std::string& path, int deferred, int lazy, std::string* error) {
  auto file = OpenDefinitions(this, DEF_CHIPS, path, error);
  if (!file) return false;
  const TRCMFile& f = *file;
  Reader rd{this, f, path};
  const int n = rd.Count("chips::i", kMaxKinds);
  for (int k = 1; k <= n; ++k) {
    const std::string g = "chips::chip" + std::to_string(k);
    auto cd = std::make_unique<TM3ChipData>();
    cd->id = M3GetInt(f, g + "::id");
    if (GetChipDataById(cd->id)) rd.Warn(g + "::id", "duplicate id " + std::to_string(cd->id));
    cd->r = M3GetInt(f, g + "::rgb", 0);
    cd->g = M3GetInt(f, g + "::rgb", 1);
    cd->b = M3GetInt(f, g + "::rgb", 2);
    cd->resIndex = M3GetInt(f, g + "::res");
    cd->resValue = M3GetInt(f, g + "::resQuantity");
    cd->myM3Game = this;
    // Tests the raw text rather than Img's result. A kind with a picture key therefore stays a
    // single-picture kind even when the picture fails to load or graphics are off, and then holds
    // one null entry.
    if (!f.getString(g + "::gfx", 0).empty()) {
      cd->gfx.push_back(rd.Img(g + "::gfx", deferred, lazy, true));
      if (!f.getString(g + "::gfxShadow", 0).empty()) {
        cd->gfxShadow.push_back(rd.Img(g + "::gfxShadow", deferred, lazy, true));
      }
    } else if (M3GetInt(f, g + "::Anims::i") != 0) {
      const std::string a = g + "::anims";
      cd->standardAnim = M3GetInt(f, a + "::standardAnim");
      const int frames = rd.Count(a + "::allFrames::i", kMaxFrames);
      for (int i = 1; i <= frames; ++i) {
        cd->gfx.push_back(
            rd.Img(a + "::allFrames::Frame" + std::to_string(i), deferred, lazy, true));
      }
      // Shadow slots match the frame count. A shadow count above the frame count warns and reads
      // as 0, and frames without a shadow keep a null slot.
      if (M3GetInt(f, a + "::allFrames::haveGFXShadows") != 0) {
        const int shadows = rd.Count(a + "::allShadowFrames::i", frames);
        cd->gfxShadow.resize(frames);
        for (int i = 1; i <= shadows; ++i) {
          cd->gfxShadow[i - 1] =
              rd.Img(a + "::allShadowFrames::Frame" + std::to_string(i), deferred, lazy, true);
        }
      }
      // The animation count shares the frame limit.
      const int m = rd.Count(a + "::i", kMaxFrames);
      for (int an = 1; an <= m; ++an) {
        const std::string ag = a + "::anim" + std::to_string(an);
        TM3AnimData ad;
        ad.id = M3GetInt(f, ag + "::id");
        const int fc = rd.Count(ag + "::frames", kMaxFrames);
        for (int i = 0; i < fc; ++i) {
          // Frame numbers are 1-based in the file and stored 0-based, so file frame 3 becomes
          // index 2. A number outside 1..frames becomes index 0.
          int fr = M3GetInt(f, ag + "::frame", i) - 1;
          if (fr < 0 || fr >= frames) {
            rd.Warn(ag + "::frame", "frame " + std::to_string(fr + 1) + " beyond the " +
                                        std::to_string(frames) + " pictures, using 1");
            fr = 0;
          }
          int ms = M3GetInt(f, ag + "::framesTime", i);
          // A frame time outside 0..60000 ms becomes 100 ms.
          if (ms < 0 || ms > 60000) {
            rd.Warn(ag + "::framesTime", "frame time " + std::to_string(ms) + " out of range");
            ms = 100;
          }
          // frame and frameTime grow together, so index i in one matches index i in the other.
          ad.frame.push_back(fr);
          ad.frameTime.push_back(ms);
        }
        cd->anims.push_back(std::move(ad));
      }
    }
    chipsList.push_back(std::move(cd));
  }
  return true;
}

// Obstacle kinds come from obstacles::obst1..N, and isNonMatch is kept as 0 or 1.
bool TM3Game::LoadM3Obstacles(const std::string& path, int deferred, int lazy, std::string* error) {
  auto file = OpenDefinitions(this, DEF_OBSTACLES, path, error);
  if (!file) return false;
  const TRCMFile& f = *file;
  Reader rd{this, f, path};
  const int n = rd.Count("obstacles::i", kMaxKinds);
  for (int k = 1; k <= n; ++k) {
    const std::string g = "obstacles::obst" + std::to_string(k);
    auto o = std::make_unique<TM3Obstacle>();
    o->id = M3GetInt(f, g + "::id");
    if (GetObstacleById(o->id)) rd.Warn(g + "::id", "duplicate id " + std::to_string(o->id));
    o->gfx = rd.Img(g + "::gfx", deferred, lazy, true);
    o->LowerId = M3GetInt(f, g + "::LowerObstacle");
    o->HigherId = M3GetInt(f, g + "::HigherObstacle");
    o->Typ = M3GetInt(f, g + "::type");
    o->isNonMatch = M3GetInt(f, g + "::isNonMatch") != 0 ? 1 : 0;
    o->myM3Game = this;
    obstaclesList.push_back(std::move(o));
  }
  // As with tiles, links are resolved after all kinds are read.
  Init_ObstaclesHigherAndLower();
  for (auto& o : obstaclesList) {
    // An obstacle that lowers into itself (or a loop) could never be broken.
    int steps = 0;
    // Uses the same loop test as tile kinds, and a cut obstacle has no lower form. An unknown
    // lower id is only reported; LowerId keeps its value.
    for (TM3Obstacle* l = o->LowerObstacle; l && steps <= kMaxKinds; l = l->LowerObstacle) ++steps;
    if (steps > kMaxKinds || o->LowerObstacle == o.get()) {
      rd.Warn("obstacles::LowerObstacle",
              "obstacle " + std::to_string(o->id) + " lowers in a loop; it breaks at once");
      o->LowerObstacle = nullptr;
      o->LowerId = 0;
    } else if (o->LowerId != 0 && !o->LowerObstacle) {
      rd.Warn("obstacles::LowerObstacle", "obstacle " + std::to_string(o->id) +
                                              " names unknown obstacle " +
                                              std::to_string(o->LowerId));
    }
  }
  return true;
}

namespace {

// Bounds the number of character files one list may name.
constexpr int kMaxCharacterKinds = 100;

// One character file into a kind; null (with a message naming the file) when the file
// cannot be read.
std::unique_ptr<TM3CharacterData> ReadCharacterData(TM3Game* game, const std::string& path,
                                                    int deferred, int lazy) {
  std::string why;
  auto file = OpenM3File(path, &why);
  // The message from OpenM3File already names the file, so it goes into warnings unchanged.
  if (!file) {
    game->warnings.push_back(why);
    return nullptr;
  }
  const TRCMFile& f = *file;
  Reader rd{game, f, path};
  auto cd = std::make_unique<TM3CharacterData>();
  cd->myM3Game = game;
  cd->id = M3GetInt(f, "character::id");
  cd->moveTime = M3GetInt(f, "character::MoveTime");
  // Walking time must be 1..60000 ms; anything else becomes 500.
  if (cd->moveTime <= 0 || cd->moveTime > 60000) {
    rd.Warn("character::MoveTime",
            "walking time " + std::to_string(cd->moveTime) + " ms is not 1..60000, using 500");
    cd->moveTime = 500;
  }
  // Each frame's picture path is prefix + frame entry + suffix, and only the prefix has [BDIR]
  // expanded.
  const std::string prefix = rd.Pic("character::charPath");
  const std::string suffix = f.getString("character::charEnd", 0);
  const int m = rd.Count("character::anims", kMaxFrames);
  cd->charAnims.reserve(static_cast<size_t>(m));
  for (int a = 1; a <= m; ++a) {
    const std::string g = "character::anim" + std::to_string(a);
    TM3CharAnim anim;
    anim.id = a;
    anim.frames = rd.Count(g + "::frames", kMaxFrames);
    anim.name = f.getString(g + "::name", 0);
    for (char& ch : anim.name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Each animation has four directions, dir1..dir4 in the file, each with the animation's frame
    // count. Frame keys start at frame0.
    for (int d = 0; d < 4; ++d) {
      const std::string dg = g + "::dir" + std::to_string(d + 1);
      for (int i = 0; i < anim.frames; ++i) {
        // frame[d] holds indices into cd->gfx, which gains one slot per frame even when the
        // picture is missing or graphics are off, so the indices stay aligned. With two animations
        // of 2 frames each, the first uses slots 0..7 (dir1 0,1 … dir4 6,7) and the second starts
        // at 8.
        anim.frame[d].push_back(static_cast<int>(cd->gfx.size()));
        TImgRef img;
        if (game->WithGfx) {
          const std::string key = dg + "::frame" + std::to_string(i);
          const std::string text = prefix + f.getString(key, 0) + suffix;
          img = CreateImg(text, -1, deferred, lazy);
          if (!img) {
            rd.Warn(key, "no picture \"" + text + "\"");
          } else {
            const std::string hk = dg + "::handle" + std::to_string(i);
            // Each frame's handle comes from handle0, handle1 … beside the frames, with two values
            // each.
            SetImgHandle(img.get(), f.getFloat(hk, 0), f.getFloat(hk, 1));
          }
        }
        cd->gfx.push_back(std::move(img));
      }
    }
    cd->charAnims.push_back(std::move(anim));
  }
  const int standard = M3GetInt(f, "character::standardAnim");
  if (standard >= 1 && standard <= m) {
    // standardAnim is 1-based in the file and points into charAnims, so the pointer stays valid
    // only while that vector is not reallocated. An out-of-range value falls back to the first
    // animation; with no animations, it is left as constructed.
    cd->standardAnim = &cd->charAnims[static_cast<size_t>(standard - 1)];
  } else if (m > 0) {
    rd.Warn("character::standardAnim", "animation " + std::to_string(standard) + " is not 1.." +
                                           std::to_string(m) + ", using 1");
    cd->standardAnim = &cd->charAnims[0];
  }
  return cd;
}

}  // namespace

// Reads a list file that names one file per character kind, without touching definitionErrors. A
// character file that fails is warned about and skipped, and the call still returns true.
bool TM3Game::LoadM3Characters(const std::string& path, int deferred, int lazy,
                               std::string* error) {
  auto file = OpenM3File(path, error);
  if (!file) return false;
  Reader rd{this, *file, path};
  const size_t slash = path.find_last_of('/');
  // Relative names resolve beside the list file, so for data/chars.txt the entry hero.txt opens
  // data/hero.txt. Names using [BDIR] or starting with '/' are left alone.
  const std::string beside = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const int n = rd.Count("characters::i", kMaxCharacterKinds);
  for (int k = 1; k <= n; ++k) {
    const std::string key = "characters::char" + std::to_string(k);
    const std::string raw = file->getString(key, 0);
    std::string name = rd.Pic(key);
    if (raw.find("[BDIR]") == std::string::npos && !name.empty() && name[0] != '/') {
      name = beside + name;
    }
    std::unique_ptr<TM3CharacterData> cd = ReadCharacterData(this, name, deferred, lazy);
    if (!cd) {
      rd.Warn(key, "character file \"" + name + "\" left out");
      continue;
    }
    // A duplicate kind is reported, but it is still added.
    if (GetCharDataById(cd->id)) rd.Warn(key, "duplicate character kind " + std::to_string(cd->id));
    charsList.push_back(std::move(cd));
  }
  return true;
}

bool TM3Game::LoadDefinitions(const std::string& folder, std::string* error) {
  std::string dir = folder;
  // A missing trailing slash is added, so "data" and "data/" give the same paths.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  // No short cut: a player told about one missing file at a time would have to start
  // the game once per file to learn what their installation lacks.
  LoadM3Settings(dir + "settings.txt");
  // Each load's own result is ignored here; failures are gathered through definitionErrors
  // instead.
  LoadM3Tiles(dir + "tiles.txt", 0, 1);
  LoadM3Chips(dir + "chips.txt", 0, 1);
  LoadM3Obstacles(dir + "obstacles.txt", 0, 1);
  // Lists every one of the four files that failed in this call.
  const std::string why = DefinitionsError();
  if (!why.empty() && error) *error = why;
  return why.empty();
}

// Joins the non-empty messages one per line, in the order settings, tiles, chips, obstacles. The
// result is empty when the last read of each file succeeded.
std::string TM3Game::DefinitionsError() const {
  std::string out;
  for (const std::string& e : definitionErrors) {
    if (e.empty()) continue;
    if (!out.empty()) out += "\n";
    out += e;
  }
  return out;
}
