#pragma once

#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QStringList>
#include <utility>
#include <vector>

// The resource views' opens as their tests read them: each template with the group the context
// held, the request's filter, and whether it asked for the rows of all nodes.

inline std::vector<std::pair<int, long>> OpenedGroups(const COpenRecorder& recorder)
{
    std::vector<std::pair<int, long>> opened;
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        opened.emplace_back(open.templateId, open.context.CurSkupiny);
    return opened;
}

inline QStringList Filters(const COpenRecorder& recorder)
{
    QStringList filters;
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        filters << open.Filter();
    return filters;
}

inline std::vector<bool> AllNodes(const COpenRecorder& recorder)
{
    std::vector<bool> allNodes;
    for (const COpenRecorder::SOpened& open : recorder.m_opened) {
        const auto* request = open.RequestAs<CQelParamCreate>();
        allNodes.push_back(request && request->m_bSearchResult);
    }
    return allNodes;
}
