#include "app/tests/walks/ExportedRows.h"

#include "app/tests/walks/ShownNumbers.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QDateTime>
#include <QHeaderView>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The places a number's text shows after its decimal comma or point.
qsizetype Places(const QString& text)
{
    const qsizetype mark = std::max(text.lastIndexOf(u','), text.lastIndexOf(u'.'));
    return mark < 0 ? 0 : text.size() - mark - 1;
}

// Whether the cell shows the value that the list shows as the text: a text as shown, a number of the same value
// with the same places, a date (and the time of day where the list shows one) of the same moment.
bool SameValue(const CZyrCell& written, const QString& shown)
{
    const std::optional<CZyrCell> value = ZyrValueCell(written);
    if (!value || value->kind == EZyrCellKind::Empty)
        return shown.isEmpty();
    if (value->kind != EZyrCellKind::Number)
        return ZyrDisplayedText(*value) == shown;
    if (value->format.numberFormat && ZyrIsDateFormat(*value->format.numberFormat)) {
        const double days = std::floor(value->number);
        const QDateTime moment(QDate(1899, 12, 30).addDays(qint64(days)),
                               QTime(0, 0).addSecs(int(std::lround((value->number - days) * 86400))));
        for (const QString& format : {u"d.M.yyyy H:mm:ss"_s, u"d.M.yyyy H:mm"_s})
            if (const QDateTime time = QDateTime::fromString(shown, format); time.isValid())
                return moment.toString(format) == time.toString(format);
        return moment.date() == QDate::fromString(shown, u"d.M.yyyy"_s);
    }
    const std::optional<double> number = ZyrParseDecimal(shown);
    return number && std::abs(*number - value->number) <= 1e-9 * std::max(1.0, std::abs(*number)) &&
           Places(ZyrDisplayedText(*value)) == Places(shown);
}

// Why the cell is of another kind than the column's values, empty when it is not.
QString KindDifference(const CZyrCell& written, EWalkColumnKind kind)
{
    const std::optional<CZyrCell> value = ZyrValueCell(written);
    if (!value || value->kind == EZyrCellKind::Empty)
        return QString();
    const bool number = value->kind == EZyrCellKind::Number;
    if (kind == EWalkColumnKind::Number && !number)
        return u"a number column's cell written as a text"_s;
    if (kind == EWalkColumnKind::Text && number)
        return u"a text column's cell written as a number"_s;
    return QString();
}

} // namespace

QStringList WalkExportDifferences(CZyrListView& list, const QString& workbook)
{
    CZyrWorkbook book;
    if (!CZyrWorkbookXlsx::Read(workbook, book) || book.m_sheets.empty())
        return {u"the workbook does not read: "_s + workbook};
    const CZyrWorksheet& sheet = *book.m_sheets[0];
    // The export writes the shown columns in the order the header shows them.
    std::vector<int> columns;
    const QHeaderView* header = list.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical) && logical + 1 < list.GetColumnNames().size())
            columns.push_back(logical + 1);
    }
    QStringList differences;
    std::vector<EWalkColumnKind> kinds;
    // A computed column's type is the database's guess (an embedded file's count may come as a text): its cells
    // are held to be numbers where the list says so, and to nothing else.
    for (const int column : columns) {
        const EWalkColumnKind kind = WalkColumnKind(list, column - 1);
        const bool computed = !list.GetColumnExpression(list.GetColumnNames().value(column)).isEmpty();
        kinds.push_back(computed && kind == EWalkColumnKind::Text ? EWalkColumnKind::Other : kind);
    }
    const int rows = list.GetRowCount();
    for (int row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns.size(); ++column) {
            const CZyrCell* written = sheet.Find(row + 2, int(column) + 1);
            const QString shown = list.GetCellText(row, columns[column]);
            if (const QString kind = written ? KindDifference(*written, kinds[column]) : QString(); !kind.isEmpty())
                differences << u"row %1 column %2: %3, '%4'"_s.arg(row + 1).arg(
                    list.GetColumnCaptionAt(columns[column]), kind, ZyrFormulaBarText(*written));
            if (!SameValue(written ? *written : CZyrCell(), shown))
                differences << u"row %1 column %2: shown '%3', written '%4'"_s.arg(row + 1).arg(
                    list.GetColumnCaptionAt(columns[column]), shown, written ? ZyrFormulaBarText(*written) : QString());
        }
    }
    for (size_t column = 0; column < columns.size(); ++column) {
        if (const CZyrCell* beyond = sheet.Find(rows + 2, int(column) + 1);
            beyond && beyond->kind != EZyrCellKind::Empty)
            differences << u"row %1 written beyond the %2 rows shown: '%3'"_s.arg(rows + 1).arg(rows).arg(
                ZyrFormulaBarText(*beyond));
    }
    return differences;
}
