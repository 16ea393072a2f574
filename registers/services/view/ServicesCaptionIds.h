#pragma once

// The code lists' captions, which the services' lists name as well.
#include "codelists/view/CodeListsCaptionIds.h"

// Caption ids of the services module's columns and tab pages that its lists and forms name. A caption is named after
// the column it heads.
inline constexpr int kCapKodSkp = 4780;
inline constexpr int kCapUzivKod = 4842;
