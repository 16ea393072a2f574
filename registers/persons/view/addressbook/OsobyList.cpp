/*
 * Shapes the person recordset of the address book and the columns that show it, both steered by
 * one overview kind that is set when the list is built. AcceptRecord joins the tables under fixed
 * aliases, sets the sort and can narrow the rows to an address or workplace from the context,
 * while DefineColumns names its columns through those same aliases. An alias, a column entry and a
 * sort text therefore have to change together. Apart from that, the list keeps one person's key in
 * the shared CQelParam, from which it can later have that person copied before it reloads.
 */
#include "registers/persons/view/addressbook/OsobyList.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/structure/FunkceList.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/persons/view/addressbook/TrCopyOsoby.h"
#include "registers/persons/view/functions/FunkceOsobyList.h"

namespace {

using S = EOsobyShown;

// Table order is the order in which the columns are added. An entry that stops after the width is
// shown in each kind and sorts by itself. JeHlavni stands twice, once for contacts and once for
// functions; a list has a single kind, so at most one of them appears. Prefixes such as OrpTrv,
// N4Trv or PrechBud are aliases set by the helpers below and must match them exactly.
constexpr COsobyColumn kColumns[] = {
    {"NazOrg", kCapNazOrg, kColumnLeft, 150, S::Always, "NazOrg, Prijmeni, Jmeno"},
    {"IdeOrg", kCapIdeOrg, kColumnLeft, 70, S::Always, "IdeOrg, Prijmeni, Jmeno"},
    {"varOsobyFullPrijmeni", kCapOsobyFullPrijmeni, kColumnLeft, 150},
    {"varOsobyFullPrijmeniTitulyZa", kCapOsobyFullPrijmeniTitulyZa, kColumnLeft, 150},
    {"IdeOsoby", kCapIdeOsoby, kColumnLeft, 80, S::Always, "IdeOsoby, Prijmeni, Jmeno, NazOrg"},
    {"PorCisSpoje", kCapPorCisSpoje, kColumnCentre, 60, S::Contacts},
    {"NazTypu", kCapNazTypuSpoje, kColumnLeft, 80, S::Contacts},
    {"KodSpoje", kCapKodSpoje, kColumnLeft, 125, S::Contacts},
    {"PopisSpoje", kCapPopisSpoje, kColumnLeft, 125, S::Contacts},
    {"JeHlavni", kCapJeHlavni, kColumnCentre, 50, S::Contacts},
    {"JeKrizovy", kCapJeKrizovy, kColumnCentre, 70, S::Contacts},
    {"JeAdresyPrech", kCapJeAdresyPrech, kColumnCentre, 50, S::Contacts},
    {"JeAdresyTrv", kCapJeAdresyTrv, kColumnCentre, 50, S::Contacts},
    {"JeEvak", kCapJeEvak, kColumnCentre, 50, S::Contacts},
    {"JeZkpn", kCapJeZkpn, kColumnCentre, 50, S::Contacts},
    {"NazFunkce", kCapNazFunkce, kColumnLeft, 125, S::Functions},
    {"JeHlavni", kCapJeHlavni, kColumnCentre, 50, S::Functions},
    {"NazOrgStrukt", kCapNazOrgStrukt, kColumnLeft, 180, S::Functions},
    {"Pracov.IdePracov", kCapIdePracov, kColumnLeft, 60, S::Functions},
    {"Pracov.NazPracov", kCapNazPracov, kColumnLeft, 150, S::Functions},
    {"varOrgAdresaPracov", kCapOrgAdresaPracov, kColumnLeft, 180, S::Functions},
    {"varOrgAdresaOrg", kCapOrgAdresaOrg, kColumnLeft, 180, S::Functions},
    {"PoznOsoby", kCapPoznOsoby, kColumnLeft, 150},
    {"OrgKontakt", kCapOrgKontakt, kColumnCentre, 60},
    {"varOsobaAdresaTrv", kCapOsobaAdresaTrv, kColumnLeft, 180},
    {"OrpTrv.NazOrp", kCapNazOrpTrv, kColumnLeft, 160, S::NotTpkv, "OrpTrv.NazOrp, AdresyTrv.Misto, AdresyTrv.Ulice"},
    {"N4Trv.NazCzNuts", kCapOkresTrv, kColumnLeft, 140, S::NotTpkv},
    {"N3Trv.NazCzNuts", kCapKrajTrv, kColumnLeft, 140, S::NotTpkv},
    {"TrvBud.IdeBudovy", kCapIdeBudovyTrv, kColumnLeft, 85, S::Buildings},
    {"TrvBud.NazBudovy", kCapNazBudovyTrv, kColumnLeft, 200, S::Buildings},
    {"varOsobaAdresaPrech", kCapOsobaAdresaPrech, kColumnLeft, 180},
    {"OrpPrech.NazOrp", kCapNazOrpPrech, kColumnLeft, 160, S::NotTpkv,
     "OrpPrech.NazOrp, AdresyPrech.Misto, AdresyPrech.Ulice"},
    {"N4Prech.NazCzNuts", kCapOkresPrech, kColumnLeft, 140, S::NotTpkv},
    {"N3Prech.NazCzNuts", kCapKrajPrech, kColumnLeft, 140, S::NotTpkv},
    {"PrechBud.IdeBudovy", kCapIdeBudovyPrech, kColumnLeft, 85, S::Buildings},
    {"PrechBud.NazBudovy", kCapNazBudovyPrech, kColumnLeft, 200, S::Buildings},
    {"JeStatutar", kCapJeStatutar, kColumnCentre, 90},
    {"JeOdpZdrojeProstr", kCapJeOdpZdrojeProstr, kColumnCentre, 100},
    {"Mistnost", kCapMistnost, kColumnLeft, 90},
    {"MistnostZkpn", kCapMistnostZkpn, kColumnLeft, 100, S::NotTpkv},
    {"JeCovidPass", kCapJeCovidPass, kColumnCentre, 80, S::NotTpkv},
    {"PoznCovidPass", kCapPoznCovidPass, kColumnLeft, 150, S::NotTpkv},
    {"DatNarozeni", kCapDatNarozeni, kColumnLeft, 100},
};

// Fed to the composed addresses and the unit's tree order of the functions overview.
constexpr const char* kFunctionsHiddenColumns[] = {
    "AdresyPracov.Ulice", "AdresyPracov.Misto", "AdresyPracov.PSC", "AdresyOrg.Ulice",
    "AdresyOrg.Misto",    "AdresyOrg.PSC",      "WbsOrgStrukt",
};

// The contacts and functions overviews append their own order to this text, so the person's order
// stays the leading one.
const QString kBaseSort = QStringLiteral("Osoby.nUzlu, NazOrg, Prijmeni, Jmeno");

// The municipality with extended powers of an address, with its district and region, under the
// aliases of that address.
void JoinMunicipality(CRsAdresy* address, const char* suffix)
{
    // Without the address or its municipality lookup nothing is joined for this suffix.
    if (!address || !address->m_pOrp)
        return;
    CRsOrp& municipality = *address->m_pOrp;
    municipality.SetUsed();
    municipality.Initialize();
    // One query joins the same tables for both addresses, so the suffix keeps them apart: Trv
    // gives OrpTrv, N3Trv and N4Trv, Prech gives OrpPrech, N3Prech and N4Prech.
    municipality.SetSourceName(QStringLiteral("Orp") + QLatin1String(suffix));
    municipality.m_pCzNuts3->SetUsed();
    municipality.m_pCzNuts3->SetSourceName(QStringLiteral("N3") + QLatin1String(suffix));
    municipality.m_pCzNuts4->SetUsed();
    municipality.m_pCzNuts4->SetSourceName(QStringLiteral("N4") + QLatin1String(suffix));
}

// The condition, under the alias, that an address is the one with the key.
QString SameAddress(CZyrDatabase* database, const QString& alias, long key)
{
    // This recordset serves only to word the condition and is not opened here. The alias must
    // already be joined in the query that takes the text.
    CRsAdresy addresses(database);
    addresses.InitializeWithoutLookups();
    addresses.SetSourceName(alias);
    return addresses.SameAddressCondition(key);
}

// The buildings whose address has the place, postcode and street of the person's address (the
// alias) but another address kind.
void JoinBuildingsAt(CRsAdresy* address, const QString& suffix)
{
    if (!address)
        return;
    // With the suffix Trv the alias is AdresyTrvBud, the buildings are TrvBud and the relation
    // below is AdresyTrvBud_TrvBud_Mf.
    const QString alias = QStringLiteral("Adresy") + suffix + QStringLiteral("Bud");
    const QString buildings = suffix + QStringLiteral("Bud");
    const QString source = address->GetSourceName();
    // The person's own address row would match itself on place, postcode and street; demanding a
    // different kind rules that out.
    const QString join = CRsAdresy::SameAddressJoin(alias, source) + QStringLiteral(" AND ") + alias +
                         QStringLiteral(".nTypuAdresy <> ") + source + QStringLiteral(".nTypuAdresy");
    auto* others = address->AddDetailNamed(join, alias + QLatin1Char('_') + buildings + QStringLiteral("_Mf"),
                                           std::make_unique<CRsAdresy>(address->GetDatabase()));
    others->InitializeWithoutLookups();
    others->SetSourceName(alias);
    // The buildings are a table of a module above this one.
    std::unique_ptr<CZyrRecordset> buildingRows =
        ZyrCreateRecordsetOfClass(QStringLiteral("CRsBudovy"), address->GetDatabase());
    // When no recordset comes back, the address join stays in place with no building below it.
    if (!buildingRows)
        return;
    // The building hangs on the matched address row, not on the person's own address, so its
    // nAdresy is tied to that second row.
    auto* building = others->AddDetail(QStringLiteral("nAdresy"), buildings + QStringLiteral("_nAdresy_Mf"),
                                       std::move(buildingRows));
    building->InitializeWithoutLookups();
    building->SetSourceName(buildings);
}

} // namespace

