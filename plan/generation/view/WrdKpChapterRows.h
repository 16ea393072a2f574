#pragma once

#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "registers/processors/RsZpr.h"

#include <QString>

// What the chapter kinds of processors, organisations and sites read alike.

// An integer column that is not NULL (0 is a value).
inline bool WrdKpHasValue(long value)
{
    return value != kPseudoNullLong;
}

// The chapter's processor row without lookups; false when there is none (a row that cannot be read ends the chapter,
// the recordset has shown why).
inline bool WrdKpReadProcessor(CRsZpr& processor, const CRsKpObj& chapter)
{
    processor.InitializeWithoutLookups();
    processor.SetKeyFilter(chapter.m_nZpr);
    processor.OpenOrThrow();
    return !processor.IsEOF();
}

// The organisation and the node of the chapter's processor; false when it has none.
inline bool WrdKpProcessorOrg(CZyrDatabase* database, const CRsKpObj& chapter, long& org)
{
    CRsZpr processor(database);
    if (!WrdKpReadProcessor(processor, chapter))
        return false;
    org = processor.m_nOrg;
    return true;
}

inline bool WrdKpProcessorNode(CZyrDatabase* database, const CRsKpObj& chapter, long& node)
{
    CRsZpr processor(database);
    if (!WrdKpReadProcessor(processor, chapter))
        return false;
    node = processor.m_nUzlu;
    return true;
}

// The chapter's linked rows in their order, filtered and sorted before the caller marks its lookups and opens them.
inline void WrdKpFilterLinkedRows(CRsKpData& rows, const CRsKpObj& chapter, const QString& sort)
{
    rows.SetFilter(QStringLiteral("nKpObj = ") + QString::number(chapter.m_nKpObj));
    rows.SetSort(sort);
}

// A lookup joined into its master's row, with none of its own lookups unless the caller marks them.
inline CZyrRecordset* WrdKpJoin(CZyrRecordset* lookup)
{
    if (lookup) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    return lookup;
}
