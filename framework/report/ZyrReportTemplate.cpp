/*
 * Assembles a report from its calling list in a fixed series of steps and manages the recordsets
 * behind it. Build makes the columns, clones the list's recordset, settles alignment, captions and
 * widths, and only then places the columns and fills the bands, since later steps use what earlier
 * ones left in the columns. Most steps are virtual, so a subclass can replace one and keep the
 * rest. A report wider than the printable area is cut into slices of that width, and the title and
 * page foot are repeated for them. OpenData and CloseData bracket the use of the recordsets, and
 * Clear empties the template for another build.
 */
#include "framework/report/ZyrReportTemplate.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/SqlCodes.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportColumn.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportTable.h"
#include "framework/report/ZyrReportVariable.h"
#include "framework/report/ZyrReportset.h"
#include "framework/report/ZyrStyle.h"
#include "framework/ui/lists/ZyrListView.h"

#include <algorithm>

namespace {

// Report options of a list column.
constexpr int kOptionEndTotal = 4;
// The two options are separate bits, so they can be joined into one mask, 4 | 8 = 12.
constexpr int kOptionSingleValue = 8;
// The rowset of report recordsets.
constexpr long kReportRowset = 5;
// The list's column formats.
constexpr int kListLeft = 0;
constexpr int kListRight = 1;
constexpr int kListCentre = 2;
// A list pixel of the standard resolution in average characters.
constexpr double kPixelsPerChar = 5.5;

// Looks for the pointer before storing it, because two unique_ptrs to one object would delete it
// twice. Registering the same object again therefore changes nothing and returns it as usual.
template <typename T> T* AddOwned(std::vector<std::unique_ptr<T>>& list, T* pObject)
{
    if (!pObject)
        return nullptr;
    if (std::none_of(list.begin(), list.end(), [pObject](const auto& owned) { return owned.get() == pObject; }))
        list.emplace_back(pObject);
    return pObject;
}

} // namespace

CZyrReportTemplate::CZyrReportTemplate(int nTitleId) : m_nTitleId(nTitleId) {}

CZyrReportTemplate::~CZyrReportTemplate()
{
    // Closes the recordsets and releases the objects in the order Clear sets, rather than in the
    // reverse order of the member declarations.
    Clear();
}

// ---- Registration.

CZyrReportSection* CZyrReportTemplate::AddSection(CZyrReportSection* pSection)
{
    // The pointer must be non-null and not registered before: it is dereferenced at once and,
    // unlike in AddOwned, no duplicate is looked for. The same holds for AddColumn and AddTable.
    m_sections.emplace_back(pSection);
    pSection->SetTemplate(this);
    return pSection;
}

CZyrReportColumn* CZyrReportTemplate::AddColumn(CZyrReportColumn* pColumn)
{
    m_columns.emplace_back(pColumn);
    pColumn->SetTemplate(this);
    return pColumn;
}

CZyrReportTable* CZyrReportTemplate::AddTable(CZyrReportTable* pTable)
{
    m_tables.emplace_back(pTable);
    pTable->SetTemplate(this);
    return pTable;
}

CZyrStyle* CZyrReportTemplate::AddStyle(CZyrStyle* pStyle)
{
    if (pStyle)
        pStyle->SetTemplate(this);
    return AddOwned(m_styles, pStyle);
}

CZyrReportItem* CZyrReportTemplate::AddItem(CZyrReportItem* pItem)
{
    return AddOwned(m_items, pItem);
}

CZyrReportVariable* CZyrReportTemplate::AddVariable(CZyrReportVariable* pVariable)
{
    return AddOwned(m_variables, pVariable);
}

CZyrRecordset* CZyrReportTemplate::AddRecordset(CZyrRecordset* pRecordset)
{
    if (!pRecordset)
        return nullptr;
    // A recordset that is already owned returns here, before its rowset and cursor settings are
    // touched again.
    if (std::any_of(m_recordsets.begin(), m_recordsets.end(),
                    [pRecordset](const auto& owned) { return owned.get() == pRecordset; }))
        return pRecordset;
    // Rowsets of five rows through a static cursor: a page restored later is one bookmark jump
    // into the same result, never a new run of the query.
    if (pRecordset->IsMultiFetch())
        pRecordset->SetRowsetSize(kReportRowset);
    else
        pRecordset->SetMultiFetchRows(kReportRowset);
    pRecordset->SetStaticCursor(true);
    m_recordsets.emplace_back(pRecordset);
    return pRecordset;
}

