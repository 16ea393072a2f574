/*
 * Holds the one search entry and its query ids for the whole program, both empty until a module
 * registers them.
 */
#include "product/entity/QelSearchEntry.h"

#include "framework/util/ZyrRegistrant.h"

#include <QString>
#include <utility>

namespace {

CQelSearchEntry& Entry()
{
    static CQelSearchEntry entry;
    return entry;
}

std::vector<int>& Ids()
{
    static std::vector<int> ids;
    return ids;
}

} // namespace

void QelRegisterSearchEntry(const std::vector<int>& queryIds, CQelSearchEntry entry)
{
    // One module answers the searches.
    static CZyrRegistrants registrants(QStringLiteral("vstupu"));
    registrants.Claim(QStringLiteral("vyhledávání"));
    // The ids are stored as given, so the caller must pass them already ascending.
    Ids() = queryIds;
    Entry() = std::move(entry);
}

const CQelSearchEntry& QelGetSearchEntry()
{
    return Entry();
}

const std::vector<int>& QelGetSearchIds()
{
    return Ids();
}

CQelSearchEntry QelSetSearchEntry(CQelSearchEntry entry)
{
    // Only the entry is exchanged; the registered ids stay and no claim is made.
    return std::exchange(Entry(), std::move(entry));
}
