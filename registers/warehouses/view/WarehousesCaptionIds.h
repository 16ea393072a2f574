#pragma once

// The sites register's captions, which the warehouses' views name for the same columns.
#include "registers/sites/view/SitesCaptionIds.h"

// Caption ids of the warehouses' and supplies' columns and fields. A caption is named after the column it heads; the
// resources' table gives the texts of the shared picture, area and supplier columns.
inline constexpr int kCapIdeEvidSkladu = 4172;
inline constexpr int kCapJeObr = 4244;
inline constexpr int kCapObr = 4622;
inline constexpr int kCapPlochaSkladu = 4648;
inline constexpr int kCapPlochaVolna = 4649;
inline constexpr int kCapMnoZasoby = 4445;
inline constexpr int kCapOrgDod = 4113;
inline constexpr int kCapDodavatelZasoby = 4531;
inline constexpr int kCapOdpOsoba = 4626;
// The warehouse form's tabs.
inline constexpr int kCapTabUmisteni = 3289;
inline constexpr int kCapTabHlavniObrazek = 3034;
inline constexpr int kCapTabDalsiObrazky = 3033;
inline constexpr int kCapTabPopis = 3045;
