#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

// Copies a chapter with all its sub-chapters, their data links and their general-overview rows
// under another chapter, in the same or another document, all or nothing. The subtree is read as
// it stands before the first insert, so that a copy into its own descendant copies it once.
class CTrCopyKpObj : public CZyrTransaction
{
public:
    CTrCopyKpObj(long sourceKpObj, long targetKpObj, QObject* callingWindow);

    bool Exec() override;

    // The key of the chapter row inserted last; 0 before a run.
    long GetLastNewKey() const { return m_nLastNewKey; }

private:
    // The chapter's document as the copy needs it.
    struct SDocument
    {
        long nKp = 0;
        long nZpr = 0;
        long nRes = 0;
        long nUzlu = 0;
        long nAnPrj = 0;
        QString wbs;
        QString label;
    };
    // False when the chapter is not there.
    bool ReadChapter(long nKpObj, SDocument& out);
    // The data links of one copied chapter.
    void CopyDataLinks(long oldKey, long newKey, long kind);
    void CopyOverviewRows(long oldKey, long newKey);

    long m_nSource;
    long m_nTarget;
    SDocument m_source;
    SDocument m_target;
    long m_nLastNewKey = 0;
};
