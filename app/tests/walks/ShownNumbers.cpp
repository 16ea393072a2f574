#include "app/tests/walks/ShownNumbers.h"

#include "app/tests/walks/PrintedTexts.h"
#include "app/tests/walks/ShownValues.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/SqlCodes.h"
#include "framework/report/ZyrReportColumn.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/ZyrNumber.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// How a list's column writes its numbers: a sum of money with its two places, a number the recordset drops trailing
// zeros of without them, any other (a double, or a register whose numbers keep their places) with the decimals it
// shows.
enum class EShown
{
    Amount,
    Trimmed,
    AsItShows,
};

bool IsDoubleType(int type)
{
    return type == SqlType::Double || type == SqlType::Real || type == SqlType::Float;
}

bool IsNumericType(int type)
{
    return type == SqlType::Numeric || type == SqlType::Decimal || IsDoubleType(type) ||
           type == CZyrRecordset::kSqlMoney;
}

// How the column shows its numbers; none for a column of no number.
std::optional<EShown> ShownOf(CZyrListView& list, int column)
{
    const int type = list.GetColumnSqlType(column);
    CZyrRecordset* rows = list.GetRecordset();
    const QStringList& names = list.GetColumnNames();
    const int field = rows && column + 1 < names.size() ? rows->GetFetchColumnIndex(names[column + 1]) : 0;
    const std::optional<int> declared = field > 0 ? rows->DeclaredDecimals(rows->GetFieldName(field)) : std::nullopt;
    // The total prices of the stock's documents and items are sums in crowns and hellers, whatever a recordset
    // declares of them.
    static const QStringList totals = {u"CenCelk"_s, u"CenCelkExpr"_s, u"CenCelkProd"_s, u"CenCelkProdExpr"_s};
    if (type == CZyrRecordset::kSqlMoney || declared == CZyrRecordset::kShownAsAmount ||
        (field > 0 && totals.contains(rows->GetFieldName(field), Qt::CaseInsensitive)))
        return EShown::Amount;
    if (!IsNumericType(type) && !declared)
        return std::nullopt;
    if (IsDoubleType(type) || declared == CZyrRecordset::kShownAsDouble || field <= 0 ||
        !rows->TrimsTrailingZeros(field))
        return EShown::AsItShows;
    return EShown::Trimmed;
}

// The text the formatter gives the number that the display text stands for, as the column shows it.
QString Reformatted(const QString& shown, EShown how)
{
    const qsizetype comma = shown.indexOf(u',');
    CZyrNumber number(how == EShown::Amount ? 2 : comma < 0 ? 0 : int(shown.size() - comma - 1));
    number.ParseText(shown);
    return number.Format(how == EShown::Trimmed);
}

// The plain form a database hands over ("3.5", "20.0") where the display writes its decimal comma.
const QRegularExpression& PlainNumber()
{
    static const QRegularExpression plain(u"^-?\\d+\\.\\d+$"_s);
    return plain;
}

// The last text drawn within the column's cells on each row of the strip (a row's cell comes after anything a band
// above the rows drew there), by row.
std::map<long, QString> ColumnTexts(const std::vector<SPrintedText>& texts, const CZyrReportColumn& column)
{
    const double left = column.GetCellPos(CZyrReportColumn::kDetail).x();
    const double right = left + column.GetCellSize(CZyrReportColumn::kDetail).width();
    // A right-aligned number may end a hair past its cell.
    constexpr double kSlack = 20;
    std::map<long, QString> cells;
    for (const SPrintedText& text : texts) {
        if (text.box.left() >= left - kSlack && text.box.right() <= right + kSlack)
            cells[text.probe] = text.text;
    }
    return cells;
}

} // namespace

