/*
 * Builds the list of needs of means: it switches on the lookups that the columns read, narrows the
 * rows to one processor when the context names one, and lays out the columns. The processor key is
 * taken once, in the constructor. AcceptRecord filters by it and OpenDocument passes it on, so the
 * rows and the windows opened from them refer to the same processor. A key of 0 stands for no
 * processor and adds no filter.
 */
#include "registers/resources/view/processorrecords/PotrebyList.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"

namespace {

// The supplier's name is qualified as OrgDod.NazOrg because the all-nodes columns show another
// NazOrg, from Org. The widths here add up to 855; the tail brings 390 more and the all-nodes pair
// 300.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazProstr", .captionId = kCapNazProstr, .width = 120},
    {.column = "NazTypu", .captionId = kCapTypProstr, .width = 175},
    {.column = "OrgDod.NazOrg", .captionId = kCapDodavatel, .width = 150},
    {.column = "MnoNezbytne", .captionId = kCapMnoNezbytne, .align = kColumnRight, .width = 70},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .width = 30},
    {.column = "varNameObdobi", .captionId = kCapNameObdobi, .width = 80, .computed = true},
    {.column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .width = 130},
    {.column = "Prijmeni", .captionId = kCapPrijmeniOdp, .width = 100},
};

// The organisation and the processor: only where all nodes are listed.
constexpr CZyrColumnDecl kAllNodesColumns[] = {
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .width = 150},
    {.column = "Zpr.NazZpr", .captionId = kCapOddeleniZpr, .width = 150},
};

constexpr CZyrColumnDecl kTailColumns[] = {
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .width = 150},
    {.column = "Potreby.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Potreby.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CPotrebyList::CPotrebyList()
{
    // A negative key becomes 0, so later code can test for a processor with m_nZpr > 0.
    m_nZpr = std::max(0L, GetContext().CurZpr);
    SetNewTemplateId(kTplPotrebyFormAdd);
    SetDetailTemplateId(kTplPotrebyForm);
    SetReportTemplateId(kRptPotrebyReport);
}

bool CPotrebyList::AcceptRecord(CRsPotreby& needs)
{
    needs.Initialize();
    CRsProstr& means = *needs.m_pProstr;
    means.SetUsed();
    means.Initialize();
    // The item is initialised before its own unit and type are reached; the organisational unit
    // below keeps the same order.
    means.m_pMJ->SetUsed();
    means.m_pTypy->SetUsed();
    CRsOrgStrukt& unit = *needs.m_pOrgStrukt;
    unit.SetUsed();
    unit.Initialize();
    unit.m_pOrg->SetUsed();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{needs.m_pOrgDodav, needs.m_pOsoby, needs.m_pSmlouvy, needs.m_pZpr}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    // Must follow the marking above: a lookup not yet marked as used would be removed, and its
    // columns would lose their source.
    needs.RemoveUnusedLookups();
    // The source name ties the term to the needs' own nZpr, whatever the joined tables contain.
    if (m_nZpr > 0)
        needs.AddFilter(SqlKeyTerm(needs.GetSourceName() + QStringLiteral(".nZpr"), QLatin1StringView("="), m_nZpr));
    return true;
}

void CPotrebyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // The node scope decides here, not m_nZpr.
    if (IsAllNodes())
        AddColumns(kAllNodesColumns);
    AddColumns(kTailColumns);
    // The period text is made of it.
    AddKeyColumn(QStringLiteral("KodObdobi"));
}

void CPotrebyList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // Set before the base opens the window; a list without a processor passes 0, which replaces
    // any key left there earlier.
    QelGetParam()->SetCurZpr(m_nZpr);
    CEntityList::OpenDocument(nTemplateId, pParam);
}
