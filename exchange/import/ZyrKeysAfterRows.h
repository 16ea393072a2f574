#pragma once

#include <QString>
#include <QStringList>

class CZyrDatabase;

// The foreign keys of the tables that an import fills from empty, taken off for the rows and put
// back after them with their former definitions: the server then checks each key with one join
// instead of one look-up per row. Only on PostgreSQL and inside the caller's transaction, so that
// other sessions never see the tables without their keys (they wait on the tables' locks until
// the transaction ends) and a rollback keeps them. Tables that hold rows keep their keys as they
// are, and so does everything when a table's lock is held elsewhere.
class CZyrKeysAfterRows
{
public:
    // The tables as the database names them.
    CZyrKeysAfterRows(CZyrDatabase& database, const QStringList& tables);
    // Puts back what is still off; a failure there is logged, for the transaction has failed then.
    ~CZyrKeysAfterRows();
    CZyrKeysAfterRows(const CZyrKeysAfterRows&) = delete;
    CZyrKeysAfterRows& operator=(const CZyrKeysAfterRows&) = delete;

    // Puts the keys back; throws the database's error when a row breaks one.
    void Restore();

private:
    CZyrDatabase& m_database;
    // The statements that put the keys back, and the tables of the keys that were empty.
    QStringList m_restore;
    QStringList m_filled;
};
