/*
 * Writes the rows of a calling list into a Word document as one bordered card per row and closes
 * with a block of totals. Run takes the list's recordset, node and QMT flag into a summary object
 * and executes it; WriteRows then reopens the list's statement in a recordset of its own and walks
 * it. WriteCard lays out each row from a fixed cell table of the kind, and WriteCell adds figures
 * to m_totals while printing them, so WriteTotals has to follow the last card. The kind indexes
 * several arrays unchecked, which is why DoPrepare has to accept it before WriteContent runs.
 */
#include "stock/reports/view/TrQelWrdZdroje.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/UserLocale.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/QelParam.h"
#include "product/entity/QelCommandRequest.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/BaseList.h"
#include "stock/records/view/EvidUctList.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kArial = QStringLiteral("Arial");
constexpr int kQuantityDecimals = 5;
constexpr int kPriceDecimals = 2;
constexpr int kRowsetSize = 5;
constexpr double kCardWidth = 13.2;
constexpr double kCardSecondWidth = 4.8;
constexpr double kTotalsWidth = 6.0;
constexpr double kNarrowWidth = 4.0;

// Indexed by the kind, so the order follows kIssuedReturned, kCalculation, kBalance.
const QString kTitles[] = {QStringLiteral("Přehled vydaných a vrácených PKW"), QStringLiteral("Kalkulace prostředků"),
                           QStringLiteral("Bilance prostředků")};

// The column's text as a plain decimal rounded to the decimals: the list's display text or the
// database's own text of a sum.
QString PlainNumber(const QString& text, int decimals)
{
    CZyrNumber number(decimals);
    // The text is read with a comma or the user locale's decimal point, whichever the number class
    // works with, so that SetText gets the separator it expects.
    const QString separator = number.UseDecimalComma() ? QStringLiteral(",") : CUserLocale().GetDecimalPoint();
    number.SetText(PlainTextOfUserInput(text, separator, true, false));
    return number.GetText();
}

QString QuantityText(const QString& plain)
{
    // Expects a plain decimal, as PlainNumber returns it or m_totals holds it, not a display text
    // with grouping.
    CZyrNumber number(kQuantityDecimals);
    number.SetText(plain);
    return number.Format(true);
}

QString PriceText(const QString& plain)
{
    return FormatCurrencyText(RoundNumberText(plain, kPriceDecimals));
}

} // namespace

CTrQelWrdZdroje::CTrQelWrdZdroje(int kind) : CTrQelWrd(-1), m_nKind(kind) {}

CTrQelWrdZdroje::~CTrQelWrdZdroje()
{
    // WriteRows closes the recordset itself at its end; this covers a run that an exception ended
    // halfway.
    if (m_pRows && m_pRows->IsOpen())
        m_pRows->Close();
}

bool CTrQelWrdZdroje::Run(const CQelRoutedCommand&, CZyrParamCreate* request)
{
    auto* list = dynamic_cast<CBaseList*>(QelRequestCaller(request));
    const auto* param = dynamic_cast<const CQelCommandParam*>(request);
    // Both casts have to succeed: the list supplies the rows, the parameter the kind. Otherwise
    // the command returns false and no document is started.
    if (!list || !param)
        return false;
    CTrQelWrdZdroje summary(param->m_nExportMode);
    // The pointer is only borrowed, so the list's recordset has to stay alive until Execute
    // returns.
    summary.SetSource(list->GetRecordset());
    // With all nodes shown there is no single node to name, and 0 makes WriteNodeCell take the
    // name from each row.
    summary.SetNode(list->IsAllNodes() ? 0 : list->GetCurNode());
    // Either the node's role or the type of the list is enough; the flag lets the card rows marked
    // qmtOnly through.
    summary.SetQmt(list->GetNodeRole().m_bQmtNode || dynamic_cast<CEvidUctQmtList*>(list));
    return summary.Execute();
}

bool CTrQelWrdZdroje::DoPrepare()
{
    // Keeps the kind within 0 to 2; a kind of 3, for instance, would read past the end of kTitles,
    // kTotalCounts and kCards.
    if (m_nKind < kIssuedReturned || m_nKind > kBalance) {
        ShowMessage(QStringLiteral("Funkce sestavy zdrojů do MS Word nebyla pro typ = '") + QString::number(m_nKind) +
                        QStringLiteral("' implementována !"),
                    EZyrMessage::Information);
        return false;
    }
    return true;
}

void CTrQelWrdZdroje::WriteContent()
{
    // Only COM errors are turned into the user's message; other exceptions pass through unchanged.
    try {
        WriteRows();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Dokument MS Word se nepodařilo vygenerovat  !"));
    }
}

