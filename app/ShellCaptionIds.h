#pragma once

// Caption ids of the users' list and form (the rows of ShellCaptions.inc). A caption is named after the column it
// heads.
inline constexpr int kCapNazUziv = 5279;
inline constexpr int kCapJeAktivni = 5280;
inline constexpr int kCapJeWrite = 5283;
inline constexpr int kCapJeRead = 5333;
inline constexpr int kCapJeManag = 5334;
inline constexpr int kCapJeAdmin = 5335;
inline constexpr int kCapJeZakl = 5553;
inline constexpr int kCapJeDisp = 5556;
