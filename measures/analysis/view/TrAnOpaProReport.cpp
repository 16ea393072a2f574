/*
 * Types the feasibility computation into a text document through the office layer, as headings
 * with detailed tables or as compact tables. The document start comes first, because it sets
 * m_pWord when the caller gave none and the later steps dereference it; one section per measure
 * follows, then the final section. A section reads m_measure, m_total and m_warehouses as the
 * computation left them, so it has to be written before the next measure is computed. Tables are
 * typed cell by cell at the caret through BeginTable, TypeRow and EndTable, so the caret position
 * is state shared by these methods and nothing else may move it in between.
 */
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/office/ZyrMsWordTable.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/ZyrNumber.h"
#include "measures/analysis/view/TrAnOpaPro.h"
#include "product/core/KodEnums.h"

using namespace Qt::StringLiterals;

namespace {

// Colour indexes of the office application: turquoise marks the kind of computation, red and white
// are the backgrounds of count cells.
constexpr int kTurquoise = 3;
constexpr int kRed = 6;
constexpr int kWhite = 8;
constexpr int kPrintLayout = 3;
constexpr int kMaxHeadingLevel = 10;

// Three decimals without their trailing zeros, in the display layout.
QString Shown(double value)
{
    // A count of 3.000 is shown as 3.
    CZyrNumber number(SMeansBalance::kDecimals);
    number.SetValue(value);
    return number.Format(true);
}

// Kinds 1 and 3 compute each warehouse on its own, from the maximal and from the current stock; 0
// and 2 do the same from the total.
bool PerWarehouse(int kind)
{
    return kind == 1 || kind == 3;
}

// Any office failure of the report but those with a message of their own.
template <class Write> void ReportStep(Write write)
{
    // Helpers such as WriteHeading catch the office failure first and raise their more specific
    // message, so this general one covers what they leave.
    try {
        write();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(u"Nepodařilo se vygenerovat dokument !"_s);
    }
}

const QString kMeans = u"Název prostředku"_s;
const QString kUnit = u"MJ"_s;

} // namespace

void CTrAnOpaPro::WriteDocumentStart()
{
    // The whole start runs inside one ReportStep, so an office failure in any call without its own
    // handler ends in the general message.
    ReportStep([&] {
        // Page view, orientation and margin are set just for a document created here; one handed
        // in by the caller keeps its own layout.
        if (!m_pWord) {
            const CZyrWaitCursor wait;
            m_pWord = &GetWord();
            if (!m_pWord->NewDocument(QString(), QString(), true, false, false))
                ZyrThrowDbError(u"Nepodařilo se otevřít soubor Microsoft Word !"_s);
            SetPageView();
            EnsurePortrait();
            m_pWord->SetLeftMargin(1.5);
        }
        CZyrMsWord& word = *m_pWord;
        // The compact form goes inside an existing document, so the variant's name is typed as
        // bold text with a font of its own instead of a heading, and the normal style is restored
        // for what follows.
        if (m_eMode == kCompactReport) {
            word.TypeParagraph();
            word.SetFont(u"Arial"_s, 12);
            word.TypeBoldText(m_strVariantName);
            word.TypeParagraph();
            word.SetNormalStyle();
        } else {
            WriteHeading(1, m_strVariantName + u" č.: "_s + m_strVariantIdentifier, false);
        }
        word.TypeText(u"Typ výpočtu:\t"_s);
        const QString kind = CKodCalc().CodeListTextAt(m_nKodCalc);
        word.TypeText(kind);
        // The text to highlight is the one typed last, so this has to come before the paragraph is
        // ended.
        if (m_bHighlightKind)
            word.HighlightLastText(kind, kTurquoise);
        word.TypeParagraph();
        if (m_eMode == kCompactReport)
            word.TypeParagraph();
    });
}

void CTrAnOpaPro::WriteHeading(int level, const QString& text, bool sectionBreak)
{
    try {
        if (sectionBreak)
            m_pWord->InsertSectionBreak();
        // Deeper levels are held at the last heading style: level 12 would get style 10.
        m_pWord->SetHeadingStyle(std::min(level, kMaxHeadingLevel));
        m_pWord->TypeText(text);
        m_pWord->TypeParagraph();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(u"Nepodařilo se vložit nadpis '"_s + text + u"' !"_s);
    }
}

