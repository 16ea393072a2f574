#pragma once

// The sites' and the resources' captions, which the warehouses' views name for the same columns.
#include "registers/resources/view/ResourcesCaptionIds.h"

// Caption ids of the warehouses' and supplies' columns and fields. A caption is named after the column it heads; the
// resources' table gives the texts of the shared picture, area and supplier columns.
inline constexpr int kCapIdeEvidSkladu = 4172;
inline constexpr int kCapObr = 4622;
inline constexpr int kCapPlochaSkladu = 4648;
inline constexpr int kCapPlochaVolna = 4649;
inline constexpr int kCapMnoZasoby = 4445;
inline constexpr int kCapDodavatelZasoby = 4531;
// The warehouse form's tabs.
inline constexpr int kCapTabUmisteni = 3289;
