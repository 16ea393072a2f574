#pragma once

#include <QString>
#include <functional>

// Behaviour that depends on which built-in code-tree row a record points to: fixed sets of
// built-in rows, compared through the keys that this database gave their GUIDs.
enum class ESeededKindSet
{
    NeedKind,    // means kinds whose demand reads "Potřeba" rather than "Spotřeba"
    TextParam,   // parameter kinds with a text value
    NumberParam, // ... with a number value
    DateParam,   // ... with a date value
    YesNoParam,  // ... with a yes/no value
};

// The local key of a built-in row's GUID; 0 when the database has no such row.
using TypeKeyLookup = std::function<long(const QString& guid)>;

// Whether the key is the key of a member of the set. A member that the database lacks matches
// no key, 0 included.
bool IsSeededKind(ESeededKindSet set, long key, const TypeKeyLookup& typeKey);
