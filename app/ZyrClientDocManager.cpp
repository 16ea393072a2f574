/*
 * Owns the document templates and finds, counts, activates or opens their documents by template
 * id. Each of these ways goes through FindTemplate, so the application's mapping of ids applies to
 * all of them alike. An unknown id is reported to the user only on opening; the other questions
 * quietly answer with 0, null or no action.
 */
#include "app/ZyrClientDocManager.h"

#include "app/QelShellStrings.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/QelShellApp.h"

CZyrClientDocManager::CZyrClientDocManager() = default;

// Defined here and not in the header, because destroying the unique_ptrs needs the complete
// CZyrMultiDocTemplate, which the header only declares.
CZyrClientDocManager::~CZyrClientDocManager() = default;

void CZyrClientDocManager::AddTemplate(std::unique_ptr<CZyrMultiDocTemplate> docTemplate)
{
    m_templates.push_back(std::move(docTemplate));
}

// The pointer stays owned by the manager. With equal ids the template registered first is found.
CZyrMultiDocTemplate* CZyrClientDocManager::FindTemplate(int nTemplateId) const
{
    CQelShellApp* app = QelGetShellApp();
    // Before there is a shell application the id is used unmapped.
    const int id = app ? app->MapTemplateId(nTemplateId) : nTemplateId;
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->GetTemplateId() == id)
            return docTemplate.get();
    }
    return nullptr;
}

int CZyrClientDocManager::CountOpenDocuments(int nTemplateId) const
{
    const CZyrMultiDocTemplate* docTemplate = FindTemplate(nTemplateId);
    return docTemplate ? docTemplate->CountOpenDocuments() : 0;
}

CZyrDocument* CZyrClientDocManager::FindOpenDocument(int nTemplateId) const
{
    const CZyrMultiDocTemplate* docTemplate = FindTemplate(nTemplateId);
    return docTemplate ? docTemplate->FindOpenDocument() : nullptr;
}

void CZyrClientDocManager::ActivateOpenDocument(int nTemplateId) const
{
    const CZyrMultiDocTemplate* docTemplate = FindTemplate(nTemplateId);
    // A template that is unknown or has no open frame leaves nothing to do. Otherwise showNormal
    // comes first, since raising alone would not restore a minimized window.
    if (CZyrTemplateFrame* frame = docTemplate ? docTemplate->FindOpenFrame() : nullptr) {
        frame->showNormal();
        frame->raise();
        frame->activateWindow();
    }
}

bool CZyrClientDocManager::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    // Goes through the virtual OpenDocument, so a derived manager that overrides it changes both
    // ways of opening.
    return OpenDocument(nTemplateId, pRequest) != nullptr;
}

CZyrDocument* CZyrClientDocManager::OpenDocument(int nTemplateId, CZyrParamCreate* pRequest)
{
    CZyrMultiDocTemplate* docTemplate = FindTemplate(nTemplateId);
    if (!docTemplate) {
        ZyrWarn(QelShellString(kStrNoTemplate));
        return nullptr;
    }
    // Without a request, the template (a report one included) gets a fresh one for this call.
    CZyrParamCreate fresh;
    // The fresh request lives on the stack and is gone when this call returns, so nothing may keep
    // a reference to it.
    CZyrParamCreate& request = pRequest ? *pRequest : fresh;
    // Writes the id as the caller asked for it, before mapping, and overwrites whatever id the
    // caller's own request held.
    request.m_nTemplateId = nTemplateId;
    return docTemplate->OpenWithParam(request);
}
