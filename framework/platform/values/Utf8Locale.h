#pragma once

// The ODBC drivers' wide-character functions convert through the C library, which needs a
// UTF-8 character locale; everything else of the C library stays in the "C" locale, so that
// no number or date text depends on the user's environment. Called at the very start of main,
// before any thread starts, and again right after the Q*Application is constructed (Qt sets
// the whole process locale from the environment there).
void EnsureUtf8CType();

// Whether the process's character locale is UTF-8: then psqlODBC hands narrow text over as the
// server's UTF-8 bytes, without a conversion of its own.
bool IsUtf8CType();
