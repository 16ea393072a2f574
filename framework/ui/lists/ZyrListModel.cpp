/*
 * Holds the rows of a list in memory and serves them to Qt views. A row has a key and a sparse set
 * of cells, sorted by column, in which an empty text is normally not stored; lookups by binary
 * search depend on that order. Changes are wrapped in the begin and end calls or signals that keep
 * views and selections in step, and further rows come through two callbacks when a view asks for
 * them.
 */
#include "framework/ui/lists/ZyrListModel.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <numeric>

namespace {

Qt::Alignment AlignmentOf(int nFormat)
{
    // Format 1 is right, 2 is centred and any other value is left; headers and cells share this
    // rule.
    const Qt::Alignment horizontal = nFormat == 1 ? Qt::AlignRight : nFormat == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

// The row's cell of the column, or the place where it would stand.
template <typename Cells> auto CellPlace(Cells& cells, int nColumn)
{
    // With cells in columns 0 and 3, asking for 2 gives the cell of column 3, so callers must
    // compare the column before using the result.
    return std::ranges::lower_bound(cells, nColumn, {}, &CZyrListModel::Cell::column);
}

QString CellText(const std::vector<CZyrListModel::Cell>& cells, int nColumn)
{
    const auto place = CellPlace(cells, nColumn);
    return place != cells.end() && place->column == nColumn ? place->text : QString();
}

} // namespace

int CZyrListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CZyrListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant CZyrListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size() || size_t(index.column()) >= m_columns.size())
        return {};
    // The tooltip carries the full text, which helps where the drawn cell is shortened.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return CellText(m_rows[size_t(index.row())].cells, index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(AlignmentOf(m_columns[size_t(index.column())].format));
    return {};
}

QVariant CZyrListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns[size_t(section)].caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(AlignmentOf(m_columns[size_t(section)].format));
    return {};
}

bool CZyrListModel::canFetchMore(const QModelIndex& parent) const
{
    // Until SetFetcher installs the callbacks, both are empty and the model reports nothing more
    // to fetch.
    return !parent.isValid() && m_canFetch && m_canFetch();
}

void CZyrListModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid() && m_fetch)
        m_fetch();
}

void CZyrListModel::SetFetcher(std::function<bool()> canFetch, std::function<void()> fetch)
{
    m_canFetch = std::move(canFetch);
    m_fetch = std::move(fetch);
}

void CZyrListModel::AppendColumn(const QString& caption, int nFormat)
{
    const int column = int(m_columns.size());
    beginInsertColumns(QModelIndex(), column, column);
    // The rows need no change: a column without a stored cell reads as empty.
    m_columns.push_back({caption, nFormat});
    endInsertColumns();
}

void CZyrListModel::RemoveColumn(int nColumn)
{
    if (nColumn < 0 || size_t(nColumn) >= m_columns.size())
        return;
    beginRemoveColumns(QModelIndex(), nColumn, nColumn);
    m_columns.erase(m_columns.begin() + nColumn);
    for (Row& row : m_rows) {
        auto place = CellPlace(row.cells, nColumn);
        if (place != row.cells.end() && place->column == nColumn)
            place = row.cells.erase(place);
        // Later cells move one column down to stay under their captions: removing column 2 from
        // cells 0, 2 and 5 leaves 0 and 4, still sorted.
        for (; place != row.cells.end(); ++place)
            --place->column;
    }
    endRemoveColumns();
}

void CZyrListModel::ClearColumns()
{
    beginResetModel();
    m_columns.clear();
    // The rows keep their keys but lose their texts, which would otherwise appear under columns
    // added later.
    for (Row& row : m_rows)
        row.cells.clear();
    endResetModel();
}

void CZyrListModel::InsertRow(int nRow, long key, const QString& firstCell)
{
    // A position out of range is moved to the nearest end: with 5 rows, -1 inserts at the top and
    // 99 appends.
    nRow = std::clamp(nRow, 0, int(m_rows.size()));
    beginInsertRows(QModelIndex(), nRow, nRow);
    Row row{key, {}};
    if (!firstCell.isEmpty())
        row.cells.push_back({0, firstCell});
    m_rows.insert(m_rows.begin() + nRow, std::move(row));
    endInsertRows();
}

void CZyrListModel::AppendRows(std::vector<Row> rows)
{
    // An empty batch would give beginInsertRows a last row before the first. The cells of the rows
    // passed in must already be sorted by column, as nothing here sorts them.
    if (rows.empty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void CZyrListModel::SetCell(int nRow, int nColumn, const QString& text)
{
    if (nRow < 0 || size_t(nRow) >= m_rows.size() || nColumn < 0 || size_t(nColumn) >= m_columns.size())
        return;
    std::vector<Cell>& cells = m_rows[size_t(nRow)].cells;
    const auto place = CellPlace(cells, nColumn);
    if (place != cells.end() && place->column == nColumn) {
        if (text.isEmpty())
            cells.erase(place);
        else
            place->text = text;
    } else if (!text.isEmpty()) {
        // Inserting at the place found keeps the cells sorted.
        cells.insert(place, {nColumn, text});
    }
    emit dataChanged(index(nRow, nColumn), index(nRow, nColumn));
}

QString CZyrListModel::GetCell(int nRow, int nColumn) const
{
    if (nRow < 0 || size_t(nRow) >= m_rows.size())
        return {};
    return CellText(m_rows[size_t(nRow)].cells, nColumn);
}

long CZyrListModel::GetKey(int nRow) const
{
    // A row out of range gives 0, the same as a row whose key is 0.
    return nRow >= 0 && size_t(nRow) < m_rows.size() ? m_rows[size_t(nRow)].key : 0;
}

void CZyrListModel::RemoveRow(int nRow)
{
    if (nRow < 0 || size_t(nRow) >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), nRow, nRow);
    m_rows.erase(m_rows.begin() + nRow);
    endRemoveRows();
}

void CZyrListModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// Rows whose key is not listed go to the end in their present order, thanks to INT_MAX and the
// stable sort. Rows 7, 3, 9, 5 with keys 9, 7 become 9, 7, 3, 5. For a key listed twice, its last
// position counts.
void CZyrListModel::OrderRows(const std::vector<long>& keys)
{
    QHash<long, int> ranks;
    for (size_t i = 0; i < keys.size(); ++i)
        ranks.insert(keys[i], int(i));
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ranks.value(m_rows[size_t(a)].key, INT_MAX) < ranks.value(m_rows[size_t(b)].key, INT_MAX);
    });
    // Must come before the rows move, so that views can save what they hold by position.
    emit layoutAboutToBeChanged();
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    std::vector<int> placeOf(m_rows.size());
    for (size_t place = 0; place < order.size(); ++place) {
        // The inverse of order, from old row to new: in the example above, order is 2, 0, 1, 3 and
        // placeOf is 1, 2, 0, 3. Persistent indexes are mapped through it, so selection and
        // current row follow their rows.
        placeOf[size_t(order[place])] = int(place);
        rows.push_back(std::move(m_rows[size_t(order[place])]));
    }
    m_rows = std::move(rows);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after << this->index(placeOf[size_t(index.row())], index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged();
}
