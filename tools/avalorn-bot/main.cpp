// avalorn-bot: plays a level headless with the engine alone and reports how it went.
//   avalorn-bot --level FILE --runs N --seed S --policy greedy|random [--timed]
//               [--hash] [--replay FILE] [--play-replay FILE] [--defs DIR]
//               [--think SECONDS] [--invariants] [--power-ups LIST]
//               [--characters FILE] [--fight MONSTER]
// --power-ups names the unlocked power-ups, e.g. "0,1,2" (all, none); the chips each
// needs come from the tunables file beside the definitions folder.
// --characters loads board-character kinds from a characters list file; each run's line
// then says where the player's character stood at the end (player=ROW,COL, or none).
// --fight plays a boss level against monster 1..5 (no time limit; a cleared board wins
// nothing, the monster's end does); each run's line then adds the hits it took and the
// player's hit points left (hits=H hp=P).
// Each run's line gives the gold it banked (the level's Cash at its end; a lost game
// banks nothing), the summary the median gold of the won runs.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BotFight.h"
#include "app/Tunables.h"
#include "match3/M3AutoPlayer.h"
#include "match3/M3Level.h"
#include "match3/M3Listener.h"
#include "platform/Files.h"

namespace {

int Usage(const char* why) {
  std::fprintf(stderr,
               "avalorn-bot: %s\n"
               "usage: avalorn-bot --level FILE [--runs N] [--seed S] [--policy greedy|random]\n"
               "                   [--timed] [--hash] [--replay FILE] [--play-replay FILE]\n"
               "                   [--defs DIR] [--think SECONDS] [--invariants]\n"
               "                   [--power-ups LIST|all|none] [--characters FILE]\n"
               "                   [--fight MONSTER]\n",
               why);
  return 2;
}

bool ParseU64(const std::string& s, uint64_t* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  *out = std::strtoull(s.c_str(), &end, 10);
  return end && *end == '\0';
}

// "0,2,5", "all" or "none" into the unlocked set.
bool ParsePowerUps(const std::string& s, std::array<bool, kPowerUpCount>* out) {
  out->fill(s == "all");
  if (s == "all" || s == "none") return true;
  size_t at = 0;
  while (at <= s.size()) {
    const size_t comma = s.find(',', at);
    const std::string piece =
        s.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    if (piece.size() != 1 || piece[0] < '0' || piece[0] >= '0' + kPowerUpCount) return false;
    (*out)[piece[0] - '0'] = true;
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return true;
}

// The chips each power-up needs, from GlobalVars.txt in the folder above the
// definitions (Game/data/Match3Engine -> Game/data/GlobalVars.txt).
std::array<int, kPowerUpCount> PowerUpNeeds(const std::string& defsDir) {
  RegisterTunables();
  ResetTunables();
  std::string dir = defsDir;
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  const size_t slash = dir.find_last_of('/');
  const std::string up = slash == std::string::npos ? "." : dir.substr(0, slash);
  ApplyTunables(ReadIniFile(up + "/GlobalVars.txt"));
  return {PowerUp1CollectNeed, PowerUp2CollectNeed, PowerUp3CollectNeed,
          PowerUp4CollectNeed, PowerUp5CollectNeed, PowerUp6CollectNeed};
}

// The engine's null listener (it credits each coin to the level as the coin starts to
// fly) that also notes the level's gold after each coin: the autoplayer drops the level
// when a game ends, so its Cash cannot be read afterwards.
class TGoldCounter : public TM3NullListener {
 public:
  explicit TGoldCounter(TM3Game* game) : TM3NullListener(game), game_(game) {}
  void StartCoinFlight(float x, float y) override {
    TM3NullListener::StartCoinFlight(x, y);
    if (game_->level) gold = game_->level->Cash;
  }
  // A boss level: chips of the fight kind fly at the monster instead of scoring.
  int FightChipId() const override { return ::FightChipId; }
  bool HasMonster() const override { return fight != nullptr; }
  void SendToMonster(const TM3ChipData*, float, float, int durationMs) override {
    if (fight) fight->SendChip(durationMs);
  }
  int gold = 0;
  TBotFight* fight = nullptr;

 private:
  TM3Game* game_;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return (n % 2) ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  TM3BotConfig cfg;
  uint64_t runs = 1;
  bool printHash = false;
  int fightId = 0;
  std::string replayOut, replayIn;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&](std::string* v) {
      if (i + 1 >= argc) return false;
      *v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--level") {
      if (!next(&cfg.levelPath)) return Usage("--level needs a file");
    } else if (a == "--runs") {
      if (!next(&v) || !ParseU64(v, &runs) || runs < 1 || runs > 1000000) {
        return Usage("--runs needs a number from 1");
      }
    } else if (a == "--seed") {
      if (!next(&v) || !ParseU64(v, &cfg.seed)) return Usage("--seed needs a number");
    } else if (a == "--policy") {
      if (!next(&v)) return Usage("--policy needs greedy or random");
      if (v == "greedy") {
        cfg.policy = TM3BotPolicy::Greedy;
      } else if (v == "random") {
        cfg.policy = TM3BotPolicy::Random;
      } else {
        return Usage("--policy needs greedy or random");
      }
    } else if (a == "--timed") {
      cfg.timed = true;
    } else if (a == "--hash") {
      printHash = true;
    } else if (a == "--replay") {
      if (!next(&replayOut)) return Usage("--replay needs a file");
    } else if (a == "--play-replay") {
      if (!next(&replayIn)) return Usage("--play-replay needs a file");
    } else if (a == "--defs") {
      if (!next(&cfg.defsDir)) return Usage("--defs needs a folder");
    } else if (a == "--think") {
      if (!next(&v)) return Usage("--think needs seconds");
      cfg.thinkSeconds = std::strtof(v.c_str(), nullptr);
      if (!(cfg.thinkSeconds >= 0 && cfg.thinkSeconds <= 60)) return Usage("--think: 0..60");
    } else if (a == "--characters") {
      if (!next(&cfg.charactersPath)) return Usage("--characters needs a file");
    } else if (a == "--fight") {
      if (!next(&v) || (fightId = std::atoi(v.c_str())) < 1 || fightId > 5)
        return Usage("--fight needs a monster from 1 to 5");
    } else if (a == "--invariants") {
      cfg.checkInvariants = true;
    } else if (a == "--power-ups") {
      if (!next(&v) || !ParsePowerUps(v, &cfg.powerUps)) {
        return Usage("--power-ups needs a list of 0..5 such as 0,1,2, or all, or none");
      }
    } else {
      return Usage(("unknown option " + a).c_str());
    }
  }
  TM3Replay script;
  if (!replayIn.empty()) {
    std::string text, error;
    if (!plat::ReadText(replayIn, &text)) {
      std::fprintf(stderr, "avalorn-bot: cannot read replay \"%s\"\n", replayIn.c_str());
      return 1;
    }
    if (!script.FromText(text, &error)) {
      std::fprintf(stderr, "avalorn-bot: replay \"%s\": %s\n", replayIn.c_str(), error.c_str());
      return 1;
    }
    cfg.levelPath = script.level;
  }
  if (cfg.levelPath.empty()) return Usage("--level is required");

