/*
 * Plays a match-3 level without graphics, one frame at a time, either choosing its own actions or
 * replaying a recorded script, and checks the board's consistency along the way. Setup loads the
 * definitions; Run and Play both go through Loop, which calls Begin once, then on each frame Tick,
 * CheckInvariants, Decide and Act, then moves the level clock. The bot values swaps and power-ups
 * by how many cells with something to clear they reach. Every action it takes goes into replay_,
 * which ToText writes and FromText reads, and the final board hash lets a replay be checked
 * against its run.
 */
#include "match3/M3AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <unordered_set>

#include "match3/SwapMatchFinder.h"

// Graphics are turned off before the definitions load. An empty characters path skips loading the
// characters and still succeeds.
bool TM3AutoPlayer::Setup(const TM3BotConfig& cfg, std::string* error) {
  config = cfg;
  game_.WithGfx = 0;
  if (!game_.LoadDefinitions(cfg.defsDir, error)) return false;
  return cfg.charactersPath.empty() || game_.LoadM3Characters(cfg.charactersPath, 0, 1, error);
}

TM3BotResult TM3AutoPlayer::Run(uint64_t seed) { return Loop(seed, nullptr); }

// The replay's level and settings overwrite the config, so Begin starts the same game as the
// recording; Act then applies the replay's actions at their frames.
TM3BotResult TM3AutoPlayer::Play(const TM3Replay& replay) {
  config.levelPath = replay.level;
  config.timed = replay.timed;
  config.delta = replay.delta;
  config.powerUps = replay.powerUps;
  config.powerUpNeeds = replay.powerUpNeeds;
  config.startCharges = replay.startCharges;
  return Loop(replay.seed, &replay);
}

namespace {

// What one hit on this cell clears: an obstacle, an overlay or a floor still to clear.
int Clearable(const TM3Tile* t) {
  // Returns at most 1, even for a cell that has several obstacles and an overlay. A null tile, off
  // the board, counts 0.
  if (!t) return 0;
  if (!t->obstacles.empty()) return 1;
  if (t->td[1]) return 1;
  return (t->td[0] && t->td[0]->younger) ? 1 : 0;
}

// Values a power-up chip firing at the cell at. A cross counts its own cell and its four side
// neighbours. A bomb counts a 7 by 7 square less two corners, 47 cells. Any other kind counts its
// whole row.
double BlastValue(TM3Game& g, TM3Tile* at, int kind) {
  double v = 0;
  if (kind == CHIP_CROSS) {
    v += Clearable(at);
    for (auto d : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      v += Clearable(g.GetTileRC(at->r + d.first, at->c + d.second));
    }
  } else if (kind == CHIP_BOMB) {
    for (int i = -3; i <= 3; ++i) {
      for (int j = -3; j <= 3; ++j) {
        // Only the top-left and bottom-right corners are dropped.
        if ((i == -3 && j == -3) || (i == 3 && j == 3)) continue;
        v += Clearable(g.GetTileRC(at->r + i, at->c + j));
      }
    }
  } else {
    for (int c = 0; c < g.level->cols; ++c) v += Clearable(g.GetTileRC(at->r, c));
  }
  // The extra 0.5 makes any power-up swap outscore a plain match that clears nothing (0.01 a
  // tile).
  return v + 0.5;
}

double MoveValue(TM3Game& g, const TM3Move& m) {
  // Both cells of a candidate move must hold chips with chip data, since both are read without a
  // check.
  const int ka = m.a->chip->cd->id, kb = m.b->chip->cd->id;
  // A swapped power-up fires in the cell it moves into.
  if (isPowerUpChipId(ka)) return BlastValue(g, m.b, ka);
  if (isPowerUpChipId(kb)) return BlastValue(g, m.a, kb);
  // The chips are swapped in place so that SwapMatchFinder sees the board after the move, then
  // swapped back before scoring, so the board is left as it was found.
  std::swap(m.a->chip, m.b->chip);
  std::vector<TM3Tile*> la = SwapMatchFinder::FindMatches(&g, m.a);
  std::vector<TM3Tile*> lb = SwapMatchFinder::FindMatches(&g, m.b);
  std::swap(m.a->chip, m.b->chip);
  // A cell matched from both ends is counted once.
  std::unordered_set<TM3Tile*> all(la.begin(), la.end());
  all.insert(lb.begin(), lb.end());
  double v = 0;
  for (TM3Tile* t : all) {
    v += Clearable(t);
    for (auto d : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      TM3Tile* n = g.GetTileRC(t->r + d.first, t->c + d.second);
      // A chest obstacle on top adds 1 for each matched cell beside it, so a chest touching two
      // matched cells adds 2.
      if (n && n->isChestObstacleTop()) v += 1;
    }
  }
  const size_t big = std::max(la.size(), lb.size());
  // A five-chip line with nothing to clear scores 0.75 + 5 × 0.01 = 0.8.
  if (big >= 5 && big <= 8) v += 0.75;  // a power-up for later
  // The 0.01 a cell breaks ties toward bigger matches without outweighing one cleared cell.
  return v + 0.01 * static_cast<double>(all.size());
}

}  // namespace

