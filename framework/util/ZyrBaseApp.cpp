/*
 * Keeps application objects in a chain through m_pPrevious, so destroying the current one makes
 * the one constructed before it current again.
 */
#include "framework/util/ZyrBaseApp.h"

namespace {

CZyrBaseApp* g_pCurrentApp = nullptr;

} // namespace

CZyrBaseApp::CZyrBaseApp() : m_pPrevious(g_pCurrentApp)
{
    g_pCurrentApp = this;
}

CZyrBaseApp::~CZyrBaseApp()
{
    if (g_pCurrentApp == this)
        g_pCurrentApp = m_pPrevious;
}

CZyrBaseApp* CZyrBaseApp::Current()
{
    return g_pCurrentApp;
}

bool ZyrAppUsesDecimalComma()
{
    const CZyrBaseApp* app = CZyrBaseApp::Current();
    return app != nullptr && app->UsesDecimalComma();
}
