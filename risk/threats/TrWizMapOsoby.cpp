/*
 * Fills a group with the persons who live or work in a set of buildings, taken from a map area
 * when m_nShp is 0 or more and otherwise from the threatened buildings of m_nOhrozeni. DoPrepare
 * collects the user's choice, OpenRecordsets builds the person queries and opens the member table,
 * and Exec prepares the group and then scans the buildings. For each building that qualifies, the
 * person queries are reopened with a filter made from its address. The group key, the running
 * order number and the map of residents already written are shared by these steps, so the group
 * must be ready before the scan starts.
 */
#include "risk/threats/TrWizMapOsoby.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "mapengine/objects/RsShp.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "risk/evaluation/RiskProgress.h"
#include "risk/threats/RsOhrozBud.h"

#include <set>

namespace {

// The code-list row of the groups made for the persons of a map area.
const QString kAreaGroupType = QStringLiteral("DA9AC4FF-AA54-456B-A2A8-3933C6DE2F32");
// Shown twice by ScanBuildings: first without a total while the query runs, then with the number
// of buildings.
const QString kScanText = QStringLiteral("Probíhá vytváření seznamu osob ... ");

long OwnNode()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    return param ? param->GetOwnNode() : 0;
}

// Adds a lookup table to the query of its parent. A source name is needed where the same table is
// joined more than once or where a filter refers to it by that name.
void Join(CZyrRecordset* lookup, const QString& source = QString())
{
    lookup->SetUsed();
    lookup->Initialize();
    if (!source.isEmpty())
        lookup->SetSourceName(source);
}

// QString::toLong gives 0 for an empty text, so a missing key reads as 0. The writing code
// therefore takes over a key only when it is greater than 0.
long Number(CZyrRecordset& rows, const char* column)
{
    return rows.GetFieldTextByName(QLatin1String(column), true, true).toLong();
}

} // namespace

CTrWizMapOsoby::CTrWizMapOsoby(long nShp, QObject* callingWindow, Ask ask)
    : CZyrTransaction(callingWindow), m_nShp(nShp), m_ask(std::move(ask))
{
}

// Defined here, where the recordset classes are complete, as a unique_ptr needs the full type to
// delete its object.
CTrWizMapOsoby::~CTrWizMapOsoby() = default;

bool CTrWizMapOsoby::DoPrepare()
{
    // The callback fills m_choice, which PrepareGroup and ScanBuildings read later. An empty
    // callback counts as a cancel.
    return m_ask && m_ask(m_choice);
}

bool CTrWizMapOsoby::OpenRecordsets(CZyrDatabase* database)
{
    // The recordsets are built on the first call and reused afterwards. m_pMembers is created last
    // and so marks a finished setup: if an exception interrupts the building, the next call starts
    // it again from the beginning.
    if (!m_pMembers) {
        m_pResidents = std::make_unique<CRsOsoby>(database);
        m_pResidents->Initialize();
        m_pResidents->JoinAddresses();
        m_pResidents->RemoveUnusedLookups();
        m_pResidents->SetMultiFetch(500, QStringLiteral("Osoby.nOsoby, Osoby.nOrg"));
        m_pResidents->SetSort(QStringLiteral("Osoby.nUzlu, Osoby.Prijmeni, Osoby.Jmeno"));

        m_pWorkers = std::make_unique<CRsOsoby>(database);
        CRsOsoby& workers = *m_pWorkers;
        workers.Initialize();
        Join(workers.m_pOrg);
        // The query holds two addresses, the organisation's seat and the workplace's building. The
        // names AdresyOrg and AdresyPracov keep them apart, and AddWorkers uses the same names in
        // its filter, so both places must change together.
        Join(workers.m_pOrg->m_pAdresy, QStringLiteral("AdresyOrg"));
        // Joining the functions gives a person one row for each function, so a person with three
        // functions can come up three times. AddWorkers drops the repeats.
        auto* functions = workers.AddDetail(QStringLiteral("nOsoby"), QStringLiteral("Osoby_nOsoby_Mf"),
                                            std::make_unique<CRsOsobyFunkce>(database));
        functions->Initialize();
        Join(functions->m_pFunkce);
        Join(functions->m_pFunkce->m_pOrgStrukt);
        // The cast gives access to m_pBudovy, which leads on to the workplace's address. It is
        // unchecked, so the lookup must really be a CRsPracov.
        auto* workplace = static_cast<CRsPracov*>(functions->m_pFunkce->m_pOrgStrukt->m_pPracov.get());
        Join(workplace);
        Join(workplace->m_pBudovy);
        Join(workplace->m_pBudovy->m_pAdresy, QStringLiteral("AdresyPracov"));
        functions->RemoveUnusedLookups();
        workers.RemoveUnusedLookups();
        workers.SetMultiFetch(500, QStringLiteral("Osoby.nOsoby, Osoby.nOrg, Funkce.nFunkce, OrgStrukt.nOrgStrukt, "
                                                  "Pracov.nPracov"));
        // The first function row of a person in this order is the one written.
        workers.SetSort(QStringLiteral("Osoby.nUzlu, Org.NazOrg, Osoby.Prijmeni, Osoby.Jmeno, Funkce.NazFunkce"));

        m_pMembers = std::make_unique<CRsAnZdrojeSily>(database);
        m_pMembers->InitializeWithoutLookups();
    }
    // The person queries are left closed here, because AddResidents and AddWorkers open them for
    // each building with a new filter. Only the member table is opened, with an empty filter,
    // since it serves for adding rows.
    CloseRecordsets();
    if (m_pMembers->IsOpen())
        m_pMembers->Close();
    m_pMembers->SetEmptyFilter();
    return m_pMembers->Open();
}