// ---- Queries.

QString CZyrReportTemplate::GetTitle() const
{
    const QString title = m_nTitleId ? ZyrReportString(m_nTitleId) : QString();
    // Title id 0 and an id without a text both end in the "no title" string, so the title is never
    // taken from an empty lookup.
    return title.isEmpty() ? ZyrReportString(kStrNoTitle) : title;
}

CZyrListView* CZyrReportTemplate::GetCallingList() const
{
    return m_pReportset ? m_pReportset->GetCallingList() : nullptr;
}

CZyrRecordset* CZyrReportTemplate::GetDocumentRecordset() const
{
    return m_pReportset ? m_pReportset->GetDocumentRecordset() : nullptr;
}

bool CZyrReportTemplate::IsOfDocumentClass(const CZyrRecordset* pRecordset) const
{
    const CZyrRecordset* document = GetDocumentRecordset();
    // The comparison is of exact types: a class derived from the document's does not match. A null
    // on either side gives false, so a true result also guarantees that there is a document
    // recordset.
    return document && pRecordset && typeid(*document) == typeid(*pRecordset);
}

QString CZyrReportTemplate::GetDocumentFilter() const
{
    const CZyrRecordset* document = GetDocumentRecordset();
    return document ? document->GetFilter() : QString();
}

const CZyrClock& CZyrReportTemplate::GetClock() const
{
    return m_pReportset ? m_pReportset->GetClock() : CZyrClock::System();
}

int CZyrReportTemplate::GetPageWidth() const
{
    // The real paper size counts only while the building flag is set and a report set is attached;
    // otherwise the page is A4. Lengths are in hundredths of a millimetre, 21000 being 210 mm.
    return m_bBuilding && m_pReportset ? m_pReportset->GetPaperSize().width() : kA4Width;
}

int CZyrReportTemplate::GetPageHeight() const
{
    return m_bBuilding && m_pReportset ? m_pReportset->GetPaperSize().height() : kA4Height;
}

QRect CZyrReportTemplate::GetPrintableRect() const
{
    // Without a report set the margins are the report view's defaults.
    const QMargins margins = m_pReportset ? m_pReportset->GetMargins() : QMargins(100, 100, 100, 100);
    // A QRect made from two points includes both corners, hence the - 1. On A4 with margins of 100
    // the rectangle runs from x 100 to 20899 and its width is exactly 20800.
    return QRect(QPoint(margins.left(), margins.top()),
                 QPoint(GetPageWidth() - margins.right() - 1, GetPageHeight() - margins.bottom() - 1));
}

int CZyrReportTemplate::ListWidthToChars(int pixels) const
{
    const CZyrListView* list = GetCallingList();
    const int scale = list ? list->GetResolutionPercent() : 100;
    // Brings the width back to 100 % scale, rounded to the nearest pixel; the 64-bit product
    // cannot overflow. At 150 %, 165 pixels become (16500 + 75) / 150 = 110, which is 20
    // characters.
    if (scale != 100 && scale > 0)
        pixels = int((qint64(pixels) * 100 + scale / 2) / scale);
    return int(pixels / kPixelsPerChar);
}

int CZyrReportTemplate::ListColumnWidthIn(const CZyrListView* pList, const CZyrReportColumn& column,
                                          bool onlyResized) const
{
    if (!pList)
        return 0;
    const QString& field = column.GetFieldName();
    if (onlyResized && !pList->IsColumnResized(field))
        return 0;
    const int pixels = pList->GetColumnWidthByName(field);
    return pixels > 0 ? ListWidthToChars(pixels) : 0;
}

int CZyrReportTemplate::GetListColumnWidth(const CZyrReportColumn* pColumn) const
{
    // Only a column the user resized yields a width here; ApplyColumnWidths asks for any shown
    // column instead.
    return ListColumnWidthIn(GetCallingList(), *pColumn, true);
}

