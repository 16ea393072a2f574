/*
 * Tells whether a code-tree key is a need kind or a text, number, date or yes/no parameter type,
 * by giving IsSeededKind the set and a lookup from GUID to this database's key.
 */
#include "app/seed/QelDb.h"
#include "app/seed/SeededKinds.h"
#include "framework/platform/PseudoNull.h"

namespace {

bool IsKindOf(const CQelDb& database, ESeededKindSet set, long key)
{
    return IsSeededKind(set, key, [&database](const QString& guid) { return database.GetTypeKey(guid); });
}

} // namespace

bool CQelDb::IsNeedKind(long key) const
{
    // The keys 0 and pseudo-null count as need kinds without a lookup.
    return key == 0 || key == kPseudoNullLong || IsKindOf(*this, ESeededKindSet::NeedKind, key);
}

bool CQelDb::IsTextParamType(long key) const
{
    return IsKindOf(*this, ESeededKindSet::TextParam, key);
}

bool CQelDb::IsNumberParamType(long key) const
{
    return IsKindOf(*this, ESeededKindSet::NumberParam, key);
}

bool CQelDb::IsDateParamType(long key) const
{
    return IsKindOf(*this, ESeededKindSet::DateParam, key);
}

bool CQelDb::IsYesNoParamType(long key) const
{
    return IsKindOf(*this, ESeededKindSet::YesNoParam, key);
}
