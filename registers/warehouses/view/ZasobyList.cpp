#include "registers/warehouses/view/ZasobyList.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsSklady.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 120},
    {.column = "NazTypu", .captionId = kCapTypProstr, .align = kColumnLeft, .width = 175},
    {.column = "OrgDod.NazOrg", .captionId = kCapDodavatel, .align = kColumnLeft, .width = 150},
    {.column = "MnoZasoby", .captionId = kCapMnoZasoby, .align = kColumnRight, .width = 190},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 40},
    {.column = "NazSkladu", .captionId = kCapNazSkladu, .align = kColumnLeft, .width = 100},
    {.column = "Prijmeni", .captionId = kCapPrijmeniOdp, .align = kColumnLeft, .width = 100},
};

// The organisation of the supply's unit and the processor: only where all nodes are listed.
constexpr CZyrColumnDecl kAllNodesColumns[] = {
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 150},
    {.column = "Zpr.NazZpr", .captionId = kCapOddeleniZpr, .align = kColumnLeft, .width = 150},
};

constexpr CZyrColumnDecl kAuditColumns[] = {
    {.column = "Zasoby.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Zasoby.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CZasobyList::CZasobyList()
{
    m_nZpr = std::max(0L, GetContext().CurZpr);
    m_nSklad = std::max(0L, GetContext().CurSklad);
    SetNewTemplateId(kTplZasobyFormAdd);
    SetDetailTemplateId(kTplZasobyForm);
    SetReportTemplateId(kRptZasobyReport);
}

bool CZasobyList::AcceptRecord(CRsZasoby& supplies)
{
    supplies.Initialize();
    CRsProstr& means = *supplies.m_pProstr;
    means.SetUsed();
    means.Initialize();
    means.m_pTypy->SetUsed();
    means.m_pMJ->SetUsed();
    CRsOrgStrukt& unit = *supplies.m_pOrgStrukt;
    unit.SetUsed();
    unit.Initialize();
    unit.m_pOrg->SetUsed();
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{supplies.m_pOrgDod, supplies.m_pOsoby,
                                                                       supplies.m_pZpr, supplies.m_pSklady}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    if (m_nZpr > 0)
        supplies.AddFilter(
            SqlKeyTerm(supplies.GetSourceName() + QStringLiteral(".nZpr"), QLatin1StringView("="), m_nZpr));
    if (m_nSklad > 0)
        supplies.AddFilter(SqlKeyTerm(QStringLiteral("Sklady.nSkladu"), QLatin1StringView("="), m_nSklad));
    return true;
}

void CZasobyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (IsAllNodes())
        AddColumns(kAllNodesColumns);
    AddColumns(kAuditColumns);
}

bool CZasobyList::CanAddNew()
{
    return m_nZpr > 0 && CEntityList::CanAddNew();
}
