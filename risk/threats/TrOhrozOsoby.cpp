/*
 * Recounts the people in buildings and carries the sums on to threats and risk places. Persons are
 * counted by the text of their addresses into m_counts, and each building takes the counts of its
 * own address. Threats and places then add up what their buildings have stored, so the building
 * counts must be current first: the run for a single threat sees to this itself, while the node
 * run for threats and the runs for places use the stored values. In each class OpenRecordsets
 * prepares the rows that Exec filters and walks.
 */
#include "risk/threats/TrOhrozOsoby.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/ZyrNumber.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "risk/evaluation/RiskProgress.h"
#include "risk/evaluation/RiskStoredText.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozeni.h"

#include <set>

namespace {

const QString kBuildingsText = QStringLiteral("Probíhá přepočet osob v budovách ... ");
const QString kThreatenedText = QStringLiteral("Probíhá přepočet ohrožených osob v budovách ... ");
// The person's addresses as the persons query fetches them, each with its nAdresy, Misto, PSC and
// Ulice.
const QString kAddressSources[] = {QStringLiteral("AdresyTrv"), QStringLiteral("AdresyPrech"),
                                   QStringLiteral("AdresyOrg"), QStringLiteral("AdresyPracov")};
// The addresses in the order the counts take them: the fetch column of nAdresy (after the key in
// front), whether it is a place of work, whether it is the organisation's seat.
struct SAddressKind
{
    int column;
    bool working;
    bool seat;
};
// The numbers follow from kAddressSources: field 0 is the key and each source takes four fields,
// so AdresyTrv starts at 1, AdresyPrech at 5, AdresyOrg at 9 and AdresyPracov at 13. The seat must
// stay last, because it is counted only if no workplace was found before it.
constexpr SAddressKind kCountedKinds[] = {{1, false, false}, {5, false, false}, {13, true, false}, {9, true, true}};
// The order is shared with SumBuildings and with the member lists given to WriteCounts<5>; moving
// one entry would put sums into the wrong columns.
const QString kBuildingCountColumns[] = {QStringLiteral("Budovy.MnoOsobBydl"), QStringLiteral("Budovy.MnoOsobPrac"),
                                         QStringLiteral("Budovy.MnoOsobDalsi"), QStringLiteral("Budovy.MnoOsobMax")};

void CloseIfOpen(CZyrRecordset* rows)
{
    if (rows && rows->IsOpen())
        rows->Close();
}

QString AddressKey(const QString& place, const QString& postcode, const QString& street)
{
    // Addresses are matched by this text and not by nAdresy, so two address records with the same
    // place, postcode and street share one count. The parts must agree exactly.
    return place + QLatin1Char(',') + postcode + QLatin1Char(',') + street + QLatin1Char(',');
}

// A stored count as a whole number; empty counts 0.
long CountOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    CZyrNumber number(0);
    number.SetText(text);
    return long(number.GetValue());
}

QString CountText(long count)
{
    // A count of zero is stored as an empty text, which CountOf reads back as 0.
    return count == 0 ? QString() : QString::number(count);
}

void Join(CZyrRecordset* lookup, const QString& source = QString())
{
    lookup->SetUsed();
    lookup->Initialize();
    if (!source.isEmpty())
        lookup->SetSourceName(source);
}

// Writes the texts into the members of the current row when any differs from the stored one.
template <std::size_t N>
void WriteCounts(CZyrRecordset& rows, const std::array<QString*, N>& members, const std::array<QString, N>& texts)
{
    // An unchanged row is not edited at all, which spares a write for each row whose counts are
    // still right. If one value differs, all of them are written.
    bool same = true;
    for (std::size_t i = 0; i < N; ++i)
        same = same && IsStoredNumber(texts[i], *members[i], 0);
    if (same)
        return;
    rows.Edit();
    for (std::size_t i = 0; i < N; ++i)
        WriteNumberText(rows, *members[i], texts[i]);
    rows.Update();
}