void CTrWizMapOsoby::CloseRecordsets()
{
    // The pointers are null until OpenRecordsets has run. The member table is not closed here;
    // OpenRecordsets closes it before opening it again.
    for (CRsOsoby* rows : {m_pResidents.get(), m_pWorkers.get()}) {
        if (rows && rows->IsOpen())
            rows->Close();
    }
}

bool CTrWizMapOsoby::Exec()
{
    const std::unique_ptr<CZyrProgressCallback> window =
        CreateRiskProgress(QStringLiteral("Vytváření seznamu osob"), GetCallingWindow());
    if (!window)
        return false;
    CRiskProgress progress(window.get());
    progress.Start(QStringLiteral("Probíhá příprava skupiny krizového řízení ... "), 0);
    // Must come before the scan: AddMember writes m_nGroup into each row and continues the
    // numbering from m_nOrder.
    PrepareGroup();
    if (m_nShp >= 0)
        m_area.Load(GetDatabase(), m_nShp, progress);
    const long buildings = ScanBuildings(progress);
    // For a map area the building count covers candidates that may lie outside it, so only the
    // number of rows decides the message. For a threat, a count of 0 means that its list has no
    // matching building, which gets a message of its own.
    if (m_nShp >= 0) {
        SetResultText(m_nRows > 0
                          ? QStringLiteral("Podle mapové plochy byly úspěšně přidány ohrožené osoby! (%1)").arg(m_nRows)
                          : QStringLiteral("V mapové ploše nebyly nalezeny žádné osoby!"));
    } else if (buildings == 0) {
        SetResultText(QStringLiteral("Pro ohrožení nebyly zadány žádné ohrožené budovy!"));
    } else {
        SetResultText(
            m_nRows > 0
                ? QStringLiteral("Podle ohrožených budov byly úspěšně přidány ohrožené osoby! (%1)").arg(m_nRows)
                : QStringLiteral("V ohrožených budovách nebyly nalezeny žádné osoby!"));
    }
    return true;
}

void CTrWizMapOsoby::PrepareGroup()
{
    CZyrDatabase* database = GetDatabase();
    // AddMember increments before writing, so a new or replaced group starts at 1.
    m_nOrder = 0;
    if (m_choice.group == SMapOsobyChoice::kNewGroup) {
        CRsSkupiny group(database);
        group.SetEmptyFilter();
        group.OpenOrThrow();
        group.AddNew();
        group.m_strIdeSkupiny = m_choice.ident;
        group.m_strNazSkupiny = m_choice.name;
        group.m_nTypuSkupiny = database->GetTypeKey(kAreaGroupType);
        group.m_strPozn = QStringLiteral("Skupina pro osoby nacházející se v mapové ploše");
        group.Update();
        // The key is read after Update has written the row and before the recordset is closed.
        m_nGroup = group.m_nSkupiny;
        group.Close();
        return;
    }
    m_nGroup = m_choice.chosen;
    // Replacing keeps the group itself and removes its members with KodTypu 0; members with
    // another KodTypu stay.
    if (m_choice.group == SMapOsobyChoice::kReplaceGroup) {
        database->ExecuteSQL(QStringLiteral("delete from ") + m_pMembers->GetTableName() +
                             QStringLiteral(" WHERE nSkupiny = %1 AND KodTypu = 0").arg(m_nGroup));
        return;
    }
    // Reached when members are added to an existing group. The descending sort puts the highest
    // order number in the first row: if that is 7, the next member gets 8. An empty group leaves
    // the start at 0.
    CRsAnZdrojeSily members(database);
    members.Initialize();
    members.SetMultiFetch(20, QStringLiteral("PorSkupiny"));
    members.SetFilter(QStringLiteral("nSkupiny = %1").arg(m_nGroup));
    members.DisableDefaultOrder();
    members.SetSort(QStringLiteral("PorSkupiny DESC"));
    if (!members.Open())
        ZyrThrowDbError(QStringLiteral("Chyba otevření zdrojů sil  !"));
    // The new members are numbered after the group's last.
    if (!members.IsEOF())
        m_nOrder = Number(members, "PorSkupiny");
    members.Close();
}

