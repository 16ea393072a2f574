/*
 * Answers questions about a list's columns and turns cells of the selected row into SQL
 * conditions. Shown columns are numbered as in m_columnNames, where 0 is the key column, so column
 * n has its properties in m_shown[n - 1] and its header section at n - 1. Declarations are a
 * second source: they also cover columns that are selected but not shown, and are searched by key
 * name or by caption. A name, number or caption that is not found yields a neutral result such as
 * -1, 0, false, null or an empty string.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/ZyrNumber.h"

#include <QHeaderView>
#include <algorithm>

namespace {

// Decimals the number is set up with when the caller of AppendRowFilter gives no positive count.
inline constexpr int kPlainDecimals = 10;

} // namespace

// ---- Column queries.

int CZyrListView::FindColumn(const QString& name) const
{
    // indexOf gives -1 for an unknown name and 0 for the key column. Both become -1, so a positive
    // result can be used as column - 1 in m_shown, which has no entry for the key.
    const int column = int(m_columnNames.indexOf(name));
    return column >= 1 ? column : -1;
}

QString CZyrListView::GetSelectedRowText(int nColumn) const
{
    return m_nCurrentRow >= 0 ? GetCellText(m_nCurrentRow, nColumn) : QString();
}

QString CZyrListView::GetSelectedColumnValue(const QString& name) const
{
    const int column = FindColumn(name);
    return column > 0 ? GetSelectedRowText(column) : QString();
}

bool CZyrListView::IsColumnReadable(const QString& name) const
{
    // Besides not being hidden, the column needs a current record: without a positive key there is
    // nothing to read.
    return !m_hiddenNames.contains(name) && m_nCurrentKey > 0;
}

int CZyrListView::GetColumnWidthByName(const QString& name) const
{
    const int column = FindColumn(name);
    // The index needs no upper check because registration adds a name and an m_shown entry under
    // the same condition.
    if (column < 1 || !m_shown[size_t(column - 1)].bInHeader)
        return 0;
    return horizontalHeader()->sectionSize(column - 1);
}

bool CZyrListView::IsColumnResized(const QString& name) const
{
    const int column = FindColumn(name);
    if (column < 1 || !m_shown[size_t(column - 1)].bInHeader)
        return false;
    // The stored width is the one InsertHeaderColumn finally applied, after scaling and after any
    // width from the layout, so a restored width does not count as a resize by itself.
    return horizontalHeader()->sectionSize(column - 1) != m_shown[size_t(column - 1)].nWidth;
}

bool CZyrListView::IsColumnHidden(const QString& name) const
{
    return m_hiddenNames.contains(name);
}

QString CZyrListView::GetColumnCaptionAt(int nColumn) const
{
    // Valid numbers run from 1 to m_shown.size(). The lower bound is tested first because 0 or -1
    // would wrap to a huge index in the cast to size_t.
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() ? m_shown[size_t(nColumn - 1)].caption : QString();
}

int CZyrListView::GetColumnFormat(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() ? m_shown[size_t(nColumn - 1)].nFormat : 0;
}

QString CZyrListView::GetAddFieldAt(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() ? m_shown[size_t(nColumn - 1)].addField : QString();
}

bool CZyrListView::IsRunningTotalAt(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() && m_shown[size_t(nColumn - 1)].bRunningTotal;
}

bool CZyrListView::IsAddFieldAt(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() && m_shown[size_t(nColumn - 1)].bAddField;
}

bool CZyrListView::TestColumnAttribute(int nMask, int nColumn) const
{
    // Column -1 asks whether at least one shown column has one of the bits of the mask.
    if (nColumn == -1)
        return std::any_of(m_shown.begin(), m_shown.end(),
                           [nMask](const ShownColumn& c) { return c.nAttribute & nMask; });
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() && (m_shown[size_t(nColumn - 1)].nAttribute & nMask);
}

// This changes the declaration, and StoreDeclarationFlags carries the value to the shown column
// when the columns are built. For a column already shown, SetColumnAttributeByName changes the
// value directly.
void CZyrListView::SetColumnAttribute(const QString& name, int nValue)
{
    for (const auto& declaration : m_declarations) {
        if (declaration->GetKeyName() == name)
            declaration->m_nAttribute = nValue;
    }
}

void CZyrListView::SetColumnCanHide(const QString& name, bool bCanHide)
{
    // The change is made to the shown column and not to its declaration, so the next BuildColumns
    // overwrites it with the declared flag.
    if (const int column = FindColumn(name); column > 0)
        m_shown[size_t(column - 1)].bCanHide = bCanHide;
}

void CZyrListView::SetColumnAttributeByName(const QString& name, int nValue)
{
    if (const int column = FindColumn(name); column > 0)
        m_shown[size_t(column - 1)].nAttribute = nValue;
}

// ---- Declaration queries.

CZyrListViewInsertCol* CZyrListView::FindDeclaration(const QString& name) const
{
    // The first match wins. The pointer stays owned by m_declarations and dies when BuildColumns
    // clears them for a new registration.
    for (const auto& declaration : m_declarations) {
        if (declaration->GetKeyName() == name)
            return declaration.get();
    }
    return nullptr;
}

QStringList CZyrListView::GetColumnCaptions() const
{
    // The captions come in the order of the declarations and include columns that are selected but
    // not shown. Those without a caption string are left out, since nobody could choose them.
    QStringList captions;
    for (const auto& declaration : m_declarations) {
        const QString caption = ZyrUiString(declaration->m_nCaptionId);
        if (!caption.isEmpty())
            captions << caption;
    }
    return captions;
}

CZyrListViewInsertCol* CZyrListView::FindDeclarationByCaption(const QString& caption) const
{
    for (const auto& declaration : m_declarations) {
        // An empty caption must not match, or it would find the first column that has no caption
        // string.
        if (!caption.isEmpty() && ZyrUiString(declaration->m_nCaptionId) == caption)
            return declaration.get();
    }
    return nullptr;
}

QString CZyrListView::GetColumnNameByCaption(const QString& caption) const
{
    const CZyrListViewInsertCol* declaration = FindDeclarationByCaption(caption);
    // For an expression column the name is the expression itself, not its alias.
    return declaration ? declaration->GetName() : QString();
}

QString CZyrListView::GetColumnExpression(const QString& name) const
{
    const CZyrListViewInsertCol* declaration = FindDeclaration(name);
    return declaration ? declaration->GetExpression() : QString();
}

QString CZyrListView::GetCaptionByName(const QString& name) const
{
    const CZyrListViewInsertCol* declaration = FindDeclaration(name);
    return declaration ? ZyrUiString(declaration->m_nCaptionId) : QString();
}

bool CZyrListView::IsOfferedAsColumn(const QString& caption) const
{
    const CZyrListViewInsertCol* declaration = FindDeclarationByCaption(caption);
    return declaration && declaration->m_bOfferedAsColumn;
}

bool CZyrListView::IsOfferedForFilter(const QString& caption) const
{
    const CZyrListViewInsertCol* declaration = FindDeclarationByCaption(caption);
    return declaration && declaration->m_bOfferedForFilter;
}

bool CZyrListView::IsOfferedForSort(const QString& caption) const
{
    const CZyrListViewInsertCol* declaration = FindDeclarationByCaption(caption);
    return declaration && declaration->m_bOfferedForSort;
}

QString CZyrListView::GetSelectName(const QString& column) const
{
    // Expressions are tried first and answer with their alias: for "Qty * Price" declared with
    // alias Total the result is Total. A plain column answers with its own name.
    for (const auto& declaration : m_declarations) {
        if (declaration->m_eKind == CZyrListViewInsertCol::kExpression && declaration->GetExpression() == column)
            return declaration->GetAlias();
    }
    for (const auto& declaration : m_declarations) {
        if (declaration->m_eKind == CZyrListViewInsertCol::kPlain && declaration->GetName() == column)
            return declaration->GetName();
    }
    return QString();
}

// Adds one condition for the selected row's cell to the filter. With filter "Id > 5", column City,
// no target column and cell text Rome, the result is "Id > 5 AND City = " followed by the text as
// an SQL literal.
void CZyrListView::AppendRowFilter(QString& filter, const QString& columnName, int nCaptionId,
                                   const QString& targetColumn, bool bNumeric, int nDecimals) const
{
    // A column that is not shown, or whose caption id has no string, leaves the filter untouched.
    const int column = FindColumn(columnName);
    if (ZyrUiString(nCaptionId).isEmpty() || column < 1)
        return;
    const QString target = targetColumn.isEmpty() ? columnName : targetColumn;
    const QString value = GetSelectedRowText(column);
    if (!filter.isEmpty())
        filter += QStringLiteral(" AND ");
    // An empty cell has to be tested with IS NULL, for numbers as well as text, because an SQL
    // comparison with = does not match NULL.
    if (value.isEmpty()) {
        filter += target + QStringLiteral(" IS NULL ");
        return;
    }
    if (!bNumeric) {
        filter += target + QStringLiteral(" = ") + SqlTextLiteral(value);
        return;
    }
    // The cell shows the number in the user's layout; SQL gets it back as plain decimal text.
    // Without a count of decimals the number keeps those it has.
    CZyrNumber number(nDecimals > 0 ? nDecimals : kPlainDecimals);
    number.ParseText(value);
    filter += target + QStringLiteral(" = ") + SqlNumberText(number.GetText(nDecimals <= 0));
}
