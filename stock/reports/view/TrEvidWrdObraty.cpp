/*
 * Writes a stock turnover report into a Word document from the statement and lookups taken over
 * from an existing list. SetSource or TakeSource has to supply the source before WriteObraty,
 * which reads it once from front to back. The nested loops share that one cursor: organisation,
 * store and nomenclature open a new section, the means adds the item level and the price index the
 * class level. m_current holds the keys of the row at the cursor, and each level compares them
 * with the keys it last stored. A row is added to the class, item and report sums at once, and a
 * sum is printed and reset when its level ends. Rows have to arrive sorted by these keys, or a
 * group is printed in pieces.
 */
#include "stock/reports/view/TrEvidWrdObraty.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsWord.h"
#include "stock/documents/RsEvidDoklObraty.h"
#include "stock/reports/view/ObratySum.h"

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("PŘEHLED O STAVU A OBRATU QMT");
const QString kLogoName = QStringLiteral("Logo TPKV");
// Stands in the period line for a limit that has no date.
const QString kNoDate = QStringLiteral("--.--.----");
constexpr double kMargin = 1.0;
constexpr double kSpaceBefore = 2.0;
constexpr int kTableFont = 9;
constexpr int kRowsetSize = 50;

} // namespace

CTrEvidWrdObraty::CTrEvidWrdObraty(QObject* owner) : CTrEvidWrd2011(owner)
{
    Choose(kObraty, 0);
}

// WriteObraty leaves the source open when it ends, so it is closed here.
CTrEvidWrdObraty::~CTrEvidWrdObraty()
{
    if (m_pSource && m_pSource->IsOpen())
        m_pSource->Close();
}

// The period is handed over twice: TakeSource keeps it for the heading, and the new recordset gets
// its own copy before it is opened. The casts hold because m_pSource has just been given exactly
// this type.
void CTrEvidWrdObraty::SetSource(const CRsEvidDoklObraty& list)
{
    TakeSource(std::make_unique<CRsEvidDoklObraty>(list.GetDatabase()), list, list.m_DatOd, list.m_DatDo);
    static_cast<CRsEvidDoklObraty&>(*m_pSource).m_DatOd = list.m_DatOd;
    static_cast<CRsEvidDoklObraty&>(*m_pSource).m_DatDo = list.m_DatDo;
}

// The report works on its own recordset, so reading it does not move the cursor of the list. A
// source from an earlier call is replaced.
void CTrEvidWrdObraty::TakeSource(std::unique_ptr<CZyrRecordset> source, const CZyrRecordset& list,
                                  const CZyrDateTime& from, const CZyrDateTime& to)
{
    // Bulk first: taking over the list's statement afterwards keeps its columns and its sort.
    source->SetMultiFetch(kRowsetSize, list.GetFetchColumns());
    source->UseSqlOf(list);
    source->CopyLookupState(list);
    m_pSource = std::move(source);
    m_From = from;
    m_To = to;
}

bool CTrEvidWrdObraty::DoPrepare()
{
    return OpenDatabase();
}

const char* CTrEvidWrdObraty::OrganisationColumn() const
{
    return "NazOrg1";
}

// A column shows either a database field or, through value, an amount of CObratySum. The
// left-aligned columns have to come first, because TypeCells only counts them. The widths add up
// to 27.5, the same as the tables of the page header and of the item.
const std::vector<CTrEvidWrdObraty::SColumn>& CTrEvidWrdObraty::Columns() const
{
    static const std::vector<SColumn> columns = {
        {.heading = "Podpol.", .width = 2.5, .right = false, .column = "AnZdroje.Podpol"},
        {.heading = "Partie", .width = 3.0, .right = false, .column = "AnZdroje.Partie"},
        {.heading = "Cena/MJ", .width = 2.3, .right = true, .column = "CenJedn"},
        {.heading = "Přijato", .width = 2.8, .right = true, .value = 0},
        {.heading = "Vydáno", .width = 2.8, .right = true, .value = 1},
        {.heading = "Zásoba v Man", .width = 3.7, .right = true, .value = 2},
        {.heading = "Zásoba v Pom", .width = 3.7, .right = true, .value = 3},
        {.heading = "Zásoba v MJ", .width = 3.7, .right = true, .value = 4},
        {.heading = "Zásoba v Kč", .width = 3.0, .right = true, .value = 5},
    };
    return columns;
}