bool TM3AutoPlayer::ChooseMove(TM3Game& game, TM3BotPolicy policy, plat::Random& rng,
                               TM3Move* out) {
  std::vector<TM3Move> moves = game.GetMoveCandidates();
  // Returns false only when no swap is possible.
  if (moves.empty()) return false;
  if (policy == TM3BotPolicy::Random) {
    *out = moves[rng.Int(0, static_cast<int>(moves.size()) - 1)];
    return true;
  }
  // Values are never negative, so starting at -1 puts the first move into top.
  double best = -1;
  std::vector<TM3Move> top;
  for (const TM3Move& m : moves) {
    const double v = MoveValue(game, m);
    // Values within 1e-9 of the best count as equal. A clearly higher value restarts the tie list.
    // The pick among ties uses the bot's own generator, so a seeded run repeats; e.g. values 1.03,
    // 1.03 and 0.5 leave two moves to pick from.
    if (v > best + 1e-9) {
      best = v;
      top.clear();
    }
    if (v > best - 1e-9) top.push_back(m);
  }
  *out = top[rng.Int(0, static_cast<int>(top.size()) - 1)];
  return true;
}

namespace {

// What the potion clears around t: every cell of its cross that holds a chip is struck.
double PotionValue(TM3Game& g, TM3Tile* t) {
  double v = 0;
  for (TM3Tile* x : g.GetCrossTiles(t->r, t->c, 1)) {
    // A cell without a chip adds nothing, even when it has an obstacle.
    if (x->chip) v += Clearable(x);
  }
  return v;
}

// The best value of any swap now (0 when none clears anything).
double BestMoveValue(TM3Game& g) {
  // Starting at 0 gives 0 when there are no candidates, which lets the book or crystal fire.
  double best = 0;
  for (const TM3Move& m : g.GetMoveCandidates()) best = std::max(best, MoveValue(g, m));
  return best;
}

}  // namespace