int CZyrReportTemplate::ListColumnOf(const CZyrReportColumn& column) const
{
    const CZyrListView* list = GetCallingList();
    return list ? list->FindColumn(column.GetFieldName()) : -1;
}

QPoint CZyrReportTemplate::OffsetPoint(int x, int y, int w, int h, int dx, int dy)
{
    // A positive offset is measured from the far edge of the box, a zero or negative one from its
    // origin. With x = 1000 and w = 500, dx = 200 gives 1700, dx = 0 gives 1000 and dx = -200
    // gives 800.
    return QPoint(x + dx + (dx > 0 ? w : 0), y + dy + (dy > 0 ? h : 0));
}

QPoint CZyrReportTemplate::WrapToSlice(int x, int y, int w, int margin) const
{
    const int d = GetPrintableWidth();
    // A box that would end less than 100 units before the edge of its slice moves to the start of
    // the next one. With d = 20800, x = 20000 and w = 1000 the sum is 21100, so x becomes 20800 +
    // margin. A box wider than d - 100 meets the test at any non-negative x and so always moves
    // on.
    if (d > 0 && d < x % d + w + 100)
        x = (x / d + 1) * d + margin;
    return QPoint(x, y);
}

QPoint CZyrReportTemplate::OffsetPointWrapped(int x, int y, int w, int h, int dx, int dy) const
{
    const QPoint point = OffsetPoint(x, y, w, h, dx, dy);
    return WrapToSlice(point.x(), point.y(), w, 0);
}

void CZyrReportTemplate::RunColumnStep(CZyrReportColumn& column, int step)
{
    // These step numbers are shared by ForEachColumn of the template and of CZyrReportTable; other
    // numbers do nothing. The base build uses only steps 2 and 3.
    switch (step) {
    case 1:
        column.InheritFromAnchor();
        break;
    case 2:
        column.Measure();
        break;
    case 3:
        column.PlaceAfterAnchor();
        break;
    default:
        break;
    }
}

void CZyrReportTemplate::ForEachColumn(int step)
{
    // The order of m_columns matters: a column built from the list is anchored to the one before
    // it, so the anchor has had its step by the time its follower runs.
    for (const auto& column : m_columns)
        RunColumnStep(*column, step);
}

CZyrReportColumn* CZyrReportTemplate::NextColumn(const CZyrReportColumn* pColumn) const
{
    for (size_t i = 0; i + 1 < m_columns.size(); ++i) {
        if (m_columns[i].get() == pColumn)
            return m_columns[i + 1].get();
    }
    return nullptr;
}

void CZyrReportTemplate::ApplyDocumentFilter(CZyrRecordset* pRecordset) const
{
    const QString filter = GetDocumentFilter();
    // The document's filter is applied only to a recordset of the document's class, and not when
    // it equals that recordset's own lookup join condition. pRecordset must not be null, because
    // the base filter is read from it whatever the outcome here.
    if (IsOfDocumentClass(pRecordset) && !filter.isEmpty() && pRecordset->GetLookupJoinCondition() != filter)
        pRecordset->SetFilter(filter);
    const QString base = pRecordset->GetBaseFilter();
    if (!base.isEmpty())
        pRecordset->AddFilter(base);
}

// ---- The build.

void CZyrReportTemplate::Build()
{
    OnBuildBegin();
    CreateColumnsFromList();
    OnColumnsCreated();
    // Runs after the OnColumnsCreated hook, so columns added there are hidden too when the list
    // hides their fields.
    HideListHiddenColumns();
    PrepareRecordset();
    ApplyColumnAlignment();
    ApplyColumnTitles();
    OnBeforeColumnWidths();
    ApplyColumnWidths();
    // Comes after the widths are measured, since columns are placed one after another along the
    // page.
    PlaceColumns();
    CreateLayout();
}

