// The sound names the code plays by against the shipped sounds list: every name finds
// its entry, and the entry plays the file the name promises. An id missing from the
// list plays nothing, silently, so only a check like this notices.

#include <gtest/gtest.h>

#include <string>

#include "data/BlockFile.h"
#include "data/SoundIds.h"
#include "data/TextUtil.h"

namespace {

struct SoundCase {
  int id;
  const char* url;  // as the sounds list spells it
};

// The first "Sound" block with the id, as the sound manager looks it up.
TBlockFileRef FindSound(const TBlockFileRef& list, int id) {
  for (const TBlockFileRef& b : AllBlocks(list)) {
    if (EqualsNoCase(b->name, "Sound") && static_cast<int>(BlockFloat(b, "id")) == id) return b;
  }
  return nullptr;
}

TEST(SoundIds, EachNamePlaysTheFileItSaysInTheShippedList) {
  const SoundCase cases[] = {
      {SND_BOX_BREAK, "sfx/box_break.ogg"},
      {SND_CHAIN_BREAK, "sfx/chain_break.ogg"},
      {SND_CHIP_LAND, "sfx/land1.ogg"},
      {SND_CHIP_LAND_2, "sfx/land2.ogg"},
      {SND_CHIP_LAND_3, "sfx/land3.ogg"},
      {SND_CHIP_DESTROY, "sfx/pop1.ogg"},
      {SND_CHIP_DESTROY_2, "sfx/pop2.ogg"},
      {SND_CHIP_DESTROY_3, "sfx/pop3.ogg"},
      {SND_POWER_CHIP_MADE, "sfx/powerup_made.ogg"},
      {SND_MONSTER_HIT, "sfx/monster_hit.ogg"},
      {SND_CLICK, "sfx/click.ogg"},
      {SND_BOMB, "sfx/bomb.ogg"},
      {SND_LIGHTNING, "sfx/lightning.ogg"},
      {SND_CROSS, "sfx/cross.ogg"},
      {SND_HAMMER, "sfx/hammer.ogg"},
      {SND_SHUFFLE, "sfx/shuffle.ogg"},
      {SND_POWERUP_CHARGED, "sfx/charged.ogg"},
      {SND_MONSTER_ATTACK, "sfx/monster_attack.ogg"},
      {SND_SHIELD, "sfx/shield.ogg"},
      {SND_FLY_TILE_END, "sfx/tile_land.ogg"},
      {SND_GO, "sfx/go.ogg"},
      {SND_MONSTER_DEFEATED, "sfx/monster_defeat.ogg"},
      {SND_TILE_CRACK, "sfx/crack.ogg"},
      {SND_SWAP_MATCH, "sfx/match.ogg"},
      {SND_BUILDING_BOUGHT, "sfx/buy.ogg"},
      {SND_LOST_NO_MOVES, "sfx/lose_moves.ogg"},
      {SND_LEVEL_WON, "sfx/win.ogg"},
      {SND_LOST_ON_TIME, "sfx/lose_time.ogg"},
      {SND_COIN, "sfx/coin.ogg"},
      {MUS_WIN, "music/triumph.ogg"},
      {MUS_LOSE, "music/lament.ogg"},
      {MUS_MONSTER, "music/battle.ogg"},
      {MUS_STORY, "music/legend.ogg"},
      {MUS_MAP, "music/city.ogg"},
      {MUS_MENU, "music/theme.ogg"},
      {MUS_LEVEL_FIRST, "music/level1.ogg"},
      {MUS_LEVEL_LAST, "music/level5.ogg"},
  };
  const TBlockFileRef list =
      ReadBlockFile(std::string(AVALORN_SOURCE_DIR) + "/Game/sfx/Sounds.txt");
  ASSERT_TRUE(list);
  for (const SoundCase& c : cases) {
    const TBlockFileRef s = FindSound(list, c.id);
    ASSERT_TRUE(s) << "id " << c.id << " is not in the sounds list";
    EXPECT_EQ(BlockString(s, "Url"), std::string("[BDIR]") + c.url) << "id " << c.id;
  }
}

}  // namespace
