#pragma once

#include "app/core/QelParam.h"
#include "framework/ui/ZyrParamCreate.h"

#include <vector>

class CZyrRecordset;

// Opens nothing while it lives: records the template, the calling control and the row that each
// request to open a form names, and the node the context holds then.
class CLinkedFormRecorder : public CZyrDocManager
{
public:
    struct SOpened
    {
        int templateId;
        int control;
        CZyrRecordset* row;
        long node;
        bool operator==(const SOpened&) const = default;
    };

    CLinkedFormRecorder() : m_previous(ZyrGetDocManager()) { ZyrSetDocManager(this); }
    ~CLinkedFormRecorder() override { ZyrSetDocManager(m_previous); }
    CLinkedFormRecorder(const CLinkedFormRecorder&) = delete;
    CLinkedFormRecorder& operator=(const CLinkedFormRecorder&) = delete;

    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest) override
    {
        m_opened.push_back({nTemplateId, pRequest ? pRequest->m_nCallerControlId : 0,
                            pRequest ? pRequest->m_pMasterRecordset : nullptr, QelGetParam()->GetCurNode()});
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }

    std::vector<SOpened> m_opened;

private:
    CZyrDocManager* m_previous;
};
