#pragma once

#include "framework/ui/docview/ZyrParamCreate.h"

#include <QString>
#include <memory>
#include <vector>

class CZyrDocument;
class CZyrMultiDocTemplate;

// The document manager of the client layer: it keeps the registered templates in registration
// order, finds the one of an id (after the application's mapping) and opens it. A report template
// opened without a request gets a fresh one.
class CZyrClientDocManager : public CZyrDocManager
{
public:
    CZyrClientDocManager();
    ~CZyrClientDocManager() override;

    void AddTemplate(std::unique_ptr<CZyrMultiDocTemplate> docTemplate);
    const std::vector<std::unique_ptr<CZyrMultiDocTemplate>>& GetTemplates() const { return m_templates; }

    CZyrMultiDocTemplate* FindTemplate(int nTemplateId) const;
    int CountOpenDocuments(int nTemplateId) const override;
    CZyrDocument* FindOpenDocument(int nTemplateId) const;
    void ActivateOpenDocument(int nTemplateId) const;

    // True when the id was handled (opened, or routed to its command).
    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest) override;
    // The opened document; null when nothing was opened (an id without a template says so).
    virtual CZyrDocument* OpenDocument(int nTemplateId, CZyrParamCreate* pRequest);

private:
    std::vector<std::unique_ptr<CZyrMultiDocTemplate>> m_templates;
};
