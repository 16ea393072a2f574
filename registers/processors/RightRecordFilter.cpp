/*
 * Turns a bound record into a condition: 5 on Res.nRes gives "Res.nRes = 5", -1 gives none.
 */
#include "registers/processors/RightRecordFilter.h"

#include "framework/data/ZyrUser.h"

QString RightRecordFilter(int right, const QString& keyColumn)
{
    const CZyrUser* user = ZyrGetUser();
    const long record = user ? user->GetRightRecord(right) : -1;
    return record == -1 ? QString() : keyColumn + QStringLiteral(" = ") + QString::number(record);
}
