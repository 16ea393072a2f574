/*
 * Describes the lists of a chapter's linked records as data: for each register a function that
 * joins the lookups it needs and a table of the columns shown, paired in a specification. One list
 * class serves them all. AcceptRecord applies the sort order and the joins to the recordset, and
 * DefineColumns puts the specification's columns between the base class's and the audit columns. A
 * join function and its column table belong together: a column taken from a register needs that
 * register's lookup joined.
 */
#include "plan/documents/view/KpDataList.h"

#include "codelists/RsOrp.h"
#include "codelists/RsTpOpa.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "plan/documents/view/KpDataCaptionIds.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/view/RiskCaptionIds.h"

namespace {

// Marks the lookup used and, unless told otherwise, leaves none of its own lookups joined; the
// lookup for the next step.
template <typename T> T& Join(T* lookup, bool initialise = true)
{
    // Initialising comes before marking, and an outer lookup before the ones inside it, because
    // Initialize drops the joins below. The lookup is used unchecked and must not be null.
    if (initialise)
        lookup->Initialize();
    lookup->SetUsed();
    return *lookup;
}

// Appended to every list by DefineColumns. The table name in front ties both columns to the
// linking row itself and not to a joined register.
constexpr CZyrColumnDecl kAudit[] = {
    {.column = "KpData.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "KpData.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

void JoinFunkceOso(CRsKpData& rows)
{
    // The person hangs directly on the row, while the organisation is reached from the function
    // through its unit. NazOrg is therefore the organisation of the function, not the one in the
    // row's own nOrg.
    Join(rows.m_pOsoby.get());
    Join(Join(Join(rows.m_pFunkce.get()).m_pOrgStrukt.get()).m_pOrg.get());
}
constexpr CZyrColumnDecl kFunkceOsoColumns[] = {
    {.column = "Prijmeni", .captionId = kCapPrijmeni, .width = 200},
    {.column = "Jmeno", .captionId = kCapJmeno, .width = 200},
    {.column = "NazOrg", .captionId = kCapNazOrg, .width = 200},
};

void JoinUdajeOrg(CRsKpData& rows)
{
    // The organisation keeps its joins; its seat gives the municipality.
    Join(rows.m_pOrg.get(), false).m_pAdresy->SetUsed();
}
constexpr CZyrColumnDecl kUdajeOrgColumns[] = {
    {.column = "IdeOrg", .captionId = kCapIdeOrg, .width = 100},
    {.column = "NazOrg", .captionId = kCapNazOrg, .width = 300},
    {.column = "Ico", .captionId = kCapIco, .width = 100},
    {.column = "Dic", .captionId = kCapDic, .width = 100},
    {.column = "Misto", .captionId = kCapMistoOrg, .width = 200},
};

void JoinOrgStrukt(CRsKpData& rows)
{
    // Goes through the unit to its organisation, so NazOrg is the unit's organisation and the
    // row's own nOrg plays no part.
    Join(Join(rows.m_pOrgStrukt.get()).m_pOrg.get());
}
constexpr CZyrColumnDecl kOrgStruktColumns[] = {
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .width = 200},
    {.column = "NazOrg", .captionId = kCapNazOrg, .width = 200},
};

void JoinOpa(CRsKpData& rows)
{
    // Which measures this lookup reads, plan, simulated, real or feasibility ones, was settled
    // when the rows' recordset was constructed; the columns are the same for all.
    Join(rows.m_pAnPrj.get());
}
constexpr CZyrColumnDecl kOpaColumns[] = {
    {.column = "NazAnPrj", .captionId = kCapNazResOpatreni, .width = 400},
    {.column = "IdeAnPrj", .captionId = kCapIdeOpatreni, .width = 100},
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
};

void JoinTpOpa(CRsKpData& rows)
{
    Join(rows.m_pTpOpa.get());
}
// Identifier and name come from the typical measure, whereas Log001, Log002 and the order number
// are columns of the linking row.
constexpr CZyrColumnDecl kTpOpaColumns[] = {
    {.column = "IdeTpOpa", .captionId = kCapIdeTpOpa, .width = 100},
    {.column = "NazTpOpa", .captionId = kCapNazTpOpa, .width = 400},
    {.column = "Log001", .captionId = kCapLogStat, .align = kColumnCentre, .width = 40},
    {.column = "Log002", .captionId = kCapLogKraj, .align = kColumnCentre, .width = 40},
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
};

void JoinRizMista(CRsKpData& rows)
{
    Join(rows.m_pRizMista.get());
}
constexpr CZyrColumnDecl kRizMistaColumns[] = {
    {.column = "NazRizMista", .captionId = kCapNazRizMista, .width = 500},
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
};

void JoinPriciny(CRsKpData& rows)
{
    Join(rows.m_pPriciny.get());
}
constexpr CZyrColumnDecl kPricinyColumns[] = {
    {.column = "NazPriciny", .captionId = kCapNazPriciny, .width = 500},
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
};

void JoinDusledky(CRsKpData& rows)
{
    Join(rows.m_pDusledky.get());
}
constexpr CZyrColumnDecl kDusledkyColumns[] = {
    {.column = "NazDusledku", .captionId = kCapNazDusledku, .width = 500},
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
};

void JoinMapZakr(CRsKpData& rows)
{
    Join(rows.m_pMapZakr.get());
}
// Pozn carries its table name, so the note shown is the one of the map drawing.
constexpr CZyrColumnDecl kMapZakrColumns[] = {
    {.column = "NazZakr", .captionId = kCapNazZakr, .width = 350},
    {.column = "IdeZakr", .captionId = kCapIdeZakr, .width = 100},
    {.column = "MapZakr.Pozn", .captionId = kCapPoznamka, .width = 340},
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
};

void JoinPracov(CRsKpData& rows)
{
    Join(rows.m_pPracov.get());
}
constexpr CZyrColumnDecl kPracovColumns[] = {
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
    {.column = "NazPracov", .captionId = kCapNazPracov, .width = 500},
};

void JoinOrg(CRsKpData& rows)
{
    Join(rows.m_pOrg.get());
}
constexpr CZyrColumnDecl kOrgColumns[] = {
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
    {.column = "NazOrg", .captionId = kCapNazOrg, .width = 500},
};

void JoinBudovy(CRsKpData& rows)
{
    // The building itself is initialised, which drops its joins, and then the wanted ones are
    // marked again. The reverse order would lose them.
    CRsBudovy& building = Join(rows.m_pBudovy.get());
    // The building's organisation, person and address keep their own joins.
    Join(building.m_pOrg.get(), false);
    Join(building.m_pOsoby.get(), false);
    // Two steps: the address supplies Misto, PSC and Ulice, and the lookup behind it supplies
    // NazOrp.
    Join(Join(building.m_pAdresy.get(), false).m_pOrp.get(), false);
}
// NazOrg, Prijmeni and Jmeno are those of the building's organisation and person, not of the row's
// own nOrg and nOsoby.
constexpr CZyrColumnDecl kBudovyColumns[] = {
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .width = 200},
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .width = 85},
    {.column = "PopisBudovy", .captionId = kCapPopisBudovy, .width = 200},
    {.column = "NazOrp", .captionId = kCapNazOrp, .width = 100},
    {.column = "Misto", .captionId = kCapMisto, .width = 120},
    {.column = "PSC", .captionId = kCapPsc, .width = 50},
    {.column = "Ulice", .captionId = kCapUlice, .width = 100},
    {.column = "NazOrg", .captionId = kCapOrgZpracovatele, .width = 150},
    {.column = "Prijmeni", .captionId = kCapPrijmeni, .width = 100},
    {.column = "Jmeno", .captionId = kCapJmeno, .width = 100},
};

