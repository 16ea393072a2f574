/*
 * Computes an identifier per node by swapping the recordset's base filter around a single
 * AutoIdentifier call.
 */
#include "registers/codes/NodeIdentifier.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrSqlText.h"

QString NodeAutoIdentifier(CZyrRecordset& rows, long node, const QString& column)
{
    // The caller's filter is set aside, not combined, so it does not narrow the rows counted.
    const QString previous = rows.GetBaseFilter();
    rows.SetBaseFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node));
    QString identifier;
    try {
        identifier = rows.AutoIdentifier(column, 3);
    } catch (...) {
        rows.SetBaseFilter(previous);
        throw;
    }
    rows.SetBaseFilter(previous);
    return identifier;
}
