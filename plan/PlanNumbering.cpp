/*
 * Borrows the caller's recordset for the query; a scope guard restores its base filter even when a
 * call throws.
 */
#include "plan/PlanNumbering.h"

#include "framework/data/recordset/ZyrRecordset.h"

#include <QScopeGuard>

long PlanNextNumber(CZyrRecordset& rows, const QString& condition, const QString& column)
{
    const QString kept = rows.GetBaseFilter();
    const auto restore = qScopeGuard([&] { rows.SetBaseFilter(kept); });
    rows.SetBaseFilter(condition);
    return rows.NextNumber(column, 1);
}
