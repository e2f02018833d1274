#pragma once
// The text styles the screens share, made once at start-up.

#include <array>

#include "data/TextClass.h"

extern TTextClassRef TxtWhite20, TxtWhite28, TxtYellow24S, TxtRed24S, TxtWhite20b, TxtWhite26,
    TxtStory32, TxtWhite20S, TxtWhite32S, TxtWhite32, TxtGold32;
// The four text-button states: at rest (yellow), under the pointer (white), pressed
// (red), deactivated (grey).
extern std::array<TTextClassRef, 4> TxtButton32S;
extern TTextClassRef TxtCyan24OS, TxtCyan34OS, TxtCyan42OS, TxtBlack18, TxtWhite24S25,
    TxtYellow30S25, TxtTip32S, TxtWhite24;
extern std::array<TTextClassRef, 4> TxtButton24S;
extern TTextClassRef TxtWhite16S, TxtWhite24S;

// Drops the fonts (before the drawing layer goes).
void ReleaseTextStyles();

void CreateTextStyles();
