/*
 * Works out how many of each measure under a variant the stocks can cover, and stores the counts
 * and their sum. The variant is analysed first: its one-shot needs and written balances lead to
 * the stock items, which are gathered into a grand total and a balance per warehouse. Then each
 * measure is analysed in turn and its needs are counted against those shared balances, so the
 * order of the measures matters. All analyses reuse the one inherited model, so needs must be
 * collected before the next analysis clears it. A report is produced along the way when a Word
 * object was given.
 */
#include "measures/analysis/view/TrAnOpaPro.h"

#include "codelists/RsMJ.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/ZyrNumber.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsAnVystZdroje.h"
#include "measures/RsOpa.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisResource.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsSklady.h"

using namespace Qt::StringLiterals;

namespace {

// These two calculation codes allow counting from the grand total; any other code counts per
// warehouse. Codes 2 and 3 take the current stock, the rest the other stored quantity (see
// ReadStocks).
constexpr int kTotalFromMaximum = 0;
constexpr int kTotalFromCurrent = 2;

// A text of the fetched row, trimmed.
QString Field(CZyrRecordset& rows, const QString& column)
{
    return rows.GetFieldTextByName(column, true, true);
}

// A stored decimal; -1 when empty.
double Limit(CZyrRecordset& rows, const QString& column)
{
    const QString text = Field(rows, column);
    // Empty must stay apart from zero: -1 means that no limit was entered, and ComputeMeasure
    // tests for exactly this value, while 0 is a real limit.
    if (text.isEmpty())
        return -1;
    CZyrNumber number(SMeansBalance::kDecimals);
    number.SetText(text);
    return number.GetValue();
}

// A stored whole number; -1 when empty.
int WholeLimit(CZyrRecordset& rows, const QString& column)
{
    const QString text = Field(rows, column);
    return text.isEmpty() ? -1 : int(CZyrRecordset::TextToLong(text));
}

QString PlainNumber(double value)
{
    CZyrNumber number(SMeansBalance::kDecimals);
    number.SetValue(value);
    return number.GetText();
}

} // namespace

// The variant is also the first main project of the base command. m_nVariant keeps its key,
// because RunAnalysis later overwrites m_nMainKey. A null word means a run without a report.
CTrAnOpaPro::CTrAnOpaPro(long variant, QObject* caller, CZyrMsWord* word)
    : CTrAnalysis(variant, caller), m_nVariant(variant), m_pWord(word), m_bReport(word != nullptr)
{
}

CTrAnOpaPro::~CTrAnOpaPro() = default;

