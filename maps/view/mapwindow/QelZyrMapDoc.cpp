/*
 * Holds what a map window was asked to show and keeps a list of the open map documents. The
 * constructor registers the document and reads the request, the destructor removes it, and
 * FindOpen returns the oldest one. Reload refreshes the global parameters and then has the
 * attached view rebuild itself.
 */
#include "maps/view/mapwindow/QelZyrMapDoc.h"

#include "framework/platform/AppProfile.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "product/core/QelParam.h"
#include "product/entity/QelParamCreate.h"

#include <algorithm>

namespace {

// The open map documents in the order they were opened.
std::vector<CQelZyrMapDoc*>& OpenDocuments()
{
    static std::vector<CQelZyrMapDoc*> documents;
    return documents;
}

} // namespace

CQelZyrMapDoc::CQelZyrMapDoc(const CZyrParamCreate& request, int nTemplateId) : CZyrMapDoc(request, nTemplateId)
{
    OpenDocuments().push_back(this);
    // With no stored entry the value is -1, so redrawing starts switched off.
    m_bAutoRedraw = GetProfileInt(kSection, kAutoRedrawEntry, -1) == 1;
    // A plain request leaves the defaults: profile 0, no queries, scale -1 and centre -1, -1.
    if (const auto* product = dynamic_cast<const CQelParamCreate*>(&request)) {
        m_nProfile = product->m_nMapProfile;
        if (product->m_pMapQueries)
            AddQueries(*product->m_pMapQueries);
        m_nScale = product->m_nMapScale;
        m_centre = {product->m_dMapCentreX, product->m_dMapCentreY};
    }
}

CQelZyrMapDoc::~CQelZyrMapDoc()
{
    std::erase(OpenDocuments(), this);
}

CQelZyrMapDoc* CQelZyrMapDoc::FindOpen()
{
    return OpenDocuments().empty() ? nullptr : OpenDocuments().front();
}

void CQelZyrMapDoc::AddQuery(const CQelZyrMapQuery& query)
{
    const auto same = std::find_if(m_queries.begin(), m_queries.end(),
                                   [&query](const CQelZyrMapQuery& held) { return held.IsSameAs(query); });
    // Adding B again to A, B, C gives A, C, B, so the newest condition object is kept and stands
    // last.
    if (same != m_queries.end())
        m_queries.erase(same);
    m_queries.push_back(query);
}

void CQelZyrMapDoc::AddQueries(const std::vector<CQelZyrMapQuery>& queries)
{
    for (const CQelZyrMapQuery& query : queries)
        AddQuery(query);
}

void CQelZyrMapDoc::Reload()
{
    // Before the view, because the rebuild reads the parameter object.
    if (CQelParam* param = QelGetParam())
        param->LoadCaches();
    if (m_pView)
        m_pView->RefreshMap();
}
