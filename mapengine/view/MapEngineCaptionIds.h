#pragma once

// Caption ids of a map object's name and ident, which the map engine's members name and the maps module's caption rows
// declare.
inline constexpr int kCapIdeShp = 4196;
inline constexpr int kCapNazShp = 4553;