long CTrWizMapOsoby::ScanBuildings(CRiskProgress& progress)
{
    progress.Start(kScanText, 0);
    CZyrDatabase* database = GetDatabase();
    CRsBudovy buildings(database);
    buildings.Initialize();
    Join(buildings.m_pAdresy, QStringLiteral("Adresy"));
    // These columns are what AddressCondition and AddressText read from the current building; the
    // map point is added below for a map area only.
    QString columns = QStringLiteral("Adresy.nUzlu, Adresy.Misto, Adresy.PSC, Adresy.Ulice");
    QString filter = SqlKeyTerm(QStringLiteral("Budovy.nUzlu"), QLatin1StringView(" = "), OwnNode());
    if (m_nShp >= 0) {
        Join(buildings.m_pShp);
        CThreatArea::JoinVertices(*buildings.m_pShp, database);
        buildings.SetSelectPrefix(QStringLiteral("DISTINCT"));
        buildings.SetSelectListOnly(true);
        columns += QStringLiteral(", ShpObjData.X, ShpObjData.Y");
        filter = SqlAnd(filter, m_area.CandidateCondition());
    } else {
        // Without a map area the buildings come from the threat's list, joined as a detail and
        // limited to m_nOhrozeni. No point is selected in this case.
        buildings.AddDetail(QStringLiteral("nBudovy"), QStringLiteral("OhrozBud_nBudovy_Mf"),
                            std::make_unique<CRsOhrozBud>(database, false));
        filter = SqlAnd(filter, QStringLiteral("OhrozBud.nOhrozeni = %1").arg(m_nOhrozeni));
    }
    buildings.RemoveUnusedLookups();
    buildings.SetMultiFetch(500, columns);
    buildings.DisableDefaultOrder();
    buildings.SetSort(QStringLiteral("Adresy.Misto, Adresy.PSC, Adresy.Ulice"));
    buildings.DisableBaseFilter();
    buildings.SetFilter(filter);
    buildings.OpenOrThrow();
    const long count = buildings.CountCurrent();
    progress.Start(kScanText, count, QStringLiteral("Budova"));
    for (; !buildings.IsEOF(); buildings.MoveNextRow()) {
        progress.Next();
        // The order of this test matters: for a threat's list the first part is already true, so
        // the coordinates, which that query does not select, are not read.
        if (m_nShp < 0 || m_area.Contains(CThreatArea::Coordinate(buildings, QStringLiteral("ShpObjData.X")),
                                          CThreatArea::Coordinate(buildings, QStringLiteral("ShpObjData.Y")))) {
            // Residents go first, because AddWorkers looks them up in m_residents. In the other
            // order, a person living and working in the same building would get two rows.
            if (m_choice.IncludesResidents())
                AddResidents(buildings);
            if (m_choice.IncludesWorkers())
                AddWorkers(buildings);
        }
        progress.Step();
    }
    buildings.Close();
    return count;
}

// Builds a bracketed condition that the address joined as target has the same node, place,
// postcode and street as the current building. The brackets let callers combine it with AND and
// OR. All three texts are compared even when one is empty, unlike in AddressText, which leaves
// empty parts out.
QString CTrWizMapOsoby::AddressCondition(CZyrRecordset& buildings, const QString& target) const
{
    const QString node = buildings.GetFieldTextByName(QStringLiteral("Adresy.nUzlu"), true, true);
    // A building without an address matches no one.
    if (node.isEmpty())
        return QStringLiteral("(") + target + QStringLiteral(".nUzlu = 0)");
    QString condition = target + QStringLiteral(".nUzlu = ") + node;
    for (const char* column : {"Misto", "PSC", "Ulice"}) {
        const QString text = buildings.GetFieldTextByName(QStringLiteral("Adresy.") + QLatin1String(column), true);
        condition += QStringLiteral(" AND ") + target + u'.' + QLatin1String(column) + QStringLiteral(" = ") +
                     SqlTextLiteral(text);
    }
    return u'(' + condition + u')';
}

