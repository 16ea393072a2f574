#pragma once

// The map engine's captions, which the module's caption rows declare.
#include "maps/engine/view/MapEngineCaptionIds.h"

// Caption ids of the maps module's columns and fields (the rows of MapsCaptions.inc) that more than one of its files
// name. A caption is named after the column it heads.
inline constexpr int kCapNazShpSkup = 4557;
inline constexpr int kCapNazSoub = 4565;
inline constexpr int kCapMerOd = 4948;
inline constexpr int kCapMerDo = 4949;
inline constexpr int kCapMer = 4950;
