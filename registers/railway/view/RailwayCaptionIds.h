#pragma once

// Caption ids of the railway module's fields that its members name. A caption is named after the column it heads.
inline constexpr int kCapIdeTrate = 4203;
inline constexpr int kCapDelkaVozidla = 4107;
inline constexpr int kCapHmoVozidla = 4146;
inline constexpr int kCapIdeRadyVozidla = 4193;
inline constexpr int kCapMaxRychlostVozidla = 4361;
inline constexpr int kCapMnoMistSezeni = 4424;
inline constexpr int kCapMnoMistStani = 4425;
inline constexpr int kCapNazRadyVozidla = 4547;
inline constexpr int kCapSirkaVozidla = 4778;
inline constexpr int kCapVyskaVozidla = 4855;
inline constexpr int kCapIdeTypuVozu = 4206;
inline constexpr int kCapNazOrgVyrobce = 4530;
inline constexpr int kCapNazTypuVozu = 4589;
inline constexpr int kCapProvedTypuVozu = 4728;
inline constexpr int kCapTechPruTypuVozu = 4803;
