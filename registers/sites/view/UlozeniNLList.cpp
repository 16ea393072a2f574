/*
 * Lists the stored substances from one joined recordset, narrowed by the organisation and
 * warehouse that the context held when the list was constructed. AcceptRecord switches on the
 * joins and adds the filters, and DefineColumns adds columns that draw on those joins. A column
 * from a further table therefore needs its join in AcceptRecord as well.
 */
#include "registers/sites/view/UlozeniNLList.h"

#include "codelists/RsMJ.h"
#include "codelists/RsOrp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

// The table name on the two w_ columns ties them to the storage row; the contact list shows
// columns of the same names for its own table.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazNebLatky", .captionId = kCapNazLatky, .align = kColumnLeft, .width = 200},
    {.column = "MnoUlozeniNL", .captionId = kCapMnoUlozeniNL, .align = kColumnRight, .width = 165},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
    {.column = "IdeSkladu", .captionId = kCapIdeSkladu, .align = kColumnLeft, .width = 85},
    {.column = "NazSkladu", .captionId = kCapNazSkladu, .align = kColumnLeft, .width = 140},
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "NazOrg", .captionId = kCapOrgZpracovatele, .align = kColumnLeft, .width = 150},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
    {.column = "Misto", .captionId = kCapMisto, .align = kColumnLeft, .width = 120},
    {.column = "IdeNebez", .captionId = kCapIdeNebez, .align = kColumnLeft, .width = 50},
    {.column = "KodUN", .captionId = kCapKodUN, .align = kColumnLeft, .width = 70},
    {.column = "IdeTridy", .captionId = kCapIdeTridy, .align = kColumnLeft, .width = 70},
    {.column = "NazTridy", .captionId = kCapNazTridy, .align = kColumnLeft, .width = 200},
    {.column = "UlozeniNL.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "UlozeniNL.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CUlozeniNLList::CUlozeniNLList()
{
    // Anything below 1 becomes 0, which AcceptRecord reads as no restriction: -1 gives 0, while 7
    // stays 7.
    m_nOrg = std::max(0L, GetContext().CurOrg);
    m_nSklad = std::max(0L, GetContext().CurSklad);
    SetNewTemplateId(kTplUlozeniNLFormAdd);
    SetDetailTemplateId(kTplUlozeniNLForm);
    SetReportTemplateId(kRptUlozeniNLReport);
}

// Each recordset is initialized before its own members are reached, down from the warehouse
// through the building to the address and its m_pOrp.
bool CUlozeniNLList::AcceptRecord(CRsUlozeniNL& storages)
{
    storages.Initialize();
    storages.m_pNebLatky->SetUsed();
    storages.m_pMJ->SetUsed();
    CRsSklady& warehouse = *storages.m_pSklady;
    warehouse.SetUsed();
    warehouse.Initialize();
    CRsBudovy& building = *warehouse.m_pBudovy;
    building.SetUsed();
    building.Initialize();
    building.m_pOrg->SetUsed();
    building.m_pOrg->Initialize();
    building.m_pAdresy->SetUsed();
    building.m_pAdresy->Initialize();
    building.m_pAdresy->m_pOrp->SetUsed();
    building.m_pAdresy->m_pOrp->Initialize();
    // The two tests are independent. With organisation 3 and warehouse 7 both terms are added,
    // Budovy.nOrg = 3 and Sklady.nSkladu = 7; with both at 0 the list stays unrestricted. The
    // terms name tables that the joins above bring in.
    if (m_nOrg > 0)
        storages.AddFilter(SqlKeyTerm(QStringLiteral("Budovy.nOrg"), QLatin1StringView("="), m_nOrg));
    if (m_nSklad > 0)
        storages.AddFilter(SqlKeyTerm(QStringLiteral("Sklady.nSkladu"), QLatin1StringView("="), m_nSklad));
    return true;
}

void CUlozeniNLList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
