#include "framework/data/recordset/ZyrSelect.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/odbc/OdbcEscapes.h"

namespace {

// "SELECT ... FROM ... WHERE ... GROUP BY ... HAVING ..." of one part, with the columns and the
// key of the main part where the part has none.
QString RenderPart(const CZyrSelect& part, const QString& columns)
{
    QString from = part.from;
    QString joinTerms;
    for (const CZyrJoin& join : part.joins) {
        if (!part.listedJoins) {
            from = QLatin1Char('(') + from + QStringLiteral(" LEFT OUTER JOIN ") + join.table +
                   (join.filter.isEmpty()
                        ? QStringLiteral(" ON ") + join.condition + QLatin1Char(')')
                        : QStringLiteral(" ON (") + SqlAnd(join.condition, join.filter) + QStringLiteral("))"));
            continue;
        }
        from += QStringLiteral(", ") + join.table;
        if (!joinTerms.isEmpty())
            joinTerms += QStringLiteral(" AND ");
        joinTerms += join.filter.isEmpty() ? QLatin1Char('(') + join.condition + QStringLiteral(" (+))")
                                           : QLatin1Char('(') + join.condition + QStringLiteral("(+)) AND (") +
                                                 join.filter + QLatin1Char(')');
    }
    QString where = part.where;
    if (!joinTerms.isEmpty())
        where = where.isEmpty() ? joinTerms : QLatin1Char('(') + where + QStringLiteral(") AND ") + joinTerms;

    QString text = QStringLiteral("SELECT ") + part.prefix + QLatin1Char(' ') +
                   (part.columns.isEmpty() ? columns : part.columns) + QStringLiteral(" FROM ") + from;
    if (!where.isEmpty())
        text += QStringLiteral(" WHERE ") + where;
    if (!part.groupBy.isEmpty())
        text += QStringLiteral(" GROUP BY ") + part.groupBy;
    if (!part.having.isEmpty())
        text += QStringLiteral(" HAVING ") + part.having;
    return text;
}

} // namespace

void CZyrSelect::AndWhere(const QString& condition)
{
    where = SqlAnd(where, condition);
}

void CZyrSelect::AndKey(long key)
{
    AndWhere(SqlKeyTerm(keyColumn, QLatin1StringView("="), key));
    for (CZyrSelect& part : unionParts)
        part.AndWhere(SqlKeyTerm(part.keyColumn.isEmpty() ? keyColumn : part.keyColumn, QLatin1StringView("="), key));
}

QString CZyrSelect::Render(DbmsKind kind) const
{
    QString text = RenderPart(*this, columns);
    for (const CZyrSelect& part : unionParts)
        text += QStringLiteral(" UNION ALL ") + RenderPart(part, columns);
    if (!orderBy.isEmpty())
        text += QStringLiteral(" ORDER BY ") + OrderByNullsLow(orderBy, kind);
    return text;
}
