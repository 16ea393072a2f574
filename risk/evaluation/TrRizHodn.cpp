/*
 * Rates risk from the bottom up: a consequence gets a yearly level, its threat's frequency times
 * the computed impact, a daily level derived from it and a risk band, and the levels and impacts
 * are summed for the threat and for the risk place. Exec loads the bands first and then evaluates
 * one threat, one place with its threats, or a whole node. The keys and running sums are members
 * shared by the steps, so EvalThreat and EvalRiskPlace clear their sums before they start. A row
 * is written only when a result differs from what it stores.
 */
#include "risk/evaluation/TrRizHodn.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/evaluation/RiskProgress.h"
#include "risk/evaluation/RiskStoredText.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozeni.h"

namespace {

const QString kNodeText = QStringLiteral("Probíhá vyhodnocení ohrožení v uzlu ... ");

// Each node keeps its own risk bands; a fresh one has none until its user fills them.
const QString kNoBandsText = QStringLiteral(
    "Nebylo nalezeno žádné hodnocení rizika vlastního uzlu, index a hodnocení rizika proto zůstávají "
    "prázdné!\n\nVyplňte číselník \"Hodnocení rizik\" (Datová základna uzlu - Rizika - Hodnocení rizik).");

QString KeyTerm(const QString& column, long key)
{
    return SqlKeyTerm(column, QLatin1StringView(" = "), key);
}

// A reported scale of 0 or less is taken as unknown and the declared one is used: with 3 declared,
// a reported 2 gives 2 and a reported 0 gives 3.
int ScaleOf(const CZyrRecordset& rows, const QString& column, int declared)
{
    const int reported = rows.GetFieldScaleByName(column);
    return reported > 0 ? reported : declared;
}

} // namespace

CTrRizHodn::CTrRizHodn(QObject* parent) : CZyrTransaction(parent) {}

CTrRizHodn::~CTrRizHodn() = default;

// Sets the key by which Exec chooses its work; it tests for a threat first, then a place, then a
// node.
CTrRizHodnOhrozeni::CTrRizHodnOhrozeni(long nOhrozeni, QObject* parent) : CTrRizHodn(parent)
{
    m_nOhrozeni = nOhrozeni;
}

CTrRizHodnRizMista::CTrRizHodnRizMista(long nRizMista, QObject* parent) : CTrRizHodn(parent)
{
    m_nRizMista = nRizMista;
}

CTrRizHodnUzle::CTrRizHodnUzle(long nUzlu, QObject* parent) : CTrRizHodn(parent)
{
    m_nUzlu = nUzlu;
}

// The recordsets are made once and kept for later calls; each evaluation sets its own filter and
// opens them, so here they are left closed.
bool CTrRizHodn::OpenRecordsets(CZyrDatabase* pDatabase)
{
    if (!m_pConsequences) {
        m_pConsequences = std::make_unique<CRsOhrozDusl>(pDatabase, false);
        m_pThreats = std::make_unique<CRsOhrozeni>(pDatabase);
        m_pThreats->Initialize();
        m_pThreats->m_pMnoRok->SetUsed();
        m_pThreats->m_pMnoRok->SetReadOnly(true);
        m_pThreats->RemoveUnusedLookups();
        m_pPlaces = std::make_unique<CRsRizMista>(pDatabase);
        m_pPlaces->InitializeWithoutLookups();
    }
    CloseRecordsets();
    return true;
}

void CTrRizHodn::CloseRecordsets()
{
    for (CZyrRecordset* rows :
         std::initializer_list<CZyrRecordset*>{m_pConsequences.get(), m_pThreats.get(), m_pPlaces.get()}) {
        if (rows && rows->IsOpen())
            rows->Close();
    }
}

bool CTrRizHodn::Exec()
{
    // The bands come first because every evaluation looks its results up in them. Having none does
    // not stop the run: levels and sums are still stored, and FindBand returns the pseudo-null for
    // the band references.
    LoadBands();
    if (m_bands.empty())
        ReportAfterCommit([this] { ShowMessage(kNoBandsText, EZyrMessage::Plain); });
    if (m_nOhrozeni > 0) {
        // Runs first because EvalThreat multiplies the stored DopadVyp. A place or node run skips
        // this step and takes the impacts as they are stored.
        RecalcThreatImpacts();
        EvalThreat();
    } else if (m_nRizMista > 0) {
        EvalRiskPlace();
    } else if (m_nUzlu > 0) {
        EvalNode();
    } else {
        return false;
    }
    return true;
}

