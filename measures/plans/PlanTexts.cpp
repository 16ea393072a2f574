/*
 * Turns the raw column values of the current recordset row into the texts shown by the plan
 * tables. Date texts take two steps: MainStart reads the start of the joined main project, and
 * Date then adds a column's seconds to it.
 */
#include "measures/plans/PlanTexts.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/TextHelpers.h"
#include "measures/PlanOffsets.h"
#include "product/core/CodeList.h"

namespace QelPlanTexts {

QString Duration(CZyrRecordset& rows, const QString& column)
{
    return FormatDuration(CZyrRecordset::TextToLong(rows.GetFieldTextByName(column, true, true)), true);
}

CZyrDateTime MainStart(CZyrRecordset& rows, const CZyrRecordset* main)
{
    if (!main || !main->IsUsed())
        return CZyrDateTime::NullDate();
    // The column is qualified with the lookup's current source name, so the read still works when
    // the lookup is joined under another name.
    const QString source = main->GetSourceName();
    // Reading the column leaves its whole value, with the time, as the last date read.
    if (rows.GetFieldTextByName(source + QStringLiteral(".DatZac"), true, true).isEmpty())
        return CZyrDateTime::NullDate();
    const CZyrDateTime start = rows.GetLastDate();
    return start.IsNullDate() ? CZyrDateTime::NullDate() : start;
}

QString Date(CZyrRecordset& rows, const CZyrDateTime& start, const QString& column)
{
    if (start.IsNullDate())
        return QString();
    return QelPlanDate(start, CZyrRecordset::TextToLong(rows.GetFieldTextByName(column, true, true))).Format();
}

QString CodeText(CZyrRecordset& rows, const QString& column, const CCodeList& codes)
{
    const QString value = rows.GetFieldTextByName(column, true, true);
    // The empty test keeps NULL apart from code 0, which TextToLong would make of it.
    return value.isEmpty() ? QString() : codes.CodeListTextAt(CZyrRecordset::TextToLong(value));
}

QString TaskName(CZyrRecordset& rows)
{
    return rows.GetFieldTextByName(QStringLiteral("AnHrany.NazAnHrany"), true, true) + QStringLiteral(" (") +
           rows.GetFieldTextByName(QStringLiteral("AnHrany.IdeAnHrany"), true, true) + QLatin1Char(')');
}

QString Indented(const QString& name, const QString& outline)
{
    if (outline.isEmpty())
        return name;
    // Outline "1.2" has one dot and gets 4 * (1 + 1) = 8 blanks; "1" gets 4.
    return QString(4 * (1 + outline.count(QLatin1Char('.'))), QLatin1Char(' ')) + name;
}

} // namespace QelPlanTexts
