#pragma once

#include "app/core/QelParam.h"
#include "app/entity/QelParamCreate.h"
#include "framework/ui/ZyrParamCreate.h"

#include <QStringList>
#include <utility>
#include <vector>

// Opens nothing while it lives: records each template asked for with the group that the context
// holds, the request's filter and whether it asks for the rows of all nodes.
class COpenRecorder : public CZyrDocManager
{
public:
    COpenRecorder() : m_pPrevious(ZyrGetDocManager()) { ZyrSetDocManager(this); }
    ~COpenRecorder() override { ZyrSetDocManager(m_pPrevious); }
    COpenRecorder(const COpenRecorder&) = delete;
    COpenRecorder& operator=(const COpenRecorder&) = delete;

    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest) override
    {
        m_opened.push_back({nTemplateId, QelGetParam()->GetContext().CurSkupiny});
        m_filters << (pRequest ? pRequest->m_strFilter : QString());
        const auto* request = dynamic_cast<const CQelParamCreate*>(pRequest);
        m_allNodes.push_back(request && request->m_bSearchResult);
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }

    std::vector<std::pair<int, long>> m_opened;
    QStringList m_filters;
    std::vector<bool> m_allNodes;

private:
    CZyrDocManager* m_pPrevious;
};