// Gives the address for the member's name, skipping empty parts: place Brno with no postcode and
// street Nová 5 becomes "Brno, Nová 5".
QString CTrWizMapOsoby::AddressText(CZyrRecordset& buildings)
{
    QStringList parts;
    for (const char* column : {"Misto", "PSC", "Ulice"}) {
        const QString text = buildings.GetFieldTextByName(QStringLiteral("Adresy.") + QLatin1String(column), true);
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

// Writes one member row and returns its key, which AddResidents keeps so that work data can be
// added to the row later. The values in work are the keys of the function, the organisation
// structure and the workplace, in that order.
long CTrWizMapOsoby::AddMember(const QString& kind, const QString& address, long person, long organisation,
                               const long (&work)[3])
{
    CRsAnZdrojeSily& members = *m_pMembers;
    members.AddNew();
    // The identifier must be assigned before the name is put together, as the name ends with it.
    members.AssignIdentifier();
    members.m_strNazAnZdroje =
        kind + QStringLiteral(" - ") + address + QStringLiteral(" - ") + members.m_strIdeAnZdroje;
    members.m_nOsoby = person;
    if (organisation > 0)
        members.m_nOrg = organisation;
    // The columns stand in the same order as the values in work. A value of 0 leaves its column as
    // AddNew set it.
    long* const workColumns[] = {&members.m_nFunkce, &members.m_nOrgStrukt, &members.m_nPracov};
    for (int i = 0; i < 3; ++i) {
        if (work[i] > 0)
            *workColumns[i] = work[i];
    }
    members.m_nSkupiny = m_nGroup;
    members.m_nPorSkupiny = ++m_nOrder;
    members.Update();
    ++m_nRows;
    return members.m_nAnZdroje;
}

void CTrWizMapOsoby::AddResidents(CZyrRecordset& buildings)
{
    CRsOsoby& residents = *m_pResidents;
    // A match on either the permanent or the temporary address is enough. The set below keeps a
    // person who comes up more than once for this building to one row.
    residents.SetFilter(AddressCondition(buildings, QStringLiteral("AdresyTrv")) + QStringLiteral(" OR ") +
                        AddressCondition(buildings, QStringLiteral("AdresyPrech")));
    residents.OpenOrThrow();
    const QString address = AddressText(buildings);
    std::set<long> seen;
    for (; !residents.IsEOF(); residents.MoveNextRow()) {
        const long person = Number(residents, "Osoby.nOsoby");
        if (!seen.insert(person).second)
            continue;
        const long row = AddMember(QStringLiteral("Bydlící"), address, person, Number(residents, "Osoby.nOrg"));
        // emplace does not overwrite: a resident found again at a later building gets another row
        // there, but the map still points to the first one, and that is the row AddWorkers
        // extends.
        m_residents.emplace(person, row);
    }
    residents.Close();
}

void CTrWizMapOsoby::AddWorkers(CZyrRecordset& buildings)
{
    CRsOsoby& workers = *m_pWorkers;
    // The seat of the organisation counts only for function rows without a workplace address.
    // Someone whose organisation sits in building A and whose single function has its workplace in
    // building B is found at B and not at A.
    workers.SetFilter(u'(' + AddressCondition(buildings, QStringLiteral("AdresyOrg")) +
                      QStringLiteral(" AND AdresyPracov.nAdresy IS NULL ) OR ") +
                      AddressCondition(buildings, QStringLiteral("AdresyPracov")));
    workers.OpenOrThrow();
    const QString address = AddressText(buildings);
    std::set<long> seen;
    for (; !workers.IsEOF(); workers.MoveNextRow()) {
        const long person = Number(workers, "Osoby.nOsoby");
        if (!seen.insert(person).second)
            continue;
        const long organisation = Number(workers, "Osoby.nOrg");
        const long work[3] = {Number(workers, "Funkce.nFunkce"), Number(workers, "OrgStrukt.nOrgStrukt"),
                              Number(workers, "Pracov.nPracov")};
        const auto resident = m_residents.find(person);
        if (resident == m_residents.end()) {
            AddMember(QStringLiteral("Pracující"), address, person, organisation, work);
            continue;
        }
        // A resident of the area who also works in it keeps one row.
        CRsAnZdrojeSily row(GetDatabase());
        row.InitializeWithoutLookups();
        row.SetKeyFilter(resident->second);
        row.OpenOrThrow();
        if (!row.IsEOF()) {
            row.Edit();
            row.m_strNazAnZdroje.replace(QStringLiteral("Bydlící"), QStringLiteral("Bydlící i pracující"));
            // Keys of 0 are skipped, so the organisation written with the resident's row stays
            // when the worker's row has none.
            if (organisation > 0)
                row.m_nOrg = organisation;
            long* const workColumns[] = {&row.m_nFunkce, &row.m_nOrgStrukt, &row.m_nPracov};
            for (int i = 0; i < 3; ++i) {
                if (work[i] > 0)
                    *workColumns[i] = work[i];
            }
            row.Update();
            ++m_nRows;
        }
        row.Close();
    }
    workers.Close();
}