void CZyrReportTemplate::CreateColumnsFromList()
{
    if (!IsBuiltFromList())
        return;
    CZyrListView* list = GetCallingList();
    const QStringList& names = list->GetColumnNames();
    const CZyrRecordset* listSet = list->GetRecordset();
    CZyrReportColumn* anchor = nullptr;
    // Entry 0 of the names is skipped, while the SQL types are counted from 0 without it: names[1]
    // goes with type 0.
    for (qsizetype i = 1; i < names.size(); ++i) {
        const int sqlType = list->GetColumnSqlType(int(i - 1));
        // A number the recordset declares is one whatever type the database reports: SQLite hands an expression's
        // value over as text.
        const int field = listSet ? listSet->GetFetchColumnIndex(names[i]) : 0;
        const std::optional<int> declared =
            field > 0 ? listSet->DeclaredDecimals(listSet->GetFieldName(field)) : std::nullopt;
        CZyrReportColumn* column = nullptr;
        // Amounts are tested first because the next branch accepts any declared decimals,
        // kShownAsAmount included, and would turn an amount into a plain number.
        if (sqlType == 8 || sqlType == CZyrRecordset::kSqlMoney || declared == CZyrRecordset::kShownAsAmount)
            column = new CZyrRCCurrency(names[i], anchor);
        // A count comes as a big integer, or from an embedded file as a text; a column the list totals is a number.
        else if (sqlType == SqlType::Numeric || sqlType == SqlType::Decimal || sqlType == SqlType::Integer ||
                 sqlType == SqlType::SmallInt || sqlType == SqlType::BigInt || declared ||
                 list->TestColumnAttribute(kOptionEndTotal | kOptionSingleValue, list->FindColumn(names[i])))
            column = new CZyrRCNum(names[i], anchor);
        else
            column = new CZyrRCText(names[i], anchor);
        // Each new column is anchored to the one just added; the first is created with a null
        // anchor.
        anchor = AddColumn(column);
    }
}

void CZyrReportTemplate::HideListHiddenColumns()
{
    const CZyrListView* list = GetCallingList();
    // Needs only a calling list, not the list-bound flag, so it also acts on reports whose columns
    // a subclass adds by hand.
    if (!list)
        return;
    // A hidden column stays in m_columns, because the next column was created with it as anchor.
    for (const auto& column : m_columns) {
        if (list->IsColumnHidden(column->GetFieldName()))
            column->SetVisible(false);
    }
}

void CZyrReportTemplate::PrepareRecordset()
{
    if (!IsBuiltFromList())
        return;
    CZyrRecordset* listSet = GetCallingList()->GetRecordset();
    if (!listSet)
        return;
    // A clone of the list's recordset, its joined details and declared decimals with it, prints each number as the
    // list shows it.
    std::unique_ptr<CZyrRecordset> recordset = listSet->Clone();
    // Bulk first: taking over the list's statement afterwards keeps its columns and its sort.
    recordset->SetMultiFetch(kReportRowset, listSet->GetFetchColumns());
    recordset->UseSqlOf(*listSet);
    m_pReportRecordset = AddRecordset(std::move(recordset));
    // The hook runs last, so a subclass changes a clone that already has the list's statement and
    // the report's cursor settings.
    AdjustRecordset(m_pReportRecordset, listSet);
}

void CZyrReportTemplate::ApplyColumnAlignment()
{
    if (!IsBuiltFromList())
        return;
    const CZyrListView* list = GetCallingList();
    for (const auto& column : m_columns) {
        const int listColumn = ListColumnOf(*column);
        int alignment = CZyrStyle::kAlignNone;
        // Shown list columns count from 1 and a missing one gives -1, so a field the list does not
        // show falls to the default branch and keeps kAlignNone.
        switch (listColumn > 0 ? list->GetColumnFormat(listColumn) : -1) {
        case kListLeft:
            alignment = CZyrStyle::kAlignLeft;
            break;
        case kListRight:
            alignment = CZyrStyle::kAlignRight;
            break;
        case kListCentre:
            alignment = CZyrStyle::kAlignCenter;
            break;
        default:
            break;
        }
        column->CreateStyles(alignment);
        column->SetFramed(true);
    }
}

void CZyrReportTemplate::ApplyColumnTitles()
{
    if (!IsBuiltFromList())
        return;
    const CZyrListView* list = GetCallingList();
    for (const auto& column : m_columns) {
        const int listColumn = ListColumnOf(*column);
        // A column whose field the list does not show keeps the title it had.
        if (listColumn > 0)
            column->SetTitle(list->GetColumnCaptionAt(listColumn));
    }
}

