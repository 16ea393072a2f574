/*
 * Chooses the identifier series for a new row from the parameters of its processor and solver,
 * then has the recordset draw the next identifier in it. With no series found, the caller's
 * condition is used unchanged, with no prefix and three digits.
 */
#include "measures/SeriesIdentifier.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "product/core/QelParam.h"

QString QelNextSeriesIdentifier(CZyrRecordset& rows, const QString& within, const QString& column, long processor,
                                long solver)
{
    QString condition = within;
    QString prefix;
    int digits = 3;
    const CQelParam* param = QelGetParam();
    for (const auto& [table, key] : {std::pair{"Zpr", processor}, std::pair{"Res", solver}}) {
        if (!param || !ZyrIsSetKey(key))
            continue;
        const CQelParam::CIdentifierSeries* series =
            param->FindIdentifierSeries(QLatin1String(table) + QString::number(key));
        // A series without a prefix is passed over, so an earlier choice stands.
        if (!series || series->prefix.isEmpty())
            continue;
        // The solver's series, coming second, replaces the processor's.
        prefix = series->prefix;
        condition = SqlAnd(within, SqlLike(column, prefix, EZyrLike::Prefix));
        // A maximum length of 8 with the prefix "AB" leaves 6 digits.
        digits = series->maxLength > 0 ? int(series->maxLength) - int(prefix.size()) : 3;
    }
    return rows.AutoIdentifierWithin(condition, column, digits, prefix);
}
