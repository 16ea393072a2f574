/*
 * Builds the list of service states. The processor key is read from the context once, in the
 * constructor, and shared by the later steps: AcceptRecord filters by it and OpenDocument hands it
 * on. The lookups marked in AcceptRecord supply the columns named in DefineColumns, so the two
 * have to change together.
 */
#include "registers/resources/view/processorrecords/SluzbyStavList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/RsSluzby.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "OrgDod.NazOrg", .captionId = kCapDodavatel, .width = 200},
    {.column = "NazSluzby", .captionId = kCapNazSluzby, .width = 200},
    {.column = "NazTypu", .captionId = kCapTyp, .width = 150},
    {.column = "NazSmlouvy", .captionId = kCapNazSmlouvy, .width = 100},
    {.column = "Prijmeni", .captionId = kCapPrijmeniOdp, .width = 200},
};

// The processor and its organisation: only where all nodes are listed.
constexpr CZyrColumnDecl kAllNodesColumns[] = {
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .width = 200},
    {.column = "Zpr.NazZpr", .captionId = kCapOddeleniZpr, .width = 150},
};

// Separate from kColumns so that the all-nodes columns can be slotted in between.
constexpr CZyrColumnDecl kTailColumns[] = {
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .width = 150},
    {.column = "SluzbyStav.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "SluzbyStav.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CSluzbyStavList::CSluzbyStavList()
{
    // A negative key becomes 0, so -1 and 0 both mean no processor and AcceptRecord adds no
    // filter.
    m_nZpr = std::max(0L, GetContext().CurZpr);
    SetNewTemplateId(kTplSluzbyStavFormAdd);
    SetDetailTemplateId(kTplSluzbyStavForm);
    SetReportTemplateId(kRptSluzbyStavReport);
}

bool CSluzbyStavList::AcceptRecord(CRsSluzbyStav& states)
{
    states.Initialize();
    CRsSluzby& service = *states.m_pSluzby;
    service.SetUsed();
    service.Initialize();
    service.m_pTypy->SetUsed();
    CRsOrgStrukt& unit = *states.m_pOrgStrukt;
    unit.SetUsed();
    unit.Initialize();
    unit.m_pOrg->SetUsed();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{states.m_pSmlouvy, states.m_pOsoby, states.m_pOrgDodav, states.m_pZpr}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    // Has to follow the SetUsed calls above: a lookup still unmarked here counts as unused.
    states.RemoveUnusedLookups();
    // With key 12 the term compares nZpr of the record's own source with 12; the source name in
    // front keeps it apart from columns of joined tables.
    if (m_nZpr > 0)
        states.AddFilter(SqlKeyTerm(states.GetSourceName() + QStringLiteral(".nZpr"), QLatin1StringView("="), m_nZpr));
    return true;
}

void CSluzbyStavList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (IsAllNodes())
        AddColumns(kAllNodesColumns);
    AddColumns(kTailColumns);
}

void CSluzbyStavList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // Written before the base opens the form, so the document starts from this list's processor
    // even if the shared parameter has changed since.
    QelGetParam()->SetCurZpr(m_nZpr);
    CEntityList::OpenDocument(nTemplateId, pParam);
}
