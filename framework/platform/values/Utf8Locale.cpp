/*
 * Puts the C library in the "C" locale, then gives its character type UTF-8 from the environment,
 * or else from C.UTF-8.
 */
#include "framework/platform/values/Utf8Locale.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

bool IsUtf8CType()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

void EnsureUtf8CType()
{
    std::setlocale(LC_ALL, "C");
    if (std::setlocale(LC_CTYPE, "") && IsUtf8CType())
        return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
}
