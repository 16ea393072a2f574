/*
 * Turns a flat seeding table into parent and child writes in one pass, and finds a row's GUID by
 * its name.
 */
#include "product/core/seed/SeedType.h"

#include <vector>

namespace {

constexpr long kNotWritten = -1;

} // namespace

void SeedTypeTree(std::span<const CSeedType> rows, const SeedTypeWriter& write)
{
    // The key written last on each level; a level below a failed row sees kNotWritten.
    std::vector<long> keys;
    for (const CSeedType& row : rows) {
        // Shrinking forgets the deeper keys of a finished branch. A jump from level 0 to 2 fills
        // level 1 with -1, so that row is not written.
        keys.resize(size_t(row.level) + 1, kNotWritten);
        const long parentKey = row.level > 0 ? keys[size_t(row.level) - 1] : 0;
        keys[size_t(row.level)] = parentKey > kNotWritten ? write(row, parentKey) : kNotWritten;
    }
}

QString FindSeedTypeGuid(std::span<const CSeedType> rows, QStringView name)
{
    QString guid;
    for (const CSeedType& row : rows) {
        if (row.name != name)
            continue;
        if (!guid.isEmpty())
            return QString();
        guid = row.guid.toString();
    }
    return guid;
}
