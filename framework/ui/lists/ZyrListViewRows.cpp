/*
 * Turns records into list rows, a batch at a time. ResetContent clears the model and the counters
 * and loads the first batches; scrolling, LoadRowsUpTo and LoadAllRows continue from where the
 * recordset stands. FillRows moves only forward, so the record position, m_nRowsLoaded and the
 * running totals advance together and have to be reset together. Column 0 holds the row key and is
 * not a visible cell, so column k of the list's fields is column k - 1 of the model.
 */
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/NumberText.h"

#include <QScrollBar>
#include <iterator>

namespace {

inline constexpr char16_t kZeroTotal[] = u"0.00";

} // namespace

// ---- Rows.

void CZyrListView::ResetContent()
{
    // SyncFormWithRow refreshes the form with this flag set; a reset asked for meanwhile would
    // throw away the row just chosen.
    if (m_bSyncing)
        return;
    // Clearing the model disturbs the current index, and OnCurrentChanged must not take that for a
    // choice.
    m_bUpdatingSelection = true;
    GetListModel()->Clear();
    // The new rows start at the top: a bar left at the old end would read as a jump to the end, which loads
    // every row.
    verticalScrollBar()->setValue(0);
    m_bUpdatingSelection = false;
    m_nRowsLoaded = 0;
    m_nRowsInBatch = 0;
    m_nCurrentKey = 0;
    m_nCurrentRow = -1;
    for (int k = 0; k < m_columnNames.size(); ++k) {
        // Computed columns are looked up by name once; the index then replaces the marker, so
        // later resets pass over them.
        if (m_fieldIndexes[size_t(k)] == kComputedMarker)
            m_fieldIndexes[size_t(k)] = m_pSet ? m_pSet->GetVariableIndex(m_columnNames[k]) : 0;
    }
    // The rows are read again from the start, so the totals also start from zero.
    for (ShownColumn& shown : m_shown)
        shown.runningTotal = QString::fromUtf16(kZeroTotal);
    ReadSqlTypes();
    // Two batches give the scroll bar room below the first page. The second call returns at once
    // if the first reached the end.
    FillRows();
    FillRows();
    UpdateSelectionBar();
}

void CZyrListView::ReadSqlTypes()
{
    const bool open = m_pSet && m_pSet->IsOpen();
    // m_shown has no entry for the key column, hence the shift: m_shown[0] belongs to
    // m_fieldIndexes[1]. Without an open set the type is -1.
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_shown[i].nSqlType = open ? m_pSet->GetFieldSqlType(m_fieldIndexes[i + 1]) : -1;
}

bool CZyrListView::CanFetchMore() const
{
    return m_pSet && m_pSet->IsOpen() && !m_pSet->IsEOF();
}

void CZyrListView::FillRows()
{
    if (!CanFetchMore())
        return;
    m_nRowsInBatch = 0;
    // The batch goes to the view at once: one insertion instead of one per row and a change per cell.
    std::vector<CZyrListModel::Row> batch;
    batch.reserve(size_t(m_nBatchSize));
    // A row's cells gather here and go to the row in one allocation of their own size.
    std::vector<CZyrListModel::Cell> filled;
    filled.reserve(size_t(m_columnNames.size()));
    // Ends at the batch size or at the end of the data, whichever comes first, and leaves the set
    // on the first record not yet listed.
    while (!m_pSet->IsEOF() && m_nRowsInBatch < m_nBatchSize) {
        long key = 0;
        filled.clear();
        for (int k = 0; k < m_columnNames.size(); ++k) {
            QString text = FormatCell(m_pSet, m_fieldIndexes[size_t(k)], k);
            // Empty texts are left out, and each cell carries its own column number. The texts
            // "7", "Bolt" and "" give key 7 and the single cell {0, "Bolt"}.
            if (k == 0)
                key = TakeRowKey(m_pSet, text);
            else if (!text.isEmpty())
                filled.push_back({k - 1, std::move(text)});
        }
        batch.push_back({key, {std::make_move_iterator(filled.begin()), std::make_move_iterator(filled.end())}});
        ++m_nRowsLoaded;
        ++m_nRowsInBatch;
        m_pSet->MoveNextRow();
    }
    GetListModel()->AppendRows(std::move(batch));
}

// Without a key column each row gets the same kPseudoNullLong, so such rows cannot be told apart
// by key. Text that is no number gives 0.
long CZyrListView::KeyOfText(const QString& keyText) const
{
    return m_strKeyColumn.isEmpty() ? kPseudoNullLong : keyText.toLong();
}

