#pragma once

#include <cstddef>

// The text that SQLite gives a real value (15 significant digits, trailing zeros dropped but one
// kept after the point, an exponent below 1e-4 and from 1e15 on), made from the value's fewest
// digits at a fraction of SQLite's cost, as rowsets read reals in every row. Writes at most
// kSqliteRealTextSize characters and returns how many; 0 for a value that needs more than fifteen
// digits (SQLite's own arithmetic rounds those) and for zero, infinities, values from 1e15 on and
// below 1e-7: the caller takes SQLite's text then.
constexpr size_t kSqliteRealTextSize = 32;
size_t SqliteRealText(double value, char* text);
