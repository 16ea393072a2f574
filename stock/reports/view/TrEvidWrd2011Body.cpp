// The receipt, issue and transfer bodies of CTrEvidWrd2011: party table, item table over its
// sheets, sums and signature tables.
#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/util/NumberText.h"
#include "product/core/KodEnums.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"
#include "stock/reports/view/TrEvidWrd2011.h"

#include <functional>

namespace {

// Enough left moves to reach the first cell of any of the small tables from anywhere in them.
constexpr int kToFirstCell = 64;
// The ten widths of ItemWidths and the ten text lists of the header and of an item must agree with
// this number. WriteItemGrid indexes the lists by column up to 9, and the caret moves count whole
// rows as multiples of it.
constexpr int kItemColumns = 10;
constexpr int kQuantityDecimals = 5;
constexpr int kPriceDecimals = 9;

// The quantity in another unit: empty without a coefficient, whole when the means round it.
QString UnitQuantity(const QString& quantity, const QString& coefficient, const QString& rounded)
{
    // A missing coefficient gives an empty text rather than zero: AddTo then leaves the sum alone
    // and Shown leaves the cell blank, so the item does not print as 0.
    if (quantity.isEmpty() || coefficient.isEmpty())
        return QString();
    return MultiplyNumberText(quantity, coefficient, rounded == QLatin1String("A") ? 0 : kQuantityDecimals);
}

void AddTo(CZyrNumber& sum, const QString& plain)
{
    if (plain.isEmpty())
        return;
    CZyrNumber value(kQuantityDecimals);
    value.SetText(plain);
    sum.Add(value);
}

} // namespace

// Empty stays empty, so an unknown value prints as a blank cell. A caller that wants a printed
// zero has to pass "0", as the inventory rows do for their quantities.
QString CTrEvidWrd2011::Shown(const QString& plain, int decimals)
{
    if (plain.isEmpty())
        return QString();
    CZyrNumber number(decimals);
    number.SetText(plain);
    return number.Format(true);
}

// The table rows that one item, and the header, take. With m_bSukl the first two columns get a
// fourth line, so the lists built in WriteItemHeader and WriteItemRow must grow under the same
// condition.
int CTrEvidWrd2011::StackedRows() const
{
    return m_bSukl ? 4 : 3;
}

// Counts items, not table rows. The first sheet also holds the title and the party tables, so it
// takes half as many: 5 against 10, or 4 against 8 when an item has four rows. SignatureThreshold
// is one lower in each of the four cases, so the two change together.
int CTrEvidWrd2011::GetRowsPerPage() const
{
    if (m_nSheets == 1)
        return m_bSukl ? 4 : 5;
    return m_bSukl ? 8 : 10;
}

// The widths are in centimetres. Each of the three sets adds up to 27.5, the width of the party
// tables too, so a wider column has to take its room from another.
std::vector<double> CTrEvidWrd2011::ItemWidths() const
{
    // "Index" in bold needs 1.3 cm with the cell's margins; the name gives it the tenth it lacks.
    if (IsQmtKind())
        return {3.0, 3.0, 1.5, 1.3, 6.9, 2.1, 1.7, 2.5, 2.5, 3.0};
    if (IsPod())
        return {3.0, 3.0, 1.5, 1.3, 6.9, 3.1, 1.6, 1.6, 2.5, 3.0};
    return {3.0, 3.0, 1.5, 1.3, 6.9, 2.1, 2.1, 2.1, 2.5, 3.0};
}