void CTrRizHodn::LoadBands()
{
    // The bands of this installation apply to every node it evaluates.
    CRsRizHodn bands(GetDatabase());
    bands.InitializeWithoutLookups();
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    bands.SetFilter(KeyTerm(QStringLiteral("RizHodn.nUzlu"), parameters ? parameters->GetOwnNode() : 0));
    // FindBand walks the bands from the end and needs them in rising order of threshold.
    bands.SetSort(QStringLiteral("UrovRizRokVetsi"));
    bands.OpenOrThrow();
    for (; !bands.IsEOF(); bands.MoveNext()) {
        CZyrNumber threshold(0);
        threshold.SetText(bands.m_strUrovRizRokVetsi);
        m_bands.emplace_back(bands.m_nRizHodn, threshold.GetValue());
    }
    bands.Close();
}

// Returns the band with the highest threshold that lies strictly below the value. With thresholds
// 0, 10 and 100, a value of 50 gets the band of 10, exactly 10 gets the band of 0, and 0 gets
// none.
long CTrRizHodn::FindBand(double value) const
{
    if (value == kEmptyNumber)
        return kPseudoNullLong;
    for (auto band = m_bands.rbegin(); band != m_bands.rend(); ++band) {
        if (band->second < value)
            return band->first;
    }
    return kPseudoNullLong;
}

// A sum that nothing was added to is empty and has no band, unlike a sum of 0, which is compared
// with the thresholds.
long CTrRizHodn::FindBand(const QString& yearlySum) const
{
    if (yearlySum.isEmpty())
        return kPseudoNullLong;
    CZyrNumber sum(0);
    sum.SetText(yearlySum);
    return FindBand(sum.GetValue());
}

void CTrRizHodn::AddToSum(QString& sum, const QString& text, int decimals)
{
    // The sum stays empty until its first addend, so a total with none is stored as NULL and not
    // as 0.
    sum = AddNumberText(sum.isEmpty() ? QStringLiteral("0") : sum, text, decimals);
}

bool CTrRizHodn::AreStoredSums(const SSums& sums, long band, const SSumMembers& members)
{
    return IsStoredNumber(sums.yearly, *members.yearly, kYearlyLevelScale) &&
           IsStoredNumber(sums.daily, *members.daily, kDailyLevelScale) && IsStoredKey(band, *members.band) &&
           IsStoredNumber(sums.impact, *members.impact, kImpactScale);
}

void CTrRizHodn::WriteSums(CZyrRecordset& row, const SSums& sums, long band, const SSumMembers& members)
{
    WriteNumberText(row, *members.yearly, sums.yearly);
    WriteNumberText(row, *members.daily, sums.daily);
    WriteNumberText(row, *members.impact, sums.impact);
    WriteKey(row, *members.band, band);
}

void CTrRizHodn::RecalcThreatImpacts()
{
    CRsOhrozDusl rows(GetDatabase());
    rows.Initialize();
    rows.UseImpactLookups();
    rows.RemoveUnusedLookups();
    rows.SetFilter(KeyTerm(QStringLiteral("OhrozDusl.nOhrozeni"), m_nOhrozeni));
    rows.OpenOrThrow();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        // Kept before Edit because RecalcImpact works on these members and the comparison needs
        // the old values.
        const QString impact = rows.m_strDopad;
        const QString computed = rows.m_strDopadVyp;
        const QString average = rows.m_strJeDopadPrum;
        rows.Edit();
        rows.RecalcImpact();
        // A consequence whose impact texts come out as stored is not written (its update stamp stays).
        if (IsStoredNumber(rows.m_strDopad, impact, kImpactScale) &&
            IsStoredNumber(rows.m_strDopadVyp, computed, kImpactScale) && rows.m_strJeDopadPrum == average)
            rows.CancelUpdate();
        else
            rows.Update();
    }
    rows.Close();
}

