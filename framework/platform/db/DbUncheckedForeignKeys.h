#pragma once

class CDatabase;

// While the object lives, the embedded database does not check the foreign keys of the rows that
// its connection writes, one look-up in each referred table per row: for a command whose rows
// refer only to rows it has read within its own transaction, which holds the file's write lock
// from its start, so that no other connection can remove them in between. SQLite switches the
// checks only outside a transaction: the object is made before the transaction begins and ended
// after it has ended. On other kinds of database, or when a transaction is open, it changes
// nothing.
class CDbUncheckedForeignKeys
{
public:
    explicit CDbUncheckedForeignKeys(CDatabase& database);
    ~CDbUncheckedForeignKeys();
    CDbUncheckedForeignKeys(const CDbUncheckedForeignKeys&) = delete;
    CDbUncheckedForeignKeys& operator=(const CDbUncheckedForeignKeys&) = delete;

    // True while the checks are off.
    bool IsActive() const { return m_bActive; }

private:
    CDatabase& m_database;
    bool m_bActive = false;
};
