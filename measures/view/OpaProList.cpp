/*
 * Builds the query and columns of the variants list and prepares the context for a variant that is
 * opened. AcceptRecord joins the processor and its organisation, and the prefixed columns of
 * DefineColumns draw on those joins, so a change to one needs a look at the other. OpenDocument
 * writes the processor into the shared parameters before it hands over to the base class, because
 * the opened document starts from there.
 */
#include "measures/view/OpaProList.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/ProjectProcessor.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/OhrozeniJoins.h"

namespace {

using D = CZyrColumnDecl;

constexpr D kVariantColumns[] = {
    {.column = "IdeAnPrj", .captionId = kCapIdeOpaPro, .width = 60},
    {.column = "NazAnPrj", .captionId = kCapNazOpaPro, .width = 500},
    {.column = "varNazKodCalc", .captionId = kCapNazKodCalc, .width = 210, .computed = true},
    {.column = "MnoCalc", .captionId = kCapMnoCalc, .align = kColumnRight, .width = 70},
};
constexpr D kProcessorColumns[] = {
    {.column = "Org.NazOrg", .captionId = kCapNazOrgZpr},
    {.column = "Zpr.NazZpr", .captionId = kCapNazZpr},
};
constexpr D kAuditColumns[] = {
    {.column = "AnPrj.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnPrj.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// Zero and negative numbers fail along with an unset key, so one test covers every form of "no
// processor".
bool IsKey(long key)
{
    return ZyrIsSetKey(key) && key > 0;
}

} // namespace

COpaProList::COpaProList()
{
    SetNewTemplateId(kTplOpaProFormAdd);
    SetDetailTemplateId(kTplOpaProForm);
    SetReportTemplateId(kRptOpaProReport);
    const long processor = GetContext().CurZpr;
    SetRight(CZyrUser::kProcessor, IsKey(processor) ? processor : -1);
}

bool COpaProList::AcceptRecord(CRsOpaPro& variants)
{
    variants.Initialize();
    // The organisation hangs on the processor, so the processor lookup has to be joined first and
    // may be null.
    JoinLookups({variants.m_pZpr});
    if (variants.m_pZpr)
        JoinLookups({variants.m_pZpr->m_pOrg});
    if (const long processor = GetContext().CurZpr; processor > 0)
        SetProcessorFilter(variants, variants.GetSourceName() + QStringLiteral(".nZpr"), processor);
    variants.SetSort(QStringLiteral("IdeAnPrj"));
    return true;
}

void COpaProList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kVariantColumns);
    if (IsAllNodes())
        AddColumns(kProcessorColumns);
    AddColumns(kAuditColumns);
    AddKeyColumn(QStringLiteral("KodCalc"));
}

void COpaProList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CQelParam* param = QelGetParam()) {
        // The list's own processor wins; without one it is read from the current variant. With
        // context 0 and a variant whose nZpr is 12, 12 is stored. When neither gives a key, 0
        // overwrites whatever an earlier opening left.
        long processor = GetContext().CurZpr;
        if (!IsKey(processor))
            processor =
                QelReadProjectProcessor(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr, GetCurrentKey());
        param->SetCurZpr(IsKey(processor) ? processor : 0);
    }
    CEntityList::OpenDocument(nTemplateId, pParam);
}