// Writes the document from top to bottom at Word's caret, and each part continues where the last
// one left it, so the order is binding. The item loop leaves the sums and m_nRowsOnSheet for the
// sums row and the signatures. The document record stays open to the end, because the signature
// tables still read its fields.
void CTrEvidWrd2011::WriteBody()
{
    const QString failure = IsPod()   ? QStringLiteral("Nepodařilo se vygenerovat převodku !")
                            : IsPri() ? QStringLiteral("Nepodařilo se vygenerovat příjemku !")
                                      : QStringLiteral("Nepodařilo se vygenerovat výdejku !");
    SetLandscape();
    try {
        CRsEvidDokl& document = OpenDokl();
        if (!document.Open())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + document.GetTableName() +
                            QStringLiteral("' !"));
        if (document.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít doklad !"));
        Word().SetTopMargin(1.0);
        Word().SetLeftMargin(1.5);
        Word().SetRightMargin(1.0);
        Word().SetBottomMargin(1.0);
        // The widest tables are 0.3 cm wider than the text: standing out to the left by their padding, as far as the
        // left margin leaves room, their right borders keep out of the edge that no printer is sure to print in.
        m_dTableIndent = -kCellPadding;
        WritePageHeader();
        const bool tpkv = IsTpkvStore();
        if (IsPod()) {
            WriteTitle(QStringLiteral("PŘEVODKA č. "));
            WriteCopyNumber(8, 12);
        } else if (IsPri()) {
            WriteTitle(QStringLiteral("PŘÍJEMKA č. "));
            if (tpkv && !IsQmtKind())
                Type(QStringLiteral("\t\t\tRP002 č."), 12, true);
            WriteCopyNumber(5, 9);
        } else {
            WriteTitle(IsVydQmtProd() ? QStringLiteral("VÝDEJKA S PRODEJNÍ CENOU č. ") : QStringLiteral("VÝDEJKA č. "));
            if (tpkv && !IsQmtKind())
                Type(QStringLiteral("\t\t\tRV002 č."), 12, true);
            WriteCopyNumber(5, IsVydQmtProd() ? 5 : 9);
        }
        if (IsPod())
            WriteTransferParties();
        else
            WriteParties();
        // Takes the caret out of the party table; what is typed next would otherwise land in one
        // of its cells.
        Word().EndOfDocument();
        Word().SetFont(QStringLiteral("Arial"), 8);
        Word().TypeParagraph();
        WriteMaterialLine();
        WriteItemHeader();

        CRsEvidDoklPol& items = PrepareItems();
        if (!items.Open())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + items.GetTableName() +
                            QStringLiteral("' !"));
        // WriteItemRow reads the current row, so the cursor moves on after it. The end test after
        // the move tells whether another item follows: on a first sheet for five items, the fifth
        // causes a break if there is a sixth, and none if it was the last.
        while (!items.IsEOF()) {
            WriteItemRow();
            items.MoveNextRow();
            ++m_nRowsOnSheet;
            if (m_nRowsOnSheet >= GetRowsPerPage() && !items.IsEOF()) {
                Word().EndOfDocument();
                Word().TypeParagraph();
                BreakSheet();
                WriteItemHeader();
            }
        }
        // The sums are a further row of the item table, so they must come before the signatures
        // leave that table.
        WriteItemSums();
        if (IsQmtKind())
            WriteQmtSignatures();
        else
            WriteSignatures();
        CloseLastTable();
        items.Close();
        document.Close();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(failure);
    }
}

// A table of cells at the caret: the structure first, then the cells in reading order, each
// written by its function (none: a cell continuing a merge above, left as it is).
namespace {

using CCellWriters = std::vector<std::function<void()>>;

// The cells from the caret's to the end of the rows below it take the font on their paragraph marks
// too, which sizes the lines they leave empty; the caret back in the first cell.
void MarkFont(CZyrMsWord& word, int rows, int size)
{
    word.MoveRightWords(EZyrExtend::Extend, kToFirstCell);
    word.MoveDownLines(EZyrExtend::Extend, rows - 1);
    word.SetFont(QStringLiteral("Arial"), size);
    word.MoveLeftCells(EZyrExtend::Move, 1);
}

// Runs the writers in the order in which the caret passes the cells. The list needs an empty entry
// where a merge from above continues, or the later texts would slide into the wrong cells. Borders
// and alignment are set before a writer runs, so it may replace them, as the signature cells do.
void FillCells(CZyrMsWord& word, int rows, const CCellWriters& cells)
{
    word.MoveLeftCells(EZyrExtend::Move, kToFirstCell);
    MarkFont(word, rows, 10);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]) {
            word.SetCellBorders150();
            word.AlignLeft();
            word.SetSpaceBefore(2);
            cells[i]();
        }
        // No step follows the last cell: in Word, going to the next cell from there appends a row
        // to the table, as the Tab key does.
        if (i + 1 < cells.size())
            word.MoveRightCells(EZyrExtend::Move, 1);
    }
}

// The cell at the caret merged with the rows cells below it.
void MergeDown(CZyrMsWord& word, int rows)
{
    word.MoveDownLines(EZyrExtend::Extend, rows);
    word.MergeCells();
}

} // namespace

// Builds the grid of three columns and four rows from which both party tables start. The caret
// ends in the merged cell of column 2, and the callers count their moves from there.
void CTrEvidWrd2011::InsertPartyFrame(const std::vector<double>& widths)
{
    InsertTableOfWidths(widths);
    // One inserted row and three added ones make four. With the caret in the first cell of the
    // last row, nine cells back, three rows of three, is the table's first cell.
    AddTableRows(3);
    // The first two rows share the custodian and the reason cells.
    MoveCells(-9);
    MergeDown(Word(), 1);
    MoveCells(1);
    MergeDown(Word(), 1);
}

