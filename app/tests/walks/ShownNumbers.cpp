#include "app/tests/walks/ShownNumbers.h"

#include "app/tests/walks/ShownValues.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/SqlCodes.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/ZyrNumber.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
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

} // namespace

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
