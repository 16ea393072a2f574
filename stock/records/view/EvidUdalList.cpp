/*
 * Lists crisis situations, each with its measure, solver and organisation. The constructor ties
 * the list to its forms, report and right, AcceptRecord joins the lookups, and DefineColumns adds
 * the columns that read them, so a column from another table needs its lookup joined there.
 */
#include "stock/records/view/EvidUdalList.h"

#include "framework/data/ZyrUser.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The kind's name is computed, not read from a column. The change columns carry the Udal prefix to
// tell them from those of the joined tables.
constexpr CZyrColumnDecl kEventColumns[] = {
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .align = kColumnLeft, .width = 120},
    {.column = "NazEvidUdal", .captionId = kCapNazEvidUdal, .align = kColumnLeft, .width = 240},
    {.column = "varNazKodReseni", .captionId = kCapTypSituace, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "NazAnPrj", .captionId = kCapNazReseniSituace, .align = kColumnLeft, .width = 350},
    {.column = "IdeAnPrj", .captionId = kCapIdeReseniSituace, .align = kColumnLeft, .width = 120},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .align = kColumnLeft, .width = 100},
    {.column = "Org.NazOrg", .captionId = kCapNazOrgRes, .align = kColumnLeft, .width = 100},
    {.column = "Udal.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Udal.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CEvidUdalList::CEvidUdalList()
{
    SetDetailTemplateId(kTplEvidUdalForm);
    SetNewTemplateId(kTplEvidUdalFormAdd);
    SetReportTemplateId(kRptEvidUdalReport);
    // The events' rights are the solver's, whatever the context named.
    SetRight(CZyrUser::kSolver, m_nRightRecord);
}

bool CEvidUdalList::AcceptRecord(CRsUdal& events)
{
    events.Initialize();
    CRsOpaKp* measure = events.m_pAnPrj;
    // Without the measure there is nothing to join the solver and organisation through, so the
    // list is refused.
    if (!measure)
        return false;
    QelUseLookups({measure, measure->m_pRes, measure->m_pRes->m_pOrg});
    return true;
}

void CEvidUdalList::DefineColumns()
{
    // The base's columns come first, then the ones of this list.
    CEntityList::DefineColumns();
    AddColumns(kEventColumns);
    // Qualified: the event carries a kind of its own as well.
    AddKeyColumn(QStringLiteral("AnPrj.KodReseni"));
}
