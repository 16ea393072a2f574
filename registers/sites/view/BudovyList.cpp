/*
 * Builds the query and columns of the building lists and runs their show-in-map command. The
 * constructor copies the organisation, owner and user keys from the context; AcceptRecord turns
 * them into joins and conditions, and DefineColumns names columns that those joins make readable,
 * so a column of a joined table needs its join set up in AcceptRecord. The warehouse variant runs
 * the base AcceptRecord first, then attaches a detail of its own and adds its columns through the
 * DefineExtraColumns hook. A recordset can pass through AcceptRecord again on a reload, so details
 * are looked up by relation name before they are added.
 */
#include "registers/sites/view/BudovyList.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/BudovyForm.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

constexpr int kQryBudovy = 1025;
// Both the SQL alias of the joined addresses in FilterByUser and the start of that join's relation
// name, so changing it here changes the two together.
constexpr char kUserAddresses[] = "AdresyOrg";

constexpr CZyrColumnDecl kOwnColumns[] = {
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "varAdresyFull", .captionId = kCapAdresa, .align = kColumnLeft, .width = 200, .computed = true},
};

// Kept apart from kOwnColumns because DefineColumns adds NazOrp between the two tables.
constexpr CZyrColumnDecl kDescriptionColumns[] = {
    {.column = "PopisBudovy", .captionId = kCapPopisBudovy, .align = kColumnLeft, .width = 200},
    {.column = "ZkrBudovy", .captionId = kCapZkrBudovy, .align = kColumnLeft, .width = 110},
};