// Tries shield and amulet first, then potion and hammer, then crystal and book. It fills out for
// the first one that applies, and returns false when none is charged or worth using now.
bool TM3AutoPlayer::ChoosePowerUp(TM3Game& game, TM3BotAction* out) {
  TM3PowerUps& p = game.powerUps;
  if (!game.level) return false;
  // Power-ups with no target get cell 0,0, and the second cell is always 0,0.
  auto pick = [out](int power, const TM3Tile* t) {
    out->power = power;
    out->r1 = t ? t->r : 0;
    out->c1 = t ? t->c : 0;
    out->r2 = out->c2 = 0;
    return true;
  };
  // The blasts pick their own targets: fire them as soon as they are charged.
  if (p.active[PWR_SHIELD]) return pick(PWR_SHIELD, nullptr);
  if (p.active[PWR_AMULET]) return pick(PWR_AMULET, nullptr);
  // The number of cells with something still to clear; it lets the potion fire when little is
  // left.
  int cleared = 0;
  for (TM3Tile& t : game.level->tile) cleared += Clearable(&t);
  if (p.active[PWR_HAMMER] || p.active[PWR_POTION]) {
    TM3Tile* bestHammer = nullptr;
    TM3Tile* bestPotion = nullptr;
    double potion = 0;
    for (TM3Tile& t : game.level->tile) {
      // Cells with neither a chip nor an obstacle are skipped.
      if (!t.chip && t.obstacles.empty()) continue;
      // An obstacle first: it blocks the chips around it.
      if (Clearable(&t) && (!bestHammer || (!t.obstacles.empty() && bestHammer->obstacles.empty())))
        bestHammer = &t;
      if (t.chip) {
        const double v = PotionValue(game, &t);
        // Only a strictly greater value replaces the best, so among equal potion spots the first
        // in tile order stays.
        if (v > potion) {
          potion = v;
          bestPotion = &t;
        }
      }
    }
    // The potion waits for a spot where it clears three cells, unless little is left.
    if (p.active[PWR_POTION] && bestPotion && (potion >= 3 || potion >= cleared)) {
      // With two cells left to clear, a spot that clears both is enough even though it is below
      // three.
      return pick(PWR_POTION, bestPotion);
    }
    if (p.active[PWR_HAMMER] && bestHammer) return pick(PWR_HAMMER, bestHammer);
  }
  // The book and crystal are weighed only when the best swap scores under 1, which means roughly
  // that no swap clears a cell or hits a chest. The crystal wins when both are charged.
  if ((p.active[PWR_BOOK] || p.active[PWR_CRYSTAL]) && BestMoveValue(game) < 1.0) {
    if (p.active[PWR_CRYSTAL]) return pick(PWR_CRYSTAL, nullptr);
    // The book takes the kind with the most chips on cells still to clear.
    const TM3Tile* best = nullptr;
    int most = 0;
    for (const TM3ChipData* k : game.level->availableChips) {
      int n = 0;
      const TM3Tile* any = nullptr;
      for (TM3Tile* t : game.GetAllChipsOfType(k, 0)) {
        // Each chip counts 1, plus 1 when its cell has something to clear, so three chips on such
        // cells (6) beat five on clear cells (5).
        n += Clearable(t) + 1;
        any = t;
      }
      // A kind with no chips on the board is skipped, and on a tie the earlier kind stays.
      if (any && n > most) {
        most = n;
        best = any;
      }
    }
    if (best) return pick(PWR_BOOK, best);
  }
  return false;
}

// Hammer, potion and book spend a tool through TakeTool before they act; amulet, shield and
// crystal go straight to their Fire call. Returns false when the power-up is not taken or not
// applied.
bool TM3AutoPlayer::UsePowerUp(TM3Game& g, const TM3BotAction& a) {
  TM3PowerUps& p = g.powerUps;
  TM3Tile* t = g.GetTileRC(a.r1, a.c1);
  switch (a.power) {
    case PWR_HAMMER:
      return p.TakeTool(PWR_HAMMER) && p.StartHammer(g, t);
    case PWR_POTION:
      // The target is checked before TakeTool, so a cell off the board spends no charge.
      if (!t || !p.TakeTool(PWR_POTION)) return false;
      return p.ApplyPotion(g, t);
    case PWR_BOOK:
      if (!t || !t->chip || !p.TakeTool(PWR_BOOK)) return false;
      return p.ApplyBook(g, t);
    case PWR_AMULET:
      return p.FireAmulet(g);
    case PWR_SHIELD:
      return p.FireShield(g);
    case PWR_CRYSTAL:
      return p.FireCrystal(g);
    default:
      return false;
  }
}