// Each recordset is built only if it does not exist yet, so a repeated call keeps the configured
// ones. The base class opens its own set last.
bool CTrAnOpaPro::OpenRecordsets(CZyrDatabase* database)
{
    if (!m_pVariant) {
        m_pVariant = std::make_unique<CRsAnPrj>(database, false);
        m_pVariant->Initialize();
        m_pVariant->SetMultiFetch(10, u"KodCalc, NazAnPrj, IdeAnPrj"_s);
    }
    if (!m_pMeasures) {
        m_pMeasures = std::make_unique<CRsAnPrjStru>(database);
        m_pMeasures->Initialize();
        m_pMeasures->GetChildLookup()->SetUsed();
        m_pMeasures->m_pAnPrjVys->SetUsed();
        m_pMeasures->m_pMJ->SetUsed();
        m_pMeasures->RemoveUnusedLookups();
        // This order decides which measure is counted first, and so whether per-warehouse measures
        // come before those counted from the total.
        m_pMeasures->SetSort(u"PorPrjStru"_s);
        m_pMeasures->SetMultiFetch(10, u"AnPrj.nAnPrj, AnPrj.IdeAnPrj, AnPrj.NazAnPrj, MnoMax, MnoMaxSkladu, "
                                       "ProcVyuz, AnPrj.MnoCalc, JeSumCalc, KoefSpoCit, KoefSpoJmen, IdeMJ"_s);
    }
    if (!m_pStocks) {
        m_pStocks = std::make_unique<CRsAnVystZdroje>(database);
        m_pStocks->Initialize();
        CRsAnZdroje* resource = m_pStocks->m_pAnZdroje.get();
        resource->Initialize();
        resource->SetUsed();
        CRsProstr* means = resource->m_pProstr.get();
        means->Initialize();
        means->SetUsed();
        means->m_pMJ->Initialize();
        means->m_pMJ->SetUsed();
        // Every resource of the same means: the stock items, each in its warehouse.
        auto* stocked =
            means->AddDetail(u"nProstr"_s, u"AnZdroje_nProstr_Mf"_s, std::make_unique<CRsAnZdroje>(database));
        stocked->Initialize();
        stocked->SetSourceName(u"DostZdroje"_s);
        stocked->m_pSklady->Initialize();
        stocked->m_pSklady->SetUsed();
        m_pStocks->SetSort(u"Prostr.NazProstr"_s);
        m_pStocks->SetMultiFetch(100, u"AnZdroje.nAnZdroje, Prostr.NazProstr, MJ.IdeMJ, DostZdroje.nAnZdroje, "
                                      "DostZdroje.MnoDod, DostZdroje.MnoStav, DostZdroje.nSkladu, Sklady.NazSkladu"_s);
    }
    if (!m_pMeasureResult) {
        // Results are saved through separate recordsets without lookups, leaving the joined
        // reading recordsets free of edits.
        m_pMeasureResult = std::make_unique<CRsAnPrjStru>(database, false);
        m_pMeasureResult->InitializeWithoutLookups();
    }
    if (!m_pVariantResult) {
        m_pVariantResult = std::make_unique<CRsOpaPro>(database, false);
        m_pVariantResult->InitializeWithoutLookups();
    }
    for (CZyrRecordset* rows :
         std::initializer_list<CZyrRecordset*>{m_pVariant.get(), m_pMeasures.get(), m_pStocks.get()})
        rows->SetRowNotify(false);
    return CTrAnalysis::OpenRecordsets(database);
}

// Skips recordsets that were never built or are not open, so it can be called after a partial
// opening.
void CTrAnOpaPro::CloseRecordsets()
{
    for (CZyrRecordset* rows : std::initializer_list<CZyrRecordset*>{
             m_pVariant.get(), m_pMeasures.get(), m_pStocks.get(), m_pMeasureResult.get(), m_pVariantResult.get()})
        if (rows && rows->IsOpen())
            rows->Close();
    CTrAnalysis::CloseRecordsets();
}

// Replaces the base Exec entirely. Failures leave Run as exceptions, so reaching the end means
// success; the message is set only when no report was asked for.
bool CTrAnOpaPro::Exec()
{
    Run();
    if (!m_bReport)
        SetResultText(u"Výpočet proveditelnosti opatření proběhl úspěšně !"_s);
    return true;
}

