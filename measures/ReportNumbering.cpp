/*
 * Turns a key of 0 into the pseudo null before it reaches a condition or a unique filter.
 */
#include "measures/ReportNumbering.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUniqFilter.h"
#include "framework/platform/PseudoNull.h"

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

void QelAddUniqueKey(CZyrUniqFilter& unique, long* member, const QString& column, bool contextOnly)
{
    *member = KeyOrNull(*member);
    unique.AddKey(member, column, contextOnly);
}
