#pragma once

// The chapter data lists head the registers' columns and the code-list combos' as their own lists do, by the same
// caption ids.
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/sites/view/SitesCaptionIds.h"

// The captions whose ids no register's header names. Their texts are the registers'.
inline constexpr int kCapIdeTpOpa = 4201;
inline constexpr int kCapNazTpOpa = 4569;

// The chapter data lists' own captions (rows of the module's captions).
inline constexpr int kCapPorCisKpData = 4670;
inline constexpr int kCapLogStat = 4278;
inline constexpr int kCapLogKraj = 4234;
inline constexpr int kCapUzivText = 5117;