// The steps depend on each other: variant analysis, needs, written balances, stocks, then the
// measures one by one. Each missing precondition throws with its own text before results are
// stored for the measures.
void CTrAnOpaPro::Run()
{
    m_pVariant->SetKeyFilter(m_nVariant);
    m_pVariant->OpenOrThrow();
    if (m_pVariant->IsEOF())
        ZyrThrowDbError(u"Není žádná varianta !"_s);
    m_nKodCalc = int(CZyrRecordset::TextToLong(Field(*m_pVariant, u"KodCalc"_s)));
    m_strVariantIdentifier = Field(*m_pVariant, u"IdeAnPrj"_s);
    m_strVariantName = Field(*m_pVariant, u"NazAnPrj"_s);
    m_pVariant->Close();

    m_pMeasures->SetFilter(u"nAnPrjVys = %1"_s.arg(m_nVariant));
    m_pMeasures->OpenOrThrow();
    if (m_pMeasures->IsEOF())
        ZyrThrowDbError(u"Není připojeno žádné opatření !"_s);
    // A first pass only counts the rows, so that the number of measures is known before the report
    // begins.
    m_nMeasureCount = 0;
    for (; !m_pMeasures->IsEOF(); m_pMeasures->MoveNextRow())
        ++m_nMeasureCount;

    if (m_bReport)
        WriteDocumentStart();

    RunAnalysis(m_nVariant);
    bool oneShot = false;
    for (const CZyrAnalysisEdge& edge : m_model.GetTime()->GetEdges())
        for (int index = 0; index < edge.GetNeedCount(); ++index)
            oneShot = oneShot || edge.GetNeed(index)->IsOneShot();
    // Without a single one-shot need there is nothing to compare with the stocks. The check comes
    // before DeleteOutputs, so the earlier outputs survive this refusal.
    if (!oneShot)
        ZyrThrowDbError(u"Nebyl nalezen žádný požadavek na změnu stavu zdroje nebo požadavek není na materiál, "
                        "doplňte potřeby zdrojů !"_s);
    // The needs must be collected before ReadStocks, which matches stock rows against them and
    // links each to its means. The balances must be written before it too, because ReadStocks
    // selects through those rows.
    CollectNeeds(m_variantNeeds);
    DeleteOutputs();
    WriteResourceBalances();
    ReadStocks();

    // The structure rows again: the analyses above read the same table on this connection.
    m_pMeasures->SetFilter(u"nAnPrjVys = %1"_s.arg(m_nVariant));
    m_pMeasures->OpenOrThrow();
    m_dSum = 0;
    m_nMeasureNumber = 0;
    bool totalComputed = false;
    // The measures are copied into memory with their structure keys and the recordset is closed
    // before the loop, since each analysis inside it reads the same table again.
    std::vector<std::pair<long, SMeasure>> rows;
    for (; !m_pMeasures->IsEOF(); m_pMeasures->MoveNextRow()) {
        ReadMeasure();
        rows.emplace_back(CZyrRecordset::TextToLong(m_pMeasures->GetFieldText(0, true, true)), m_measure);
    }
    m_pMeasures->Close();
    for (const auto& [structureKey, measure] : rows) {
        ++m_nMeasureNumber;
        m_measure = measure;
        RunAnalysis(m_measure.Project);
        CollectNeeds(m_measureNeeds);
        // A measure's need does not know its means, since only the variant's needs were linked to
        // stock. The link is taken over from the variant's need for the same resource; if there is
        // none it stays null.
        for (SResourceNeed& need : m_measureNeeds)
            if (!need.Means)
                for (const SResourceNeed& planned : m_variantNeeds)
                    if (planned.Resource == need.Resource)
                        need.Means = planned.Means;
        SortNeedsByMeans(m_measureNeeds);
        ComputeMeasure(totalComputed);
        WriteMeasureResult(structureKey);
        // Only measures flagged for summing enter the variant's total. Counts of 4 and 6, with
        // only the first flagged, give 4.
        if (m_measure.Summed)
            m_dSum += m_measure.Count;
        if (m_bReport)
            WriteMeasureSection();
    }
    if (m_bReport)
        WriteFinalSection();
    WriteVariantResult();
}

void CTrAnOpaPro::ReadMeasure()
{
    CZyrRecordset& rows = *m_pMeasures;
    m_measure = SMeasure{
        .Project = CZyrRecordset::TextToLong(Field(rows, u"AnPrj.nAnPrj"_s)),
        .Identifier = Field(rows, u"AnPrj.IdeAnPrj"_s),
        .Name = Field(rows, u"AnPrj.NazAnPrj"_s),
        .Unit = Field(rows, u"IdeMJ"_s),
        .Summed = Field(rows, u"JeSumCalc"_s) == "A"_L1,
        .MaxCount = Limit(rows, u"MnoMax"_s),
        .MaxPerWarehouse = Limit(rows, u"MnoMaxSkladu"_s),
        .UsablePercent = WholeLimit(rows, u"ProcVyuz"_s),
        .CoefNumerator = WholeLimit(rows, u"KoefSpoCit"_s),
        .CoefDenominator = WholeLimit(rows, u"KoefSpoJmen"_s),
    };
}

