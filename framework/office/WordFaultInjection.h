#pragma once

#include <QString>
#include <atomic>

// Makes the office object fail while it types a chosen text, as a call into the office program's object model fails
// in the middle of a document, so that a test can show what a command leaves behind then. While the object lives,
// every typing is checked; the n-th one whose text contains the text raises CZyrComError, once.
class CWordFaultInjection
{
public:
    explicit CWordFaultInjection(QString containing, int nth = 1);
    ~CWordFaultInjection();
    CWordFaultInjection(const CWordFaultInjection&) = delete;
    CWordFaultInjection& operator=(const CWordFaultInjection&) = delete;

    bool HasFired() const { return m_bFired; }

    // The typing calls this with its text; a single test when nothing is armed.
    static void OnType(const QString& text)
    {
        if (CWordFaultInjection* armed = s_pArmed.load(std::memory_order_relaxed)) [[unlikely]]
            armed->Check(text);
    }

private:
    void Check(const QString& text);

    static inline std::atomic<CWordFaultInjection*> s_pArmed = nullptr;

    QString m_strContaining;
    int m_nNth = 1;
    int m_nSeen = 0;
    bool m_bFired = false;
};
