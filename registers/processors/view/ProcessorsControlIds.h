#pragma once

// The control ids of the processors' forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kUsuOrgVice = 6280;
inline constexpr int kMistoPrac = 7022;
inline constexpr int kMistoZpr = 7027;
inline constexpr int kNazPrac = 7350;
inline constexpr int kNazUsuOrg = 7437;
inline constexpr int kIdeRadyLevy = 7462;
inline constexpr int kIdeRadyMaxZnaku = 7463;
inline constexpr int kPracoviste = 7824;
inline constexpr int kPSCPrac = 7859;
inline constexpr int kPSCZpr = 7862;
inline constexpr int kUlicePrac = 8078;
inline constexpr int kUliceZpr = 8081;
inline constexpr int kPorRes = 9005;
inline constexpr int kPorZpr = 9007;