// Moves by cell also count the lower halves of merged cells. From the reason cell, six steps
// therefore pass the rest of rows 1 and 2 and the first cell of row 3, and end in the note cell.
void CTrEvidWrd2011::WriteParties()
{
    InsertPartyFrame({9.0, 14.9, 3.6});
    // Rows 3 and 4 share the note and the event cells.
    MoveCells(6);
    MergeDown(Word(), 1);
    MoveCells(1);
    MergeDown(Word(), 1);
    // Back to the first cell of row 3, which is split for the store and its place. The split comes
    // last because an extra cell would put the counts above out by one.
    MoveCells(-2);
    Word().SplitCells(1, 2);
    const bool issue = !IsPri();
    // The document's own group is the source of an issue and the target of a receipt; the planned
    // group below gets the opposite label.
    const auto group = [this, issue] {
        const CRsEvidInventSkup* own = m_pDokl->m_pEvidInventSkup;
        WriteGroupBlock(issue ? QStringLiteral("Z invent. skupiny:") : QStringLiteral("Na invent. skupinu:"),
                        own ? own->m_nKodUctSkup : 0);
    };
    const auto below = [this, issue] {
        if (IsQmtKind()) {
            WriteContractBlock();
            return;
        }
        const CRsEvidInventSkup* planned = m_pDokl->m_pEvidInventSkupPln;
        WriteGroupBlock(issue ? QStringLiteral("Na invent. skupinu:") : QStringLiteral("Z invent. skupiny:"),
                        planned ? planned->m_nKodUctSkup : 0);
    };
    const auto secondParty = [this, issue] {
        WritePartyBlock(issue ? QStringLiteral("Odběratel ") : QStringLiteral("Dodavatel "), m_pDokl->m_strNazOrg2, 2);
    };
    // Thirteen entries: twelve grid cells and one more from the split. The four empty ones are the
    // lower halves of the custodian, reason, note and event cells.
    FillCells(Word(), 4,
              {[this] { WriteCustodianBlock(); },
               [this] { WriteReasonBlock(); },
               group,
               {},
               {},
               below,
               [this] { WriteStoreBlock(); },
               [this] { WritePlaceBlock(); },
               [this] { WriteNoteBlock(); },
               [this] { WriteEventBlock(); },
               secondParty,
               {},
               {}});
}

// Uses the same frame for two stores and two groups. Row 3 is split twice and the note has a cell
// of its own in row 4, so the caret passes fourteen cells instead of thirteen.
void CTrEvidWrd2011::WriteTransferParties()
{
    InsertPartyFrame({11.0, 12.9, 3.6});
    // Rows 3 and 4 share the event cell.
    MoveCells(7);
    MergeDown(Word(), 1);
    // Row 3 holds the two stores, each split with its place to the right of a 4.5 cm cell.
    MoveCells(-2);
    Word().SplitCells(1, 2);
    Word().SetCellWidth(4.5);
    Word().MoveLeftCells(EZyrExtend::Move, kToFirstCell);
    // Counted from the first cell: six steps over rows 1 and 2 and two over the halves just split
    // lead to the second store's cell.
    MoveCells(8);
    Word().SplitCells(1, 2);
    Word().SetCellWidth(4.5);
    // The writer runs later, inside FillCells, so label and value are captured by copy: the
    // arguments are gone by then.
    const auto labelled = [this](const QString& label, const QString& value) {
        return [this, label, value] {
            Type(label, 10, false);
            Type(value, 10, true);
        };
    };
    const CRsEvidSklady* from = m_pDokl->m_pEvidSklady;
    const CRsEvidSklady* to = m_pDokl->m_pEvidSklady2;
    const CRsEvidInventSkup* fromGroup = m_pDokl->m_pEvidInventSkup;
    const CRsEvidInventSkup* toGroup = m_pDokl->m_pEvidInventSkup2;
    FillCells(Word(), 4,
              {[this] { WriteTransferCustodianBlock(); },
               [this] { WriteReasonBlock(); },
               [this, fromGroup] {
                   WriteGroupBlock(QStringLiteral("Z invent. skupiny:"), fromGroup ? fromGroup->m_nKodUctSkup : 0);
               },
               {},
               {},
               [this, toGroup] {
                   WriteGroupBlock(QStringLiteral("Na invent. skupinu:"), toGroup ? toGroup->m_nKodUctSkup : 0);
               },
               labelled(QStringLiteral("Ze skladu: "), from ? from->m_strIdeEvidSkladu : QString()),
               labelled(QStringLiteral("Místo skladu: "), m_pDokl->m_strZkrMista),
               labelled(QStringLiteral("Na sklad: "), to ? to->m_strIdeEvidSkladu : QString()),
               labelled(QStringLiteral("Místo skladu: "), m_pDokl->m_strZkrMista2),
               [this] { WriteEventBlock(); },
               [this] { WritePartyBlock(QStringLiteral("Organizace "), m_pDokl->m_strNazOrg2, 2); },
               [this] { WriteNoteBlock(); },
               {}});
}

