// Unicode upper/lower (also as ucase/lcase), a case-folding LIKE and the CZECH collation on SQLite
// connections. Compiled twice: into the loadable module, which reaches SQLite through the routine
// table handed to its entry point, and into the program, which links SQLite itself.
#include "framework/platform/sqlite/SqliteCzechText.h"

#include "framework/platform/sqlite/CaseMapping.h"
#include "framework/platform/sqlite/CzechCollation.h"
#include "framework/platform/sqlite/UnicodeLike.h"
#include "framework/platform/sqlite/Utf8.h"

#include <new>
#include <optional>
#include <string_view>

#ifdef ZYR_SQLITE_LOADABLE
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif

namespace {

// Text of a value as SQLite gives it to its own functions: numbers and blobs in their text form.
// Nothing for NULL; a null pointer for a non-NULL value means SQLite ran out of memory.
std::optional<std::string_view> TextOf(sqlite3_context* context, sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (text == nullptr) {
        sqlite3_result_error_nomem(context);
        return std::nullopt;
    }
    return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

std::optional<char32_t> SingleCharacter(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::size_t pos = 0;
    const char32_t c = Utf8::Next(text, pos);
    return pos == text.size() ? std::optional<char32_t>(c) : std::nullopt;
}

// No C++ exception may cross back into SQLite's C frames; the only one these functions can meet
// is an allocation failure.
template <typename Body> void Guarded(sqlite3_context* context, Body body)
{
    try {
        body();
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

template <QByteArray (*Map)(std::string_view)> void MapCase(sqlite3_context* context, int, sqlite3_value** argv)
{
    Guarded(context, [&] {
        if (const std::optional<std::string_view> text = TextOf(context, argv[0])) {
            const QByteArray mapped = Map(*text);
            sqlite3_result_text(context, mapped.constData(), static_cast<int>(mapped.size()), SQLITE_TRANSIENT);
        }
    });
}

// like(pattern, text[, escape]), checked in the order SQLite's own LIKE checks its arguments.
void Like(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    Guarded(context, [&] {
        const int limit = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
        if (sqlite3_value_bytes(argv[0]) > limit) {
            sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
            return;
        }
        std::optional<char32_t> escape;
        if (argc == 3) {
            const std::optional<std::string_view> text = TextOf(context, argv[2]);
            if (!text) {
                return;
            }
            escape = SingleCharacter(*text);
            if (!escape) {
                sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
                return;
            }
        }
        const std::optional<std::string_view> pattern = TextOf(context, argv[0]);
        const std::optional<std::string_view> text = TextOf(context, argv[1]);
        if (pattern && text) {
            sqlite3_result_int(context, UnicodeLike::Matches(*pattern, *text, escape) ? 1 : 0);
        }
    });
}

int CompareCzech(void*, int sizeA, const void* a, int sizeB, const void* b)
{
    return CzechCollation::Compare(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(sizeA)),
                                   std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(sizeB)));
}

struct Function
{
    const char* name;
    int argc;
    void (*call)(sqlite3_context*, int, sqlite3_value**);
};

constexpr Function kFunctions[] = {
    {"upper", 1, MapCase<CaseMapping::ToUpper>},
    {"ucase", 1, MapCase<CaseMapping::ToUpper>},
    {"lower", 1, MapCase<CaseMapping::ToLower>},
    {"lcase", 1, MapCase<CaseMapping::ToLower>},
    {"like", 2, Like},
    {"like", 3, Like},
};

} // namespace

int RegisterSqliteCzechText(sqlite3* db, char** errorMessage)
{
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const Function& function : kFunctions) {
        const int rc = sqlite3_create_function_v2(db, function.name, function.argc, kFlags, nullptr, function.call,
                                                  nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            *errorMessage = sqlite3_mprintf("zyrsqlite: cannot register %s(): %s", function.name, sqlite3_errmsg(db));
            return rc;
        }
    }
    const int rc = sqlite3_create_collation_v2(db, CzechCollation::kName, SQLITE_UTF8, nullptr, CompareCzech, nullptr);
    if (rc != SQLITE_OK) {
        *errorMessage =
            sqlite3_mprintf("zyrsqlite: cannot register collation %s: %s", CzechCollation::kName, sqlite3_errmsg(db));
    }
    return rc;
}