// The four building counts summed over the rows, and the number of rows, as texts.
std::array<QString, 5> SumBuildings(CZyrRecordset& rows, CRiskProgress* progress)
{
    // The first four sums follow kBuildingCountColumns and the fifth counts the rows. Two
    // buildings with 10 residents and with none stored give 10 and a building count of 2.
    std::array<long, 5> sums{};
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        if (progress)
            progress->Next();
        for (std::size_t i = 0; i < 4; ++i)
            sums[i] += CountOf(rows.GetFieldTextByName(kBuildingCountColumns[i], true, true));
        ++sums[4];
        if (progress)
            progress->Step();
    }
    std::array<QString, 5> texts;
    for (std::size_t i = 0; i < 5; ++i)
        texts[i] = CountText(sums[i]);
    return texts;
}

} // namespace

// ---- CTrOhrozOsoby

CTrOhrozOsoby::CTrOhrozOsoby(long key, QObject* parent, long nUzlu, bool ask, const QString& question)
    : CZyrTransaction(parent), m_nKey(key), m_nUzlu(nUzlu), m_bAsk(ask), m_strQuestion(question)
{
}

CTrOhrozOsoby::CTrOhrozOsoby(long key, CZyrTransaction* parent) : CZyrTransaction(parent), m_nKey(key) {}

bool CTrOhrozOsoby::DoPrepare()
{
    // Without the question the run goes ahead at once; a "no" ends it before any row is read or
    // written.
    return !m_bAsk || AskYesNo(m_strQuestion);
}

QString CTrOhrozOsoby::NodeFilter(const QString& table) const
{
    return SqlKeyTerm(table + QStringLiteral(".nUzlu"), QLatin1StringView(" = "), m_nUzlu);
}

// ---- CTrOhrozOsobyBud

CTrOhrozOsobyBud::CTrOhrozOsobyBud(long nBudovy, QObject* parent, long nUzlu, bool ask)
    : CTrOhrozOsoby(nBudovy, parent, nUzlu, ask, QStringLiteral("Přejete si přepočítat počty osob v budovách ?"))
{
}

CTrOhrozOsobyBud::CTrOhrozOsobyBud(long nBudovy, CZyrTransaction* parent) : CTrOhrozOsoby(nBudovy, parent) {}

CTrOhrozOsobyBud::~CTrOhrozOsobyBud() = default;

bool CTrOhrozOsobyBud::OpenRecordsets(CZyrDatabase* pDatabase)
{
    // The joins are built on the first call only. Later calls just close the recordsets and remove
    // the filters of the previous run.
    if (!m_pBuildings) {
        m_pBuildings = std::make_unique<CRsBudovy>(pDatabase);
        m_pBuildings->Initialize();
        Join(m_pBuildings->m_pAdresy);
        // The address is joined only to be compared, so the updates of the building must not write
        // to it.
        m_pBuildings->m_pAdresy->SetReadOnly(true);
        m_pBuildings->RemoveUnusedLookups();

        m_pPersons = std::make_unique<CRsOsoby>(pDatabase);
        CRsOsoby& persons = *m_pPersons;
        persons.Initialize();
        persons.JoinAddresses();
        Join(persons.m_pOrg);
        Join(persons.m_pOrg->m_pAdresy, QStringLiteral("AdresyOrg"));
        // A person with several functions comes back as several rows, one for each function.
        // BuildAddressCounts has to allow for this so as not to count the person twice.
        auto* functions = persons.AddDetail(QStringLiteral("nOsoby"), QStringLiteral("Osoby_nOsoby_Mf"),
                                            std::make_unique<CRsOsobyFunkce>(pDatabase));
        functions->Initialize();
        Join(functions->m_pFunkce);
        Join(functions->m_pFunkce->m_pOrgStrukt);
        auto* workplace = static_cast<CRsPracov*>(functions->m_pFunkce->m_pOrgStrukt->m_pPracov.get());
        Join(workplace);
        Join(workplace->m_pBudovy);
        Join(workplace->m_pBudovy->m_pAdresy, QStringLiteral("AdresyPracov"));
        functions->RemoveUnusedLookups();
        persons.RemoveUnusedLookups();
        QStringList columns;
        for (const QString& source : kAddressSources) {
            // The order of these columns and of the sources gives the field numbers used in
            // kCountedKinds.
            for (const char* column : {"nAdresy", "Misto", "PSC", "Ulice"})
                columns << source + QLatin1Char('.') + QLatin1String(column);
        }
        persons.SetMultiFetch(kBulkRows, columns.join(QStringLiteral(", ")));
        // The sort keeps the rows of one person together, which BuildAddressCounts needs to notice
        // where the next person begins.
        persons.SetSort(QStringLiteral("Osoby.nUzlu, Osoby.nOsoby"));
    }
    CloseRecordsets();
    m_pBuildings->SetFilter(QString());
    m_pPersons->SetFilter(QString());
    return true;
}