// Inserts a new item table, for the first sheet and again after a break in the item loop. In a
// stacked column a list holds one text per table row; in the others it holds the paragraphs of one
// merged cell. WriteItemRow uses the same column order.
void CTrEvidWrd2011::WriteItemHeader()
{
    const bool qmt = IsQmtKind();
    const bool sale = IsVydQmtProd();
    QStringList first = {QStringLiteral("SKP"), QStringLiteral("JKPOV"),
                         qmt ? QStringLiteral("Umístění") : QStringLiteral("Počet v balení")};
    QStringList second = {qmt ? QStringLiteral("Podpol.") : QStringLiteral("Kód PKW"),
                          qmt ? QStringLiteral("Partie") : QStringLiteral("Kód CND"), QStringLiteral("Šarže")};
    if (m_bSukl) {
        first << QStringLiteral("Kód SÚKL");
        second << QStringLiteral("Datum exspirace");
    }
    QStringList name = {QStringLiteral("Přesný název - popis materiálu")};
    if (m_bSuklNames)
        name << QStringLiteral("/Registrovaný název SÚKL /Doplněk názvu SÚKL");
    QStringList unit;
    QStringList quantity;
    if (qmt) {
        unit = {QStringLiteral("MJ"), QStringLiteral("MJ Pom."), QStringLiteral("MJ Man.")};
        quantity = {QStringLiteral("Množ.MJ"), QStringLiteral("Množ.Pom."), QStringLiteral("Množ.Man.")};
    } else if (IsPod()) {
        unit = {QStringLiteral("Měr.j."), QStringLiteral("(MJ)")};
        quantity = {QStringLiteral("Množ."), QStringLiteral("převed.")};
    } else {
        unit = {QStringLiteral("Měrná jed."), QStringLiteral("(MJ)")};
        quantity = {QStringLiteral("Množství"), IsPri() ? QStringLiteral("přijaté") : QStringLiteral("vydané")};
    }
    const std::vector<QStringList> cells = {
        first,
        second,
        {qmt ? QStringLiteral("Nomen.") : QStringLiteral("CZ-CPA")},
        {QStringLiteral("Index")},
        name,
        {QStringLiteral("Ident."), IsPod() ? QStringLiteral("zdroje z/na") : QStringLiteral("zdroje")},
        unit,
        quantity,
        sale ? QStringList{QStringLiteral("Cena prod."), QStringLiteral("za MJ")}
             : QStringList{QStringLiteral("Cena za"), QStringLiteral("MJ přesná")},
        {QStringLiteral("Celkem"), sale ? QStringLiteral("prod. v Kč (bez DPH)") : QStringLiteral("v Kč (bez DPH)")},
    };
    Word().SetSpaceBefore(2);
    InsertTableOfWidths(ItemWidths());
    AddTableRows(StackedRows() - 1);
    MoveCells(-kItemColumns * (StackedRows() - 1));
    WriteItemGrid(cells, true);
}

