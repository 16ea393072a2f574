#pragma once

// The persons' and the organisations' captions, which the contracts' lists and forms name as well.
#include "registers/persons/view/PersonsCaptionIds.h"
// The link column, which the maps module heads as well.
#include "product/core/ids/QelCaptionIds.h"

// Caption ids of the contracts module's columns, fields and tab pages that its lists and forms name. A caption is
// named after the column it heads, or after its text where columns share a name.
inline constexpr int kCapTabCharakteristika = 3022;
inline constexpr int kCapTabTextSmlouvy = 3064;
inline constexpr int kCapTabProstredkySmlouvy = 3314;
inline constexpr int kCapAnotaceSmlouvy = 4005;
inline constexpr int kCapCenIndexSml = 4052;
inline constexpr int kCapDatUkonceni = 4085;
inline constexpr int kCapDatUzavreni = 4087;
inline constexpr int kCapIdeSmlouvy = 4200;
inline constexpr int kCapMistoUzavreni = 4408;
inline constexpr int kCapOrgPosk = 4520;
inline constexpr int kCapOrgPrij = 4522;
inline constexpr int kCapNazSmlouvy = 4563;
inline constexpr int kCapPredmetSmlouvy = 4720;
inline constexpr int kCapOsobyPosk = 4723;
inline constexpr int kCapOsobyPrij = 4724;
inline constexpr int kCapDocPopSmlouvy = 4812;
inline constexpr int kCapDatVlozPdf = 5234;
inline constexpr int kCapCenJednProdSml = 5394;
inline constexpr int kCapCenJednNakSml = 5509;
inline constexpr int kCapOrgStruktPosk = 5577;
inline constexpr int kCapOrgStruktPrij = 5578;