std::unique_ptr<CObratySum> CTrEvidWrdObraty::NewSum() const
{
    return std::make_unique<CObratySum>();
}

// Reads the row at the cursor, so anything printed for a group has to be fetched before its rows
// are consumed.
QString CTrEvidWrdObraty::Text(const char* column) const
{
    return m_pSource->GetFieldTextByName(QLatin1String(column));
}

void CTrEvidWrdObraty::WriteObraty()
{
    SetLandscape();
    Word().SetTopMargin(kMargin);
    Word().SetLeftMargin(kMargin);
    Word().SetRightMargin(kMargin);
    Word().SetBottomMargin(kMargin);
    // The borders a padding out of a margin of 1.0 cm would stand in the edge that no printer is sure to print in.
    m_dTableIndent = kCellPadding;
    if (!m_pSource)
        return;
    CZyrRecordset& rows = *m_pSource;
    // Opened outside the try block, so the message naming the table is not replaced by the general
    // one below.
    if (!rows.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + rows.GetTableName() +
                        QStringLiteral("' !"));
    if (rows.IsEOF())
        return;
    m_pClassSum = NewSum();
    m_pItemSum = NewSum();
    m_pReportSum = NewSum();
    try {
        // The keys of the first row have to be read before ResetGroups, which copies them into the
        // item and class levels.
        ReadGroupValues();
        ResetGroups();
        bool first = true;
        while (!rows.IsEOF()) {
            if (IsNewPageGroup()) {
                WriteGroupHeader(first);
                first = false;
                m_page.organisation = m_current.organisation;
                m_page.store = m_current.store;
                m_page.nomenclature = m_current.nomenclature;
            }
            // The block moves the cursor itself and takes at least one row, because the stored
            // item and class keys equal the current ones on entry. Without that the loop would
            // never end.
            WriteItemBlock();
            WriteItemEnd();
        }
        WriteSumLine(*m_pReportSum, QStringLiteral("Za přehled:"), true);
        WriteReportEnd();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vygenerovat obraty !"));
    }
}

// After the last row the old keys stay, so the group tests see no change there. The loops
// therefore check for the end of the rows as well.
void CTrEvidWrdObraty::ReadGroupValues()
{
    if (m_pSource->IsEOF())
        return;
    m_current = SGroup{Text(OrganisationColumn()), Text("IdeEvidSkladu"), Text("IdeNomen"), Text("NazProstr"),
                       Text("CenIndex")};
}

void CTrEvidWrdObraty::ResetGroups()
{
    // Empty texts: the first row starts a page group.
    m_page = SGroup{};
    m_item = m_current;
    m_class = m_current;
}

// Moves the cursor and refreshes the keys together. A move without the refresh would let the group
// tests compare the previous row.
void CTrEvidWrdObraty::MoveToNextRow()
{
    m_pSource->MoveNextRow();
    ReadGroupValues();
}

bool CTrEvidWrdObraty::IsNewPageGroup() const
{
    return m_current.organisation != m_page.organisation || m_current.store != m_page.store ||
           m_current.nomenclature != m_page.nomenclature;
}

// The page keys are compared too, so the same means in another store starts a new item.
bool CTrEvidWrdObraty::IsNewItemGroup() const
{
    return m_current.organisation != m_item.organisation || m_current.store != m_item.store ||
           m_current.nomenclature != m_item.nomenclature || m_current.means != m_item.means;
}

// When only the price index changes, say from A to B, the class ends and its sum is printed, while
// the item goes on.
bool CTrEvidWrdObraty::IsNewClassGroup() const
{
    return m_current.organisation != m_class.organisation || m_current.store != m_class.store ||
           m_current.nomenclature != m_class.nomenclature || m_current.means != m_class.means ||
           m_current.priceIndex != m_class.priceIndex;
}

QString CTrEvidWrdObraty::PeriodText() const
{
    const auto shown = [](const CZyrDateTime& date) { return date.Format(true, false, kNoDate); };
    return QStringLiteral("Datum od: ") + shown(m_From) + QStringLiteral(" do: ") + shown(m_To);
}

