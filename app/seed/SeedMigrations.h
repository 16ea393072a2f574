#pragma once

#include <QString>
#include <optional>

// Which migrations the seeding runs over data imported from a database of an older version.
struct CSeedMigrations
{
    bool buildingAddressTypes = false; // data older than 6.14: building addresses get their type
    bool threatTypes = false;          // data older than 7.60: threats move to the new catalogue

    friend bool operator==(const CSeedMigrations&, const CSeedMigrations&) = default;
};

// Compares two database versions by their numeric components, "6.2" before "6.14" before "10.0";
// a missing component counts as 0. nullopt when either text is not such a version.
std::optional<int> CompareDbVersions(const QString& left, const QString& right);

// The migrations for data imported with this declared version; none for an empty or unreadable one.
CSeedMigrations SeedMigrationsFor(const QString& importedVersion);