// Replaces the model with the computed network of another project. The qualified call closes just
// the base loading recordsets, which Analyse needs again with other filters; the virtual one would
// close this command's own as well.
void CTrAnOpaPro::RunAnalysis(long project)
{
    m_model.Clear();
    CTrAnalysis::CloseRecordsets();
    m_nMainKey = project;
    Analyse(true);
}

// Sums the one-shot needs per resource over all edges: two tasks asking for 3 and 4 of one
// resource give a single need of 7. Other kinds of need and quantities not above zero are left
// out.
void CTrAnOpaPro::CollectNeeds(CResourceNeeds& needs)
{
    needs.clear();
    for (const CZyrAnalysisEdge& edge : m_model.GetTime()->GetEdges())
        for (int index = 0; index < edge.GetNeedCount(); ++index) {
            const CZyrAnalysisEdgeNeed& need = *edge.GetNeed(index);
            if (need.IsOneShot() && need.GetQuantity() > 0)
                FeasibilityNeedOf(needs, need.GetResource()->GetKey()).Quantity += need.GetQuantity();
        }
}

void CTrAnOpaPro::ReadStocks()
{
    m_pStocks->SetFilter(u"AnVystZdroje.nAnPrjHlv = %1"_s.arg(m_nVariant));
    m_pStocks->OpenOrThrow();
    // Decides once for the whole read which quantity column counts as stock.
    const bool current = m_nKodCalc == 2 || m_nKodCalc == 3;
    for (; !m_pStocks->IsEOF(); m_pStocks->MoveNextRow()) {
        CZyrRecordset& row = *m_pStocks;
        const long planned = CZyrRecordset::TextToLong(Field(row, u"AnZdroje.nAnZdroje"_s));
        const QString name = Field(row, u"Prostr.NazProstr"_s);
        const QString unit = Field(row, u"MJ.IdeMJ"_s);
        const long warehouse = CZyrRecordset::TextToLong(Field(row, u"DostZdroje.nSkladu"_s));
        const QString warehouseName = Field(row, u"Sklady.NazSkladu"_s);
        SResourceNeed* need = nullptr;
        for (SResourceNeed& candidate : m_variantNeeds)
            if (candidate.Resource == planned)
                need = &candidate;
        if (name.isEmpty() || !need)
            continue;
        CZyrNumber quantity(SMeansBalance::kDecimals);
        quantity.SetText(Field(row, current ? u"DostZdroje.MnoStav"_s : u"DostZdroje.MnoDod"_s));
        const double amount = quantity.IsEmpty() ? 0.0 : quantity.GetValue();
        // The total gets an entry even if this item has no named warehouse. The need is thus
        // linked to its means with a stock of zero instead of staying without one.
        SMeansBalance& total = m_total.FindOrAdd(name, unit);
        if (!need->Means)
            need->Means = &total;
        // A stock item outside any named warehouse is known but not counted.
        if (warehouseName.isEmpty())
            continue;
        SWarehouseBalance* store = nullptr;
        for (const auto& candidate : m_warehouses)
            if (candidate->Key == warehouse)
                store = candidate.get();
        // A warehouse is created on its first stock item and found by key afterwards.
        if (!store) {
            m_warehouses.push_back(std::make_unique<SWarehouseBalance>());
            store = m_warehouses.back().get();
            store->Key = warehouse;
            store->Name = warehouseName;
        }
        SMeansBalance& stocked = store->Stock.FindOrAdd(name, unit);
        // Each amount goes into the warehouse and the total alike, so the total equals the sum
        // over the warehouses: 30 in one and 20 in another make 50.
        stocked.Initial += amount;
        stocked.Available += amount;
        total.Initial += amount;
        total.Available += amount;
    }
    m_pStocks->Close();
    SortWarehousesByName(m_warehouses);
}