void CTrOhrozOsobyBud::CloseRecordsets()
{
    CloseIfOpen(m_pBuildings.get());
    CloseIfOpen(m_pPersons.get());
}

bool CTrOhrozOsobyBud::Exec()
{
    CRsBudovy& buildings = *m_pBuildings;
    if (!IsNodeRun()) {
        buildings.SetKeyFilter(m_nKey);
        buildings.OpenOrThrow();
        // A building that is gone or has no address is left as it is, and the run still succeeds.
        if (!buildings.IsEOF() && ZyrIsSetKey(buildings.m_nAdresy)) {
            BuildAddressCounts(nullptr);
            UpdateBuildingCounts();
        }
        buildings.Close();
        return true;
    }
    const std::unique_ptr<CZyrProgressCallback> window =
        CreateRiskProgress(QStringLiteral("Přepočet osob v budovách"), GetCallingWindow());
    // Without a progress window the run ends as failed before anything has been changed.
    if (!window)
        return false;
    CRiskProgress progress(window.get());
    // One pass over the persons fills the counts for all addresses of the node, so each building
    // below needs only a look into m_counts and no query of its own.
    BuildAddressCounts(&progress);
    const QString filter = NodeFilter(QStringLiteral("Budovy"));
    progress.Start(kBuildingsText, buildings.CountWhere(filter));
    buildings.SetFilter(filter);
    buildings.OpenOrThrow();
    for (; !buildings.IsEOF(); buildings.MoveNext()) {
        progress.Next();
        // A building without an address keeps its counts.
        if (ZyrIsSetKey(buildings.m_nAdresy))
            UpdateBuildingCounts();
        progress.Step();
    }
    buildings.Close();
    return true;
}

