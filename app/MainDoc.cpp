/*
 * Reloads the context before it refills the tree, and passes over whichever of the two is still
 * null.
 */
#include "app/MainDoc.h"

#include "app/MainTreeView.h"
#include "product/core/QelShellApp.h"

void CMainDoc::RefillTree()
{
    if (m_pTreeView)
        m_pTreeView->Refill();
}

void CMainDoc::ReloadContextAndTree()
{
    CQelShellApp* app = QelGetShellApp();
    if (CQelShellContext* context = app ? app->GetContext() : nullptr)
        context->Reinitialize();
    RefillTree();
}