COsobyList::COsobyList() : m_nOverviewKind(GetContext().OverviewKind)
{
    SetNewTemplateId(kTplOsobyFormAdd);
    SetDetailTemplateId(kTplOsobyForm);
    SetSearchTemplateId(kQryDzOsoby);
    SetReportTemplateId(kRptOsobyReport);
    SetMemoryBar(true);
}

// The kind is fixed after the base took the caller's context.
COsobyList::COsobyList(long overviewKind) : COsobyList()
{
    // A delegating constructor can't initialise members as well, so the kind is assigned here and
    // replaces the one read from the context.
    m_nOverviewKind = overviewKind;
}

QString COsobyList::GetSettingsVersion()
{
    // Three digits padded with zeros: kind 2 gives 002 and kind 14 gives 014. A change of this
    // format changes the version of each kind's layout.
    return QStringLiteral("%1").arg(m_nOverviewKind, 3, 10, QLatin1Char('0'));
}

// The basic joins come first, because the municipality, building and filter steps build on the two
// address lookups. The kind then adds its own details, sort and filters. The result is true for
// each kind, so no record is refused here.
bool COsobyList::AcceptRecord(CRsOsoby& persons)
{
    JoinOsobyBasics(persons);
    JoinMunicipality(persons.m_pAdresyTrv, "Trv");
    JoinMunicipality(persons.m_pAdresyPrech, "Prech");
    persons.SetSort(kBaseSort);
    persons.ReadSortThrough(*persons.m_pOrg, {QStringLiteral("NazOrg")}, CRsOsoby::kOrgSortIndex);
    // The filters below apply only to a positive key; zero leaves the rows unrestricted by
    // address.
    const long address = GetContext().CurBudovyAdresy;
    CZyrDatabase* database = persons.GetDatabase();
    switch (m_nOverviewKind) {
    case kOverviewContacts:
        JoinOsobyContacts(persons);
        // The whole sort is given again, with the contact's number and kind after the person's
        // name.
        persons.SetSort(kBaseSort + QStringLiteral(", PorCisSpoje, NazTypu"));
        break;
    case kOverviewFunctions: {
        // The relation name equals the one JoinOsobyContacts uses; the lookup for an existing
        // detail tells the two apart by class.
        CRsOsobyFunkce& functions = JoinOsobyFunctions(persons, QStringLiteral("Osoby_nOsoby_Mf"));
        persons.RequestOrgAddresses();
        if (persons.m_pOrg->m_pAdresy) {
            // The alias AdresyOrg is needed by the address filter below and by the hidden columns
            // of this overview.
            persons.m_pOrg->m_pAdresy->SetUsed();
            persons.m_pOrg->m_pAdresy->Initialize();
            persons.m_pOrg->m_pAdresy->SetSourceName(QStringLiteral("AdresyOrg"));
        }
        CRsOrgStrukt& unit = *functions.m_pFunkce->m_pOrgStrukt;
        // The workplace and its building are tables of a module above this one.
        if (CZyrRecordset* workplace = unit.m_pPracov) {
            workplace->SetUsed();
            workplace->Initialize();
            // Each level of the chain from workplace to building to address may be absent, and the
            // levels below it are then left out.
            if (CZyrRecordset* building = workplace->FindLookup(QStringLiteral("nBudovy"))) {
                building->SetUsed();
                building->Initialize();
                if (CZyrRecordset* buildingAddress = building->FindLookup(QStringLiteral("nAdresy"))) {
                    buildingAddress->SetUsed();
                    buildingAddress->Initialize();
                    buildingAddress->SetSourceName(QStringLiteral("AdresyPracov"));
                }
            }
        }
        // This has to follow the marking of the workplace chain, as lookups not yet marked used
        // would count as unused.
        functions.RemoveUnusedLookups();
        persons.SetSort(kBaseSort + QStringLiteral(", NazFunkce"));
        // At the building's address: the organisation there while the workplace has no address,
        // or the workplace there.
        if (address > 0) {
            // A workplace address outranks the organisation's. If the organisation sits at address
            // 7 and the workplace at 9, a search for 7 fails both halves, since
            // AdresyPracov.nAdresy is not null, while a search for 9 matches the second half. With
            // no workplace address, 7 matches through the first half.
            persons.AddFilter(QLatin1Char('(') + SameAddress(database, QStringLiteral("AdresyOrg"), address) +
                              QStringLiteral(" AND AdresyPracov.nAdresy IS NULL ) OR (") +
                              SameAddress(database, QStringLiteral("AdresyPracov"), address) + QLatin1Char(')'));
        }
        // In this overview the context's CurBudovy is compared with the workplace key
        // Pracov.nPracov.
        if (const long workplace = GetContext().CurBudovy; workplace > 0)
            persons.AddFilter(QStringLiteral("Pracov.nPracov = ") + QString::number(workplace));
        break;
    }
    case kOverviewBuildings:
        // This kind adds no filter for the context's address; it only extends the two address
        // joins.
        JoinBuildingsAt(persons.m_pAdresyTrv, QStringLiteral("Trv"));
        JoinBuildingsAt(persons.m_pAdresyPrech, QStringLiteral("Prech"));
        break;
    case kOverviewBasic:
        // The residents of the building's address.
        if (address > 0) {
            // Either address is enough. Both are conditions on one row, so a person with both
            // addresses there is not listed twice on that account.
            persons.AddFilter(QLatin1Char('(') + SameAddress(database, QStringLiteral("AdresyTrv"), address) +
                              QStringLiteral(") OR (") + SameAddress(database, QStringLiteral("AdresyPrech"), address) +
                              QLatin1Char(')'));
        }
        break;
    // An unknown kind keeps the basic joins and the base sort, without a filter.
    default:
        break;
    }
    return true;
}

