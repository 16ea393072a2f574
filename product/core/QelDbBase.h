#pragma once

#include "framework/data/database/ZyrDatabase.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/seed/SeedType.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CRsTypy;

// The product's database object as every module knows it: the framework's tables with the
// product's code tree, users and documents, then every table the modules registered. After
// every open it seeds a database that system value 3 does not mark as seeded with the built-in
// rows of the code tree Typy. It answers which built-in kind a code-tree key stands for, through
// the keys that this database gave the built-in rows' GUIDs (reloaded after every open).
class CQelDbBase : public CZyrDatabase
{
public:
    // Makes the progress window of a seeding run with the caption; null when it cannot be made.
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption)>;

    // The application gives the seeding its progress window; without one (a command-line run)
    // the run reports nothing.
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    QString GetProductCode() const override;
    QString GetRequiredVersion() const override;
    void RegisterTables() override;

    // Seeds while system value 3 is not "A" and writes "A" only after a completed run; a run that
    // could not complete has said why and leaves the value as it was.
    bool AfterOpen() override;
    // One seeding run over all built-in rows; false when a row could not be written.
    bool SeedDatabase();

    // Whether a means kind counts as a need ("Potřeba" rather than "Spotřeba"); also when no kind
    // is set (0 or NULL).
    bool IsNeedKind(long key) const;
    // Whether a parameter kind has a text, a number, a date or a yes/no value.
    bool IsTextParamType(long key) const;
    bool IsNumberParamType(long key) const;
    bool IsDateParamType(long key) const;
    bool IsYesNoParamType(long key) const;

protected:
    // What one run holds: its recordset over all of Typy, the key counter of new rows, the
    // progress window (none in a command-line run) and what it could not write.
    struct CSeedRun
    {
        CRsTypy& types;
        long keyCounter = 0;
        QStringList failed;
        CZyrProgressCallback* progress = nullptr;
        // The rows the seed wrote, which then carry the seed's time.
        std::vector<long> written;
    };
    // The change time of the seeded rows: the same in every installation of this database
    // version, later for a later version, so that another node's file changes them only when it
    // brings other content.
    CZyrDateTime SeedTime() const;
    void StampSeededRows(CSeedRun& run);

    // The step of the default map profile between the code-tree steps; the base writes none.
    virtual void SeedDefaultMapProfile(QStringList&) {}
    // The migrations of data imported from an older database version; the base has none.
    virtual void RunSeedMigrations(CSeedRun&) {}

private:
    // The row's key, or -1 when it could not be found or written.
    long EnsureSeedType(const CSeedType& row, long parentKey, CSeedRun& run);
    long InsertSeedType(const CSeedType& row, long parentKey, CSeedRun& run);
    // Writes the columns into the edit buffer and saves; the key counter, or -1.
    long WriteSeedType(const CSeedType& row, long parentKey, CSeedRun& run);
    static bool ReopenAll(CRsTypy& types);

    // The last order given under each parent in the current run.
    QHash<long, long> m_orderCounters;
    ProgressFactory m_progressFactory;
};