QString CTrQelWrdZdroje::Field(const char* column) const
{
    return m_pRows->GetFieldTextByName(QLatin1String(column));
}

void CTrQelWrdZdroje::WriteRows()
{
    if (!m_pListSource)
        return;
    // The own recordset of the list's class holds exactly the list's rows in its order.
    m_pRows = m_pListSource->GetRuntimeClass()->CreateObject(m_pListSource->GetDatabase());
    // Fetch size, statement and lookup state are all in place before Open, which runs the
    // statement.
    m_pRows->SetMultiFetch(kRowsetSize, m_pListSource->GetFetchColumns());
    m_pRows->UseSqlOf(*m_pListSource);
    m_pRows->CopyLookupState(*m_pListSource);
    // The framework has shown why it could not open; the document stays empty.
    if (!m_pRows->Open())
        return;
    // Per kind one more than the highest total index in kCards: 3, 5 and 1 give 4, 6 and 2. A cell
    // with a new total index needs a larger count here.
    static constexpr int kTotalCounts[] = {4, 6, 2};
    m_totals.assign(std::size_t(kTotalCounts[m_nKind]), QStringLiteral("0.0"));
    CZyrMsWord& word = *m_pWord;
    bool written = false;
    for (; !m_pRows->IsEOF(); m_pRows->MoveNextRow()) {
        // The title waits for the first row, so an empty list yields neither title nor totals.
        if (!written) {
            word.SetFont(kArial, 16);
            word.AlignCenter();
            word.TypeBoldText(kTitles[m_nKind]);
            word.TypeParagraph();
            word.SetFont(kTimes, 10);
            word.TypeParagraph();
        }
        word.SetFont(kTimes, 10);
        // The empty paragraph keeps this card's table apart from the one above; Word would join
        // tables that touch.
        word.TypeParagraph();
        WriteCard();
        written = true;
    }
    if (written)
        WriteTotals();
    m_pRows->Close();
}

