#pragma once

// Adds the captions of the entity bases and of the members that belong to no register to the
// string table, once; the program does it at start before any module.
void QelRegisterEntityCaptions();

// A command of the program that is not built yet: "Funkce "<caption>" zatím není v programu k dispozici."
inline constexpr int kStrFeatureNotBuilt = 20903;
