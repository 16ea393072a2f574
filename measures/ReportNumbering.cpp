#include "measures/ReportNumbering.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUniqFilter.h"
#include "framework/platform/PseudoNull.h"

#include <QScopeGuard>

namespace {

long KeyOrNull(long key)
{
    return key == 0 ? kPseudoNullLong : key;
}

} // namespace

long QelNextNumberWithin(CZyrRecordset& rows, const QString& condition, const QString& column)
{
    // The stored text only: a kind's filter is added again by GetBaseFilter once it is empty.
    const QString kept = rows.CZyrRecordset::GetBaseFilter();
    const auto restore = qScopeGuard([&] { rows.SetBaseFilter(kept); });
    rows.SetBaseFilter(condition);
    return rows.NextNumber(column, 1);
}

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