void CTrQelWrdZdroje::WriteCard()
{
    using V = EValue;
    struct SRow
    {
        // Filled from the left; a row with fewer cells than the table has columns leaves the rest
        // blank, as "Ochraňovatel" does.
        std::vector<SCell> cells;
        // Equal cells instead of the card's two columns (0: the two columns).
        int split = 0;
        // Adds the node's name in one more cell after the listed ones. That cell counts in split
        // but not in cells: "Inventurní skupina" lists one cell and splits into 2.
        bool node = false;
        bool qmtOnly = false;
        // The third cell narrower, the fourth taking the rest.
        bool narrowThird = false;
    };
    // Built once and shared by all cards. The values after the cells are split, node, qmtOnly and
    // narrowThird, in that order. In the first kind the stock cells carry no total index, because
    // WriteTotals derives the stock from received and issued.
    static const std::vector<SRow> kCards[] = {
        {
            {{{u"Název zdroje"_s, "NazAnZdroje", V::Text, true}, {u"Ident.zdr."_s, "IdeAnZdroje", V::Text, true}}},
            {{{u"Evid.název kriz.sit."_s, "NazEvidUdal"}, {u"Evid.č.kriz.sit."_s, "IdeEvidUdal"}}},
            {{{u"Inventurní skupina"_s, "NazEvidInventSkup"}, {u"Evidenční sklad"_s, "IdeEvidSkladu"}}},
            {{{u"Ochraňovatel"_s, "NazOrg1"}}},
            {{{u"Vydáno pro organizaci"_s, "NazOrg2"}, {u"MJ"_s, "IdeMJ"}}},
            {{{u"Přijato"_s, "MnoPrijem", V::Quantity, false, 0},
              {u"Vydáno"_s, "MnoVydej", V::Quantity, false, 1},
              {u"Stav"_s, "MnoStav", V::Quantity, true}},
             3},
            {{{u"Cena za příjem"_s, "CenPrijem", V::Price, false, 2},
              {u"Cena za výdej"_s, "CenVydej", V::Price, false, 3},
              {u"Cena stav"_s, "CenStav", V::Price}},
             3},
        },
        {
            {{{u"Název prostředku"_s, "NazProstr", V::Text, true}, {u"MJ"_s, "MJ.IdeMJ"}}},
            {{{u"Mno akt."_s, "SumMnoStav", V::Quantity, false, 0},
              {u"Mno účetní"_s, "SumMnoUct", V::Quantity, false, 1},
              {u"Rozdíl mno"_s, "SumMnoRoz", V::Quantity, false, 2}},
             3},
            {{{u"Cena akt."_s, "SumCenStavCelk", V::Price, false, 3},
              {u"Cena účetní"_s, "SumCenUctCelk", V::Price, false, 4},
              {u"Rozdíl cen"_s, "SumCenRoz", V::Price, false, 5}},
             3},
        },
        {
            {{{u"Název zdroje"_s, "NazAnZdroje", V::Text, true}, {u"Ident.zdr."_s, "IdeAnZdroje"}}},
            {{{u"Název prostředku"_s, "NazProstr"}, {u"MJ"_s, "MJ.IdeMJ", V::Text, true}}},
            {{{u"Kód CND"_s, "IdeNd"}, {u"SKP"_s, "Skp.KodSkp"}, {u"Uživ.kód"_s, "Prostr.UzivKod"}}, 3},
            {{{u"CZ-CPA"_s, "CzCpa.IdeCzCpa"}, {u"JKPOV"_s, "Jkpov"}, {u"Uživ.rozliš."_s, "Prostr.UzivRozlis"}}, 3},
            {{{u"Inventurní skupina"_s, "NazEvidInventSkup"}}, 2, true},
            {{{u"Evidenční sklad"_s, "IdeEvidSkladu"},
              {u"Rezort"_s, "IdeRezortu"},
              {u"C.index"_s, "CenIndex"},
              {u"Mno účetní"_s, "MnoUct", V::Quantity, false, 0}},
             4,
             false,
             false,
             true},
            {{{u"Podpol.: "_s, "Podpol"},
              {u"Partie: "_s, "Partie"},
              {u"Šarže: "_s, "Sarze"},
              {u"Nomen: "_s, "IdeNomen"}},
             4,
             false,
             true},
            {{{u"Druh zásob"_s, "IdeDruhZasob"},
              {u"Účel už."_s, "IdeUcelUziti"},
              {u"Cena/MJ"_s, "CenJedn", V::UnitPrice},
              {u"Cena účetní"_s, "CenUctCelk", V::Price, false, 1}},
             4},
        },
    };
    CZyrMsWord& word = *m_pWord;
    bool first = true;
    for (const SRow& row : kCards[m_nKind]) {
        if (row.qmtOnly && !m_bQmt)
            continue;
        // Only the first row creates the table: one column of 13.2, a second of 4.8 added beside
        // it, then the caret back to the first cell. The card is thus 18.0 wide.
        if (first) {
            word.InsertTable(kCardWidth, 0);
            word.MoveRightWords(EZyrExtend::Move, 1);
            word.InsertTableColumn(kCardSecondWidth);
            word.MoveLeftCells(EZyrExtend::Move, 1);
        } else {
            word.EndOfDocument();
            word.InsertTableRow();
            // A new row copies the one above; a row of equal cells is made of it. No row of the
            // card's two columns follows one of equal cells.
            if (row.split != 0) {
                // Merging first gives one cell across the card, so the split produces equal cells
                // whatever the row above looked like.
                word.SelectRow();
                word.MergeCells();
                word.SplitCells(1, row.split);
            }
        }
        first = false;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (i > 0)
                word.MoveRightCells(EZyrExtend::Move, 1);
            WriteCell(row.cells[i]);
        }
        if (row.node) {
            word.MoveRightCells(EZyrExtend::Move, 1);
            WriteNodeCell();
        }
        if (row.narrowThird) {
            // The caret stands in the fourth cell after the loop, so one step left reaches the
            // third. Equal quarters of 18.0 would be 4.5; the third gets 4.0.
            word.MoveLeftCells(EZyrExtend::Move, 1);
            word.SetCellWidth(kNarrowWidth);
        }
        // Borders and the other row settings are applied row by row, once the row has its final
        // cells.
        word.SelectRow();
        word.SetCellBorders075();
        word.SetRowsAllowBreak(false);
        word.CenterCellsVertically();
    }
    // Leaves the table, so that the next card or the totals start below it.
    word.EndOfDocument();
}

