#include "app/tests/walks/ShownNumbers.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/SqlCodes.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/ZyrNumber.h"

#include <QAbstractItemModel>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The text the formatter gives the number that the display text stands for, with the decimals it shows.
QString Reformatted(const QString& shown)
{
    const qsizetype comma = shown.indexOf(u',');
    CZyrNumber number(comma < 0 ? 0 : int(shown.size() - comma - 1));
    number.ParseText(shown);
    return number.Format();
}

bool IsNumericType(int type)
{
    return type == SqlType::Numeric || type == SqlType::Decimal || type == SqlType::Double || type == SqlType::Real ||
           type == SqlType::Float || type == CZyrRecordset::kSqlMoney;
}

} // namespace

QStringList WalkMisshownNumbers(const CZyrListView& list)
{
    static const QRegularExpression plain(u"^-?\\d+\\.\\d+$"_s);
    QStringList faults;
    const QAbstractItemModel* model = list.model();
    for (int column = 0; model && column < model->columnCount(); ++column) {
        const QString caption = model->headerData(column, Qt::Horizontal).toString();
        const bool numeric = IsNumericType(list.GetColumnSqlType(column));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString shown = list.GetCellText(row, column + 1);
            if (plain.match(shown).hasMatch() || (numeric && !shown.isEmpty() && Reformatted(shown) != shown))
                faults << caption + u": "_s + shown;
        }
    }
    return faults;
}
