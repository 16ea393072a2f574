/*
 * Numbers rows within a node and makes that number a unique key, both through the node column
 * nUzlu.
 */
#include "codelists/NodeIdentifier.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrUniqFilter.h"

QString NodeAutoIdentifier(CZyrRecordset& rows, long node, const QString& column)
{
    // The key term limits the numbering to one node, so two nodes may both hold "001".
    return rows.AutoIdentifierWithin(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node), column, 3);
}

void AddNodeIdentifierKey(CZyrRecordset& rows, long* node, QString* identifier, const QString& identifierColumn)
{
    CZyrUniqFilter byIdentifier(&rows);
    byIdentifier.AddKey(node, QStringLiteral("nUzlu"), true);
    byIdentifier.AddText(identifier, identifierColumn);
    rows.AddUniqueFilter(byIdentifier);
}
