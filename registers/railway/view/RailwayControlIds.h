#pragma once

// The control ids of the railway's forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kIdeDopravny = 6454;
inline constexpr int kIdeMostu = 6497;
inline constexpr int kIdeTrate = 6550;
inline constexpr int kIdeTunelu = 6554;
inline constexpr int kIdeVlaku = 6567;
inline constexpr int kIdeVlecky = 6569;
inline constexpr int kNazDopravny = 7174;
inline constexpr int kNazDopravnyDo = 7178;
inline constexpr int kNazDopravnyZ = 7188;
inline constexpr int kNazMostu = 7264;
inline constexpr int kNazTarifni = 7389;
inline constexpr int kNazTunelu = 7398;
inline constexpr int kNazVlaku = 7442;
inline constexpr int kNazVlecky = 7444;
inline constexpr int kPoznUseku = 7812;
inline constexpr int kPoznVlaku = 7814;
inline constexpr int kDelkaVozidla = 6195;
inline constexpr int kHmoVozidla = 6412;
inline constexpr int kIdeRadyVozidla = 6532;
inline constexpr int kMaxRychlostVozidla = 7013;
inline constexpr int kMnoMistSezeniVozidla = 7066;
inline constexpr int kMnoMistStaniVozidla = 7068;
inline constexpr int kNazRadyVozidla = 7361;
inline constexpr int kPickIdeRadyVozidla = 7722;
inline constexpr int kSirkaVozidla = 7951;
inline constexpr int kVyskaVozidla = 8134;
inline constexpr int kIdeTypuVozu = 6556;
inline constexpr int kNazOrgVyrobce = 7328;
inline constexpr int kNazTypuVozu = 7429;
inline constexpr int kPickIdeTypuVozu = 7724;
inline constexpr int kProvedTypuVozu = 7854;
inline constexpr int kTechPruTypuVozu = 8010;