// Expects the caret in the first cell of rows that exist already. The first pass merges the
// columns that are not stacked into tall cells; the second walks the grid row by row, writes a
// merged column in row 0 and passes its lower parts without writing.
void CTrEvidWrd2011::WriteItemGrid(const std::vector<QStringList>& cells, bool header)
{
    const int rows = StackedRows();
    const bool qmt = IsQmtKind();
    const auto stacked = [qmt](int column) { return column < 2 || (qmt && (column == 6 || column == 7)); };
    int at = 0;
    for (int column = 0; column < kItemColumns; ++column) {
        if (stacked(column))
            continue;
        // The moves are relative, so at remembers the caret's column. In QMT documents the move
        // from column 5 to column 8 is 3, because columns 6 and 7 stay unmerged.
        MoveCells(column - at);
        at = column;
        MergeDown(Word(), rows - 1);
    }
    MoveCells(-at);
    const int size = 9;
    MarkFont(Word(), rows, size);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kItemColumns; ++column) {
            const bool last = row == rows - 1 && column == kItemColumns - 1;
            if (row == 0 || stacked(column)) {
                Word().SetCellBorders150();
                // Thinner lines replace the frame between stacked cells: above the second and
                // later lines, and left of columns 1 and 7, the right-hand halves of the stacked
                // pairs. The frame is set first, so these calls must follow it.
                if (!header && stacked(column)) {
                    if (row > 0)
                        Word().SetTopBorder075();
                    if (column == 1 || column == 7)
                        Word().SetLeftBorder075();
                }
                Word().CenterCellsVertically();
                if (header)
                    Word().SetSpaceBefore(2);
                if (!header && column == 4)
                    Word().AlignLeft();
                else if (!header && column >= 8)
                    Word().AlignRight();
                else
                    Word().AlignCenter();
                const QStringList& texts = cells[column];
                if (stacked(column)) {
                    // A list shorter than the number of rows leaves the rest blank, such as three
                    // QMT units in a table of four rows.
                    Type(row < texts.size() ? texts[row] : QString(), size, header);
                } else {
                    for (int i = 0; i < texts.size(); ++i) {
                        if (i > 0)
                            Word().TypeParagraph();
                        Type(texts[i], size, header);
                    }
                }
            }
            if (!last)
                MoveCells(1);
        }
    }
}

// Adds the current item of m_pItems as a block of rows and its amounts to the sums. The accounting
// item and its means are taken as present, while the code lists behind them may be null and then
// print blank.
void CTrEvidWrd2011::WriteItemRow()
{
    CRsEvidDoklPol& item = *m_pItems;
    ReadItemParams();
    const CRsAnZdrojeProstr& accounting = *item.m_pAnZdroje;
    const CRsProstr& means = *accounting.m_pProstr;
    const bool qmt = IsQmtKind();
    const auto unitOf = [](const CRsMJ* unit) { return unit ? unit->m_strIdeMJ : QString(); };

    const QString main = item.m_strMno.isEmpty() ? QString() : RoundNumberText(item.m_strMno, kQuantityDecimals);
    // Both conversions start from the stored quantity, not the rounded one, so a rounding
    // difference is not multiplied by the coefficient.
    const QString auxiliary = UnitQuantity(item.m_strMno, means.m_strKoefMJPom, means.m_strJeZaokrMJPom);
    const QString handling = UnitQuantity(item.m_strMno, means.m_strKoefMJMan, means.m_strJeZaokrMJMan);
    // The sums take the rounded values, so the sums row agrees with the rows printed above it.
    AddTo(m_sumMno, main);
    AddTo(m_sumMnoPom, auxiliary);
    AddTo(m_sumMnoMan, handling);
    const QString price = IsVydQmtProd() ? item.m_strCenJednProd : accounting.m_strCenJednPresn;
    const QString total = IsVydQmtProd() ? item.m_strCenCelkProd : item.m_varCenCelk;
    if (!total.isEmpty())
        m_strTotal = AddNumberText(m_strTotal, total, 2);

    // The registered name and its supplement as the name column shows them after the name.
    QString sukl;
    const bool suklMeans = means.m_strJeSukl == QLatin1String("A");
    // The slashes keep the places announced in the column heading. Name and supplement give "/Name
    // /Supplement"; a name alone gives "/Name", with " /" after it for means flagged as SÚKL; a
    // supplement alone gives "//Supplement"; flagged means with neither give "//".
    if (!m_strSuklName.isEmpty())
        sukl = QStringLiteral("/") + m_strSuklName +
               (!m_strSuklSupplement.isEmpty() ? QStringLiteral(" /") + m_strSuklSupplement
                                               : (suklMeans ? QStringLiteral(" /") : QString()));
    else if (!m_strSuklSupplement.isEmpty())
        sukl = QStringLiteral("//") + m_strSuklSupplement;
    else if (suklMeans)
        sukl = QStringLiteral("//");
    QString name = qmt ? means.m_strNazProstr : accounting.m_strNazAnZdroje;
    if (!qmt && !sukl.isEmpty())
        name += QStringLiteral(" ") + sukl;

    QStringList first = {means.m_pSkp ? means.m_pSkp->m_strKodSkp : QString(), means.m_strJkpov,
                         qmt ? accounting.m_strUmisteni : m_strPackage};
    QStringList second = {qmt ? accounting.m_strPodpol
                              : (accounting.m_pUcelUziti ? accounting.m_pUcelUziti->m_strIdeUcelUziti : QString()),
                          qmt ? accounting.m_strPartie : (means.m_pNd ? means.m_pNd->m_strIdeNd : QString()),
                          accounting.m_strSarze};
    if (m_bSukl) {
        first << m_strSuklCode;
        second << m_Expiry.Format(true);
    }
    QStringList identifiers = {accounting.m_strIdeAnZdroje};
    if (IsPod()) {
        // The link may be absent, have no row or lead to no target item. The second line of the
        // cell is then still added, but stays blank.
        const auto* link = dynamic_cast<CRsEvidDoklPolVaz*>(item.FindDetail(CRsEvidDoklPol::kLinkDetail));
        const CRsEvidDoklPol* target = link && !link->IsEOF() ? link->m_pEvidDoklPolDo.get() : nullptr;
        identifiers << (target && target->m_pAnZdroje ? target->m_pAnZdroje->m_strIdeAnZdroje : QString());
    }
    const QString shownMain = Shown(main, kQuantityDecimals);
    const std::vector<QStringList> cells = {
        first,
        second,
        {qmt ? (means.m_pNomen ? means.m_pNomen->m_strIdeNomen : QString())
             : (means.m_pCzCpa ? means.m_pCzCpa->m_strIdeCzCpa : QString())},
        {accounting.m_nCenIndex == kPseudoNullLong ? QString() : QString::number(accounting.m_nCenIndex)},
        {name},
        identifiers,
        qmt ? QStringList{unitOf(means.m_pMJ), unitOf(means.m_pMJPom), unitOf(means.m_pMJMan)}
            : QStringList{unitOf(means.m_pMJ)},
        qmt ? QStringList{shownMain, Shown(auxiliary, kQuantityDecimals), Shown(handling, kQuantityDecimals)}
            : QStringList{shownMain},
        {Shown(price, kPriceDecimals)},
        {total.isEmpty() ? QString() : FormatCurrencyText(total)},
    };
    AddTableRows(StackedRows());
    // The caret is in the first cell of the last added row. With four rows to an item, thirty
    // cells back is the item's first cell.
    MoveCells(-kItemColumns * (StackedRows() - 1));
    WriteItemGrid(cells, false);
}

