#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CDatabase;

// A bulk write that adds at least as many rows to a table as it holds: while the object lives, the
// embedded database keeps the table's indexes out of the way, dropped within the open transaction,
// and Finish builds each again by one sort of the whole table instead of one search and page write
// per row and index. A unique index that the new rows break fails Finish, which names the table.
// Other kinds of database, writes of fewer rows, writes outside a transaction and writes while a
// reading of the connection is under way keep the indexes as they are. Without Finish (a failure
// on the way) the destructor builds them again, so that a caller that goes on and commits loses
// none.
class CDbDeferredIndexes
{
public:
    static constexpr qint64 kMinRows = 10'000;

    // Which indexes give way: all of them, or those that hold no row apart from another, so that a
    // row that would break a unique index still fails on its own as it is written.
    enum class EDeferred
    {
        All,
        NotUnique,
    };

    CDbDeferredIndexes(CDatabase& database, const QString& table, qint64 rowsToWrite, qint64 minRows = kMinRows,
                       EDeferred deferred = EDeferred::All);
    ~CDbDeferredIndexes();
    CDbDeferredIndexes(const CDbDeferredIndexes&) = delete;
    CDbDeferredIndexes& operator=(const CDbDeferredIndexes&) = delete;

    // True while the indexes are dropped.
    bool IsDeferring() const { return !m_creates.isEmpty(); }
    // Builds the indexes again; a failure raises the database's exception.
    void Finish();

private:
    // Finish without its failure, on the way out of a failed write.
    void Restore() noexcept;

    CDatabase& m_database;
    QString m_strTable;
    QStringList m_creates; // the statements that built the dropped indexes
};
