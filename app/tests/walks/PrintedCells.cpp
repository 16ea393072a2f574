/*
 * Compares a print-out with the list it came from, working on the texts and boxes that
 * WalkPrintedStrip collects. Geometry is checked first, for any report: texts against box borders,
 * then texts against each other. Only a report called from this very list goes on to the cell
 * check, which pairs printed rows with list rows by their order and finds a cell's texts by their
 * position in the column.
 */
#include "app/tests/walks/PrintedCells.h"

#include "app/tests/walks/PrintedTexts.h"
#include "framework/report/ZyrReportColumn.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// How far a glyph's box may pass its cell's edge or touch a neighbour's, in 0.01 mm.
constexpr double kSlack = 20;

QString Where(const SPrintedText& text)
{
    return u"'%1' at %2-%3 across, %4 down"_s.arg(text.text)
        .arg(text.box.left(), 0, 'f', 0)
        .arg(text.box.right(), 0, 'f', 0)
        .arg(text.box.top(), 0, 'f', 0);
}

// Whether the text is cut short of the value by an ellipsis, as a style cuts a text of words.
bool CutByEllipsis(const QString& printed, const QString& value)
{
    // The cut is accepted only for a value with a letter and a space, so a number or a single word
    // must be printed whole. 'Uherské Hr...' passes for 'Uherské Hradiště', because what stands
    // before the dots begins the value.
    static const QRegularExpression letter(u"\\p{L}"_s);
    const QString dots = u"..."_s;
    return printed.endsWith(dots) && value.contains(letter) && value.contains(u' ') &&
           value.startsWith(printed.chopped(dots.size()));
}

QStringList CrossedAndOverlapping(const SPrintedStrip& strip)
{
    QStringList faults;
    for (const SPrintedText& text : strip.texts) {
        if (text.text.trimmed().isEmpty())
            continue;
        // Shrinking the box by the slack forgives small overhangs: a text from 100 to 500 across
        // counts as 120 to 480, so a box ending at 485 still contains it.
        const QRectF glyphs = text.box.adjusted(kSlack, kSlack, -kSlack, -kSlack);
        for (const QRectF& box : strip.boxes) {
            // A text wholly inside or wholly outside a box is fine; only one that meets the box
            // without being contained is a fault.
            if (glyphs.intersects(box) && !box.contains(glyphs)) {
                faults << Where(text) + u" crosses the border of the box at %1-%2 across"_s.arg(box.left(), 0, 'f', 0)
                                            .arg(box.right(), 0, 'f', 0);
                // One crossed border is enough: a text is reported once even when neighbouring
                // boxes share the edge.
                break;
            }
        }
    }
    std::vector<const SPrintedText*> byTop;
    for (const SPrintedText& text : strip.texts) {
        if (!text.text.trimmed().isEmpty())
            byTop.push_back(&text);
    }
    // Sorting by the top edge lets the inner loop stop at the first text that starts too low,
    // since those after it start no higher. For a text from 1000 to 1400 down, the search ends at
    // a top of 1360 or more.
    std::ranges::sort(byTop, {}, [](const SPrintedText* text) { return text->box.top(); });
    for (size_t i = 0; i < byTop.size(); ++i) {
        const QRectF a = byTop[i]->box.adjusted(kSlack, kSlack, -kSlack, -kSlack);
        for (size_t j = i + 1; j < byTop.size() && byTop[j]->box.top() + kSlack < a.bottom(); ++j) {
            if (a.intersects(byTop[j]->box.adjusted(kSlack, kSlack, -kSlack, -kSlack)))
                faults << Where(*byTop[i]) + u" overlaps "_s + Where(*byTop[j]);
        }
    }
    return faults;
}

} // namespace

QStringList WalkMisprintedTexts(CZyrListView& list, CZyrReportset& reportset)
{
    CZyrReportTemplate* report = reportset.GetTemplate();
    if (!report)
        return {};
    // Null when the template was called from another list: there are then no cells to compare, and
    // only the geometry is checked.
    CZyrRecordset* rows = report->GetCallingList() == &list ? report->GetReportRecordset() : nullptr;
    if (rows)
        list.LoadAllRows();
    const SPrintedStrip strip = WalkPrintedStrip(reportset, rows);
    QStringList faults = CrossedAndOverlapping(strip);
    if (!rows)
        return faults;
    // The rows in the order the report's recordset ran through them, which is the list's.
    std::vector<long> printedRows;
    // A row draws many texts, so its number is kept only at its first appearance, and the totals'
    // -1 is left out. Probes 7, 7, 3, -1 give 7 and 3: list row 0 is compared with 7 and row 1
    // with 3.
    for (const SPrintedText& text : strip.texts) {
        if (text.probe >= 0 && std::ranges::find(printedRows, text.probe) == printedRows.end())
            printedRows.push_back(text.probe);
    }
    const QAbstractItemModel* model = list.model();
    for (const auto& column : report->GetColumns()) {
        const int shownAt = list.FindColumn(column->GetFieldName());
        if (shownAt <= 0 || !column->IsVisible())
            continue;
        // FindColumn's index is one higher than the model's header section, while GetCellText
        // takes it unchanged.
        const QString caption = model->headerData(shownAt - 1, Qt::Horizontal).toString();
        const double left = column->GetCellPos(CZyrReportColumn::kDetail).x();
        const double right = left + column->GetCellSize(CZyrReportColumn::kDetail).width();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString shown = list.GetCellText(row, shownAt).simplified();
            // -2 is neither a kept row number nor the totals' -1, so a list row that was not
            // printed finds no texts and is reported unless its cell is empty.
            const long printedRow = size_t(row) < printedRows.size() ? printedRows[size_t(row)] : -2;
            // The cell's lines, top to bottom: the texts that start in the column on the row.
            std::vector<const SPrintedText*> lines;
            for (const SPrintedText& text : strip.texts) {
                // Only the left edge decides the column, so a text too long for its cell is still
                // found here and caught by the right edge check below.
                if (text.probe == printedRow && text.box.left() >= left - kSlack && text.box.left() < right)
                    lines.push_back(&text);
            }
            std::ranges::sort(lines, {}, [](const SPrintedText* text) { return text->box.top(); });
            QStringList parts;
            for (const SPrintedText* line : lines) {
                parts << line->text;
                if (line->box.right() > right + kSlack)
                    faults << u"%1 row %2: %3 passes the cell's right edge at %4"_s.arg(caption)
                                  .arg(row + 1)
                                  .arg(Where(*line))
                                  .arg(right, 0, 'f', 0);
            }
            // Lines wrapped in the cell are joined by a space and both sides are simplified, so
            // wrapping alone is no difference.
            const QString printed = parts.join(u' ').simplified();
            if (printed != shown && !CutByEllipsis(printed, shown))
                faults << u"%1 row %2: '%3' in the list, '%4' printed"_s.arg(caption).arg(row + 1).arg(shown, printed);
        }
    }
    return faults;
}