// Folds the board's size, each cell's floor and overlay ids, obstacles, chip kind and chip state,
// then score, cash and seconds, into one 64-bit value. An absent part is mixed as -1.
uint64_t TM3AutoPlayer::BoardHash(const TM3Game& game) {
  uint64_t h = 1469598103934665603ull;
  // Each value goes in as eight bytes, lowest first: each byte is xored into h, then h is
  // multiplied by a fixed constant, so both the values and their order change the result.
  auto mix = [&h](int64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  const TM3Level* l = game.level;
  // Without a level, only the starting value is returned.
  if (!l) return h;
  mix(l->rows);
  mix(l->cols);
  for (const TM3Tile& t : l->tile) {
    mix(t.td[0] ? t.td[0]->id : -1);
    mix(t.td[1] ? t.td[1]->id : -1);
    // The obstacle count goes in before the ids, so the same ids split differently between cells
    // hash differently.
    mix(static_cast<int64_t>(t.obstacles.size()));
    for (const TM3Obstacle* o : t.obstacles) mix(o->id);
    mix(t.chip && t.chip->cd ? t.chip->cd->id : -1);
    mix(t.chip ? t.chip->state : -1);
  }
  mix(l->Score);
  mix(l->Cash);
  mix(l->Seconds);
  // Only where there are characters, so that the hashes of boards without them stand.
  for (const auto& ch : l->characters) {
    mix(ch->r);
    mix(ch->c);
    mix(ch->state);
  }
  return h;
}

// Returns an empty string for a consistent board; otherwise it describes the first broken rule it
// finds.
std::string TM3AutoPlayer::CheckBoard(TM3Game& game) {
  const TM3Level* l = game.level;
  if (!l) return "";
  // Marks by pool slot, reused between calls: this runs on every frame of a soak.
  static thread_local std::vector<uint32_t> marks;
  static thread_local uint32_t stamp = 0;
  // Each call takes a new stamp, so marks left by earlier calls never match. When the counter
  // wraps to 0, every mark is cleared and counting restarts at 1, because 0 is the value of unused
  // marks.
  if (++stamp == 0) {
    std::fill(marks.begin(), marks.end(), 0u);
    stamp = 1;
  }
  int onBoard = 0;
  for (const TM3Tile& t : l->tile) {
    if (!t.chip) continue;
    auto at = [&t]() { return " at " + std::to_string(t.r) + "," + std::to_string(t.c); };
    if (!t.chip->alive) return "a removed chip still stands in its cell" + at();
    if (t.chip->myTile != &t) return "a chip does not point back to its cell" + at();
    const size_t slot = static_cast<size_t>(t.chip->slot);
    // The vector grows with 64 spare slots, so slightly larger slot numbers do not force a resize
    // each time.
    if (slot >= marks.size()) marks.resize(slot + 64, 0u);
    // A chip held by two cells has one pool slot, so the second cell finds this call's stamp
    // already set.
    if (marks[slot] == stamp) return "a chip stands in two cells" + at();
    marks[slot] = stamp;
    ++onBoard;
  }
  // Every live chip must stand in some cell; a count mismatch means that live chips are off the
  // board.
  if (onBoard != game.LiveChipCount()) {
    return "chips alive off the board: " + std::to_string(game.LiveChipCount()) + " alive, " +
           std::to_string(onBoard) + " on the board";
  }
  // The walker may share a cell with a character it met, but its own cell is its.
  if (const TM3Character* hero = l->GetPlayerCharacter()) {
    if (!hero->myTile || hero->myTile->character != hero) {
      return "the player's character is not in its cell at " + std::to_string(hero->r) + "," +
             std::to_string(hero->c);
    }
    if (hero->myTile->chip) return "a chip stands in the player's character's cell";
  }
  for (const auto& p : game.pairsList) {
    // A swap already marked dead is not checked.
    if (p->dead) continue;
    if (!game.isTileANeighbor(p->tile[0], p->tile[1])) {
      return "a swap spans cells that are not side neighbours";
    }
    if (!game.Resolve(p->chips[0]) || !game.Resolve(p->chips[1])) {
      return "a swap holds a removed chip";
    }
  }
  return "";
}

// Writes one keyword line each: the header, level, seed, timed and delta. The three power-up lines
// follow only when some power-up is available. Then come the actions in recorded order, the end
// frame and, when it is nonzero, the hash in hex.
std::string TM3Replay::ToText() const {
  std::ostringstream o;
  o << "avalorn-replay 1\n";
  o << "level " << level << "\n";
  o << "seed " << seed << "\n";
  o << "timed " << (timed ? 1 : 0) << "\n";
  o << "delta " << delta << "\n";
  if (std::find(powerUps.begin(), powerUps.end(), true) != powerUps.end()) {
    o << "powerups";
    for (bool b : powerUps) o << " " << (b ? 1 : 0);
    o << "\nneeds";
    for (int n : powerUpNeeds) o << " " << n;
    o << "\ncharges";
    for (int c : startCharges) o << " " << c;
    o << "\n";
  }
  for (const TM3BotAction& a : actions) {
    // An action with a negative power is written as a swap of two cells.
    if (a.power >= 0) {
      o << "power " << a.frame << " " << a.power << " " << a.r1 << " " << a.c1 << "\n";
    } else {
      o << "swap " << a.frame << " " << a.r1 << " " << a.c1 << " " << a.r2 << " " << a.c2 << "\n";
    }
  }
  o << "end " << endFrame << "\n";
  if (hash) o << "hash " << std::hex << hash << std::dec << "\n";
  return o.str();
}

// Resets the replay, then reads it line by line. Blank lines are skipped, and an unknown keyword
// or bad value returns false, naming the line. Keywords may come in any order and may repeat: a
// later value overwrites an earlier one, while actions are appended.
bool TM3Replay::FromText(const std::string& text, std::string* error) {
  std::istringstream in(text);
  std::string line;
  bool header = false;
  int lineNo = 0;
  *this = TM3Replay{};
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream ls(line);
    std::string word;
    if (!(ls >> word)) continue;
    bool good = true;
    if (word == "avalorn-replay") {
      header = true;
    } else if (word == "level") {
      // The level is the rest of the line after the spaces, so a path that contains spaces stays
      // whole.
      std::getline(ls >> std::ws, level);
      good = !level.empty();
    } else if (word == "seed") {
      good = static_cast<bool>(ls >> seed);
    } else if (word == "timed") {
      int t = 0;
      good = static_cast<bool>(ls >> t);
      timed = t != 0;
    } else if (word == "delta") {
      good = static_cast<bool>(ls >> delta) && delta > 0 && delta <= 10;
    } else if (word == "swap") {
      TM3BotAction a;
      good = static_cast<bool>(ls >> a.frame >> a.r1 >> a.c1 >> a.r2 >> a.c2) && a.frame >= 0;
      if (good) actions.push_back(a);
    } else if (word == "powerups" || word == "needs" || word == "charges") {
      // Each of these lines needs kPowerUpCount values, each from 0 to 1000; any values beyond
      // that are ignored.
      for (int i = 0; i < kPowerUpCount && good; ++i) {
        int v = 0;
        good = static_cast<bool>(ls >> v) && v >= 0 && v <= 1000;
        if (word == "powerups") powerUps[i] = v != 0;
        if (word == "needs") powerUpNeeds[i] = v;
        if (word == "charges") startCharges[i] = v;
      }
    } else if (word == "power") {
      TM3BotAction a;
      good = static_cast<bool>(ls >> a.frame >> a.power >> a.r1 >> a.c1) && a.frame >= 0 &&
             a.power >= 0 && a.power < kPowerUpCount;
      if (good) actions.push_back(a);
    } else if (word == "end") {
      good = static_cast<bool>(ls >> endFrame) && endFrame >= 0;
    } else if (word == "hash") {
      // Read in hex, as ToText writes it.
      good = static_cast<bool>(ls >> std::hex >> hash);
    } else {
      good = false;
    }
    if (!good) {
      if (error) *error = "line " + std::to_string(lineNo) + ": cannot read \"" + line + "\"";
      return false;
    }
  }
  // A header and a level are required, but a replay with no actions is accepted.
  if (!header || level.empty()) {
    if (error) *error = "not a replay (no header or no level)";
    return false;
  }
  // Play uses endFrame as Loop's frame limit, so this bounds a replayed run at 5,184,000 frames.
  if (endFrame > 60LL * 60 * 60 * 24) {
    if (error) *error = "end frame too far";
    return false;
  }
  return true;
}