// Has to run while the cursor is on the first row of the group, since the nomenclature name is
// read from that row.
void CTrEvidWrdObraty::WriteGroupHeader(bool first)
{
    CZyrMsWord& word = Word();
    // A new document already has its first section, and a break there would leave an empty page in
    // front.
    if (!first)
        word.InsertSectionBreak();
    word.ShowPageHeader();
    if (!first) {
        // Each section's header holds its own group only.
        word.SetLinkToPrevious(false);
        word.ClearStory();
    }
    InsertTableOfWidths({9.25, 9.0, 9.25});
    word.SetSpaceBefore(kSpaceBefore);
    word.AlignLeft();
    // If the logo cannot be inserted, its name in brackets takes its place in the cell.
    if (!InsertLogo(kLogoName))
        word.TypeItalicText(QStringLiteral("(") + kLogoName + QStringLiteral(") "));
    word.MoveRightCells(EZyrExtend::Move, 1);
    word.AlignCenter();
    Type(kTitle, 12, true);
    word.TypeParagraph();
    Type(PeriodText(), 11, false);
    word.MoveRightCells(EZyrExtend::Move, 1);
    word.AlignRight();
    // A clock that has been set takes precedence over the system one, which makes the printed date
    // controllable.
    const CZyrClock& clock = m_pClock ? *m_pClock : CZyrClock::System();
    Type(clock.Now().FormatDate(), 10, false);
    word.TypeParagraph();
    Type(QStringLiteral("List č. "), 10, false);
    word.InsertPageNumberField();
    word.TypeText(QStringLiteral("/"));
    word.InsertPageCountField();
    word.EndOfDocument();
    word.AlignCenter();
    word.TypeParagraph();
    Type(QStringLiteral("Organizace: "), 11, true);
    Type(m_current.organisation, 11, false);
    word.TypeParagraph();
    Type(QStringLiteral("Sklad: "), 11, true);
    Type(m_current.store, 11, false);
    word.TypeParagraph();
    word.TypeParagraph();
    word.AlignLeft();
    InsertTableOfWidths({5.5, 22.0});
    word.SetSpaceBefore(kSpaceBefore);
    word.SetShading10();
    Type(QStringLiteral("Nomenklatura: ") + m_current.nomenclature, 11, true);
    word.MoveRightCells(EZyrExtend::Move, 1);
    word.SetShading10();
    Type(Text("NazNomen"), 11, true);
    word.ShowMainDocument();
}

void CTrEvidWrdObraty::WriteItemBlock()
{
    CZyrMsWord& word = Word();
    InsertTableOfWidths({5.5, 11.0, 3.5, 3.5, 3.5});
    word.SetSpaceBefore(kSpaceBefore);
    // All the texts are read here, because the loop below moves the cursor past this item.
    const QString cells[] = {
        QStringLiteral("Položka: ") + Text("Skp.KodSkp"), Text("NazProstr"), QStringLiteral("MJ: ") + Text("MJ.IdeMJ"),
        QStringLiteral("MJ Man.: ") + Text("MJMan.IdeMJ"), QStringLiteral("MJ Pom.: ") + Text("MJPom.IdeMJ")};
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        if (i > 0)
            word.MoveRightCells(EZyrExtend::Move, 1);
        word.AlignLeft();
        Type(cells[i], 11, true);
    }
    word.EndOfDocument();
    while (!m_pSource->IsEOF() && !IsNewItemGroup()) {
        // Word joins tables that touch, so an empty paragraph has to keep each class table apart
        // from the one above.
        word.TypeParagraph();
        InsertTableOfWidths({3.0, 6.0, 4.0});
        word.SetSpaceBefore(kSpaceBefore);
        word.AlignLeft();
        Type(QStringLiteral("Klasifikace:"), 11, true);
        word.MoveRightCells(EZyrExtend::Move, 1);
        Type(QStringLiteral("JKPOV: ") + Text("Jkpov"), 11, true);
        word.MoveRightCells(EZyrExtend::Move, 1);
        Type(QStringLiteral("C.index: ") + Text("CenIndex"), 11, true);
        word.EndOfDocument();
        WriteClassRows();
    }
    word.TypeParagraph();
    WriteSumLine(*m_pItemSum, QStringLiteral("Za položku:"), true);
    word.TypeParagraph();
    // The cursor is already on the next item or at the end. Storing its keys now lets the next
    // call enter its loop.
    m_item = m_current;
}

