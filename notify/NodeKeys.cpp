/*
 * Builds the SQL conditions and unique keys for tables whose identifiers are numbered within a
 * node, or within a node and a kind. The identifier functions hand their condition to the
 * recordset's AutoIdentifierWithin, and the key functions describe the same scope, so a generated
 * identifier and the uniqueness check agree on which rows count.
 */
#include "notify/NodeKeys.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/platform/values/PseudoNull.h"

QString NotifyNodeIdentifier(CZyrRecordset& rows, long node, const QString& column, int minWidth)
{
    return rows.AutoIdentifierWithin(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node), column,
                                     minWidth);
}

void AddNodeIdentifierKey(CZyrRecordset& rows, long* node, QString* identifier, const QString& column)
{
    CZyrUniqFilter unique(&rows);
    unique.AddKey(node, QStringLiteral("nUzlu"), true);
    unique.AddText(identifier, column);
    rows.AddUniqueFilter(unique);
}

QString NotifyKindFilter(const QString& base, const QString& source, const QString& kindColumn, long kind)
{
    if (kind == kPseudoNullLong)
        return base;
    // Source VzdKod, column KodVzdKod and kind 1 give "VzdKod.KodVzdKod = 1". The base is joined
    // without brackets, so it must not contain a bare OR.
    const QString term = source + QLatin1Char('.') + kindColumn + QStringLiteral(" = ") + QString::number(kind);
    return base.isEmpty() ? term : base + QStringLiteral(" AND ") + term;
}

QString NotifyNodeKindIdentifier(CZyrRecordset& rows, long node, const QString& kindColumn, long kind,
                                 const QString& column, int minWidth)
{
    // For node 7 and kind 1 of KodVzdKod the condition reads "nUzlu = 7 AND KodVzdKod = 1".
    return rows.AutoIdentifierWithin(QStringLiteral("nUzlu = ") + QString::number(node) + QStringLiteral(" AND ") +
                                         kindColumn + QStringLiteral(" = ") + QString::number(kind),
                                     column, minWidth);
}

void AddNodeKindIdentifierKey(CZyrRecordset& rows, long* node, long* kind, const QString& kindColumn,
                              QString* identifier, const QString& column)
{
    CZyrUniqFilter unique(&rows);
    unique.AddKey(node, QStringLiteral("nUzlu"), true);
    unique.AddLong(kind, kindColumn, true);
    unique.AddText(identifier, column);
    rows.AddUniqueFilter(unique);
}