void CTrOhrozOsobyBud::BuildAddressCounts(CRiskProgress* progress)
{
    CRsOsoby& persons = *m_pPersons;
    QString conditions[4];
    const QString* sources = kAddressSources;
    if (IsNodeRun()) {
        persons.SetFilter(NodeFilter(QStringLiteral("Osoby")));
        for (int i = 0; i < 4; ++i)
            conditions[i] = QLatin1Char('(') + sources[i] + QStringLiteral(".nAdresy IS NOT NULL)");
    } else {
        // The persons' addresses in the node of the building's address with its place, postcode
        // and street.
        for (int i = 0; i < 4; ++i) {
            CRsAdresy address(GetDatabase());
            address.InitializeWithoutLookups();
            address.SetSourceName(sources[i]);
            // For a single building, only persons with an address equal to the building's are
            // fetched, through any of the four address sources.
            conditions[i] = address.SameAddressCondition(m_pBuildings->m_nAdresy);
        }
    }
    // A residence or a workplace is enough to bring a person in. The organisation's seat does so
    // only on rows where no workplace address is joined, in line with the counting below.
    persons.AddFilter(conditions[0] + QStringLiteral(" OR ") + conditions[1] + QStringLiteral(" OR (") + conditions[2] +
                      QStringLiteral(" AND AdresyPracov.nAdresy IS NULL ) OR ") + conditions[3]);
    persons.OpenOrThrow();
    if (progress)
        progress->Start(QStringLiteral("Probíhá přepočet osob v adresách ... "), persons.CountCurrent());

    long person = kPseudoNullLong;
    std::set<QString> residence;
    std::set<QString> work;
    std::set<QString> any;
    for (; !persons.IsEOF(); persons.MoveNextRow()) {
        if (progress)
            progress->Next();
        const long key = CZyrRecordset::TextToLong(persons.GetFieldText(0, true, true));
        // The three sets hold the addresses already counted for the current person, so they are
        // emptied when the key changes. This works only because the rows are sorted by person.
        if (key != person) {
            person = key;
            residence.clear();
            work.clear();
            any.clear();
        }
        for (const SAddressKind& kind : kCountedKinds) {
            if (persons.GetFieldText(kind.column, true, true).isEmpty())
                continue;
            // The organisation's seat is a workplace only for a person without one met before.
            if (kind.seat && !work.empty())
                continue;
            const QString addressKey = AddressKey(persons.GetFieldText(kind.column + 1, true, false),
                                                  persons.GetFieldText(kind.column + 2, true, false),
                                                  persons.GetFieldText(kind.column + 3, true, false));
            SCounts& counts = m_counts[addressKey];
            // insert reports true only the first time, so two functions at the same workplace
            // count the person once. Index 0 counts residents, 1 workers and 2 persons with either
            // tie: someone who lives and works at one address adds 1 to each of the three, not 2
            // to the last.
            if ((kind.working ? work : residence).insert(addressKey).second)
                ++counts[kind.working ? 1 : 0];
            if (any.insert(addressKey).second)
                ++counts[2];
        }
        if (progress)
            progress->Step();
    }
    persons.Close();
}

QString CTrOhrozOsobyBud::BuildingAddressKey() const
{
    const CRsAdresy& address = *m_pBuildings->m_pAdresy;
    // The key has to be put together exactly as in BuildAddressCounts, since the two are compared
    // as text.
    return AddressKey(address.m_strMisto, address.m_strPSC, address.m_strUlice);
}

void CTrOhrozOsobyBud::UpdateBuildingCounts()
{
    CRsBudovy& building = *m_pBuildings;
    const auto found = m_counts.find(BuildingAddressKey());
    // An address nobody uses gives zeros, so a building whose people have all moved away gets its
    // old counts emptied.
    const SCounts counts = found == m_counts.end() ? SCounts{} : found->second;
    // MnoOsobDalsi is not recounted but added to the maximum: 12 persons tied to the address and 5
    // others stored with the building give 17.
    WriteCounts<3>(
        building, {&building.m_strMnoOsobBydl, &building.m_strMnoOsobPrac, &building.m_strMnoOsobMax},
        {CountText(counts[0]), CountText(counts[1]), CountText(counts[2] + CountOf(building.m_strMnoOsobDalsi))});
}

// ---- CTrOhrozOsobyOhr

CTrOhrozOsobyOhr::CTrOhrozOsobyOhr(long nOhrozeni, QObject* parent, long nUzlu, bool ask)
    : CTrOhrozOsoby(nOhrozeni, parent, nUzlu, ask,
                    QStringLiteral("Přejete si přepočítat počty ohrožených osob v budovách ?"))
{
}

CTrOhrozOsobyOhr::~CTrOhrozOsobyOhr() = default;

bool CTrOhrozOsobyOhr::OpenRecordsets(CZyrDatabase* pDatabase)
{
    if (!m_pThreats) {
        m_pThreats = std::make_unique<CRsOhrozeni>(pDatabase, false);
        // Only the threat's own columns are read and written, so it is opened without lookups.
        m_pThreats->InitializeWithoutLookups();
    }
    CloseRecordsets();
    m_pThreats->SetFilter(QString());
    return true;
}

void CTrOhrozOsobyOhr::CloseRecordsets()
{
    CloseIfOpen(m_pThreats.get());
}

