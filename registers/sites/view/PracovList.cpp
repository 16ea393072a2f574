/*
 * Lists workplaces joined with their building, its address, their map object and their managing
 * workplace. The constructor takes three keys from the context, and AcceptRecord turns each one
 * that is set into a filter once the lookups are prepared. The managing workplace is reached
 * through a hierarchy link attached as a detail, and a list opened from an organisation joins the
 * organisation's units as well. The extra columns flag is read twice, for loading the contacts and
 * for defining their columns, and the two places must stay in step.
 */
#include "registers/sites/view/PracovList.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracovStru.h"
#include "registers/sites/view/PracovForm.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

constexpr int kQryPracov = 1284;
// Both the units of the organisation and the hierarchy link join on the workplace's key; joins go
// by source name, so the shared relation name does no harm.
constexpr char kDetailRelation[] = "Pracov_nPracov_Mf";

// Workplace columns carry the Pracov prefix because the managing workplace brings a second source
// with the same column names. The computed varBudovyAdresa has no stored column behind it; its
// text is put together from the address parts that DefineColumns adds as key columns.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "Pracov.IdePracov", .captionId = kCapIdePracov, .align = kColumnLeft, .width = 100},
    {.column = "Pracov.NazPracov", .captionId = kCapNazPracov, .align = kColumnLeft, .width = 150},
    {.column = "Pracov.MistnostPracov", .captionId = kCapMistnostPracov, .align = kColumnLeft, .width = 125},
    {.column = "Pracov.CharPracov", .captionId = kCapCharPracov, .align = kColumnLeft, .width = 165},
    {.column = "Pracov.PoznPracov", .captionId = kCapPoznPracov, .align = kColumnLeft, .width = 150},
    {.column = "Pracov.JeKrizRiz", .captionId = kCapJeKrizRiz, .align = kColumnCentre, .width = 85},
    {.column = "Pracov.JeObnova", .captionId = kCapJeObnova, .align = kColumnCentre, .width = 80},
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "varBudovyAdresa", .captionId = kCapAdresa, .align = kColumnLeft, .width = 180, .computed = true},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
    {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
    {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
    {.column = "PracovVys.NazPracov", .captionId = kCapNazPracovVys, .align = kColumnLeft, .width = 150},
    {.column = "Org.NazOrg", .captionId = kCapOrgZpracovatele, .align = kColumnLeft, .width = 150},
    {.column = "Pracov.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Pracov.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The description and the contacts of each kind, composed per row: only in the full column set.
constexpr CZyrColumnDecl kContactColumns[] = {
    {.column = "Pracov.nDocPopPracov",
     .captionId = kCapPopis,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "varTelefon", .captionId = kCapSpojeTelefon, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varMobil", .captionId = kCapSpojeMobil, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varEmail", .captionId = kCapSpojeEmail, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varFax", .captionId = kCapSpojeFax, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varWWW", .captionId = kCapSpojeWww, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varDatSchr", .captionId = kCapSpojeDatSchr, .align = kColumnLeft, .width = 100, .computed = true},
};

} // namespace

CPracovList::CPracovList()
{
    // The keys are copied at construction, so a later change of the context does not alter what
    // the list shows. A negative value becomes 0, which AcceptRecord takes as not set: -1 gives 0
    // and no filter, 12 gives a filter on 12. CurBudovyPopis holds the building, while CurBudovy
    // is used for the managing workplace.
    m_nBuilding = std::max(0L, GetContext().CurBudovyPopis);
    m_nManaging = std::max(0L, GetContext().CurBudovy);
    m_nOrg = std::max(0L, GetContext().CurOrg);
    SetNewTemplateId(kTplPracovFormAdd);
    SetDetailTemplateId(kTplPracovForm);
    SetSearchTemplateId(kQryPracov);
    SetReportTemplateId(kRptPracovReport);
}

// Runs again for each reload. Initialising, choosing the lookups and adding the filters are
// therefore repeated, and the details alone are guarded. The filters refer to source names such as
// Budovy and PracovVys, so removing a join below also means removing the filter that uses it.
bool CPracovList::AcceptRecord(CRsPracov& workplaces)
{
    workplaces.Initialize();
    // These lookups are switched off first, and those the list needs are then switched on again.
    // The description document is not named again below, as its column is bound to the key
    // Pracov.nDocPopPracov with document text as its content.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             workplaces.m_pBudovy.get(), workplaces.m_pDocPopPracov.get(), workplaces.m_pShp.get()})
        lookup->SetUnused();
    workplaces.UseBuildingAddress();
    CRsBudovy& building = *workplaces.m_pBudovy;
    building.m_pOrg->SetUsed();
    building.m_pOrg->Initialize();
    building.UseMunicipality();
    if (m_nBuilding > 0)
        workplaces.AddFilter(SqlKeyTerm(QStringLiteral("Budovy.nBudovy"), QLatin1StringView("="), m_nBuilding));
    if (m_nManaging > 0)
        workplaces.AddFilter(SqlKeyTerm(QStringLiteral("PracovVys.nPracov"), QLatin1StringView("="), m_nManaging));
    const QString relation = QString::fromLatin1(kDetailRelation);
    // A reload runs here again on the same recordset: the details are attached once.
    if (!workplaces.FindDetail(relation)) {
        // The units are joined just for the organisation filter. Their organisation is renamed to
        // OrgPracov because the building's processor already uses the source name Org. A workplace
        // with two units of the same organisation would match twice, so DISTINCT folds the equal
        // rows into one.
        if (m_nOrg > 0) {
            auto* units = workplaces.AddDetail(QStringLiteral("nPracov"), relation,
                                               std::make_unique<CRsOrgStrukt>(workplaces.GetDatabase()));
            units->Initialize();
            units->m_pOrg->SetUsed();
            units->m_pOrg->SetSourceName(QStringLiteral("OrgPracov"));
            workplaces.SetSelectPrefix(QStringLiteral("DISTINCT"));
        }
        auto* links = workplaces.AddDetail(QStringLiteral("nPracov"), relation,
                                           std::make_unique<CRsPracovStru>(workplaces.GetDatabase()));
        links->Initialize();
        links->m_pPracovVys->SetUsed();
    }
    // The filter stands outside the guarded block, so a reload sets it again although the join is
    // already there.
    if (m_nOrg > 0)
        workplaces.AddFilter(SqlKeyTerm(QStringLiteral("OrgPracov.nOrg"), QLatin1StringView("="), m_nOrg));
    workplaces.m_pShp->SetUsed();
    workplaces.m_pShp->Initialize();
    // Contacts are loaded under the same flag that makes DefineColumns add their columns; the
    // plain list does without that work.
    if (GetExtraColumnsFlag())
        workplaces.LoadContacts();
    return true;
}

void CPracovList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (GetExtraColumnsFlag())
        AddColumns(kContactColumns);
    // Read for the building's address text.
    for (const char* column : {"Adresy.Ulice", "Adresy.Misto", "Adresy.PSC"})
        AddKeyColumn(QString::fromLatin1(column));
}

bool CPracovList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    // The lambda gets a row's key and reads the map object through the list's database. The map
    // data type comes from CPracovForm, so the list and the form show workplaces in the map under
    // the same type.
    CZyrDatabase* db = GetRecordset() ? GetRecordset()->GetDatabase() : nullptr;
    QelShowListInMap(
        *this, [db](long key) { return QelRowMapObject<CRsPracov>(db, key); }, CPracovForm::kMapDataPracov,
        QStringLiteral("Pracov"), QStringLiteral("U pracoviště nebyl zadán název mapového objektu!"),
        QStringLiteral("Mapový objekt nemá souřadnice!"));
    return true;
}

bool CPracovList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    // The command needs a current row with a real key, so it is disabled on an empty list.
    cmdUI.Enable(GetCurrentKey() > 0);
    return true;
}
