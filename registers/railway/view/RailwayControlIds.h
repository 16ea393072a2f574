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