bool CTrOhrozOsobyOhr::Exec()
{
    const std::unique_ptr<CZyrProgressCallback> window =
        CreateRiskProgress(QStringLiteral("Přepočet ohrožených osob v budovách"), GetCallingWindow());
    // The window is needed for both kinds of run here, even when just one threat is recounted.
    if (!window)
        return false;
    CRiskProgress progress(window.get());
    CRsOhrozeni& threats = *m_pThreats;
    if (IsNodeRun()) {
        const QString filter = NodeFilter(QStringLiteral("Ohrozeni"));
        progress.Start(kThreatenedText, threats.CountWhere(filter));
        threats.SetFilter(filter);
        threats.OpenOrThrow();
        for (; !threats.IsEOF(); threats.MoveNext()) {
            progress.Next();
            // The node run sums the building counts as they are stored. It passes no progress
            // because the loop already reports one step for each threat.
            RecountThreat(nullptr);
            progress.Step();
        }
    } else {
        threats.SetKeyFilter(m_nKey);
        threats.OpenOrThrow();
        if (!threats.IsEOF()) {
            // The buildings must come first: RecountThreat reads their counts from the database
            // and would otherwise sum the old ones.
            RecountThreatBuildings(progress);
            RecountThreat(&progress);
        }
    }
    threats.Close();
    return true;
}

void CTrOhrozOsobyOhr::RecountThreatBuildings(CRiskProgress& progress)
{
    CRsOhrozBud rows(GetDatabase());
    rows.Initialize();
    Join(rows.m_pBudovy);
    rows.RemoveUnusedLookups();
    rows.SetMultiFetch(kBulkRows, QStringLiteral("Budovy.nBudovy"));
    rows.SetFilter(SqlKeyTerm(QStringLiteral("OhrozBud.nOhrozeni"), QLatin1StringView(" = "), m_pThreats->m_nOhrozeni));
    rows.OpenOrThrow();
    progress.Start(kBuildingsText, rows.CountCurrent());
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        progress.Next();
        // Each building as a step of this run, so that its counts are read back here and kept or
        // undone with the threat's.
        CTrOhrozOsobyBud building(
            CZyrRecordset::TextToLong(rows.GetFieldTextByName(QStringLiteral("Budovy.nBudovy"), true, true)), this);
        // A building that fails stops the whole run, because a threat's sum over partly old counts
        // would look valid.
        if (!building.Execute())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se přepočítat počty osob v budovách!"));
        progress.Step();
    }
    rows.Close();
}

void CTrOhrozOsobyOhr::RecountThreat(CRiskProgress* progress)
{
    CRsOhrozeni& threat = *m_pThreats;
    CRsOhrozBud rows(GetDatabase());
    rows.Initialize();
    // The counts belong to the building and not to the link row, so the building has to be joined
    // for its columns to be fetched.
    Join(rows.m_pBudovy);
    rows.RemoveUnusedLookups();
    rows.SetMultiFetch(
        kBulkRows,
        QStringList(std::begin(kBuildingCountColumns), std::end(kBuildingCountColumns)).join(QStringLiteral(", ")));
    rows.SetFilter(SqlKeyTerm(QStringLiteral("OhrozBud.nOhrozeni"), QLatin1StringView(" = "), threat.m_nOhrozeni));
    rows.OpenOrThrow();
    if (progress)
        progress->Start(kThreatenedText, rows.CountCurrent());
    const std::array<QString, 5> texts = SumBuildings(rows, progress);
    rows.Close();
    // The members stand in the order of the sums: residents, workers, others, maximum and the
    // number of buildings. A threat with no building gets five empty texts.
    WriteCounts<5>(threat,
                   {&threat.m_strMnoOsobBydl, &threat.m_strMnoOsobPrac, &threat.m_strMnoOsobDalsi,
                    &threat.m_strMnoOsobMax, &threat.m_strMnoBudovy},
                   texts);
}

// ---- CTrOhrozOsobyMista