// Rates the consequences of m_nOhrozeni and adds them to both the threat's and the place's sums.
// EvalThreat has to set the frequency first and leave the threat recordset open, as its column
// scale is read here.
void CTrRizHodn::EvalConsequences()
{
    CRsOhrozDusl& rows = *m_pConsequences;
    rows.SetFilter(KeyTerm(QStringLiteral("OhrozDusl.nOhrozeni"), m_nOhrozeni));
    rows.OpenOrThrow();
    const int frequencyScale = ScaleOf(*m_pThreats, QStringLiteral("MnoRok"), kFrequencyScale);
    const int impactScale = ScaleOf(rows, QStringLiteral("DopadVyp"), kImpactScale);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        QString yearly;
        QString daily;
        long band = kPseudoNullLong;
        // Without a frequency or an impact both levels stay empty and the band pseudo-null, and
        // these replace older results stored in the row. A frequency of 0.1 and an impact of
        // 500.000 give a yearly level of 50.
        if (!m_strFrequency.isEmpty() && !rows.m_strDopadVyp.isEmpty()) {
            CZyrNumber frequency(frequencyScale);
            frequency.SetText(m_strFrequency);
            CZyrNumber impact(impactScale);
            impact.SetText(rows.m_strDopadVyp);
            const double product = frequency.GetValue() * impact.GetValue();
            CZyrNumber yearlyLevel(kYearlyLevelScale);
            yearlyLevel.SetValue(product);
            yearly = yearlyLevel.GetText();
            // The daily level from the unrounded product.
            CZyrNumber dailyLevel(kDailyLevelScale);
            CRsRizHodn::RiskYearToDay(yearlyLevel, dailyLevel);
            daily = dailyLevel.GetText();
            // The band follows the product itself, while the threat and place bands follow the
            // sums of the level texts.
            if (!yearly.isEmpty())
                band = FindBand(product);
        }
        if (!IsStoredNumber(yearly, rows.m_strUrovRizRok, kYearlyLevelScale) ||
            !IsStoredNumber(daily, rows.m_strUrovRizDen, kDailyLevelScale) || !IsStoredKey(band, rows.m_nRizHodn)) {
            rows.Edit();
            WriteNumberText(rows, rows.m_strUrovRizRok, yearly);
            WriteNumberText(rows, rows.m_strUrovRizDen, daily);
            WriteKey(rows, rows.m_nRizHodn, band);
            rows.Update();
        }
        // Added whether or not the row was written. Two threats with yearly levels of 50 and 30
        // keep these as their own sums and give their place 80.
        if (!yearly.isEmpty()) {
            AddToSum(m_threatSums.yearly, yearly, kYearlyLevelScale);
            AddToSum(m_placeSums.yearly, yearly, kYearlyLevelScale);
        }
        if (!daily.isEmpty()) {
            AddToSum(m_threatSums.daily, daily, kDailyLevelScale);
            AddToSum(m_placeSums.daily, daily, kDailyLevelScale);
        }
        // The impact counts even when there was no frequency and so no level.
        if (!rows.m_strDopadVyp.isEmpty()) {
            AddToSum(m_threatSums.impact, rows.m_strDopadVyp, impactScale);
            AddToSum(m_placeSums.impact, rows.m_strDopadVyp, impactScale);
        }
    }
    rows.Close();
}

// Leaves the threat open on its row while the consequences are rated, because the same row then
// takes the sums. If no threat is found, the frequency stays empty and only the consequences are
// handled.
void CTrRizHodn::EvalThreat()
{
    m_strFrequency.clear();
    m_threatSums = {};
    CRsOhrozeni& threat = *m_pThreats;
    threat.SetFilter(KeyTerm(QStringLiteral("Ohrozeni.nOhrozeni"), m_nOhrozeni));
    threat.OpenOrThrow();
    bool refreshFrequency = false;
    if (!threat.IsEOF()) {
        m_strFrequency = threat.m_strMnoRok;
        // The code list's frequency rules over the copy the threat keeps of it.
        if (ZyrIsSetKey(threat.m_nMnoRok) && threat.m_pMnoRok &&
            !IsStoredNumber(threat.m_pMnoRok->m_strMnoRok, m_strFrequency, kFrequencyScale)) {
            m_strFrequency = threat.m_pMnoRok->m_strMnoRok;
            refreshFrequency = true;
        }
    }
    EvalConsequences();
    if (!threat.IsEOF()) {
        const long band = FindBand(m_threatSums.yearly);
        const SSumMembers members{&threat.m_strUrovRizRokSum, &threat.m_strUrovRizDenSum, &threat.m_strDopadSum,
                                  &threat.m_nRizHodnSum};
        // The frequency refresh is written only together with a change of the sums.
        if (!AreStoredSums(m_threatSums, band, members)) {
            threat.Edit();
            WriteSums(threat, m_threatSums, band, members);
            if (refreshFrequency)
                WriteNumberText(threat, threat.m_strMnoRok, m_strFrequency);
            threat.Update();
        }
    }
    threat.Close();
}

