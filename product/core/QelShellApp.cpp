#include "product/core/QelShellApp.h"

#include "product/core/QelClientVersion.h"
#include "product/core/ids/QelTemplateIds.h"

#include <QCoreApplication>

namespace {

CQelShellApp* g_pShellApp = nullptr;

} // namespace

bool CQelShellContext::IsGoverningNode() const
{
    const int designation = GetNodeDesignation();
    return designation == 0 || designation == 3 || designation == 5;
}

QString CQelShellApp::GetProgramFolder() const
{
    return QCoreApplication::applicationDirPath();
}

int CQelShellApp::MapTemplateId(int nId) const
{
    // The organisation forms open in their crisis-management variant in this product.
    const CQelClientVersion* edition = GetAppVersion();
    if (!edition || !(edition->IsQelZyrProduct() || edition->IsProductVariantB()))
        return nId;
    if (nId == kTplOrgExtForm)
        return kTplOrgExtKdForm;
    if (nId == kTplOrgExtFormAdd)
        return kTplOrgExtKdFormAdd;
    return nId;
}

void QelSetShellApp(CQelShellApp* app)
{
    g_pShellApp = app;
}

CQelShellApp* QelGetShellApp()
{
    return g_pShellApp;
}
