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
inline constexpr int kCapNazMapObr = 5661;
inline constexpr int kCapBodX = 5662;
inline constexpr int kCapBodY = 5663;
inline constexpr int kCapIdeMapPodkl = 4173;
inline constexpr int kCapIdeMapProfil = 4174;
inline constexpr int kCapKodSourPodkl = 4334;
inline constexpr int kCapNazMapPodkl = 4498;
inline constexpr int kCapNazMapProfil = 4499;
inline constexpr int kCapJeZLokal = 5588;
// Map-object lists and form.
inline constexpr int kCapJeXY = 4293;
inline constexpr int kCapVyska = 5672;
inline constexpr int kCapGps = 5673;
// The coordinate columns: their customary ids carry other texts already.
inline constexpr int kCapSouradniceX = 5675;
inline constexpr int kCapSouradniceY = 5678;
inline constexpr int kCapPorShpObr = 4687;
inline constexpr int kCapPorShpLink = 4967;
inline constexpr int kCapLink = 4968;