// Reads the key without touching the set's key member, unlike TakeRowKey.
long CZyrListView::RowKeyOf(CZyrRecordset* pSet)
{
    return KeyOfText(FormatCell(pSet, m_fieldIndexes[0], 0));
}

// Also stores the key in the set's own member, if it has one, so that it is in place before the
// row's other cells are formatted.
long CZyrListView::TakeRowKey(CZyrRecordset* pSet, const QString& keyText)
{
    const long key = KeyOfText(keyText);
    if (long* member = pSet->GetKeyMember())
        *member = key;
    return key;
}

// Works across calls for one row: column 0 only keeps the key in m_nKeyToFill, and with bInsert
// column 1 creates the row under that key. Each other case overwrites a cell of an existing row.
void CZyrListView::WriteCell(CZyrRecordset* pSet, int nFieldIndex, int nColumn, int nRow, bool bInsert)
{
    const QString text = FormatCell(pSet, nFieldIndex, nColumn);
    if (nColumn == 0) {
        m_nKeyToFill = TakeRowKey(pSet, text);
    } else if (nColumn == 1 && bInsert) {
        GetListModel()->InsertRow(nRow, m_nKeyToFill, text);
    } else {
        GetListModel()->SetCell(nRow, nColumn - 1, text);
    }
}

QString CZyrListView::ReadDocumentText(long)
{
    return QString();
}

// For a running-total column each call adds to the stored total, so the result depends on the rows
// formatted before. Column 0 and columns beyond m_shown get the plain field text.
QString CZyrListView::FormatCell(CZyrRecordset* pSet, int nFieldIndex, int nColumn)
{
    if (nColumn >= 1 && size_t(nColumn) <= m_shown.size()) {
        ShownColumn& shown = m_shown[size_t(nColumn - 1)];
        if (shown.content == EZyrColumnContent::DocumentText) {
            const QString key = pSet->GetFieldText(nFieldIndex, true, true);
            return key.isEmpty() ? QString() : ReadDocumentText(CZyrRecordset::TextToLong(key));
        }
        if (shown.bRunningTotal || shown.bAddField) {
            QString value = pSet->GetFieldText(nFieldIndex, true, true);
            if (value.isEmpty())
                value = QString::fromUtf16(kZeroTotal);
            // Values 100 and 25.50 in two successive rows give totals of 100 and 125.50; an empty
            // value counts as 0.00.
            if (shown.bRunningTotal) {
                value = AddNumberText(value, shown.runningTotal, 2);
                shown.runningTotal = value;
            }
            // Added after the total was stored, so it does not carry over: a total of 125.50 with
            // 10 added shows 135.50, and the next row goes on from 125.50.
            if (shown.bAddField) {
                QString added = pSet->GetFieldTextByName(shown.addField, true, true);
                if (added.isEmpty())
                    added = QString::fromUtf16(kZeroTotal);
                value = AddNumberText(value, added, 2);
            }
            return FormatCurrencyText(value);
        }
    }
    return pSet->GetFieldText(nFieldIndex, false, true);
}

void CZyrListView::OnVerticalScroll()
{
    const QScrollBar* bar = verticalScrollBar();
    // Loads one more batch when less than three pages remain below. With a maximum of 100, a value
    // of 75 and a page of 10, 25 is less than 30 and rows are fetched.
    if (CanFetchMore() && bar->maximum() - bar->value() < 3 * bar->pageStep())
        FillRows();
}

void CZyrListView::LoadAllRows()
{
    // Ends because each batch moves the set forward, which needs a batch size above zero.
    while (CanFetchMore())
        FillRows();
    if (GetRowCount() > 0)
        scrollTo(GetListModel()->index(GetRowCount() - 1, 0));
}

// Keeps about one batch ready beyond the row but loads a single batch at most. With a batch of 50
// and row 30, another is read while fewer than 81 rows are loaded.
void CZyrListView::LoadRowsUpTo(int nRow)
{
    if (m_nRowsLoaded < m_nBatchSize + nRow + 1)
        FillRows();
}

// Counts the rows loaded so far, not the records of the set.
int CZyrListView::GetRowCount() const
{
    return GetListModel()->rowCount();
}

long CZyrListView::GetRowKey(int nRow) const
{
    return GetListModel()->GetKey(nRow);
}

// Takes the list's column number, where 1 is the first visible column, and not the model's.
QString CZyrListView::GetCellText(int nRow, int nColumn) const
{
    return GetListModel()->GetCell(nRow, nColumn - 1);
}