CTrOhrozOsobyMista::CTrOhrozOsobyMista(long nRizMista, QObject* parent, long nUzlu, bool ask)
    : CTrOhrozOsoby(nRizMista, parent, nUzlu, ask,
                    QStringLiteral("Přejete si přepočítat počty ohrožených osob v místech vzniku událostí ?"))
{
}

CTrOhrozOsobyMista::~CTrOhrozOsobyMista() = default;

bool CTrOhrozOsobyMista::OpenRecordsets(CZyrDatabase* pDatabase)
{
    if (!m_pPlaces) {
        m_pPlaces = std::make_unique<CRsRizMista>(pDatabase);
        m_pPlaces->InitializeWithoutLookups();
    }
    CloseRecordsets();
    m_pPlaces->SetFilter(QString());
    return true;
}

void CTrOhrozOsobyMista::CloseRecordsets()
{
    CloseIfOpen(m_pPlaces.get());
}

bool CTrOhrozOsobyMista::Exec()
{
    CRsRizMista& places = *m_pPlaces;
    // A single place is recounted without a progress window, so this run cannot fail for want of
    // one.
    if (!IsNodeRun()) {
        places.SetKeyFilter(m_nKey);
        places.OpenOrThrow();
        if (!places.IsEOF())
            RecountRiskPlace(nullptr);
        places.Close();
        return true;
    }
    const std::unique_ptr<CZyrProgressCallback> window =
        CreateRiskProgress(QStringLiteral("Přepočet ohrožených osob v místech vzniku"), GetCallingWindow());
    if (!window)
        return false;
    CRiskProgress progress(window.get());
    const QString filter = NodeFilter(QStringLiteral("RizMista"));
    progress.Start(QStringLiteral("Probíhá přepočet osob v místech vzniku ... "), places.CountWhere(filter));
    places.SetFilter(filter);
    places.OpenOrThrow();
    for (; !places.IsEOF(); places.MoveNext()) {
        progress.Next();
        // As with threats in a node run, the buildings' stored counts are summed without being
        // recounted, and progress moves by places.
        RecountRiskPlace(nullptr);
        progress.Step();
    }
    places.Close();
    return true;
}

void CTrOhrozOsobyMista::RecountRiskPlace(CRiskProgress* progress)
{
    CRsRizMista& place = *m_pPlaces;
    CRsOhrozBud rows(GetDatabase());
    rows.Initialize();
    Join(rows.m_pBudovy);
    Join(rows.m_pOhrozeni);
    rows.RemoveUnusedLookups();
    // A building threatened by two threats of the place counts once.
    rows.SetSelectPrefix(QStringLiteral("DISTINCT"));
    // DISTINCT compares whole rows, so nothing but the listed columns may be selected: the key of
    // the link row would make each row different. Budovy.nBudovy has to be in the list, or two
    // buildings with equal counts would merge into one.
    rows.SetSelectListOnly(true);
    // Both default orders are switched off because databases commonly reject a DISTINCT query
    // sorted by a column that is not selected.
    rows.DisableDefaultOrder();
    rows.DisableKeyOrder();
    rows.SetMultiFetch(
        kBulkRows,
        QStringLiteral("Budovy.nBudovy, ") +
            QStringList(std::begin(kBuildingCountColumns), std::end(kBuildingCountColumns)).join(QStringLiteral(", ")));
    // Buildings are tied to a place only through the threats located there, which is why the
    // threat is joined above.
    rows.SetFilter(SqlKeyTerm(QStringLiteral("Ohrozeni.nRizMista"), QLatin1StringView(" = "), place.m_nRizMista));
    rows.OpenOrThrow();
    const std::array<QString, 5> texts = SumBuildings(rows, progress);
    rows.Close();
    WriteCounts<5>(place,
                   {&place.m_strMnoOsobBydl, &place.m_strMnoOsobPrac, &place.m_strMnoOsobDalsi, &place.m_strMnoOsobMax,
                    &place.m_strMnoBudovy},
                   texts);
}
