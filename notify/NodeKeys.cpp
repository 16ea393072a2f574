#include "notify/NodeKeys.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUniqFilter.h"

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