void CTrQelWrdZdroje::WriteCell(const SCell& cell)
{
    CZyrMsWord& word = *m_pWord;
    // Font and alignment are set for each cell, since a node cell leaves size 8 and right
    // alignment behind.
    word.SetFont(kTimes, 10);
    word.AlignLeft();
    if (cell.shaded)
        word.SetShading10();
    QString text = Field(cell.column);
    // Only the issued and returned means count an empty figure as 0.
    if (text.isEmpty() && cell.value != EValue::Text && m_nKind == kIssuedReturned)
        text = QStringLiteral("0");
    // A label ending in a space already has its punctuation: "Partie: " stays as it is, while "MJ"
    // becomes "MJ: ".
    const QString label = cell.label.endsWith(u' ') ? cell.label : cell.label + QStringLiteral(": ");
    if (text.isEmpty() || cell.value == EValue::Text) {
        // An empty text cell keeps its colon, an empty figure shows the bare label. The return
        // below also keeps empty figures out of the totals.
        if (text.isEmpty())
            word.TypeNormalText(cell.value == EValue::Text ? label : cell.label);
        else
            TypeLabelled(label, text);
        return;
    }
    const int decimals = cell.value == EValue::Quantity ? kQuantityDecimals : kPriceDecimals;
    // The rounded text is both printed and totalled, so a total matches the figures on the cards:
    // two prices of 0.004 show as 0.00 and add up to 0.00, not 0.01.
    const QString plain = PlainNumber(text, decimals);
    TypeLabelled(label, cell.value == EValue::Quantity ? QuantityText(plain) : PriceText(plain));
    if (cell.total >= 0)
        m_totals[std::size_t(cell.total)] = AddNumberText(m_totals[std::size_t(cell.total)], plain, decimals);
}

void CTrQelWrdZdroje::WriteNodeCell()
{
    CZyrMsWord& word = *m_pWord;
    const CQelParam* param = QelGetParam();
    // The name of the list's node applies to all cards; without a node, or without the parameter
    // object, the row's own column is used.
    const QString node = m_nNode > 0 && param ? param->GetNodeName(m_nNode) : Field("NazUzlu");
    word.AlignRight();
    word.SetFont(kTimes, 8);
    word.TypeNormalText(node);
}

void CTrQelWrdZdroje::TypeLabelled(const QString& label, const QString& value)
{
    m_pWord->TypeNormalText(label);
    m_pWord->TypeBoldText(value);
}

void CTrQelWrdZdroje::WriteTotals()
{
    CZyrMsWord& word = *m_pWord;
    const auto& t = m_totals;
    std::vector<std::vector<std::pair<QString, QString>>> rows;
    switch (m_nKind) {
    case kIssuedReturned:
        // The stock is received minus issued, computed from the totals: 10 received and 4 issued
        // give 6. The stock columns of the rows are not summed.
        rows = {{{u"Přijato"_s, QuantityText(t[0])},
                 {u"Vydáno"_s, QuantityText(t[1])},
                 {u"Stav"_s, QuantityText(SubtractNumberText(t[0], t[1], kQuantityDecimals))}},
                {{u"Cena za příjem"_s, PriceText(t[2])},
                 {u"Cena za výdej"_s, PriceText(t[3])},
                 {u"Cena stav"_s, PriceText(SubtractNumberText(t[2], t[3], kPriceDecimals))}}};
        break;
    case kCalculation:
        // Here the differences are sums of the rows' own difference columns, not subtractions of
        // the totals beside them.
        rows = {{{u"Mno akt."_s, QuantityText(t[0])},
                 {u"Mno účetní"_s, QuantityText(t[1])},
                 {u"Rozdíl mno"_s, QuantityText(t[2])}},
                {{u"Cena akt."_s, PriceText(t[3])},
                 {u"Cena účetní"_s, PriceText(t[4])},
                 {u"Rozdíl cen"_s, PriceText(t[5])}}};
        break;
    default:
        rows = {{{u"Mno účetní"_s, QuantityText(t[0])}, {u"Cena účetní"_s, PriceText(t[1])}}};
        break;
    }
    word.TypeParagraph();
    word.TypeBoldText(QStringLiteral("Celkem:"));
    word.TypeParagraph();
    word.SetFont(kTimes, 10);
    word.InsertTable(kTotalsWidth, 0);
    // The first row fixes the number of columns, so the rows of one kind have to be equally long:
    // three columns make 18.0, the card's width, and the balance's two make 12.0.
    for (std::size_t i = 1; i < rows.front().size(); ++i) {
        word.MoveRightWords(EZyrExtend::Move, 1);
        word.InsertTableColumn(kTotalsWidth);
    }
    // Back to the first cell: two steps for three columns, one for two.
    word.MoveLeftCells(EZyrExtend::Move, int(rows.front().size()) - 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            word.EndOfDocument();
            word.InsertTableRow();
        }
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            if (i > 0)
                word.MoveRightCells(EZyrExtend::Move, 1);
            // The stock and its difference stand out.
            if (r == 0 && i == 2)
                word.SetShading10();
            TypeLabelled(rows[r][i].first + QStringLiteral(": "), rows[r][i].second);
        }
        word.SelectRow();
        word.SetCellBorders075();
    }
    word.EndOfDocument();
}