void CZyrReportTemplate::ApplyColumnWidths()
{
    if (!IsBuiltFromList())
        return;
    // False asks for the list's width whether or not the user changed it; a field the list does
    // not show gets 0. All widths are set before step 2 measures the columns.
    for (const auto& column : m_columns)
        column->SetWidthChars(ListColumnWidthIn(GetCallingList(), *column, false));
    ForEachColumn(2);
}

void CZyrReportTemplate::PlaceColumns()
{
    // Tests the flag alone, not the list, so placing also works for a list-bound report without a
    // calling list. The check for emptiness protects front() below.
    if (!m_bListBound || m_columns.empty())
        return;
    m_columns.front()->PlaceFirst();
    ForEachColumn(3);
}

CZyrReportBar* CZyrReportTemplate::AddTitleBand(CZyrReportSection* pSection)
{
    if (!pSection)
        return nullptr;
    // Held in a unique_ptr because a style that proves too large is thrown away; only the final
    // one is registered with the template.
    auto style = std::make_unique<CZyrStyleTitle>();
    style->SetTemplate(this);
    const QString title = GetTitle();
    QSize size = style->MeasureText(title);
    QSize position = style->GetTitlePos(title);
    // A title longer than the page is wide takes a smaller font, so that the page shows it whole. A style keeps the
    // font it was first measured with: each smaller size is a style of its own.
    const int printable = GetPrintableWidth();
    // Stops once the title fits or the font size is down to 1, at which the title may still be too
    // wide. The test for a size above 1 also gives std::clamp below a valid range.
    while (position.width() + size.width() > printable && style->GetFontSize() > 1) {
        // Scales the font by the ratio of available to needed width: size 20 with 26000 units
        // needed and 20800 printable gives 16. The text is then measured again, since its real
        // width need not shrink in exact proportion.
        const int shrunk = int(qint64(style->GetFontSize()) * printable / (position.width() + size.width()));
        const int fontSize = std::clamp(shrunk, 1, style->GetFontSize() - 1);
        style = std::make_unique<CZyrStyleTitle>();
        style->SetTemplate(this);
        style->SetFontSize(fontSize, true);
        size = style->MeasureText(title);
        position = style->GetTitlePos(title);
    }
    CZyrStyle* kept = AddStyle(style.release());
    CZyrReportBar* band = pSection->AddBar(new CZyrRBPageHead);
    band->AddItem(new CZyrRIText(title, size.width(), size.height(), kept), position.width(), position.height(), true);
    return band;
}

CZyrReportBar* CZyrReportTemplate::AddTitleBandWithRule(CZyrReportSection* pSection)
{
    CZyrReportBar* band = AddTitleBand(pSection);
    // AddTitleBand returns null for a null section, and the null is passed on to the caller.
    if (!band)
        return nullptr;
    CZyrStyle* item = AddStyle(new CZyrStyleItemNormal);
    const CZyrStyle* header = AddStyle(new CZyrStyleHeader);
    const QSize rule = item->GetRuleSize();
    const QSize at = header->GetDefaultPos();
    // The rule is a line of height 0: the item style gives its length, the header style its place.
    band->AddItem(new CZyrRILine(rule.width(), 0, item), at.width(), at.height(), true);
    return band;
}

