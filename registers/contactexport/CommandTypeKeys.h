#pragma once

class CZyrDatabase;

// A command object's own connection has not read the keys of the built-in rows of Typy, which
// contact kinds and new addresses take; this reads them when they are missing.
void EnsureTypeKeys(CZyrDatabase& database);