// Chooses the way of counting. In the two total modes a measure without a per-warehouse limit is
// counted from the grand total; a measure with one, or any measure in the other modes, is counted
// warehouse by warehouse. totalComputed is kept by the caller across measures.
void CTrAnOpaPro::ComputeMeasure(bool& totalComputed)
{
    m_measure.Count = 0;
    if (m_nKodCalc == kTotalFromMaximum || m_nKodCalc == kTotalFromCurrent) {
        if (m_measure.MaxPerWarehouse == -1) {
            ComputeTotal();
            totalComputed = true;
        } else if (totalComputed) {
            // Counting from the total does not say which warehouse the goods came from, so the
            // warehouse balances no longer fit it. The opposite order works, because
            // ComputePerWarehouse adds its results into the total.
            ZyrThrowDbError(u"Není možné počítat s max. počtem ze skladu po výpočtu celkem !\n("_s +
                            m_measure.Identifier + u' ' + m_measure.Name + u')');
        } else {
            ComputePerWarehouse();
        }
    } else {
        ComputePerWarehouse();
    }
}

void CTrAnOpaPro::ComputeTotal()
{
    m_total.SetLimits(m_measure.MaxCount, m_measure.UsablePercent, m_measure.CoefNumerator, m_measure.CoefDenominator);
    m_total.ComputeCount(m_measureNeeds);
    m_measure.Count = m_total.Count;
}

// Counts the measure in each warehouse by itself, with the per-warehouse limit in place of
// MaxCount, and adds the results up in m_total. The total's figures of the previous measure are
// cleared first, or they would be added in again.
void CTrAnOpaPro::ComputePerWarehouse()
{
    m_total.ClearMeasure();
    for (const auto& warehouse : m_warehouses) {
        warehouse->Stock.SetLimits(m_measure.MaxPerWarehouse, m_measure.UsablePercent, m_measure.CoefNumerator,
                                   m_measure.CoefDenominator);
        warehouse->Stock.ComputeCount(m_measureNeeds);
        m_total.AddWarehouse(warehouse->Stock);
    }
    m_measure.Count = m_total.Count;
}

// Saves the count into the structure row, which ties this measure to the variant, and not into the
// measure itself. A row that has vanished since the list was read is an error.
void CTrAnOpaPro::WriteMeasureResult(long structureKey)
{
    m_pMeasureResult->SetKeyFilter(structureKey);
    m_pMeasureResult->OpenOrThrow();
    if (m_pMeasureResult->IsEOF())
        ZyrThrowDbError(u"Nebylo nalezeno opatření pro zápis výsledků !"_s);
    m_pMeasureResult->Edit();
    m_pMeasureResult->m_strMnoCalc = PlainNumber(m_measure.Count);
    if (!m_pMeasureResult->Update())
        ZyrThrowDbError(GetDatabase()->GetSqlError());
    m_pMeasureResult->Close();
}

// Runs after the last measure, when m_dSum is complete, and stores it in the variant's own row.
// With no measure flagged for summing it writes 0.
void CTrAnOpaPro::WriteVariantResult()
{
    m_pVariantResult->SetKeyFilter(m_nVariant);
    m_pVariantResult->OpenOrThrow();
    if (m_pVariantResult->IsEOF())
        ZyrThrowDbError(u"Nebylo nalezeno opatření pro zápis výsledků !"_s);
    m_pVariantResult->Edit();
    m_pVariantResult->m_strMnoCalc = PlainNumber(m_dSum);
    if (!m_pVariantResult->Update())
        ZyrThrowDbError(GetDatabase()->GetSqlError());
    m_pVariantResult->Close();
}
