#pragma once

// Caption ids of the planning module's columns and fields (the rows of PlanCaptions.inc) that more than one of its
// files name. A caption is named after the column it heads.
inline constexpr int kCapNazKp = 4492;
inline constexpr int kCapNazDokumentu = 4493;
inline constexpr int kCapNazZalozky = 4605;
