#pragma once

#include <QString>
#include <atomic>
#include <cerrno>

// Makes the writes to a chosen file fail as on a full disk, so that a test can show what a failed write leaves
// behind. While the object lives, the program's file writers ask it before each write and before closing a file they
// wrote; from the n-th such call on a file whose path contains the text, every one fails with the error number, as
// a disk that is full stays full.
class CFileFaultInjection
{
public:
    explicit CFileFaultInjection(QString containing, int nth = 1, int error = ENOSPC);
    ~CFileFaultInjection();
    CFileFaultInjection(const CFileFaultInjection&) = delete;
    CFileFaultInjection& operator=(const CFileFaultInjection&) = delete;

    bool HasFired() const { return m_bFired; }

    // The error number the write or close of the file is to fail with; 0: it goes on. A single test when nothing is
    // armed.
    static int OnWrite(const QString& path)
    {
        if (CFileFaultInjection* armed = s_pArmed.load(std::memory_order_relaxed)) [[unlikely]]
            return armed->Check(path);
        return 0;
    }

private:
    int Check(const QString& path);

    static inline std::atomic<CFileFaultInjection*> s_pArmed = nullptr;

    QString m_strContaining;
    int m_nNth = 1;
    int m_nError = ENOSPC;
    int m_nSeen = 0;
    bool m_bFired = false;
};