CZyrReportBar* CZyrReportTemplate::AddPageFoot(CZyrReportSection* pSection, int y)
{
    if (!pSection)
        return nullptr;
    CZyrStyle* normal = AddStyle(new CZyrStyleItemNormal);
    // A second object of the same class, because its face and size are changed below; sharing one
    // style would change the date and page number too.
    CZyrStyle* small = AddStyle(new CZyrStyleItemNormal);
    small->SetFaceName(QStringLiteral("Times New Roman"));
    small->SetFontSize(7);
    CZyrReportBar* band = pSection->AddBar(new CZyrRBPageFoot);
    const int width = GetReportWidth();
    const int d = GetPrintableWidth();
    // A report of exactly n printable widths has n slices.
    const int slices = d > 0 ? qMax(1, (width + d - 1) / d) : 1;
    const QString word = GetProductWord();
    const QSize wordSize = small->MeasureText(word);
    const QString printedOn = GetPrintedOnText();
    // Reserves 12 characters beyond the prefix: the default text has 15, so room for 27 is
    // measured.
    const QSize dateSize = normal->MeasureChars(int(printedOn.size()) + 12);
    const QSize datePos = normal->GetDatePos();
    const QSize pagePos = normal->GetPageNoPos();
    for (int k = 0; k < slices; ++k) {
        const int x0 = k * d;
        auto* date = new CZyrRIDate(dateSize.width(), dateSize.height(), normal);
        // With an empty text no prefix is set, and the date item keeps its own.
        if (!printedOn.isEmpty())
            date->SetPrefix(printedOn);
        band->AddItem(date, x0 + datePos.width(), y + datePos.height(), true);
        // Centres the word in the slice: half of the width left over goes before it. With d =
        // 20800 and a word 800 wide it starts 10000 from the slice's edge.
        band->AddItem(new CZyrRIText(word, wordSize.width(), wordSize.height(), small), x0 + (d - wordSize.width()) / 2,
                      y + 550, true);
        band->AddItem(new CZyrRIPageNo(normal), x0 + pagePos.width(), y + pagePos.height(), true);
    }
    return band;
}

void CZyrReportTemplate::RepeatTitleOverSlices(CZyrReportBar* pBand)
{
    if (!pBand || pBand->GetPositions().empty())
        return;
    // Copied by value, so that the items added to the same band below cannot disturb it.
    const CZyrReportItemPosition first = *pBand->GetPositions().front();
    const auto* title = dynamic_cast<const CZyrRIText*>(first.GetItem());
    const int d = GetPrintableWidth();
    // Nothing is repeated when the band's first item is not a text or the page has no printable
    // width.
    if (!title || d <= 0)
        return;
    // Rounds up: with d = 20800 a report 41600 wide has 2 slices, one of 41601 has 3.
    const int slices = qMax(1, (GetReportWidth() + d - 1) / d);
    // Starts at 1, since the original title already stands in slice 0. A title at x = 500 is
    // repeated at 21300, then at 42100.
    for (int k = 1; k < slices; ++k)
        pBand->AddItem(
            new CZyrRIText(title->GetText(), title->GetSize().width(), title->GetSize().height(), title->GetStyle()),
            first.GetPoint().x() + k * d, first.GetPoint().y(), true);
}

void CZyrReportTemplate::CreateLayout()
{
    // The base has no layout for a report that is not list-bound; a subclass that builds its own
    // overrides this method, otherwise the report is marked as having nothing to print.
    if (!m_bListBound) {
        m_bNothingToPrint = true;
        return;
    }
    CZyrListView* list = GetCallingList();
    if (!list)
        return;
    const bool endTotals = list->TestColumnAttribute(kOptionEndTotal, -1);
    const bool singleValues = list->TestColumnAttribute(kOptionSingleValue, -1);
    CZyrReportSection* section = AddSection(new CZyrReportSection);
    // The bands for single values and end totals are optional; their pointers stay null when the
    // list has no such option, and the blocks at the end test for that.
    CZyrReportBar* single = singleValues ? section->AddBar(new CZyrRBSingle) : nullptr;
    CZyrReportBar* detail = section->AddBar(new CZyrRBDetail(m_pReportRecordset));
    CZyrReportBar* end = endTotals ? section->AddBar(new CZyrRBEnd) : nullptr;
    for (const auto& column : m_columns)
        column->GetDetailPosition();
    auto options = [&](const CZyrReportColumn& column, int mask) {
        // A column missing from the list must be stopped here: its index would be -1, the same
        // value the two calls above use to ask without naming a column.
        const int listColumn = ListColumnOf(column);
        return listColumn > 0 && list->TestColumnAttribute(mask, listColumn);
    };
    for (const auto& column : m_columns) {
        if (!options(*column, kOptionEndTotal | kOptionSingleValue))
            continue;
        // The list may name another field to add up in place of the column's own; an empty name
        // means the column sums itself.
        const QString sumField = list->GetAddFieldAt(ListColumnOf(*column));
        if (sumField.isEmpty())
            column->AddSumVariable(nullptr);
        else
            column->AddSumVariableFrom(nullptr, QString(), sumField);
    }
    // An override of AddTitleBand must return a band, because the result is used without a check.
    CZyrReportBar* title = AddTitleBand(section);
    // The column titles join the band after the report title, which must stay its first item for
    // RepeatTitleOverSlices to find it.
    for (const auto& column : m_columns)
        title->AddItemAt(column->GetTitlePosition(), true);
    for (const auto& column : m_columns)
        detail->AddItemAt(column->GetDetailPosition(), false);
    // This call and AddPageFoot both take their number of slices from GetReportWidth, so they come
    // after the column items are in the bands.
    RepeatTitleOverSlices(title);
    AddPageFoot(section, 0);
    if (single) {
        for (const auto& column : m_columns) {
            if (options(*column, kOptionSingleValue))
                single->AddItemAt(column->GetSinglePosition(), false);
        }
        single->SetBottomMargin(100);
    }
    if (end) {
        for (const auto& column : m_columns) {
            if (options(*column, kOptionEndTotal))
                end->AddItemAt(column->GetEndPosition(), false);
        }
        end->SetBottomMargin(100);
    }
}

