#pragma once

#include "framework/ui/docview/ZyrParamCreate.h"
#include "product/core/QelParam.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The document manager of a view test for its lifetime: opens nothing and keeps each template a
// view asks for, with a copy of the request and of the product's context at that moment.
class COpenRecorder : public CZyrDocManager
{
public:
    struct SOpened
    {
        int templateId = 0;
        // The request as the view sent it, in its own class; null when the view sent none.
        std::shared_ptr<const CZyrParamCreate> request;
        CQelParam::CContext context;

        QString Filter() const { return request ? request->m_strFilter : QString(); }
        QString Sort() const { return request ? request->m_strSort : QString(); }
        bool Pick() const { return request && request->m_bPick; }
        // The request as the product's class that the caller sent, or null for another class.
        template <class TRequest> const TRequest* RequestAs() const
        {
            return dynamic_cast<const TRequest*>(request.get());
        }
    };

    COpenRecorder();
    ~COpenRecorder() override;
    COpenRecorder(const COpenRecorder&) = delete;
    COpenRecorder& operator=(const COpenRecorder&) = delete;

    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest) override;
    int CountOpenDocuments(int) const override { return 0; }

    // The templates asked for, in order.
    std::vector<int> TemplateIds() const;
    // The last open; fails the calling test when the view opened nothing.
    const SOpened& Last() const;

    std::vector<SOpened> m_opened;
    // Stands in for what the opened view would do with the live request (refuse to open, answer a
    // pick, run a command); its answer is the open's. Without it every open succeeds.
    std::function<bool(int nTemplateId, CZyrParamCreate* pRequest)> m_onOpen;

private:
    CZyrDocManager* m_pPrevious;
};

// Each open as the template and the node that the context held.
std::vector<std::pair<int, long>> OpenedNodes(const COpenRecorder& recorder);
// Each open as "template|own or other node|measure|plan document|solver|processor" of the context then.
QStringList OpenedWithContext(const COpenRecorder& recorder);
// What the last map shown was asked for: "filter [keys] kind K object O"; empty when no map opened.
QString ShownInMap(const COpenRecorder& recorder);
