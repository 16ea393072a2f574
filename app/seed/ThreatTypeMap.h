#pragma once

#include <QString>
#include <functional>
#include <optional>

// The translation of the old catalogue of threat types to the new one, by GUID (exact text).

// The GUID of the new type that the old type became; any other GUID stays as it is.
QString MapOldThreatTypeGuid(const QString& guid);

// Reads of the code tree Typy; nullopt when the tree cannot be read.
struct CTypeTreeReader
{
    // The GUID of the row with the key; empty when no row has it.
    std::function<std::optional<QString>(long key)> guidOfKey;
    // The key of the row with the GUID; the pseudo-null when no row has it.
    std::function<std::optional<long>(const QString& guid)> keyOfGuid;
};

// The type a threat of the type key gets: the key of the new counterpart of an old type, the
// same key for any other type, the pseudo-null for none or a key that names no row. nullopt when
// the tree could not be read: the threat keeps its type.
std::optional<long> NewThreatTypeKey(long typeKey, const CTypeTreeReader& tree);