// Rebuilds the place's sums by evaluating its threats one after another. m_nOhrozeni is
// overwritten with each key, which does no harm in Exec, as it has already chosen its branch. A
// place without threats ends with empty sums, which replace any stored ones.
void CTrRizHodn::EvalRiskPlace()
{
    m_placeSums = {};
    CRsOhrozeni threats(GetDatabase(), false);
    threats.InitializeWithoutLookups();
    threats.SetMultiFetch(kBulkRows, QStringLiteral("NazOhrozeni"));
    threats.SetFilter(KeyTerm(QStringLiteral("Ohrozeni.nRizMista"), m_nRizMista));
    threats.OpenOrThrow();
    std::vector<long> keys;
    for (; !threats.IsEOF(); threats.MoveNextRow())
        keys.push_back(CZyrRecordset::TextToLong(threats.GetFieldText(0, true, true)));
    threats.Close();
    for (const long key : keys) {
        m_nOhrozeni = key;
        EvalThreat();
    }

    CRsRizMista& place = *m_pPlaces;
    place.SetFilter(KeyTerm(QStringLiteral("RizMista.nRizMista"), m_nRizMista));
    place.OpenOrThrow();
    if (!place.IsEOF()) {
        const long band = FindBand(m_placeSums.yearly);
        const SSumMembers members{&place.m_strUrovRizRokSum, &place.m_strUrovRizDenSum, &place.m_strDopadSum,
                                  &place.m_nRizHodnSum};
        if (!AreStoredSums(m_placeSums, band, members)) {
            place.Edit();
            WriteSums(place, m_placeSums, band, members);
            place.Update();
        }
    }
    place.Close();
}

// Evaluates the node's threats and then its places, which evaluate their own threats again to
// gather the place sums; rows that already hold the same results are not written a second time. A
// refusal, an empty node and a missing window each end the run by an exception.
void CTrRizHodn::EvalNode()
{
    const QString nodeFilter = QStringLiteral("nUzlu = ") + QString::number(m_nUzlu);
    CRsOhrozeni threats(GetDatabase(), false);
    threats.InitializeWithoutLookups();
    CRsRizMista places(GetDatabase());
    places.InitializeWithoutLookups();
    const long threatCount = threats.CountWhere(nodeFilter);
    // Places count as steps of their own: with 12 threats and 3 places the total is 15 and the
    // first place shows 13/15.
    const long total = threatCount + places.CountWhere(nodeFilter);
    if (total <= 0)
        ZyrThrowDbError(QStringLiteral("V uzlu nebylo nalezeno žádné ohrožení pro vyhodnocení !"));
    if (!AskYesNo(QStringLiteral("Přejete si vyhodnotit všechna rizika ohrožení v uzlu ? (%1)").arg(total)))
        ZyrThrowDbError(QStringLiteral("Vyhodnocení bylo zrušeno uživatelem !"));

    // The keys first: the evaluation reopens the recordsets the run writes through.
    const auto keysOf = [](CZyrRecordset& rows, const QString& nameColumn, const QString& filter) {
        rows.SetMultiFetch(kBulkRows, nameColumn);
        rows.SetFilter(filter);
        rows.OpenOrThrow();
        std::vector<long> keys;
        for (; !rows.IsEOF(); rows.MoveNextRow())
            keys.push_back(CZyrRecordset::TextToLong(rows.GetFieldText(0, true, true)));
        rows.Close();
        return keys;
    };
    const std::vector<long> threatKeys =
        keysOf(threats, QStringLiteral("NazOhrozeni"), QStringLiteral("Ohrozeni.") + nodeFilter);
    const std::vector<long> placeKeys =
        keysOf(places, QStringLiteral("NazRizMista"), QStringLiteral("RizMista.") + nodeFilter);

    const std::unique_ptr<CZyrProgressCallback> window =
        CreateRiskProgress(QStringLiteral("Vyhodnocení ohrožení v uzlu"), GetCallingWindow());
    if (!window)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit dialog !"));
    CRiskProgress progress(window.get());
    progress.Start(kNodeText, total);
    for (const long key : threatKeys) {
        progress.Next();
        m_nOhrozeni = key;
        EvalThreat();
        // The cancel test comes only after a key is finished, so it does not cut a threat's
        // evaluation in half.
        progress.Step();
    }
    for (const long key : placeKeys) {
        progress.Next();
        m_nRizMista = key;
        EvalRiskPlace();
        progress.Step();
    }
}