void CTrEvidWrd2011::WriteItemSums()
{
    const bool qmt = IsQmtKind();
    AddTableRows(1);
    // The selection grows from the first cell by this many. In QMT documents six of the ten cells
    // become the label, leaving unit, quantity, price and total; otherwise nine are merged and the
    // total remains.
    Word().MoveRightWords(EZyrExtend::Extend, qmt ? 5 : 8);
    Word().MergeCells();
    const auto sumCell = [this](const QStringList& texts, bool right) {
        return [this, texts, right] {
            Word().SetLeftBorder225();
            Word().SetBottomBorder225();
            Word().CenterCellsVertically();
            if (right)
                Word().AlignRight();
            else
                Word().AlignCenter();
            for (int i = 0; i < texts.size(); ++i) {
                if (i > 0)
                    Word().TypeParagraph();
                Type(texts[i], 9, true);
            }
        };
    };
    const auto label = [this] {
        Word().ClearLeftBorder();
        Word().ClearBottomBorder();
        Word().SetTopBorder225();
        Word().SetSpaceBefore(6);
        Word().SetSpaceAfter(2);
        Type(QStringLiteral("SOUČET"), 9, true);
    };
    const QString total = FormatCurrencyText(m_strTotal);
    // The sums row is the table's last: its cells are reached from the row's first cell.
    CCellWriters cells = {label};
    if (qmt)
        cells.insert(cells.end(),
                     {sumCell({QStringLiteral("-")}, false),
                      sumCell({m_sumMno.Format(true), m_sumMnoPom.Format(true), m_sumMnoMan.Format(true)}, false),
                      sumCell({QStringLiteral("-")}, false), sumCell({total}, true)});
    else
        cells.push_back(sumCell({total}, true));
    // FillCells cannot walk this row, since its jump of 64 cells to the left would go back into
    // the rows above. The plain borders come first because the writers then change single sides of
    // them.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Word().SetCellBorders150();
        cells[i]();
        if (i + 1 < cells.size())
            MoveCells(1);
    }
    Word().EndOfDocument();
    Word().AlignLeft();
}

// The number of items from which the signature table goes to a new sheet: on a first sheet without
// SÚKL lines three items leave room for it, four do not.
int CTrEvidWrd2011::SignatureThreshold() const
{
    if (m_nSheets == 1)
        return m_bSukl ? 3 : 4;
    return m_bSukl ? 7 : 9;
}

