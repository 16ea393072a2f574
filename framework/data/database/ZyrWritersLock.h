#pragma once

#include <QString>

class CZyrDatabase;

// One table's writers one at a time where the save's own checks hold a rule: a writer takes the table's lock before
// it numbers and checks a row and keeps it until what it wrote is committed (to its transaction's end, or to the
// end of the lock's life where each statement commits itself). Another writer of the table that takes it too waits
// meanwhile: its check then sees every row the first one wrote. Only a server needs it: the embedded file takes one
// writing transaction at a time.
//
// A wait is told through the application (ZyrShowWaiting) for as long as it lasts; a wait beyond the connection's
// query timeout ends with the database's lock message (EZyrDbFailure::Busy). Without a time limit (a run that
// imports a whole sheet) it waits for as long as the other writer works.
class CZyrWritersLock
{
public:
    enum class EWait
    {
        WithinQueryTimeout,
        AsLongAsNeeded,
    };
    CZyrWritersLock(CZyrDatabase& database, const QString& table, EWait wait = EWait::WithinQueryTimeout);
    ~CZyrWritersLock();
    CZyrWritersLock(const CZyrWritersLock&) = delete;
    CZyrWritersLock& operator=(const CZyrWritersLock&) = delete;

    // Another writer held the table when the lock was asked for.
    bool Waited() const { return m_bWaited; }

private:
    CZyrDatabase& m_database;
    QString m_strKey;
    bool m_bSession = false;
    bool m_bWaited = false;
};