void CTrEvidWrdObraty::WriteClassRows()
{
    CZyrMsWord& word = Word();
    word.TypeParagraph();
    std::vector<double> widths;
    QStringList headings;
    for (const SColumn& column : Columns()) {
        widths.push_back(column.width);
        headings << QString::fromUtf8(column.heading);
    }
    InsertTableOfWidths(widths);
    word.SetSpaceBefore(kSpaceBefore);
    TypeCells(headings, true);
    word.SelectRow();
    word.SetShading10();
    word.EndOfDocument();
    // The stored class keys equal the current ones here, so at least one row is written under the
    // headings.
    while (!m_pSource->IsEOF() && !IsNewClassGroup())
        WriteClassRow();
    WriteClassEnd();
    word.EndOfDocument();
    // The class sum becomes the last row of the same table, while the item and report sums stand
    // in tables of their own.
    WriteSumLine(*m_pClassSum, QStringLiteral("Za klasifikaci:"), false);
    m_class = m_current;
}

void CTrEvidWrdObraty::WriteClassRow()
{
    std::unique_ptr<CObratySum> row = NewSum();
    row->ReadRow(*m_pSource);
    // Every level adds the row itself and not the subtotal below it, so resetting the class sum
    // does not touch the other two.
    for (CObratySum* sums : {m_pClassSum.get(), m_pItemSum.get(), m_pReportSum.get()})
        sums->Add(*row);
    WriteDataRow(*row);
    // The move comes last because WriteDataRow still reads its fields from the current row.
    MoveToNextRow();
}

void CTrEvidWrdObraty::WriteDataRow(const CObratySum& row)
{
    QStringList cells;
    for (const SColumn& column : Columns())
        cells << (column.column ? Text(column.column) : row.Text(column.value));
    AddTableRows(1);
    TypeCells(cells, false);
    // The new row copies the shading of the headings above it.
    Word().SelectRow();
    Word().ClearShading();
    Word().EndOfDocument();
}

void CTrEvidWrdObraty::WriteSumLine(CObratySum& sums, const QString& label, bool newTable)
{
    const std::vector<SColumn>& columns = Columns();
    if (newTable) {
        std::vector<double> widths;
        for (const SColumn& column : columns)
            widths.push_back(column.width);
        InsertTableOfWidths(widths);
        Word().SetSpaceBefore(kSpaceBefore);
    } else {
        AddTableRows(1);
    }
    QStringList cells;
    // The label takes the second column, and columns without an amount stay empty. With the
    // columns above, an item line reads: empty, "Za položku:", empty, then amounts 0 to 5.
    for (std::size_t i = 0; i < columns.size(); ++i)
        cells << (i == 1 ? label : columns[i].value >= 0 ? sums.Text(columns[i].value) : QString());
    TypeCells(cells, true);
    Word().SelectRow();
    Word().ClearShading();
    Word().EndOfDocument();
    // Printing also clears the sum, so the next group starts from zero and a sum cannot be printed
    // twice.
    sums.Reset();
}

void CTrEvidWrdObraty::TypeCells(const QStringList& texts, bool bold)
{
    const std::vector<SColumn>& columns = Columns();
    // Two for the columns above, so cells 0 and 1 are aligned left and the rest right.
    const auto left =
        std::count_if(columns.begin(), columns.end(), [](const SColumn& column) { return !column.right; });
    TypeCells(texts, bold, int(left));
}

// The cursor has to stand in the first cell of the row. It moves before each later cell and not
// after the last one, so it never leaves the row.
void CTrEvidWrdObraty::TypeCells(const QStringList& texts, bool bold, int leftCells)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            Word().MoveRightCells(EZyrExtend::Move, 1);
        if (i < leftCells)
            Word().AlignLeft();
        else
            Word().AlignRight();
        // An empty text is not typed, but its cell has been stepped into, so the following texts
        // keep their columns.
        if (!texts[i].isEmpty())
            Type(texts[i], kTableFont, bold);
    }
}
