/*
 * Decides by version number which migrations imported data needs. SeedMigrationsFor checks the
 * declared version against two limits through IsOlder, which rests on CompareDbVersions; that
 * splits both texts into numbers and compares them from left to right. A text that cannot be read
 * counts as not older, so it starts no migration.
 */
#include "app/seed/SeedMigrations.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

const QString kBuildingAddressTypesVersion = QStringLiteral("6.14");
const QString kThreatTypesVersion = QStringLiteral("7.60");

std::optional<std::vector<int>> VersionComponents(const QString& version)
{
    std::vector<int> components;
    for (const QString& part : version.trimmed().split(QLatin1Char('.'))) {
        // Digits only: no sign, no blanks, no empty component.
        bool ok = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        // A component too large for int clears ok as well, so the whole version is refused.
        const int value = ok ? part.toInt(&ok) : 0;
        if (!ok)
            return std::nullopt;
        components.push_back(value);
    }
    return components;
}

bool IsOlder(const QString& version, const QString& limit)
{
    const std::optional<int> order = CompareDbVersions(version, limit);
    return order && *order < 0;
}

} // namespace

std::optional<int> CompareDbVersions(const QString& left, const QString& right)
{
    std::optional<std::vector<int>> a = VersionComponents(left);
    std::optional<std::vector<int>> b = VersionComponents(right);
    if (!a || !b)
        return std::nullopt;
    const size_t count = std::max(a->size(), b->size());
    // Padding makes "7" equal to "7.0", where vector comparison would put the shorter one first.
    a->resize(count, 0);
    b->resize(count, 0);
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

CSeedMigrations SeedMigrationsFor(const QString& importedVersion)
{
    CSeedMigrations migrations;
    migrations.buildingAddressTypes = IsOlder(importedVersion, kBuildingAddressTypesVersion);
    // Version "7.0" gets this migration alone: 7.0 is before 7.60 but not before 6.14.
    migrations.threatTypes = IsOlder(importedVersion, kThreatTypesVersion);
    return migrations;
}
