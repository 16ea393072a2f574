#pragma once

#include "product/core/QelDbBase.h"

#include <optional>

class CRsMapPodklSoub;
struct CDefaultMapFile;

// The program's database object: the product's database with the default map profile seeded
// between the code-tree steps, and the migrations of data imported from an older database
// version after them.
class CQelDb : public CQelDbBase
{
public:
    // The tables of every module of the program.
    void RegisterTables() override;

    // Off after the create-node command: the seeding that follows leaves the default map profile
    // out.
    void SetSeedMapProfile(bool seed) { m_bSeedMapProfile = seed; }

protected:
    // The default map profile of this installation's node with its files, layers and styles,
    // unless the node has one; written whole or not at all, what failed is added to failed.
    void SeedDefaultMapProfile(QStringList& failed) override;
    // A database error that leaves them ends the run; a table that cannot be read (its open has shown
    // why) is named in run.failed.
    void RunSeedMigrations(CSeedRun& run) override;

private:
    // Re-saves every building with an address, so that the address gets the kind of buildings.
    void FillBuildingAddressTypes(CSeedRun& run);
    // Moves the threats of the own node from the old types to the new ones; a threat whose type
    // cannot be looked up keeps it and is reported.
    void UpdateThreatTypes(CSeedRun& run);
    // The GUID of the row with the key (empty when none), the key of the row with the GUID (the
    // pseudo-null when none); nullopt when the code tree cannot be read.
    static std::optional<QString> FindTypeGuid(long key, CRsTypy& types);
    static std::optional<long> FindTypeKey(const QString& guid, CRsTypy& types);

    bool WriteDefaultMapProfile(QStringList& problems);
    static void AddDefaultMapFile(CRsMapPodklSoub& files, const CDefaultMapFile& file);

    bool m_bSeedMapProfile = true;
};
