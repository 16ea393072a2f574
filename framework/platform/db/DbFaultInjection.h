#pragma once

#include <QString>
#include <atomic>

// Makes one chosen statement, or one fetch of its result, fail with a chosen SQLSTATE, so that a test can show what a
// failure at that point leaves behind. While the object lives, every statement executed and every fetch on any
// connection is checked; the failure is raised once, before the call reaches the database.
class CDbFaultInjection
{
public:
    // The n-th statement from now fails (1: the next one).
    CDbFaultInjection(int nth, QString sqlState);
    // The first statement from now whose text contains the text (case-insensitive) fails.
    CDbFaultInjection(QString containing, QString sqlState);
    // The n-th fetch from now (1: the next) of the statements whose text contains the text (case-insensitive): the
    // statement has run and its rows before stay read, as when the connection is lost in the middle of a result.
    struct SFetch
    {
        QString containing;
        int nth = 1;
    };
    CDbFaultInjection(SFetch fetch, QString sqlState);
    ~CDbFaultInjection();
    CDbFaultInjection(const CDbFaultInjection&) = delete;
    CDbFaultInjection& operator=(const CDbFaultInjection&) = delete;

    bool HasFired() const { return m_bFired; }

    // The calling thread's statements and fetches are not checked from now on: a thread of the test harness (making
    // or dropping the cases' databases) runs beside the case and none of the code under test.
    static void ExemptThisThread();

    // The execute paths call this with each statement's text; a single test when nothing is armed.
    static void OnStatement(const QString& sql)
    {
        if (CDbFaultInjection* armed = s_pArmed.load(std::memory_order_relaxed)) [[unlikely]]
            armed->Check(sql);
    }

    // The fetch paths call this with the text of the statement whose rows they read.
    static void OnFetch(const QString& sql)
    {
        if (CDbFaultInjection* armed = s_pArmed.load(std::memory_order_relaxed)) [[unlikely]]
            armed->CheckFetch(sql);
    }

    // A commit calls this: a fault armed for a text that "COMMIT" contains fails it; counted
    // statements do not count commits.
    static void OnCommit()
    {
        if (CDbFaultInjection* armed = s_pArmed.load(std::memory_order_relaxed)) [[unlikely]]
            armed->CheckCommit();
    }

private:
    void Arm();
    void CheckCommit();
    void Check(const QString& sql);
    void CheckFetch(const QString& sql);
    [[noreturn]] void Fire(const QString& what, const QString& sql);

    static inline std::atomic<CDbFaultInjection*> s_pArmed = nullptr;

    int m_nNth = 0;
    QString m_strContaining;
    QString m_strSqlState;
    int m_nSeen = 0;
    bool m_bFired = false;
    bool m_bFetch = false; // fetches are counted, statements run
};
