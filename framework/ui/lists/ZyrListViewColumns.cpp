/*
 * Collects the column declarations of a list and turns them into the SELECT list and the header.
 * PrepareSelect loads the layout and runs BuildColumns with m_bRegistering set, which declares and
 * orders the columns and fills m_strSelectList, m_columnNames, m_fieldIndexes and m_shown. A later
 * BuildColumns without the flag walks the same declarations and inserts the header columns, so
 * registration has to come first. The layout columns, found by caption id, supply hidden flags and
 * widths and receive the values they lack.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace {

inline constexpr int kMaxCaptionLength = 255;
// Pixels added to the measured caption when a column is declared with width 0.
inline constexpr int kCaptionPadding = 15;

// The parenthesis is part of the search, so "sum(Amount)" is recognised while a column called
// Summary is not. The text is compared in upper case, so the case of the expression does not
// matter.
bool HasAggregate(const QString& expression)
{
    const QString upper = expression.toUpper();
    for (const char* name : {"SUM(", "MIN(", "MAX(", "AVG(", "COUNT("}) {
        if (upper.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

} // namespace

// ---- Declarations.

CZyrListViewInsertCol* CZyrListView::AddColumnEx(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                                 const QString& sortExpression)
{
    // The three flags are false: the column is selected, shown and has no running total.
    return AddColumn(name, nCaptionId, nFormat, nWidth, false, false, false, QString(), sortExpression);
}

CZyrListViewInsertCol* CZyrListView::AddColumn(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                               bool bSelectOnly, bool bComputed, bool bRunningTotal,
                                               const QString& addField, const QString& sortExpression)
{
    // The list owns the declaration. The returned pointer survives later additions, because the
    // vector moves the unique_ptr and not the object, but it is invalid once BuildColumns clears
    // the declarations.
    m_declarations.push_back(std::make_unique<CZyrListViewInsertCol>(
        name, nCaptionId, nFormat, nWidth, bSelectOnly, bComputed, bRunningTotal, addField, sortExpression));
    return m_declarations.back().get();
}

CZyrListViewInsertCol* CZyrListView::AddExpressionColumn(const QString& expression, const QString& alias,
                                                         int nCaptionId, int nFormat, int nWidth, bool bSelectOnly,
                                                         bool bRunningTotal, const QString& addField,
                                                         const QString& sortExpression)
{
    m_declarations.push_back(std::make_unique<CZyrListViewInsertCol>(
        expression, alias, nCaptionId, nFormat, nWidth, bSelectOnly, bRunningTotal, addField, sortExpression));
    CZyrListViewInsertCol* declaration = m_declarations.back().get();
    // Aggregates cannot stand in a row filter.
    if (HasAggregate(expression))
        declaration->m_bOfferedForFilter = false;
    return declaration;
}

CZyrListViewInsertCol* CZyrListView::AddComputedColumn(const QString& name, int nCaptionId, int nFormat, int nWidth)
{
    // The value does not come from the SELECT, so SQL could neither filter nor sort by the name;
    // both offers are withdrawn.
    CZyrListViewInsertCol* declaration = AddColumn(name, nCaptionId, nFormat, nWidth, false, true);
    declaration->m_bOfferedForFilter = false;
    declaration->m_bOfferedForSort = false;
    return declaration;
}

CZyrListViewInsertCol* CZyrListView::AddComputedColumnEx(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                                         const QString& addField)
{
    // Differs from AddComputedColumn in that the running total is switched on and the added field
    // is passed along.
    CZyrListViewInsertCol* declaration = AddColumn(name, nCaptionId, nFormat, nWidth, false, true, true, addField);
    declaration->m_bOfferedForFilter = false;
    declaration->m_bOfferedForSort = false;
    return declaration;
}

CZyrListViewInsertCol* CZyrListView::AddKeyColumn(const QString& name, int nCaptionId, int nFormat, int nWidth)
{
    // Both branches declare the key as select-only, so it is fetched without becoming a shown
    // column. Caption id 0 also keeps it out of m_columnOrder and of the layout lookup, while a
    // real id lets it be found by its caption.
    if (!m_bShowKeyColumns && !m_bExtraColumns)
        return AddColumn(name, 0, 0, 0, true);
    return AddColumn(name, nCaptionId, nFormat, nWidth, true);
}

CZyrListViewInsertCol* CZyrListView::AddKeyExpression(const QString& expression, const QString& alias, int nCaptionId,
                                                      int nFormat, int nWidth)
{
    if (!m_bShowKeyColumns && !m_bExtraColumns)
        return AddExpressionColumn(expression, alias, 0, 0, 0, true);
    return AddExpressionColumn(expression, alias, nCaptionId, nFormat, nWidth, true);
}

// ---- Composing the SELECT and the header.

void CZyrListView::PrepareSelect()
{
    // The work is done once, so repeated calls cannot append the columns to the SELECT list a
    // second time.
    if (m_bPrepared)
        return;
    // The layout has to be loaded before the columns are built, because registration skips the
    // columns it marks as hidden.
    if (const CZyrFrameWnd* frame = GetParentFrame(); frame && frame->IsPositionSaved())
        LoadLayout();
    OnPrepareSelect();
    // OnPrepareSelect may have supplied a SELECT list of its own; the declared columns are then
    // not registered here.
    if (m_strSelectList.isEmpty()) {
        m_bRegistering = true;
        BuildColumns();
        m_bRegistering = false;
    }
    // The document and the list's own recordset, where they exist, get the same SELECT list and
    // batch size. An empty sort text leaves their order as it is.
    if (CZyrDocument* document = GetDocument()) {
        document->SetListFetch(m_nBatchSize, m_strSelectList);
        if (!m_strListSort.isEmpty())
            document->SetListSort(m_strListSort);
    }
    if (m_pSet) {
        m_pSet->SetMultiFetch(m_nBatchSize, m_strSelectList);
        if (!m_strListSort.isEmpty())
            m_pSet->SetOrderBy(m_strListSort);
    }
    m_bPrepared = true;
}

void CZyrListView::BuildColumns()
{
    if (m_bRegistering) {
        // DefineColumns appends to the declarations, so the old ones must go first or each column
        // would appear twice.
        m_declarations.clear();
        DefineColumns();
        for (const auto& declaration : m_declarations) {
            const int id = declaration->m_nCaptionId;
            if (id <= 0 || std::find(m_columnOrder.begin(), m_columnOrder.end(), id) != m_columnOrder.end() ||
                IsLayoutHidden(id))
                continue;
            // A visible column the order does not know yet is put at its wanted position, or at
            // the end if that is negative or too large. With order 5, 9 and new id 7, position 1
            // gives 5, 7, 9, while position 2 gives 5, 9, 7.
            const int position = GetColumnPosition(id);
            if (position >= 0 && size_t(position) < m_columnOrder.size())
                m_columnOrder.insert(m_columnOrder.begin() + position, id);
            else
                m_columnOrder.push_back(id);
        }
        // Sorting must come before registration, since the SELECT list and the field indexes are
        // numbered in the order of this loop. Columns without a caption id end up last, in their
        // declared order.
        ZyrOrderByCaptionIds(m_declarations, m_columnOrder);
    }
    for (const auto& declaration : m_declarations) {
        const CZyrListViewInsertCol& d = *declaration;
        if (d.m_eKind == CZyrListViewInsertCol::kPlain)
            RegisterColumn(d.m_strName, d.m_nCaptionId, d.m_nFormat, d.m_nWidth, d.m_bSelectOnly, d.m_bComputed,
                           d.m_bRunningTotal, d.m_strAddField, d.m_strSortExpression);
        else
            RegisterExpressionColumn(d.m_strExpression, d.m_strAlias, d.m_nCaptionId, d.m_nFormat, d.m_nWidth,
                                     d.m_bSelectOnly, d.m_bRunningTotal, d.m_strAddField, d.m_strSortExpression);
        // Comes after the registration because the m_shown entry has to exist. It runs in the
        // header pass too, which picks up attributes set on the declarations in between.
        StoreDeclarationFlags(d);
    }
}

void CZyrListView::StoreDeclarationFlags(const CZyrListViewInsertCol& declaration)
{
    // Select-only and hidden columns have no entry in m_columnNames and are passed over.
    const int column = m_columnNames.indexOf(declaration.GetKeyName());
    if (column < 1 || size_t(column) > m_shown.size())
        return;
    m_shown[size_t(column - 1)].nAttribute = declaration.m_nAttribute;
    m_shown[size_t(column - 1)].bCanHide = declaration.m_bCanHide;
    m_shown[size_t(column - 1)].content = declaration.m_eContent;
}

// Column 0 gets a name and a field index but no entry in m_shown. This is why m_shown is always
// read at column - 1.
void CZyrListView::EnterKeyColumn(const QString& keyColumn)
{
    m_columnNames << keyColumn;
    m_fieldIndexes.push_back(0);
}

// Every call must be matched by one name added to m_columnNames, or the numbers of all later
// columns would point to the wrong properties.
void CZyrListView::RegisterShownColumn(bool bRunningTotal, const QString& addField)
{
    ShownColumn column;
    column.addField = addField;
    column.bRunningTotal = bRunningTotal;
    column.bAddField = !addField.isEmpty();
    m_shown.push_back(column);
}

void CZyrListView::RegisterColumn(const QString& name, int nCaptionId, int nFormat, int nWidth, bool bSelectOnly,
                                  bool bComputed, bool bRunningTotal, const QString& addField,
                                  const QString& sortExpression)
{
    // A hidden column is left out of both passes, so it is not even selected.
    if (IsLayoutHidden(nCaptionId))
        return;
    // A computed column is shown even if it is also marked select-only, as there is nothing to
    // select.
    const bool shown = bComputed || !bSelectOnly;
    if (!m_bRegistering) {
        if (shown)
            InsertHeaderColumn(name, nCaptionId, nFormat, nWidth, sortExpression.isEmpty() ? name : sortExpression);
        return;
    }
    if (m_columnNames.isEmpty())
        EnterKeyColumn(m_strKeyColumn);
    // A computed column adds no text and therefore no comma. With A, computed B and C, the list
    // becomes "A,C", and with the count starting at 0 the field indexes are 0 for the key, then 1,
    // kComputedMarker and 2.
    if (!bComputed && !m_strSelectList.isEmpty())
        m_strSelectList += u',';
    if (shown)
        RegisterShownColumn(bRunningTotal, addField);
    if (bComputed) {
        m_fieldIndexes.push_back(kComputedMarker);
        m_columnNames << name;
        return;
    }
    m_strSelectList += name;
    // Select-only columns are counted as well, so that the index of a later shown column still
    // matches its place in the SELECT.
    ++m_nSelectedColumns;
    if (!bSelectOnly) {
        m_fieldIndexes.push_back(m_nSelectedColumns);
        m_columnNames << name;
    }
}

void CZyrListView::RegisterExpressionColumn(const QString& expression, const QString& alias, int nCaptionId,
                                            int nFormat, int nWidth, bool bSelectOnly, bool bRunningTotal,
                                            const QString& addField, const QString& sortExpression)
{
    if (IsLayoutHidden(nCaptionId))
        return;
    if (!m_bRegistering) {
        if (!bSelectOnly)
            InsertHeaderColumn(expression, nCaptionId, nFormat, nWidth,
                               sortExpression.isEmpty() ? expression : sortExpression);
        return;
    }
    // Column 0 is entered once, also after a computed column that came first.
    if (m_columnNames.isEmpty())
        EnterKeyColumn(QStringLiteral("IDENTITYCOL"));
    if (!m_strSelectList.isEmpty())
        m_strSelectList += u',';
    if (!bSelectOnly)
        RegisterShownColumn(bRunningTotal, addField);
    // Expression "Qty * Price" with alias Total becomes "(Qty * Price) AS Total". The parentheses
    // keep the expression together whatever operators it contains.
    m_strSelectList += u'(' + expression + QStringLiteral(") AS ") + alias;
    ++m_nSelectedColumns;
    if (!bSelectOnly) {
        m_fieldIndexes.push_back(m_nSelectedColumns);
        // The list knows the column by its expression, the same text GetKeyName returns, and not
        // by the alias.
        m_columnNames << expression;
    }
}

void CZyrListView::InsertHeaderColumn(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                      const QString& sortExpression)
{
    // The name must have been registered before; a column unknown to m_columnNames gets no header.
    const int listColumn = int(m_columnNames.indexOf(name));
    if (listColumn < 1 || size_t(listColumn) > m_shown.size())
        return;
    ShownColumn& shown = m_shown[size_t(listColumn - 1)];
    const QString caption = ZyrUiString(nCaptionId).left(kMaxCaptionLength);
    // Declared widths are for 100 percent: 80 at 125 percent becomes 80 * 125 / 100 = 100.
    // Multiplying first keeps the integer division from losing the fraction.
    if (GetResolutionPercent() != 100)
        nWidth = nWidth * GetResolutionPercent() / 100;
    if (nWidth == 0)
        nWidth = horizontalHeader()->fontMetrics().horizontalAdvance(caption) + kCaptionPadding;
    // A width the user left stays, even a narrower one.
    nWidth = WidthForTitle(caption, nWidth);
    // A width in the layout replaces the calculated one. Where the layout has no width, caption or
    // name yet, it takes them from here, and a captioned column without a layout entry gets a new
    // one.
    if (CZyrListViewCol* layout = FindLayoutColumn(nCaptionId)) {
        if (layout->m_nWidth != 0)
            nWidth = layout->m_nWidth;
        else
            layout->m_nWidth = nWidth;
        if (layout->m_strCaption.isEmpty())
            layout->m_strCaption = caption;
        if (layout->m_strName.isEmpty())
            layout->m_strName = name;
    } else if (!caption.isEmpty()) {
        m_layoutColumns.push_back(std::make_unique<CZyrListViewCol>(nCaptionId, caption, name, nWidth, false));
    }
    shown.nWidth = nWidth;
    shown.caption = caption;
    shown.nFormat = nFormat;
    shown.sortExpression = sortExpression;
    // A column without a caption string keeps its place but shows no header column.
    shown.bInHeader = !caption.isEmpty();
    // The count is read before appending because it is the index the new section will have.
    // Captionless columns are appended too and then hidden, which keeps section n - 1 belonging to
    // column n.
    const int section = GetListModel()->columnCount();
    GetListModel()->AppendColumn(caption, nFormat);
    horizontalHeader()->resizeSection(section, nWidth);
    horizontalHeader()->setSectionHidden(section, !shown.bInHeader);
}

int CZyrListView::WidthForTitle(const QString& caption, int nWidth) const
{
    // The header keeps its margin at each side of the title.
    const QHeaderView* header = horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // With a requested width of 60, a title of 70 pixels and margins of 8 in total, the result is
    // 78; a request of 100 stays 100.
    return std::max(nWidth, header->fontMetrics().horizontalAdvance(caption) + margins);
}

// Returns the first entry with the id, or null. The entry remains owned by m_layoutColumns.
CZyrListViewCol* CZyrListView::FindLayoutColumn(int nCaptionId) const
{
    for (const auto& column : m_layoutColumns) {
        if (column->m_nCaptionId == nCaptionId)
            return column.get();
    }
    return nullptr;
}

bool CZyrListView::IsLayoutHidden(int nCaptionId) const
{
    // Columns without a positive caption id cannot be hidden through the layout, and a column the
    // layout does not know counts as visible.
    const CZyrListViewCol* layout = nCaptionId > 0 ? FindLayoutColumn(nCaptionId) : nullptr;
    return layout && layout->m_bHidden;
}