// With below 0 the break comes from the threshold upwards; with below 1 at one exact count. On a
// later sheet without SÚKL lines, 9 or 10 items break before the signatures, 8 let them fit but
// push the accounting table over, and 7 leave room for both. The equality keeps the first case
// from breaking twice.
void CTrEvidWrd2011::BreakBeforeSignatures(int below)
{
    const int threshold = SignatureThreshold() - below;
    if (below == 0 ? m_nRowsOnSheet >= threshold : m_nRowsOnSheet == threshold)
        BreakSheet();
}

QString CTrEvidWrd2011::CopyCountLine() const
{
    // A break still to come before the accounting table counts its sheet too.
    int sheets = m_nSheets;
    // The condition under which WriteSignatures will break before the accounting table. The count
    // is printed above that break, so it is worked out in advance, and both places must change
    // together.
    if (IsTpkvStore() && !IsQmtKind() && m_nRowsOnSheet == SignatureThreshold() - 1)
        ++sheets;
    return QStringLiteral(" výtiscích o ") + QString::number(sheets) +
           (sheets == 1 ? QStringLiteral(" listu") : QStringLiteral(" listech"));
}

// The paragraph that must follow the last table stays a sliver, so a full sheet does not spill it onto a sheet of
// its own.
void CTrEvidWrd2011::CloseLastTable()
{
    Word().EndOfDocument();
    Word().SetSpaceBefore(0);
    Word().SetSpaceAfter(0);
    Word().SetLineSpacingExact(1);
}

void CTrEvidWrd2011::WriteSignatures()
{
    const CRsEvidDokl& d = *m_pDokl;
    const bool tpkv = IsTpkvStore();
    Word().EndOfDocument();
    Word().TypeParagraph();
    BreakBeforeSignatures(0);
    Word().SetSpaceBefore(2);
    Word().AlignLeft();
    InsertTableOfWidths({11.0, 11.0, 5.5});
    AddTableRows(2);
    // The third row: a 7.25 cm cell and the rest of the width in one.
    MoveCells(1);
    Word().MoveRightWords(EZyrExtend::Extend, 1);
    Word().MergeCells();
    MoveCells(-1);
    Word().SetCellWidth(7.25);
    // Makes the writer of one signature cell, with copies of the texts because it runs later. A
    // null person leaves out the name line; an empty one that is not null still gets its
    // paragraph.
    const auto signature = [this](const QString& who, const QString& remark, const QString& date, const QString& person,
                                  int gap) {
        return [this, who, remark, date, person, gap] {
            Word().SetCellBorders225();
            Type(who, 11, true);
            Type(remark, 9, false);
            for (int i = 0; i < gap; ++i)
                Word().TypeParagraph();
            Type(date, 10, false);
            if (!person.isNull()) {
                Word().TypeParagraph();
                Type(person, 10, false);
            }
        };
    };
    const auto leftLineOnly = [this] {
        Word().ClearCellBorders();
        Word().SetLeftBorder225();
    };
    const QString remark = QStringLiteral(" (datum, jméno a podpis):");
    QString firstWho;
    QString firstRemark;
    QString secondWho;
    QString secondRemark;
    QString copies;
    if (IsPod()) {
        firstWho = QStringLiteral("Za ochraňovatele");
        secondWho = QStringLiteral("Za organizaci");
        secondRemark = QStringLiteral(" (datum, jméno a podpis a razítko organizace):");
        copies = tpkv
                     ? QStringLiteral("Výtisk č. 1 pro RUVL, výtisk č. 2 pro ochraňovatele, výtisk č. 3 pro organizaci")
                     : QString();
    } else if (IsPri()) {
        firstWho = QStringLiteral("Přijal");
        secondWho = QStringLiteral("Předal");
        secondRemark = QStringLiteral(" (datum, jméno a podpis a razítko dodavatele):");
        copies = tpkv
                     ? QStringLiteral("Výtisk č. 1 pro RUVL, výtisk č. 2 pro ochraňovatele, výtisk č. 3 pro dodavatele")
                     : QStringLiteral("Výtisk č.1 pro pro ochraňovatele, výtisk č.2 pro dodavatele");
    } else {
        firstWho = QStringLiteral("Vydal");
        secondWho = QStringLiteral("Převzal");
        secondRemark = QStringLiteral(" (datum, jméno a podpis a razítko odběratele):");
        copies = tpkv
                     ? QStringLiteral("Výtisk č. 1 pro RUVL, výtisk č. 2 pro ochraňovatele, výtisk č. 3 pro odběratele")
                     : QStringLiteral("Výtisk č.1 pro ochraňovatele, výtisk č.2 pro odběratele");
    }
    firstRemark = QStringLiteral(" (datum, jméno a podpis a razítko ochraňovatele):");
    const QString date = d.m_DatEvidDokl.Format(true);
    const QString countLine = CopyCountLine();
    FillCells(Word(), 3,
              {signature(QStringLiteral("Vyhotovil"), remark,
                         d.m_Dat3.Format(true) + QStringLiteral("   ") + d.m_strNazOsoby3, QString(), 1),
               signature(QStringLiteral("Schválil"), remark,
                         d.m_Dat4.Format(true) + QStringLiteral("   ") + d.m_strNazOsoby4, QString(), 1),
               leftLineOnly, signature(firstWho, firstRemark, date, GetPerson(1), 2),
               signature(secondWho, secondRemark, date, GetPerson(2), 2), leftLineOnly,
               [this, tpkv, countLine] {
                   Type(QStringLiteral("Vyhotoveno ve: "), 9, false);
                   Type(tpkv ? QStringLiteral("3") : QStringLiteral("2"), 9, true);
                   Type(countLine, 9, false);
               },
               [this, copies] { Type(copies, 9, false); }});
    if (!tpkv)
        return;
    Word().EndOfDocument();
    Word().TypeParagraph();
    BreakBeforeSignatures(1);
    Word().AlignLeft();
    InsertTableOfWidths({13.75, 13.75});
    const auto accounting = [this](const QString& role) {
        return [this, role] {
            Type(QStringLiteral("RUVL"), 11, true);
            Type(role, 9, true);
            Type(QStringLiteral("(datum, jméno a podpis):"), 9, false);
            Word().TypeParagraph();
            Word().TypeParagraph();
        };
    };
    FillCells(Word(), 1,
              {accounting(QStringLiteral(" - Osoba odpovědná za účetní případ ")),
               accounting(QStringLiteral(" - Osoba odpovědná za účtování "))});
}