void JoinSmlouvy(CRsKpData& rows)
{
    // The contract has two organisations and two persons besides its type. All five are
    // initialised, so none brings in further joins; the list of base pointers lets one loop handle
    // the different classes.
    CRsSmlouvy& contract = Join(rows.m_pSmlouvy.get());
    for (CZyrRecordset* side : std::initializer_list<CZyrRecordset*>{
             contract.m_pTypy.get(), contract.m_pOrgPosk.get(), contract.m_pOrgPrij.get(), contract.m_pOsobyPosk.get(),
             contract.m_pOsobyPrij.get()})
        Join(side);
}
// NazOrg and Prijmeni occur twice in the joined row, once for each side of the contract. The
// source name in front, as in Org.NazOrg and OrgPrij.NazOrg, picks the side; a bare name would be
// ambiguous.
constexpr CZyrColumnDecl kSmlouvyColumns[] = {
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
    {.column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .width = 130},
    {.column = "NazSmlouvy", .captionId = kCapNazSmlouvy, .width = 350},
    {.column = "NazTypu", .captionId = kCapTypSmlouvy, .width = 150},
    {.column = "Org.NazOrg", .captionId = kCapOrgPosk, .width = 150},
    {.column = "OrgPrij.NazOrg", .captionId = kCapOrgPrij, .width = 150},
    {.column = "DatUzavreni", .captionId = kCapDatUzavreni, .width = 80},
    {.column = "DatUkonceni", .captionId = kCapDatUkonceni, .width = 80},
    {.column = "MistoUzavreni", .captionId = kCapMistoUzavreni, .width = 150},
    {.column = "Osoby.Prijmeni", .captionId = kCapOsobyPosk, .width = 120},
    {.column = "OsobyPrij.Prijmeni", .captionId = kCapOsobyPrij, .width = 120},
    {.column = "PredmetSmlouvy", .captionId = kCapPredmetSmlouvy, .width = 250},
    {.column = "AnotaceSmlouvy", .captionId = kCapAnotaceSmlouvy, .width = 250},
};

