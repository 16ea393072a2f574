#pragma once

#include "app/core/QelParam.h"
#include "framework/ui/ZyrParamCreate.h"

#include <QStringList>
#include <utility>
#include <vector>

// Opens nothing while it lives: records each template asked for with the group that the context
// holds and the request's filter.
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
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }

    std::vector<std::pair<int, long>> m_opened;
    QStringList m_filters;

private:
    CZyrDocManager* m_pPrevious;
};