void CTrAnOpaPro::SetPageView()
{
    try {
        m_pWord->SetViewType(kPrintLayout);
    } catch (const CZyrComError&) {
        ZyrThrowDbError(u"Nepodařilo se nastavit Page View !"_s);
    }
}

void CTrAnOpaPro::EnsurePortrait()
{
    try {
        if (m_pWord->IsLandscape())
            m_pWord->SetPortrait();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(u"Nepodařilo se nastavit orientaci tisku na výšku !"_s);
    }
}

void CTrAnOpaPro::WriteMeasureSection()
{
    // A full report gets the detail for every kind. The compact one gets two tables per measure
    // for kinds 1 and 3, and one row of a common table for kinds 0 and 2.
    ReportStep([&] {
        if (m_eMode == kFullReport)
            WriteMeasureDetail();
        else if (PerWarehouse(m_nKodCalc))
            WriteCompactMeasureTables();
        else
            WriteCompactMeasureRow();
    });
}

void CTrAnOpaPro::WriteFinalSection()
{
    ReportStep([&] {
        if (m_eMode == kFullReport)
            WriteSummary();
        else
            WriteCompactVariantRow();
    });
}

void CTrAnOpaPro::WriteMeasureDetail()
{
    CZyrMsWord& word = *m_pWord;
    WriteHeading(2, u"Opatření "_s + m_measure.Identifier, false);
    word.TypeBoldText(m_measure.Name);
    word.TypeParagraph();
    // -1 means that no usable percentage was set for the measure, and then the line is left out.
    if (m_measure.UsablePercent != -1) {
        word.TypeText(u"Využití zdrojů:\t"_s + QString::number(m_measure.UsablePercent) + u" %"_s);
        word.TypeParagraph();
    }
    word.TypeText(u"Vypočítaný počet:\t"_s);
    word.TypeBoldText(Shown(m_measure.Count));
    word.TypeText(u' ' + m_measure.Unit);
    word.TypeParagraph();
    word.TypeParagraph();
    // Writes nothing for the kinds computed from the total, so those go straight on to the table
    // of means.
    WriteWarehouses(u"Sklady"_s, [&](const SWarehouseBalance& warehouse) {
        word.TypeText(u"Počet ze skladu:\t"_s);
        word.TypeBoldText(Shown(warehouse.Stock.Count));
        WriteWarehouseMeansTable(warehouse);
    });
    word.TypeBoldText(u"Prostředky"_s);
    word.TypeParagraph();
    // For a computation per warehouse m_total holds the sum over the warehouses: 3 l consumed from
    // one and 6 l from another show here as 9.
    WriteMeansTable(m_total);
}

void CTrAnOpaPro::WriteWarehouses(const QString& title, const std::function<void(const SWarehouseBalance&)>& body)
{
    // For the other kinds even the title is left out, so callers need not test the kind
    // themselves.
    if (!PerWarehouse(m_nKodCalc))
        return;
    CZyrMsWord& word = *m_pWord;
    word.TypeBoldText(title);
    word.TypeParagraph();
    word.TypeParagraph();
    for (const auto& warehouse : m_warehouses) {
        word.TypeText(u"Sklad:\t"_s);
        word.TypeBoldText(warehouse->Name);
        word.TypeParagraph();
        body(*warehouse);
    }
}

void CTrAnOpaPro::WriteSummary()
{
    CZyrMsWord& word = *m_pWord;
    WriteHeading(2, u"Celkem"_s, false);
    word.TypeText(u"Vypočítaný počet:\t"_s);
    word.TypeBoldText(Shown(m_dSum));
    word.TypeParagraph();
    word.TypeParagraph();
    // Here the tables cover all measures together, from the initial stock to the final one, unlike
    // the tables of one measure.
    WriteWarehouses(u"Sklady celkem"_s,
                    [&](const SWarehouseBalance& warehouse) { WriteSummaryTable(warehouse.Stock); });
    word.TypeBoldText(u"Prostředky celkem"_s);
    word.TypeParagraph();
    WriteSummaryTable(m_total);
}

