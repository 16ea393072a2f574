#pragma once

// The ODBC drivers' wide-character functions convert through the C library, which needs a
// UTF-8 character locale. Called once at the very start of main, before any thread starts;
// touches LC_CTYPE only, so number and date formatting stay the program's own.
void EnsureUtf8CType();