// ---- Data.

bool CZyrReportTemplate::OpenRecordsets()
{
    if (m_bRecordsetsOpen)
        return true;
    const CZyrRecordset* document = GetDocumentRecordset();
    bool ok = true;
    for (const auto& recordset : m_recordsets) {
        // A recordset that is already open is left as it is, without new sorting, filter or test
        // for rows.
        if (recordset->IsOpen())
            continue;
        // Sorting and filter are taken from the document only where the recordset has none of its
        // own. A true result means that document is not null.
        if (IsOfDocumentClass(recordset.get())) {
            if (recordset->GetOrderBy().isEmpty())
                recordset->SetOrderBy(document->GetOrderBy());
            if (recordset->GetFilter().isEmpty())
                recordset->SetFilter(document->GetFilter());
        }
        if (!recordset->Open()) {
            ok = false;
            break;
        }
        // Only an empty main recordset of a section means there is nothing to print; an empty
        // secondary one does not. The flag is not reset here but in Clear.
        if (recordset->IsEOF() && IsSectionRecordset(recordset.get()))
            m_bNothingToPrint = true;
    }
    // A report of some of its data would print wrong totals: any failure closes them all.
    if (!ok) {
        for (const auto& recordset : m_recordsets) {
            if (recordset->IsOpen())
                recordset->Close();
        }
    }
    m_bRecordsetsOpen = ok;
    return ok;
}

void CZyrReportTemplate::CloseRecordsets()
{
    // Makes a repeated close harmless, including the one OpenData makes after a failed open.
    if (!m_bRecordsetsOpen)
        return;
    for (const auto& recordset : m_recordsets) {
        if (recordset->IsOpen())
            recordset->Close();
    }
    m_bRecordsetsOpen = false;
}

bool CZyrReportTemplate::OpenData()
{
    if (m_bDataOpen)
        return true;
    m_bDataOpen = OpenRecordsets();
    // OpenRecordsets has already closed everything when it fails, so this only leaves the flags in
    // their closed state.
    if (!m_bDataOpen)
        CloseData();
    return m_bDataOpen;
}

void CZyrReportTemplate::CloseData()
{
    CloseRecordsets();
    m_bDataOpen = false;
}

bool CZyrReportTemplate::IsSectionRecordset(const CZyrRecordset* pRecordset) const
{
    return std::any_of(m_sections.begin(), m_sections.end(),
                       [pRecordset](const auto& section) { return section->GetMainRecordset() == pRecordset; });
}

void CZyrReportTemplate::Clear()
{
    // Must come first, while the recordsets still exist to be closed.
    CloseData();
    m_layoutState = CZyrReportState();
    // Sections go before the recordsets because their detail bands were given plain pointers to
    // them.
    m_sections.clear();
    m_recordsets.clear();
    // This pointer owns nothing; it referred to an element of the vector just emptied.
    m_pReportRecordset = nullptr;
    m_styles.clear();
    m_variables.clear();
    m_columns.clear();
    m_tables.clear();
    m_items.clear();
    // The title id, report set, origins and list-bound flag are kept, so Build can run again with
    // the same settings.
    m_bNothingToPrint = false;
    m_bHasPageHead = false;
    m_bHasPageFoot = false;
}