// One game in progress: the level, the clocks and what the player is waiting for.
struct TM3AutoPlayer::TGameRun {
  std::unique_ptr<TM3Level> level;
  // The replay being played, or null when the bot chooses its own actions.
  const TM3Replay* script = nullptr;
  TM3PlayClock clock;
  int64_t nextSecond = 0;  // the level clock's next tick
  int64_t frame = 0;
  // Act applies actions only while their frame equals the current one, so the script must list its
  // actions in frame order.
  size_t nextScripted = 0;
  // Consecutive frames the board has stayed unsettled; a settled frame resets it.
  int64_t unsettledFrames = 0;
  int64_t settledSince = -1;  // game ms the board has been at rest since, or -1
  bool shuffling = false;     // the reshuffle's chips are in the air
  // The previous frame's UnclearedTiles and score, for CheckFrame; -1 means there is no previous
  // frame yet.
  int lastUncleared = -1;
  int lastScore = 0;
  // Begin seeds it again from the run's seed.
  plat::Random botRng{1};
  TM3BotResult res;
};

TM3BotResult TM3AutoPlayer::Loop(uint64_t seed, const TM3Replay* script) {
  TGameRun run;
  if (!Begin(run, seed, script)) return run.res;
  // A replay stops at its own end frame. A timed run gets the level's MaxSeconds plus 5, other
  // runs get config.maxSeconds, in both cases times 60 over delta; e.g. 90 timed seconds at delta
  // 1 gives 95 × 60 = 5700 frames.
  const int64_t capFrames =
      script ? script->endFrame
             : static_cast<int64_t>((config.timed ? run.level->MaxSeconds + 5 : config.maxSeconds) *
                                    60.0 / config.delta);
  for (; run.frame < capFrames; ++run.frame) {
    ++run.res.frames;
    Tick(run);
    // A broken invariant or a decided outcome ends the loop before the pointer acts on that frame.
    if (!CheckInvariants(run)) break;
    if (!Decide(run)) break;
    Act(run);
    // The level clock, after the pointer, as on the level screen.
    if (run.level->UpdateClock(game_.GameMs, &run.nextSecond, config.timed)) break;
  }
  run.res.seconds = static_cast<double>(run.clock.now) / 1000.0;
  run.res.hash = BoardHash(game_);
  if (const TM3Character* hero = run.level->GetPlayerCharacter()) {
    run.res.playerR = hero->r;
    run.res.playerC = hero->c;
  }
  // The recording takes this run's end frame and hash, so a replay stops on the same frame and can
  // be compared against the same hash.
  replay_.endFrame = run.res.frames;
  replay_.hash = run.res.hash;
  // The level is detached from the game before run, which owns it, is destroyed.
  game_.SetLevel(nullptr);
  return run.res;
}