QStringList WalkMisprintedNumbers(CZyrListView& list, CZyrReportset& reportset)
{
    CZyrReportTemplate* report = reportset.GetTemplate();
    CZyrRecordset* rows = report ? report->GetReportRecordset() : nullptr;
    if (!rows || report->GetCallingList() != &list)
        return {};
    list.LoadAllRows();
    const std::vector<SPrintedText> texts = WalkPrintedStrip(reportset, rows).texts;
    // The rows in the order the report's recordset ran through them, which is the list's; a row whose cell in a
    // column printed nothing keeps its place.
    std::vector<long> printedRows;
    for (const SPrintedText& text : texts) {
        if (text.probe >= 0 && std::ranges::find(printedRows, text.probe) == printedRows.end())
            printedRows.push_back(text.probe);
    }
    const QAbstractItemModel* model = list.model();
    QStringList faults;
    for (const auto& column : report->GetColumns()) {
        const int shownAt = list.FindColumn(column->GetFieldName());
        const std::optional<EShown> how =
            shownAt > 0 && column->IsVisible() ? ShownOf(list, shownAt - 1) : std::nullopt;
        if (!how)
            continue;
        const QString caption = model->headerData(shownAt - 1, Qt::Horizontal).toString();
        const std::map<long, QString> printed = ColumnTexts(texts, *column);
        // The places of the column: an amount's two, else the most its cells show.
        int places = how == EShown::Amount ? CZyrRecordset::kAmountDecimals : 0;
        double sum = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString shown = list.GetCellText(row, shownAt);
            const auto cell = size_t(row) < printedRows.size() ? printed.find(printedRows[size_t(row)]) : printed.end();
            const QString inPrint = cell == printed.end() ? QString() : cell->second;
            if (inPrint != shown)
                faults << u"%1 row %2: %3 in the list, %4 printed"_s.arg(caption).arg(row + 1).arg(shown, inPrint);
            const qsizetype comma = shown.indexOf(u',');
            places = std::max(places, comma < 0 ? 0 : int(shown.size() - comma - 1));
            CZyrNumber value(places);
            value.ParseText(shown);
            sum += value.IsEmpty() ? 0 : value.GetValue();
        }
        const auto total = printed.find(-1);
        if (total == printed.end() || !column->GetSumVariable())
            continue;
        // A total is written as the column's cells are; one of the column's own cells is their sum.
        CZyrNumber expected(places);
        expected.SetValue(sum);
        const QString summed = expected.Format(how == EShown::Trimmed);
        const bool ownCells = list.GetAddFieldAt(shownAt).isEmpty();
        if (PlainNumber().match(total->second).hasMatch() || Reformatted(total->second, *how) != total->second ||
            (ownCells && total->second != summed))
            faults << u"%1 total: %2 printed, %3 summed"_s.arg(caption, total->second, summed);
    }
    return faults;
}

EWalkColumnKind WalkColumnKind(CZyrListView& list, int column)
{
    if (ShownOf(list, column))
        return EWalkColumnKind::Number;
    switch (list.GetColumnSqlType(column)) {
    case SqlType::Integer:
    case SqlType::SmallInt:
    case SqlType::BigInt:
        return EWalkColumnKind::Number;
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::LongVarChar:
    case SqlType::WChar:
    case SqlType::WVarChar:
    case SqlType::WLongVarChar:
        return EWalkColumnKind::Text;
    default:
        return EWalkColumnKind::Other;
    }
}

QStringList WalkMisshownNumbers(CZyrListView& list)
{
    const QRegularExpression& plain = PlainNumber();
    QStringList faults;
    const QAbstractItemModel* model = list.model();
    for (int column = 0; model && column < model->columnCount(); ++column) {
        const QString caption = model->headerData(column, Qt::Horizontal).toString();
        const std::optional<EShown> how = ShownOf(list, column);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString shown = list.GetCellText(row, column + 1);
            if (plain.match(shown).hasMatch() || (how && !shown.isEmpty() && Reformatted(shown, *how) != shown))
                faults << caption + u": "_s + shown;
        }
    }
    return faults;
}

QStringList WalkMisshownNumberFields(const CZyrRecordView* form)
{
    QStringList faults;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        const int id = ZyrGetControlId(widget);
        if (id <= 0 || form->GetControl(id) != widget || !WalkShowsNumber(widget))
            continue;
        const QString shown = ZyrGetWindowText(widget).trimmed();
        // A price field writes its currency after the number (a non-breaking space between them).
        const QString number = shown.endsWith(u"Kč"_s) ? shown.chopped(2).trimmed() : shown;
        if (!number.isEmpty() &&
            (PlainNumber().match(number).hasMatch() || Reformatted(number, EShown::AsItShows) != number))
            faults << u"%1: %2"_s.arg(id).arg(shown);
    }
    return faults;
}
