#pragma once

// The control ids of the mobile notification's forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kDatPozice = 6133;
inline constexpr int kProstrMobVice = 6266;
inline constexpr int kZdrojVice = 6289;
inline constexpr int kJeMobilVyr = 6692;
inline constexpr int kJePosledni = 6726;
inline constexpr int kKodMobEmailVyr = 6910;
inline constexpr int kNovyClen = 7118;
inline constexpr int kClenoveList = 7119;
inline constexpr int kNazFunkceMob = 7214;
inline constexpr int kNazOrgMob = 7303;
inline constexpr int kNazOrgStruktMob = 7318;
inline constexpr int kNazProstrMob = 7357;
inline constexpr int kPickOrgMob = 7674;
inline constexpr int kPorZdrojeSkupPol = 7792;
inline constexpr int kZaslatUkoly = 7923;
inline constexpr int kZaslatKody = 7925;
inline constexpr int kOrgStruktMobVice = 8564;
