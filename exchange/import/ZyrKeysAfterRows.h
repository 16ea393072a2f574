#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class CZyrDatabase;

// The foreign keys and plain indexes of the tables that an import fills from empty, taken off for
// the rows and put back after them with their former definitions: the database then builds each
// index from the sorted rows and checks each key with one join, instead of one step of each per
// row. Only inside the caller's transaction, so that other sessions never see the tables without
// them (on PostgreSQL they wait on the tables' locks until the transaction ends, on SQLite on the
// file's) and a rollback keeps them. SQLite takes off the plain indexes alone: its keys are part
// of their tables. Tables that hold rows keep their keys as they are, and so does everything
// when a table's lock is held elsewhere.
class CZyrKeysAfterRows
{
public:
    // The tables as the database names them. Without indexes the plain indexes stay: an import
    // that looks rows up by their columns needs them while it writes.
    CZyrKeysAfterRows(CZyrDatabase& database, const QStringList& tables, bool indexes);
    // Puts back what is still off; a failure there is logged, for the transaction has failed then.
    ~CZyrKeysAfterRows();
    CZyrKeysAfterRows(const CZyrKeysAfterRows&) = delete;
    CZyrKeysAfterRows& operator=(const CZyrKeysAfterRows&) = delete;

    // Puts the indexes and keys back; throws the database's error when a row breaks a key.
    void Restore();

private:
    CZyrDatabase& m_database;
    // The statements that build the indexes again and put the keys back, and the tables of the
    // keys that were empty with the columns whose statistics the keys' checks are planned by.
    QStringList m_indexes;
    QStringList m_restore;
    QStringList m_analyze;
    // A SQLite file's schema version before its indexes were taken off.
    std::optional<qint64> m_formerSchemaVersion;
};
