#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <vector>

// The rows of a list: each row carries the key of its record and the texts of its cells; the
// header holds the captions and alignments of the shown columns. More rows come from the list in
// batches when the view asks (canFetchMore/fetchMore).
class CZyrListModel : public QAbstractTableModel
{
public:
    explicit CZyrListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The list's own loading: whether rows remain, and one batch of them.
    void SetFetcher(std::function<bool()> canFetch, std::function<void()> fetch);

    // Columns: format 0 left, 1 right, 2 centre.
    void AppendColumn(const QString& caption, int nFormat);
    void RemoveColumn(int nColumn);
    void ClearColumns();

    // A text of a row, under the column it stands in.
    struct Cell
    {
        int column;
        QString text;
    };
    // Only the columns with a text hold a cell, in the order of the columns: a list of many mostly empty
    // columns keeps little of what it does not show.
    struct Row
    {
        long key;
        std::vector<Cell> cells;
    };

    // A new row with its key and first cell; the other cells start empty.
    void InsertRow(int nRow, long key, const QString& firstCell);
    // Whole rows after the last, announced to the view at once.
    void AppendRows(std::vector<Row> rows);
    void SetCell(int nRow, int nColumn, const QString& text);
    QString GetCell(int nRow, int nColumn) const;
    long GetKey(int nRow) const;
    void RemoveRow(int nRow);
    void Clear();
    // The rows of the keys first, in the keys' order, then the others in theirs; the view keeps its selection.
    void OrderRows(const std::vector<long>& keys);

private:
    struct Column
    {
        QString caption;
        int format;
    };

    std::vector<Row> m_rows;
    std::vector<Column> m_columns;
    std::function<bool()> m_canFetch;
    std::function<void()> m_fetch;
};