// One table whose middle row is split for two persons, then one for accounting. No break is tested
// between them, which is why CopyCountLine adds no sheet for the QMT kinds.
void CTrEvidWrd2011::WriteQmtSignatures()
{
    const CRsEvidDokl& d = *m_pDokl;
    Word().EndOfDocument();
    Word().TypeParagraph();
    BreakBeforeSignatures(0);
    Word().SetSpaceBefore(2);
    Word().AlignLeft();
    InsertTableOfWidths({22.0});
    AddTableRows(2);
    // In a table one cell wide, one cell back from the last row is the middle row.
    MoveCells(-1);
    Word().SplitCells(1, 2);
    const QString remark = QStringLiteral(" (datum, jméno a podpis):");
    const auto person = [this, remark](const QString& who, const CZyrDateTime& date, const QString& name) {
        return [this, remark, who, date, name] {
            Word().SetCellBorders225();
            Type(who, 11, true);
            Type(remark, 9, false);
            Word().TypeParagraph();
            Word().TypeParagraph();
            Type(date.Format(true), 10, false);
            Word().TypeParagraph();
            Type(name, 10, false);
        };
    };
    const QString countLine = CopyCountLine();
    // Four writers for one, two and one cells. Capturing d by reference holds, because FillCells
    // runs them before this method returns.
    FillCells(Word(), 3,
              {[this, &d, remark] {
                   Word().SetCellBorders225();
                   Type(m_nKind == kPriQmt ? QStringLiteral("Naskladnil") : QStringLiteral("Vyskladnil"), 11, true);
                   Type(remark, 9, false);
                   Word().TypeParagraph();
                   Type(d.m_DatEvidDokl.Format(true) + QStringLiteral("   ") + d.m_strNazOsoby1, 10, false);
               },
               person(QStringLiteral("Vyhotovil"), d.m_Dat3, GetPerson(3)),
               person(QStringLiteral("Schválil"), d.m_Dat4, GetPerson(4)),
               [this, countLine] {
                   Type(QStringLiteral("Vyhotoveno ve: "), 9, false);
                   Type(QStringLiteral("3"), 9, true);
                   Type(countLine, 9, false);
               }});
    Word().EndOfDocument();
    Word().TypeParagraph();
    InsertTableOfWidths({22.0});
    FillCells(Word(), 1, {[this] {
                  Type(QStringLiteral("RUVL"), 11, true);
                  Type(QStringLiteral(" - Osoba odpovědná za zaúčtování "), 9, true);
                  Type(QStringLiteral("(datum, jméno a podpis):"), 9, false);
                  Word().TypeParagraph();
                  Word().TypeParagraph();
              }});
}
