#pragma once

// The processors and solvers of the organisations of kComboOrgRows that the combo tests of the
// modules above list: rows of node 1, of node 2 and shared ones.
inline constexpr const char* kComboProcessorRows =
    "INSERT INTO Zpr (nZpr, gZpr, nOrg, PorZpr, NazZpr, nUzlu) VALUES (1, 'Z1', 1, 2, 'Odbor O''Neill', 1), "
    "(2, 'Z2', 1, 1, 'Sekce krizová', 1), (3, 'Z3', 3, 1, 'Odbor Brno', 2), (4, 'Z4', 2, 1, 'Útvar', NULL)";
inline constexpr const char* kComboSolverRows =
    "INSERT INTO Res (nRes, gRes, nOrg, PorRes, NazRes, nUzlu) VALUES (1, 'R1', 1, 1, 'Štáb O''Neill', 1), "
    "(2, 'R2', 3, 1, 'Štáb Brno', 2), (3, 'R3', 2, 1, 'Jednotka', NULL)";
