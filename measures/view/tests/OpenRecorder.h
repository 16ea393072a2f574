#pragma once

#include "framework/ui/ZyrParamCreate.h"

#include <QString>
#include <utility>
#include <vector>

// Records the templates a form asks for, with their filters, instead of opening them.
class COpenRecorder : public CZyrDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pParam) override
    {
        m_opened.push_back({nTemplateId, pParam ? pParam->m_strFilter : QString()});
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }
    std::vector<std::pair<int, QString>> m_opened;
};
