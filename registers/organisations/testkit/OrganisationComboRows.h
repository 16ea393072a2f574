#pragma once

// The activities and organisations that the combo tests of the registers above list: rows of
// node 1, of node 2 and shared ones, with an apostrophe in the names that a condition quotes.
inline constexpr const char* kComboActivityRows =
    "INSERT INTO Cinnosti (nCinnosti, gCinnosti, NazCinnosti, nUzlu) VALUES (1, 'C1', 'Zdravotnictví', 1), "
    "(2, 'C2', 'Doprava O''Hara', NULL), (3, 'C3', 'Obchod', 2)";
inline constexpr const char* kComboOrgRows =
    "INSERT INTO Org (nOrg, gOrg, NazOrg, nCinnosti, nUzlu) VALUES (1, 'O1', 'Krajský úřad', 1, 1), "
    "(2, 'O2', 'Hasiči O''Brien', 2, NULL), (3, 'O3', 'Policie Brno', 3, 2), (4, 'O4', 'Nemocnice', 1, 2)";