// Both tables of means share this header, so their rows must give six cells in this order. With a
// count of 3 the consumption column is headed by its caption and (3) on the line below.
void CTrAnOpaPro::BeginMeansTable(double count)
{
    // The office layer's line break: the count goes below the caption.
    BeginTable({{kMeans, 7.5},
                {kUnit, 1.0},
                {u"Stav dostupný"_s, 2.5, SColumn::Right},
                {u"Spotřeba (jeden)"_s, 2.5, SColumn::Right},
                {u"Spotřeba \v("_s + Shown(count) + u')', 2.5, SColumn::Right},
                {u"Stav konečný"_s, 2.5, SColumn::Right}});
}

void CTrAnOpaPro::WriteMeansTable(const CStockBalance& stock)
{
    BeginMeansTable(stock.Count);
    // The stock also holds means that other measures consume; those with no consumption per
    // execution here are skipped. A typical row: 10 available, 3 per execution, 9 consumed at a
    // count of 3, 1 left.
    for (const auto& means : stock.Means)
        if (means->PerExecution != 0)
            TypeRow({{means->Name},
                     {means->Unit},
                     {Shown(means->AvailableBefore)},
                     {Shown(means->PerExecution)},
                     {Shown(means->Consumed)},
                     {Shown(means->Final)}});
    EndTable();
}

void CTrAnOpaPro::WriteWarehouseMeansTable(const SWarehouseBalance& warehouse)
{
    const CStockBalance& stock = warehouse.Stock;
    BeginMeansTable(stock.Count);
    // Goes by the needs of the measure and not by the stock, so that a means the warehouse does
    // not hold still gets a row, with zeros for its stock and the need per execution showing what
    // is lacking.
    for (const SResourceNeed& need : m_measureNeeds) {
        // A need with no stocked means behind it has no name or unit to show.
        if (!need.Means)
            continue;
        if (const SMeansBalance* means = stock.Find(need.Means->Name))
            TypeRow({{means->Name},
                     {means->Unit},
                     {Shown(means->AvailableBefore)},
                     {Shown(means->PerExecution)},
                     {Shown(means->Consumed)},
                     {Shown(means->Final)}});
        else
            TypeRow({{need.Means->Name},
                     {need.Means->Unit},
                     {u"0"_s},
                     {Shown(need.Means->PerExecution)},
                     {u"0"_s},
                     {u"0"_s}});
    }
    EndTable();
}

void CTrAnOpaPro::WriteSummaryTable(const CStockBalance& stock)
{
    BeginTable({{kMeans, 7.5},
                {kUnit, 1.0},
                {u"Stav počáteční"_s, 2.5, SColumn::Right},
                {u"Spotřeba"_s, 2.5, SColumn::Right},
                {u"Stav konečný"_s, 2.5, SColumn::Right}});
    // Every means of the stock is listed, even one that was not consumed. Initial is the state
    // before the first measure: 10 initially, 9 consumed in total, 1 left.
    for (const auto& means : stock.Means)
        TypeRow({{means->Name},
                 {means->Unit},
                 {Shown(means->Initial)},
                 {Shown(means->ConsumedTotal)},
                 {Shown(means->Final)}});
    const SMeansBalance& totals = stock.Totals;
    TypeRow({{u"Celkem:"_s, true},
             {QString(), true},
             {Shown(totals.Initial), true},
             {Shown(totals.ConsumedTotal), true},
             {Shown(totals.Final), true}});
    EndTable();
}

// One table is spread over several calls: the first measure opens it and the last one closes it.
// The measure number therefore has to run from 1 to m_nMeasureCount without a gap, and nothing
// else may be typed between the calls. A single measure gets no table, as the variant's row
// already carries the count.
void CTrAnOpaPro::WriteCompactMeasureRow()
{
    if (m_nMeasureCount < 2)
        return;
    if (m_nMeasureNumber == 1)
        BeginTable({{u"Název"_s, 10}, {kUnit, 1.5, SColumn::Centre}, {u"Počet"_s, 2.0, SColumn::Right}});
    TypeRow({{m_measure.Name}, {m_measure.Unit}, CountCell(m_measure.Count, m_measure.Summed)});
    if (m_nMeasureNumber == m_nMeasureCount)
        EndTable();
}

