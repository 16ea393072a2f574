#include "framework/office/ZyrMsExcelTable.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsExcel.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <algorithm>

namespace {

// Rows an own recordset fetches at a time.
constexpr long kFetchRows = 500;
// The list's column formats.
constexpr int kListRight = 1;
constexpr int kListCenter = 2;

int AlignmentOfListFormat(int format)
{
    switch (format) {
    case kListRight:
        return kZyrAlignRight;
    case kListCenter:
        return kZyrAlignCenter;
    default:
        return kZyrAlignLeft;
    }
}

// value * numerator / denominator rounded half away from zero, as the platform's MulDiv rounds.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

CZyrMsExcelTable::CZyrMsExcelTable(CZyrMsExcel* owner) : m_pOwner(owner) {}

CZyrMsExcelTable::~CZyrMsExcelTable() = default;

CZyrMsExcelColumn* CZyrMsExcelTable::AddColumn(std::unique_ptr<CZyrMsExcelColumn> column)
{
    column->SetTable(this);
    m_columns.push_back(std::move(column));
    return m_columns.back().get();
}

QString CZyrMsExcelTable::ColumnLetter(int column)
{
    return ZyrColumnName(column);
}

QString CZyrMsExcelTable::LocaleMoneyFormat()
{
    const QLocale locale = QLocale::system();
    return QStringLiteral("#") + locale.groupSeparator().left(1) + QStringLiteral("##0") +
           locale.decimalPoint().left(1) + QStringLiteral("00");
}

bool CZyrMsExcelTable::Export()
{
    if (!m_bSheetOpen && !OpenSheet())
        return false;
    if (m_columns.empty())
        return CheckSelection(-1);
    try {
        BindColumns();
        FormatColumns();
        WriteHeaderRow();
        ExportRows();
        CZyrExcelRange header = m_sourceSheet.Range(QStringLiteral("1:1"));
        header.SetFontBold(1);
        header.SetWrapText(1);
        header.SetVerticalAlignment(kZyrAlignCenter);
        return true;
    } catch (const CZyrComError& e) {
        if (const CZyrDataApp* app = CZyrDataApp::Current())
            app->WriteLog(QStringLiteral("[CZyrMsExcelTable::Export]:\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool CZyrMsExcelTable::OpenSheet()
{
    OpenWorksheets();
    bool result = true;
    if (!m_pOwner->IsStarted()) {
        result = false;
        try {
            if (m_pOwner->Start(true)) {
                m_sourceSheet = m_pOwner->AddWorkbookFirstSheet();
                result = !m_sourceSheet.IsEmpty();
            }
        } catch (const CZyrComError&) {
            result = false;
        }
    }
    if (result) {
        DefineColumns();
        PrepareRecordset();
        if (!m_pListView)
            AddColumnsToFetch();
        result = OpenRecordset();
    }
    m_bSheetOpen = result;
    return result;
}

bool CZyrMsExcelTable::IsRowEmpty()
{
    return std::all_of(m_columns.begin(), m_columns.end(),
                       [](const std::unique_ptr<CZyrMsExcelColumn>& column) { return column->GetValue().isEmpty(); });
}

namespace {

void MarkRow(const CZyrExcelWorksheet& sheet, int row, int column, const QString& text)
{
    const QString number = QString::number(row);
    sheet.Range(CZyrMsExcelTable::ColumnLetter(column) + number).SetFormulaR1C1(QStringLiteral("*"));
    sheet.Range(CZyrMsExcelTable::ColumnLetter(column + 1) + number).SetLiteral(text);
}

} // namespace

void CZyrMsExcelTable::MarkRowError(int row, int column, const QString& text)
{
    MarkRow(m_sourceSheet, row, column, text);
}

void CZyrMsExcelTable::MarkTargetRowError(int row, int column, const QString& text)
{
    MarkRow(m_targetSheet, row, column, text);
}

void CZyrMsExcelTable::OpenWorksheets()
{
    if (!AreWorksheetsOpen())
        m_bWorksheetsOpen = true;
}

void CZyrMsExcelTable::DefineColumns()
{
    if (!m_pListView)
        return;
    const CZyrListView& list = *m_pListView;
    const QString money = LocaleMoneyFormat();
    const QHeaderView* header = list.horizontalHeader();
    const QStringList& names = list.GetColumnNames();
    const int zoom = list.GetResolutionPercent();
    for (int visual = 0; visual < header->count(); ++visual) {
        // The field names begin with the key column, which no shown column shows.
        const int k = header->logicalIndex(visual);
        if (header->isSectionHidden(k) || k + 1 >= names.size())
            continue;
        const QString& field = names[k + 1];
        int width = list.GetColumnWidthByName(field);
        if (zoom != 100 && zoom > 0)
            width = MulDiv(width, 100, zoom);
        CZyrMsExcelColumn* column = AddColumn(std::make_unique<CZyrMsExcelColumn>(
            field, list.GetColumnCaptionAt(k + 1), width, AlignmentOfListFormat(list.GetColumnFormat(k + 1)), false));
        // The type the list read of its open recordset: a negative one (a count's big integer, a long text) is a
        // type too, and an expression's column has no name in the result to look its type up by.
        column->m_nSqlType = list.GetColumnSqlType(k);
        column->m_bExpression = !list.GetColumnExpression(field).isEmpty();
        column->m_bRunningTotal = list.IsRunningTotalAt(k + 1);
        column->m_bAddSecondField = list.IsAddFieldAt(k + 1);
        column->m_strSecondField = list.GetAddFieldAt(k + 1);
        column->m_strNumberFormat = money;
    }
}

void CZyrMsExcelTable::PrepareRecordset()
{
    if (!m_pRecordset && m_pListView) {
        m_pRecordset = m_pListView->GetRecordset();
        m_bRecordsetBorrowed = true;
    }
}

void CZyrMsExcelTable::AddColumnsToFetch()
{
    if (!m_pRecordset)
        return;
    for (const std::unique_ptr<CZyrMsExcelColumn>& column : m_columns) {
        if (!column->m_bComputed)
            m_pRecordset->AddFetchColumn(column->m_strFieldName, true);
    }
}

bool CZyrMsExcelTable::OpenRecordset()
{
    if (!m_pRecordset)
        return false;
    if (m_bRecordsetBorrowed) {
        m_pRecordset->MoveFirstRow();
        return true;
    }
    m_pRecordset->SetMultiFetchRows(kFetchRows);
    return m_pRecordset->Open();
}

void CZyrMsExcelTable::BindColumns()
{
    for (const std::unique_ptr<CZyrMsExcelColumn>& column : m_columns) {
        if (column->m_nSqlType != 0)
            continue;
        // A computed column shows a variable of the recordset, which no query result holds.
        const int variable = m_pRecordset->GetVariableIndex(column->m_strFieldName);
        column->m_nSqlType = variable != 0 ? std::max(m_pRecordset->GetFieldSqlType(variable), 0)
                                           : m_pRecordset->GetFieldSqlTypeByName(column->m_strFieldName);
    }
}

void CZyrMsExcelTable::FormatColumns()
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const QString letter = ColumnLetter(int(i) + 1);
        m_sourceSheet.Range(letter + QLatin1Char('1'), letter + QLatin1Char('1'))
            .SetColumnWidth(PixelsToColumnWidth(m_columns[i]->m_nWidth));
        m_sourceSheet.Range(letter + QLatin1Char(':') + letter).SetHorizontalAlignment(m_columns[i]->m_nAlignment);
        // A code typed into a new row stays a text: a number format would make 1.10 into 1.1.
        if (m_columns[i]->m_bHierarchical)
            m_sourceSheet.Range(letter + QLatin1Char(':') + letter).SetNumberFormat(QStringLiteral("@"));
    }
}

void CZyrMsExcelTable::WriteHeaderRow()
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        CZyrExcelRange cell = m_sourceSheet.Range(ColumnLetter(int(i) + 1) + QLatin1Char('1'));
        if (m_columns[i]->m_bMandatory)
            cell.SetInteriorColorIndex(3);
        cell.SetFormulaR1C1(m_columns[i]->m_strHeader);
    }
}

void CZyrMsExcelTable::ExportRows()
{
    m_nExportedRows = 0;
    // With a row order each row goes to the place of its key, whatever order the recordset reads them in.
    QHash<long, int> places;
    for (size_t place = 0; place < m_rowOrder.size(); ++place)
        places.insert(m_rowOrder[place], int(place));
    // Counts every recordset row, exported or not: the list's rows are numbered the same way.
    int row = 0;
    while (!m_pRecordset->IsEOF()) {
        BeforeExportRow();
        // A row order comes with its list, which knows each row by the key it gave it.
        const auto place = m_rowOrder.empty() ? places.cend() : places.constFind(m_pListView->RowKeyOf(m_pRecordset));
        if (m_rowOrder.empty() ? CheckSelection(row) : place != places.cend()) {
            ++m_nExportedRows;
            const QString number = QString::number((m_rowOrder.empty() ? m_nExportedRows : *place + 1) + 1);
            for (size_t i = 0; i < m_columns.size(); ++i)
                m_columns[i]->WriteCell(*m_pRecordset, ColumnLetter(int(i) + 1) + number);
        }
        m_pRecordset->MoveNextRow();
        AfterExportRow();
        ++row;
    }
}

bool CZyrMsExcelTable::CheckSelection(int row)
{
    if (row == -1 || !m_pListView || m_pListView->GetSelectedCount() < 2)
        return true;
    return m_pListView->selectionModel()->isRowSelected(row, QModelIndex());
}

bool CZyrMsExcelTable::ExportList(CZyrListView& list)
{
    // The export walks the list's recordset to its end, from where the list fetches its further
    // rows: the list reads them all again first, so that the workbook holds the rows it shows, those
    // its forms added since it opened among them. They keep the order the list showed them in, which no query of
    // the database gives for the rows its forms added, and each row goes to its place in the list.
    list.LoadAllRows();
    std::vector<long> shown;
    for (int row = 0; row < list.GetRowCount(); ++row)
        shown.push_back(list.GetRowKey(row));
    const int scrolled = list.verticalScrollBar()->value();
    if (!list.ReadAllRowsAgain())
        return false;
    list.GetListModel()->OrderRows(shown);
    list.verticalScrollBar()->setValue(scrolled);
    const bool selection = list.GetSelectedCount() >= 2;
    std::vector<long> order;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        if (!selection || list.selectionModel()->isRowSelected(row, QModelIndex()))
            order.push_back(list.GetRowKey(row));
    }
    CZyrMsExcel excel;
    CZyrMsExcelTable table(&excel);
    table.SetListView(&list);
    // A list without keys of its rows keeps the order it reads them in.
    if (QSet<long>(order.begin(), order.end()).size() == qsizetype(order.size()))
        table.SetRowOrder(std::move(order));
    table.SetTypedDates(true);
    const bool exported = table.Export();
    // The list holds every row already: an export that stopped early leaves it none to fetch twice.
    for (CZyrRecordset* rows = list.GetRecordset(); !rows->IsEOF();)
        rows->MoveNextRow();
    return exported;
}
