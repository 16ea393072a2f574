/*
 * Turns a missing key, 0 or the pseudo-null, into one form for conditions and unique keys, and
 * numbers new link rows within their node and parent.
 */
#include "product/core/QelNodeKeys.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/platform/values/PseudoNull.h"

namespace {

long KeyOrNull(long key)
{
    return key == 0 ? kPseudoNullLong : key;
}

} // namespace

QString QelNodeKeyCondition(long node, const QString& column, long key)
{
    const QLatin1StringView equals(" = ");
    return SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), equals, KeyOrNull(node)),
                  SqlKeyTerm(column, equals, KeyOrNull(key)));
}

// The conversion is written back to the caller's member, which holds the pseudo-null instead of 0
// afterwards.
void QelAddUniqueKey(CZyrUniqFilter& unique, long* member, const QString& column, bool contextOnly)
{
    *member = KeyOrNull(*member);
    unique.AddKey(member, column, contextOnly);
}

void QelNumberLinkRow(CZyrRecordset& rows, long& order, const QString& orderColumn, long node,
                      const QString& parentColumn, long parentKey)
{
    // An order of 0 counts as given; only the pseudo-null asks for a number.
    if (order != kPseudoNullLong || !ZyrIsSetKey(parentKey))
        return;
    // The peers number with this very condition, two blanks after AND included.
    const QString condition = QStringLiteral("nUzlu = %1 AND  %2 = %3").arg(node).arg(parentColumn).arg(parentKey);
    order = rows.NextNumberWithin(condition, orderColumn, 1);
}
