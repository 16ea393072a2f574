#pragma once

#include <cstddef>

// The text that SQLite gives a real value (15 significant digits, trailing zeros dropped but one
// kept after the point, an exponent below 1e-4 and from 1e15 on), made from the value's correctly
// rounded digits at a fraction of SQLite's cost, as rowsets read reals in every row. Writes at most
// kSqliteRealTextSize characters and returns how many; 0 where the value's digits lie too near a
// rounding boundary for SQLite's own arithmetic to be sure to agree, and for values SQLite writes
// in forms of its own or scales with growing error (zero, infinities, beyond 1e27 and below 1e-30): the caller takes
// SQLite's text then.
constexpr size_t kSqliteRealTextSize = 32;
size_t SqliteRealText(double value, char* text);