void CTrAnOpaPro::WriteCompactMeasureTables()
{
    BeginTable({{u"Název"_s, 10}, {kUnit, 1.5, SColumn::Centre}, {u"Počet"_s, 2.0, SColumn::Right}});
    TypeRow({{m_measure.Name, true}, {m_measure.Unit, true}, CountCell(m_measure.Count, m_measure.Summed)});
    EndTable();
    // The second table splits the same count by warehouse: 3 above may stand as 1 and 2 here.
    BeginTable({{u"Sklad"_s, 10}, {kUnit, 1.5, SColumn::Centre}, {u"Počet"_s, 2.0, SColumn::Right}});
    for (const auto& warehouse : m_warehouses)
        TypeRow({{warehouse->Name}, {m_measure.Unit}, {Shown(warehouse->Stock.Count)}});
    EndTable();
}

void CTrAnOpaPro::WriteCompactVariantRow()
{
    BeginTable({{u"Varianta"_s, 11.5}, {u"Počet"_s, 2.0, SColumn::Right}});
    // The sum is passed as summed, so it takes the red background whenever shading is asked for.
    TypeRow({{m_strVariantName, true}, CountCell(m_dSum, true)});
    m_pWord->EndOfDocument();
}

CTrAnOpaPro::SCell CTrAnOpaPro::CountCell(double count, bool summed) const
{
    // A new row takes the row above's shading: an unsummed count is made white again.
    return SCell{.Text = Shown(count), .Bold = true, .Background = !m_bShadeSummed ? 0 : summed ? kRed : kWhite};
}

void CTrAnOpaPro::BeginTable(std::initializer_list<SColumn> columns)
{
    // The list must have at least one column, since its first element is read without a test.
    CZyrMsWord& word = *m_pWord;
    const SColumn* column = columns.begin();
    word.InsertTable(column->Width, 0);
    for (++column; column != columns.end(); ++column) {
        word.MoveRightWords(EZyrExtend::Move, 1);
        word.InsertTableColumn(column->Width);
    }
    // Back to the first cell to type the header.
    word.MoveLeftCells(EZyrExtend::Move, int(columns.size()) - 1);
    CZyrMsWordTable table(word);
    table.FormatHeader();
    bool first = true;
    for (const SColumn& header : columns) {
        if (!first)
            word.MoveRightWords(EZyrExtend::Move, 1);
        first = false;
        word.TypeText(header.Header);
        if (header.Align == SColumn::Right)
            word.AlignRight();
        else if (header.Align == SColumn::Centre)
            word.AlignCenter();
    }
    // One cell to the right of the last header cell is the first row below it, and the header is
    // ended there. Clearing m_bTableHasRow then lets the first TypeRow type in place instead of
    // moving on.
    word.MoveRightCells(EZyrExtend::Move, 1);
    table.EndHeader();
    m_bTableHasRow = false;
}

void CTrAnOpaPro::TypeRow(std::initializer_list<SCell> cells)
{
    CZyrMsWord& word = *m_pWord;
    // The caret was left in the last cell of the row above, and moving one cell further adds the
    // new row. A row must therefore fill all the columns, or its successor would begin in the
    // wrong cell.
    if (m_bTableHasRow)
        word.MoveRightCells(EZyrExtend::Move, 1);
    m_bTableHasRow = true;
    bool first = true;
    for (const SCell& cell : cells) {
        if (!first)
            word.MoveRightWords(EZyrExtend::Move, 1);
        first = false;
        // The shading is set while the caret is in the cell, before its text; 0 keeps whatever the
        // cell has.
        if (cell.Background)
            word.SetCellsShadingColor(cell.Background);
        if (cell.Bold)
            word.TypeBoldText(cell.Text);
        else
            word.TypeText(cell.Text);
    }
}

void CTrAnOpaPro::EndTable()
{
    // Leaves the table and types a paragraph, which keeps a table that follows at once, as in
    // WriteCompactMeasureTables, from joining this one.
    m_pWord->EndOfDocument();
    m_pWord->TypeParagraph();
}