// Names with a prefix are read through a particular join or alias, and the prefix must match the
// source name that the join was given. The change stamps carry the prefix Budovy so that they are
// the building's own and not those of a joined table.
constexpr CZyrColumnDecl kMapColumns[] = {
    {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
    {.column = "varGps", .captionId = kCapGpsBudovy, .align = kColumnLeft, .width = 150, .computed = true},
    {.column = "Vyska", .captionId = kCapVyska, .align = kColumnCentre, .width = 100},
    {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
    {.column = "MnoOsobMax", .captionId = kCapMnoOsobMax, .align = kColumnRight, .width = 100},
    {.column = "MnoOsobBydl", .captionId = kCapMnoOsobBydl, .align = kColumnRight, .width = 100},
    {.column = "MnoOsobPrac", .captionId = kCapMnoOsobPrac, .align = kColumnRight, .width = 100},
    {.column = "MnoOsobDalsi", .captionId = kCapMnoOsobDalsi, .align = kColumnRight, .width = 100},
    {.column = "KapZdrav", .captionId = kCapKapZdrav, .align = kColumnRight, .width = 80},
    {.column = "KapUbyt", .captionId = kCapKapUbyt, .align = kColumnRight, .width = 80},
    {.column = "KapStrav", .captionId = kCapKapStrav, .align = kColumnRight, .width = 80},
    {.column = "Nuts4.NazCzNuts", .captionId = kCapNazOkresu, .align = kColumnLeft, .width = 140},
    {.column = "Nuts3.NazCzNuts", .captionId = kCapNazKraje, .align = kColumnLeft, .width = 140},
    {.column = "OrgMaj.NazOrg", .captionId = kCapNazOrgMaj, .align = kColumnLeft, .width = 180},
    {.column = "Org.NazOrg", .captionId = kCapOrgZpracovatele, .align = kColumnLeft, .width = 150},
    {.column = "varOsobyFullPrijmeni",
     .captionId = kCapOsobyFullPrijmeni,
     .align = kColumnLeft,
     .width = 150,
     .computed = true},
    {.column = "IdeOsoby", .captionId = kCapIdeOsoby, .align = kColumnLeft, .width = 80},
    {.column = "JeZelDoprava", .captionId = kCapJeZelDoprava, .align = kColumnCentre, .width = 80},
    {.column = "Budovy.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Budovy.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The description documents and the person's names: only in the full column set.
constexpr CZyrColumnDecl kFullColumns[] = {
    {.column = "nDocCesty",
     .captionId = kCapDocCesty,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "nDocPlany",
     .captionId = kCapDocPlany,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "nDocRozvody",
     .captionId = kCapDocRozvody,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "nDocStrezeni",
     .captionId = kCapDocStrezeni,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "nDocDalsi",
     .captionId = kCapDocDalsi,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "Osoby.Prijmeni", .captionId = kCapPrijmeni, .align = kColumnLeft, .width = 100},
    {.column = "Osoby.Jmeno", .captionId = kCapJmeno, .align = kColumnLeft, .width = 100},
};

// These names resolve only through the warehouse detail that CBudovySkladyList::AcceptRecord
// attaches, so the plain building list must not add them.
constexpr CZyrColumnDecl kWarehouseColumns[] = {
    {.column = "NazSkladu", .captionId = kCapNazSkladu, .align = kColumnLeft, .width = 250},
    {.column = "JeZdroje", .captionId = kCapJeZdroje, .align = kColumnCentre, .width = 70},
    {.column = "JeNebLatky", .captionId = kCapJeNebLatky, .align = kColumnCentre, .width = 80},
    {.column = "JeProstr", .captionId = kCapJeProstr, .align = kColumnCentre, .width = 85},
    {.column = "JeMobRez", .captionId = kCapJeMobRez, .align = kColumnCentre, .width = 70},
    {.column = "JePohotZas", .captionId = kCapJePohotZas, .align = kColumnCentre, .width = 80},
    {.column = "JeHumanPomoc", .captionId = kCapJeHumanPomoc, .align = kColumnCentre, .width = 90},
};

// The lookups every building row shows: processor, person, address with its municipality and
// region, owner.
void UseShownLookups(CRsBudovy& buildings)
{
    // The lookups are of different record classes; listing them as base pointers lets one loop
    // switch on and initialize them all.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             buildings.m_pOrg.get(), buildings.m_pOsoby.get(), buildings.m_pAdresy.get(), buildings.m_pOrgMaj.get()}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    // The processor and the owner are both organisations joined to the same building. The owner's
    // own alias keeps them apart: OrgMaj.NazOrg is the owner's name, Org.NazOrg the processor's.
    buildings.m_pOrgMaj->SetSourceName(QStringLiteral("OrgMaj"));
    buildings.UseMunicipality();
}

} // namespace

CBudovyList::CBudovyList()
{
    // A negative context value becomes 0, which AcceptRecord takes as no condition: CurOrg of -1
    // lists buildings of any processor. The values are copies, so a later change of the context
    // does not alter the conditions of a list already constructed.
    m_nOrg = std::max(0L, GetContext().CurOrg);
    m_nOwner = std::max(0L, GetContext().CurOrgMaj);
    m_nUser = std::max(0L, GetContext().CurOrgUziv);
    SetNewTemplateId(kTplBudovyFormAdd);
    SetDetailTemplateId(kTplBudovyForm);
    SetSearchTemplateId(kQryBudovy);
    SetReportTemplateId(kRptBudovyReport);
}

// Each of the three keys works on its own and adds a condition only when above 0. With m_nOrg 12
// and the other two 0, the single term on Budovy.nOrg equal to 12 is added, and the joins of
// FilterByUser are left out altogether.
bool CBudovyList::AcceptRecord(CRsBudovy& buildings)
{
    buildings.Initialize();
    UseShownLookups(buildings);
    if (m_nOrg > 0)
        buildings.AddFilter(SqlKeyTerm(QStringLiteral("Budovy.nOrg"), QLatin1StringView("="), m_nOrg));
    if (m_nOwner > 0)
        buildings.AddFilter(SqlKeyTerm(QStringLiteral("Budovy.nOrgMaj"), QLatin1StringView("="), m_nOwner));
    if (m_nUser > 0)
        FilterByUser(buildings);
    // The map object's join is needed by DefineColumns, which adds Shp.nShp as a key column.
    buildings.m_pShp->SetUsed();
    buildings.m_pShp->Initialize();
    buildings.SetAddressText(true);
    buildings.LoadCoordinates();
    return true;
}

// Follows two chains of joins from the building and tests the organisation at the end of each. One
// goes from the building's address to the same address of another kind and on to the organisation
// holding it (OrgSidlo); the other goes through workplaces and their units to the units'
// organisation (OrgPracov). For m_nUser 7 a building stays when either OrgPracov.nOrg or
// OrgSidlo.nOrg is 7.
void CBudovyList::FilterByUser(CRsBudovy& buildings) const
{
    CZyrDatabase* db = buildings.GetDatabase();
    CRsAdresyBudovy& address = *buildings.m_pAdresy;
    const QString alias = QString::fromLatin1(kUserAddresses);
    // A reload runs here again on the same recordset: the details are attached once.
    if (!address.FindDetail(alias + QStringLiteral("_Org_Mf"))) {
        // The address table is joined to itself under a second name. The inequality on nTypuAdresy
        // drops addresses of the same kind as the building's, and with them the building's own
        // address row, which would otherwise match itself.
        const QString source = address.GetSourceName();
        const QString join = CRsAdresy::SameAddressJoin(alias, source) + QStringLiteral(" AND ") + alias +
                             QStringLiteral(".nTypuAdresy <> ") + source + QStringLiteral(".nTypuAdresy");
        // This relation name is the one that the test above looks for, and it stands for all the
        // joins in the block. A further join for the user filter belongs inside the block too, or
        // it would be added again on a reload.
        auto* userAddresses =
            address.AddDetailNamed(join, alias + QStringLiteral("_Org_Mf"), std::make_unique<CRsAdresy>(db));
        userAddresses->InitializeWithoutLookups();
        userAddresses->SetSourceName(alias);
        auto* seat = userAddresses->AddDetail(QStringLiteral("nAdresy"), QStringLiteral("OrgBud_nAdresy_Mf"),
                                              std::make_unique<CRsOrg>(db));
        seat->InitializeWithoutLookups();
        // The condition below refers to OrgSidlo and OrgPracov by name. Both must differ from Org
        // and OrgMaj, which the processor and the owner already use in the same query.
        seat->SetSourceName(QStringLiteral("OrgSidlo"));
        auto* workplaces = buildings.AddDetail(QStringLiteral("nBudovy"), QStringLiteral("Budovy_nBudovy_Mf"),
                                               std::make_unique<CRsPracov>(db));
        workplaces->InitializeWithoutLookups();
        auto* units = workplaces->AddDetail(QStringLiteral("nPracov"), QStringLiteral("Pracov_nPracov_Mf"),
                                            std::make_unique<CRsOrgStrukt>(db));
        // The units are initialized with their lookups, unlike the other details here, because
        // their organisation is reached through the lookup m_pOrg.
        units->Initialize();
        units->m_pOrg->SetUsed();
        units->m_pOrg->SetSourceName(QStringLiteral("OrgPracov"));
    }
    // The brackets hold the OR together beside the processor and owner conditions. Without them
    // AND would bind more tightly, and a building matching only the last term could get past the
    // other conditions.
    buildings.AddFilter(
        QLatin1Char('(') + SqlKeyTerm(QStringLiteral("OrgPracov.nOrg"), QLatin1StringView("="), m_nUser) +
        QStringLiteral(" OR ") + SqlKeyTerm(QStringLiteral("OrgSidlo.nOrg"), QLatin1StringView("="), m_nUser) +
        QLatin1Char(')'));
    // The detail joins multiply rows: a building with three matching workplaces would otherwise be
    // listed at least three times.
    buildings.SetSelectPrefix(QStringLiteral("DISTINCT"));
}

void CBudovyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kOwnColumns);
    AddColumnEx(QStringLiteral("NazOrp"), kCapNazOrp, kColumnLeft, 100,
                QStringLiteral("NazOrp, Adresy.Misto, Adresy.Ulice"));
    AddColumns(kDescriptionColumns);
    // Adds nothing in CBudovyList itself; CBudovySkladyList puts its warehouse columns in at this
    // place.
    DefineExtraColumns();
    AddColumnEx(QStringLiteral("Adresy.Misto"), kCapMisto, kColumnLeft, 120,
                QStringLiteral("Adresy.Misto, Adresy.Ulice"));
    AddColumnEx(QStringLiteral("Adresy.PSC"), kCapPsc, kColumnLeft, 50, QStringLiteral("Adresy.PSC, Adresy.Ulice"));
    AddColumnEx(QStringLiteral("Adresy.Ulice"), kCapUlice, kColumnLeft, 100, QString());
    AddColumns(kMapColumns);
    // The person's surname and first name are read in either case, because the full name among
    // kMapColumns needs them. The full set shows them as columns of their own, the shorter one
    // adds them only as key columns.
    if (GetExtraColumnsFlag()) {
        AddColumns(kFullColumns);
    } else {
        for (const char* column : {"Osoby.Prijmeni", "Osoby.Jmeno"})
            AddKeyColumn(QString::fromLatin1(column));
    }
    // Read for the person's full name and the GPS text.
    for (const char* column : {"Osoby.TitulPred", "Osoby.TitulZa", "gBudovy", "Shp.nShp"})
        AddKeyColumn(QString::fromLatin1(column));
}

bool CBudovySkladyList::AcceptRecord(CRsBudovy& buildings)
{
    // The base call initializes the recordset and sets the organisation conditions, so it has to
    // come before the warehouse detail is attached.
    if (!CBudovyList::AcceptRecord(buildings))
        return false;
    const QString relation = QStringLiteral("Sklady_nBudovy_Mf");
    if (!buildings.FindDetail(relation)) {
        auto* warehouses = buildings.AddDetail(QStringLiteral("nBudovy"), relation,
                                               std::make_unique<CRsSklady>(buildings.GetDatabase()));
        warehouses->InitializeWithoutLookups();
    }
    UseShownLookups(buildings);
    return true;
}

void CBudovySkladyList::DefineExtraColumns()
{
    AddColumns(kWarehouseColumns);
}

bool CBudovyList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    CZyrDatabase* db = GetRecordset() ? GetRecordset()->GetDatabase() : nullptr;
    // The callback receives a building's key and returns its map object, read through the list's
    // database. It captures the pointer by value because the local variable ends with this call.
    // The first message is for a building without a map object's name, the second for an object
    // without coordinates.
    QelShowListInMap(
        *this, [db](long key) { return QelRowMapObject<CRsBudovy>(db, key); }, CBudovyForm::kMapDataBudovy,
        QStringLiteral("Budovy"), QStringLiteral("U budovy nebyl zadán název mapového objektu!"),
        QStringLiteral("Mapový objekt u budovy nemá souřadnice!"));
    return true;
}

bool CBudovyList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    // A current key of 0 or below leaves the command disabled, as there is no stored building to
    // show.
    cmdUI.Enable(GetCurrentKey() > 0);
    return true;
}