bool TM3AutoPlayer::Begin(TGameRun& run, uint64_t seed, const TM3Replay* script) {
  TM3Game& g = game_;
  // Any previous level is detached first.
  g.SetLevel(nullptr);
  std::string error;
  run.level = CreateM3Level(config.levelPath, &g, 1, &error);
  if (!run.level) {
    run.res.error = error;
    return false;
  }
  g.SetLevel(run.level.get());
  g.MoveLevelCenterToPosition(512, 384);
  g.Calculate();
  // The rules generator and the bot's own generator are both seeded from seed, so the same seed,
  // config and script reproduce the same game.
  plat::Rules().Seed(seed);
  run.botRng = plat::Random(seed * 0x9E3779B97F4A7C15ull + 7);
  run.script = script;
  run.clock = TM3PlayClock(config.delta);
  // Play starts with the level clock at the game clock: the first second is counted on
  // the first frame, as on the level screen.
  run.nextSecond = run.clock.now;
  run.lastScore = run.level->Score;
  run.res.ok = true;
  TM3PowerUps& p = g.powerUps;
  p.Bind(nullptr);
  // Charges, needs and availability all come from the config and must be set before Prepare.
  p.ownCharge = config.startCharges;
  p.SetNeeds(config.powerUpNeeds);
  for (int i = 0; i < kPowerUpCount; ++i) p.available[i] = config.powerUps[i];
  p.Prepare(g);

  // A fresh recording starts with the same settings that Play later copies back into the config.
  replay_ = TM3Replay{};
  replay_.level = config.levelPath;
  replay_.seed = seed;
  replay_.timed = config.timed;
  replay_.delta = config.delta;
  replay_.powerUps = config.powerUps;
  replay_.powerUpNeeds = config.powerUpNeeds;
  replay_.startCharges = config.startCharges;
  if (config.fight) config.fight->Begin(run.clock.now);
  return true;
}

void TM3AutoPlayer::Tick(TGameRun& run) {
  // The engine's pass, fed as the level screen feeds it.
  run.clock.Step();
  game_.Delta = run.clock.delta;
  game_.GameMs = run.clock.now;
  game_.update();
}

bool TM3AutoPlayer::CheckInvariants(TGameRun& run) {
  TM3Game& g = game_;
  std::string bad;
  // The per-frame checks run only when checkInvariants is set, but the previous values are stored
  // every frame so that turning them on compares only neighbouring frames.
  if (config.checkInvariants) bad = CheckFrame(g, run.lastUncleared, run.lastScore);
  run.lastUncleared = g.UnclearedTiles;
  run.lastScore = run.level->Score;
  if (bad.empty()) {
    if (g.isSettled()) {
      run.unsettledFrames = 0;
    } else if (++run.unsettledFrames > config.settleFrames) {
      bad = "the board did not settle within " + std::to_string(config.settleFrames) + " frames";
    }
  }
  if (bad.empty()) return true;
  run.res.ok = false;
  run.res.error = "frame " + std::to_string(run.frame) + ": " + bad;
  return false;
}

