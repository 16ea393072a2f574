/*
 * Keeps one process-wide pointer to the document manager; setting it replaces the former one
 * without deleting it.
 */
#include "framework/ui/docview/ZyrParamCreate.h"

namespace {

CZyrDocManager* g_pDocManager = nullptr;

} // namespace

void ZyrSetDocManager(CZyrDocManager* manager)
{
    g_pDocManager = manager;
}

CZyrDocManager* ZyrGetDocManager()
{
    return g_pDocManager;
}