void COsobyList::DefineColumns()
{
    CEntityList::DefineColumns();
    // The clearance table comes second, so its columns close the list. The kind must be the one
    // AcceptRecord used, or columns would name tables that were not joined.
    AddOsobyColumns(*this, {kColumns, kOsobyClearanceColumns}, m_nOverviewKind);
    AddOsobyClearanceCodes(*this);
    // AdresyPracov and AdresyOrg are joined only for this kind; in the others these names would
    // have no table behind them.
    if (m_nOverviewKind == kOverviewFunctions) {
        for (const char* column : kFunctionsHiddenColumns)
            AddKeyColumn(QString::fromLatin1(column));
    }
}

void COsobyList::StoreRecord()
{
    // Without a current row of positive key, the person already in memory stays there.
    if (CQelParam* param = QelGetParam(); param && GetCurrentKey() > 0)
        param->SetMemoryOsoby(GetCurrentKey());
}

bool COsobyList::CanAddFromStored()
{
    CQelParam* param = QelGetParam();
    return param && param->GetMemoryOsoby() > 0;
}

// Repeats the test of CanAddFromStored, so a call without a remembered person does nothing. A copy
// that is not executed ends the command without a reload.
void COsobyList::AddFromStored()
{
    CQelParam* param = QelGetParam();
    if (!param || param->GetMemoryOsoby() <= 0)
        return;
    CTrCopyOsoby copy(param->GetMemoryOsoby(), this);
    if (!copy.Execute())
        return;
    // The copy is written on the command's connection: wait until this one sees it.
    if (const long key = copy.GetNewKey(); key > 0) {
        // A bare recordset is enough for the wait, as only the new key matters.
        CRsOsoby copied(Record().GetDatabase());
        copied.InitializeWithoutLookups();
        copied.OpenWaitForRows(key);
    }
    // The reload comes after the wait so that it can find the new row. It is also sent when the
    // copy succeeded but gave no positive key.
    ZyrSendCommand(this, kCmdReload);
}

// The three lists below differ from COsobyList only in their fixed kind; address and workplace
// still come from the context.
COsobySpojeList::COsobySpojeList() : COsobyList(kOverviewContacts) {}

COsobyFunkceOrgJednList::COsobyFunkceOrgJednList() : COsobyList(kOverviewFunctions) {}

COsobyBudList::COsobyBudList() : COsobyList(kOverviewBuildings) {}