bool TM3AutoPlayer::Decide(TGameRun& run) {
  if (config.fight) {
    config.fight->Frame(game_.GameMs);
    // A positive fight outcome is a win and a negative one a loss; either ends the loop.
    if (const int fought = config.fight->Outcome()) {
      run.res.win = fought > 0;
      return false;
    }
  }
  // What the pass left, decided by the engine as for the level screen.
  const int outcome = game_.BoardOutcome(run.shuffling ? 0 : 1);
  // In a fight, a cleared board does not end the run; only the fight's outcome does.
  if (outcome == TM3Game::M3BOARD_CLEARED && !config.fight) {
    run.res.win = true;
    return false;
  }
  // With no moves left, the board is reshuffled and play continues; Act waits until the chips
  // land.
  if (outcome == TM3Game::M3BOARD_NOMOVES) {
    game_.Reshuffle(1);
    run.shuffling = true;
    ++run.res.reshuffles;
  }
  return true;
}

void TM3AutoPlayer::Act(TGameRun& run) {
  TM3Game& g = game_;
  // While the reshuffle runs the pointer only waits for the chips to come back.
  if (run.shuffling) {
    if (g.FlyingChips() == 0) run.shuffling = false;
    // The think delay starts again after the reshuffle.
    run.settledSince = -1;
    return;
  }
  if (config.fight && !config.fight->PlayerMayAct()) return;
  // A scripted run applies every action recorded for this exact frame, without waiting for the
  // board to settle, and never chooses its own.
  if (run.script) {
    const auto& actions = run.script->actions;
    while (run.nextScripted < actions.size() && actions[run.nextScripted].frame == run.frame) {
      const TM3BotAction& a = actions[run.nextScripted++];
      if (a.power >= 0) {
        // A power-up counts as used only when UsePowerUp succeeds, while a scripted swap is
        // counted whatever it does.
        if (UsePowerUp(g, a)) ++run.res.powerUpsUsed[a.power];
        continue;
      }
      Swap(g, g.GetTileRC(a.r1, a.c1), g.GetTileRC(a.r2, a.c2));
      ++run.res.moves;
    }
    return;
  }
  if (!g.isSettled()) {
    run.settledSince = -1;
    return;
  }
  // The bot waits thinkSeconds of game time on a settled board; with 0.5 it acts on the first
  // frame at least 500 ms after settling.
  if (run.settledSince < 0) run.settledSince = g.GameMs;
  if (g.GameMs - run.settledSince < static_cast<int64_t>(config.thinkSeconds * 1000)) return;
  TM3BotAction use;
  // A power-up is tried before a swap; if it fails, the bot falls through to a swap on the same
  // frame.
  if (ChoosePowerUp(g, &use)) {
    use.frame = run.frame;
    if (UsePowerUp(g, use)) {
      // Only power-ups that succeed are recorded.
      replay_.actions.push_back(use);
      ++run.res.powerUpsUsed[use.power];
      run.settledSince = -1;
      return;
    }
  }
  TM3Move m;
  if (!ChooseMove(g, config.policy, run.botRng, &m)) return;
  // The swap is recorded with its frame before it is made, so Play makes it on the same frame.
  replay_.actions.push_back(TM3BotAction{run.frame, m.a->r, m.a->c, m.b->r, m.b->c});
  Swap(g, m.a, m.b);
  ++run.res.moves;
  run.settledSince = -1;
}

void TM3AutoPlayer::Swap(TM3Game& g, TM3Tile* a, TM3Tile* b) {
  // Clears any picked tile, then picks a and b in turn, the same two picks a player makes, so the
  // engine carries out the swap itself.
  g.pTile = nullptr;
  g.PickTile(a);
  g.PickTile(b);
}

// Besides CheckBoard, UnclearedTiles may never rise, and the score must stay a multiple of 10 and
// never fall; e.g. 125, or 120 after 130, fails.
std::string TM3AutoPlayer::CheckFrame(TM3Game& g, int lastUncleared, int lastScore) {
  std::string bad = CheckBoard(g);
  // A lastUncleared of -1 marks the first frame, which has nothing to compare against.
  if (bad.empty() && lastUncleared >= 0 && g.UnclearedTiles > lastUncleared) {
    bad = "UnclearedTiles rose from " + std::to_string(lastUncleared) + " to " +
          std::to_string(g.UnclearedTiles);
  }
  const int score = g.level->Score;
  if (bad.empty() && (score % 10 != 0 || score < lastScore)) {
    bad = "score " + std::to_string(score) + " after " + std::to_string(lastScore);
  }
  return bad;
}
