#pragma once
// Ids of the sounds and music tracks the game plays, as the sounds list
// (Game/sfx/Sounds.txt) defines them. They live here, below the engine and the
// screens alike, so the board rules name the sounds they ask their screen to play.

enum SoundId : int {
  SND_BOX_BREAK = 1,        // an obstacle of kind 1 or 2 (a box) breaks away
  SND_CHAIN_BREAK = 2,      // an obstacle of kind 3 (chains) bursts off its chip
  SND_CHIP_LAND = 3,        // with 21 and 22, one picked at random
  SND_CHIP_DESTROY = 4,     // with 23 and 24, one picked at random, at 0.3
  SND_POWER_CHIP_MADE = 6,  // a long line turns one of its chips into a power-up chip
  SND_MONSTER_HIT = 8,
  SND_CLICK = 9,
  SND_BOMB = 10,
  SND_LIGHTNING = 11,
  SND_CROSS = 12,
  SND_HAMMER = 13,
  SND_SHUFFLE = 14,          // also the crystal power-up and the delete-picked mode
  SND_POWERUP_CHARGED = 16,  // a collected chip reaches its power-up button
  SND_MONSTER_ATTACK = 17,
  SND_SHIELD = 18,
  SND_FLY_TILE_END = 19,
  SND_GO = 20,
  SND_CHIP_LAND_2 = 21,
  SND_CHIP_LAND_3 = 22,
  SND_CHIP_DESTROY_2 = 23,
  SND_CHIP_DESTROY_3 = 24,
  SND_MONSTER_DEFEATED = 27,
  SND_TILE_CRACK = 28,  // a floor or overlay gives way to its younger kind
  SND_SWAP_MATCH = 29,
  SND_BUILDING_BOUGHT = 30,
  SND_LOST_NO_MOVES = 31,
  SND_LEVEL_WON = 32,
  SND_LOST_ON_TIME = 33,
  SND_COIN = 34,
  MUS_WIN = 103,
  MUS_LOSE = 104,
  MUS_MONSTER = 105,
  MUS_STORY = 106,
  MUS_MAP = 107,
  MUS_MENU = 108,
  MUS_LEVEL_FIRST = 301,
  MUS_LEVEL_LAST = 305,
};
