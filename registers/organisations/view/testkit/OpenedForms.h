#pragma once

#include "product/entity/testkit/OpenRecorder.h"

#include <QStringList>
#include <utility>
#include <vector>

class CZyrRecordset;

// What the registers' view tests read of the opens that a COpenRecorder kept.

// A form opened on a row: its template, the control that asked for it, the row it names and the node
// the context held then.
struct SLinkedOpen
{
    int templateId;
    int control;
    CZyrRecordset* row;
    long node;
    bool operator==(const SLinkedOpen&) const = default;
};

inline std::vector<SLinkedOpen> LinkedOpens(const COpenRecorder& recorder)
{
    std::vector<SLinkedOpen> opened;
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        opened.push_back({open.templateId, open.request ? open.request->m_nCallerControlId : 0,
                          open.request ? open.request->m_pMasterRecordset : nullptr, open.context.CurNode});
    return opened;
}

// Each open as the template and the organisation that the context held.
inline std::vector<std::pair<int, long>> OpenedOrgs(const COpenRecorder& recorder)
{
    std::vector<std::pair<int, long>> opened;
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        opened.emplace_back(open.templateId, open.context.CurOrg);
    return opened;
}

// Each pick asked for as "template|source id|filter|sort".
inline QStringList OpenedPicks(const COpenRecorder& recorder)
{
    QStringList picks;
    for (const COpenRecorder::SOpened& open : recorder.m_opened) {
        if (open.Pick())
            picks << QStringLiteral("%1|%2|%3|%4")
                         .arg(open.templateId)
                         .arg(open.request->m_nCallerControlId)
                         .arg(open.Filter(), open.Sort());
    }
    return picks;
}
