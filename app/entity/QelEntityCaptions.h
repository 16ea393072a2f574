#pragma once

// Adds the captions of the entity bases and of the members that belong to no register to the
// string table, once; the program does it at start before any module.
void QelRegisterEntityCaptions();