void JoinJmenovky(CRsKpData& rows)
{
    // A nameplate line refers to no register, so nothing is joined. What it needs instead is the
    // text for its code, which the recordset derives on request.
    rows.EnableNameplateText();
}
// The computed column shows a derived member of the recordset and has no counterpart in the table.
// UzivText beside it is stored in the row.
constexpr CZyrColumnDecl kJmenovkyColumns[] = {
    {.column = "PorCisKpData", .captionId = kCapPorCisKpData, .align = kColumnCentre, .width = 50},
    {.column = "varNazKodJmenovky", .captionId = kCapNazKodJmenovky, .width = 300, .computed = true},
    {.column = "UzivText", .captionId = kCapUzivText, .width = 200},
};

} // namespace

// Pracov, Org and Jmenovky ask for the rows in the order of PorCisKpData; the others leave the
// sort flag at its default. A new list needs a join function, a column table and an entry here,
// but no new class.
const SKpDataListSpec kKpDataFunkceOsoSpec{.join = JoinFunkceOso, .columns = kFunkceOsoColumns};
const SKpDataListSpec kKpDataUdajeOrgSpec{.join = JoinUdajeOrg, .columns = kUdajeOrgColumns};
const SKpDataListSpec kKpDataOrgStruktSpec{.join = JoinOrgStrukt, .columns = kOrgStruktColumns};
const SKpDataListSpec kKpDataOpaSpec{.join = JoinOpa, .columns = kOpaColumns};
const SKpDataListSpec kKpDataTpOpaSpec{.join = JoinTpOpa, .columns = kTpOpaColumns};
const SKpDataListSpec kKpDataRizMistaSpec{.join = JoinRizMista, .columns = kRizMistaColumns};
const SKpDataListSpec kKpDataPricinySpec{.join = JoinPriciny, .columns = kPricinyColumns};
const SKpDataListSpec kKpDataDusledkySpec{.join = JoinDusledky, .columns = kDusledkyColumns};
const SKpDataListSpec kKpDataMapZakrSpec{.join = JoinMapZakr, .columns = kMapZakrColumns};
const SKpDataListSpec kKpDataPracovSpec{.join = JoinPracov, .sorted = true, .columns = kPracovColumns};
const SKpDataListSpec kKpDataOrgSpec{.join = JoinOrg, .sorted = true, .columns = kOrgColumns};
const SKpDataListSpec kKpDataBudovySpec{.join = JoinBudovy, .columns = kBudovyColumns};
const SKpDataListSpec kKpDataSmlouvySpec{.join = JoinSmlouvy, .columns = kSmlouvyColumns};
// The key column adds the stored code to the list, since the text column alone is computed and
// does not carry it.
const SKpDataListSpec kKpDataJmenovkySpec{
    .join = JoinJmenovky, .sorted = true, .columns = kJmenovkyColumns, .keyColumn = "KodJmenovky"};

CKpDataList::CKpDataList(CZyrRecordset* pSet, const SKpDataListSpec& spec) : CEntityList(pSet), m_spec(spec) {}

CKpDataList::CKpDataList(const SKpDataListSpec& spec) : m_spec(spec) {}

// The joins are marked last, because Initialize would drop any that were set before it. It must
// run before the rows are opened, as sort order and joins shape the query. No record is turned
// down here: the result is true in all cases.
bool CKpDataList::AcceptRecord(CRsKpData& rows)
{
    // Qualified by the table, since the query may join several registers.
    if (m_spec.sorted)
        rows.SetSort(QStringLiteral("KpData.PorCisKpData"));
    rows.Initialize();
    m_spec.join(rows);
    return true;
}

void CKpDataList::DefineColumns()
{
    // Calls are made in display order. For the organisations list the base class's columns come
    // first, then PorCisKpData and NazOrg, and last the two audit columns.
    CEntityList::DefineColumns();
    AddColumns(m_spec.columns);
    AddColumns(kAudit);
    // Null for a list that names no key column, as in all the specifications above except the
    // nameplates.
    if (m_spec.keyColumn)
        AddKeyColumn(QString::fromLatin1(m_spec.keyColumn));
}