  cfg.powerUpNeeds = PowerUpNeeds(cfg.defsDir);
  TM3AutoPlayer bot;
  TGoldCounter goldCounter(&bot.Game());
  bot.Game().scr = &goldCounter;
  std::unique_ptr<TBotFight> fight;
  if (fightId) {
    // A fight has no time limit.
    cfg.timed = false;
    fight = std::make_unique<TBotFight>(fightId);
    goldCounter.fight = fight.get();
    cfg.fight = fight.get();
  }
  std::string error;
  if (!bot.Setup(cfg, &error)) {
    std::fprintf(stderr, "avalorn-bot: %s\n", error.c_str());
    return 1;
  }
  if (!replayIn.empty()) {
    TM3BotResult r = bot.Play(script);
    if (!r.error.empty()) {
      std::fprintf(stderr, "avalorn-bot: %s\n", r.error.c_str());
      return 1;
    }
    std::printf("replay %s seconds=%.2f moves=%d\n", r.win ? "win" : "loss", r.seconds, r.moves);
    std::printf("hash=%016llx\n", static_cast<unsigned long long>(r.hash));
    if (script.hash && script.hash != r.hash) {
      std::fprintf(stderr, "avalorn-bot: hash differs from the recorded %016llx\n",
                   static_cast<unsigned long long>(script.hash));
      return 3;
    }
    return 0;
  }

  std::vector<double> seconds, wonGold;
  uint64_t wins = 0;
  int failures = 0;
  for (uint64_t k = 0; k < runs; ++k) {
    const uint64_t seed = cfg.seed + k;
    goldCounter.gold = 0;
    TM3BotResult r = bot.Run(seed);
    if (!r.ok) {
      std::fprintf(stderr, "avalorn-bot: run %llu (seed %llu): %s\n",
                   static_cast<unsigned long long>(k + 1), static_cast<unsigned long long>(seed),
                   r.error.c_str());
      ++failures;
      if (r.frames == 0) return 1;  // the level itself could not be used
    }
    const int gold = r.win ? goldCounter.gold : 0;
    if (r.win) {
      ++wins;
      wonGold.push_back(gold);
    }
    seconds.push_back(r.seconds);
    std::printf("run=%llu seed=%llu result=%s seconds=%.2f moves=%d reshuffles=%d gold=%d",
                static_cast<unsigned long long>(k + 1), static_cast<unsigned long long>(seed),
                r.win ? "win" : "loss", r.seconds, r.moves, r.reshuffles, gold);
    int used = 0;
    for (int u : r.powerUpsUsed) used += u;
    if (used) std::printf(" power_ups=%d", used);
    if (fight) std::printf(" hits=%d hp=%d", fight->Hits(), fight->PlayerHitPoints());
    if (printHash) std::printf(" hash=%016llx", static_cast<unsigned long long>(r.hash));
    if (!cfg.charactersPath.empty()) {
      if (r.playerR >= 0) {
        std::printf(" player=%d,%d", r.playerR, r.playerC);
      } else {
        std::printf(" player=none");
      }
    }
    std::printf("\n");
    if (!replayOut.empty() && k + 1 == runs) {
      std::string werr;
      if (!plat::WriteFileAtomic(replayOut, bot.LastReplay().ToText(), &werr)) {
        std::fprintf(stderr, "avalorn-bot: cannot write replay \"%s\": %s\n", replayOut.c_str(),
                     werr.c_str());
        return 1;
      }
    }
  }
  // median_gold is 0 when no run was won.
  std::printf("runs=%llu wins=%llu win_rate=%.3f median_seconds=%.2f median_gold=%.1f\n",
              static_cast<unsigned long long>(runs), static_cast<unsigned long long>(wins),
              static_cast<double>(wins) / static_cast<double>(runs), Median(seconds),
              Median(wonGold));
  return failures ? 4 : 0;
}
