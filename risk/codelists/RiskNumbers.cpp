/*
 * Decides how risk numbers are shown and applies impact factors to an impact text. The display
 * rule follows the scale a column was declared with, searched through the joined recordsets, not
 * the digits of the value. The factor computation works on texts and rounds at each step.
 */
#include "risk/codelists/RiskNumbers.h"

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/NumberText.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrNumber.h"

namespace {

// The declared scale of the named column in the recordset or in one it joins (its lookups and details); -1 when
// none declares it.
int DeclaredScale(const CZyrRecordset& rows, const QString& name)
{
    for (const CZyrColumn& column : rows.GetColumns()) {
        // A match in the set's own columns ends the search, even a non-numeric one, which gives
        // -1.
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return column.type == EZyrColumnType::Numeric ? column.scale : -1;
    }
    for (const auto* joined : {&rows.GetLookups(), &rows.GetDetails()}) {
        for (const auto& row : *joined) {
            if (const int scale = DeclaredScale(*row, name); scale >= 0)
                return scale;
        }
    }
    return -1;
}

} // namespace

bool RiskTrimsTrailingZeros(const CZyrRecordset& rows, int nField, bool ownRule)
{
    if (nField < 0)
        return ownRule;
    const QString name = rows.GetFieldName(nField);
    // Only the part after the last dot is compared: KoefDopadNas.KoefDopad is searched as
    // KoefDopad, and a name without a dot stays whole.
    const int scale = DeclaredScale(rows, name.mid(name.lastIndexOf(u'.') + 1));
    return scale != kImpactScale && scale != kDailyLevelScale;
}

QString RiskDisplayText(const QString& plain)
{
    if (plain.isEmpty())
        return QString();
    CZyrNumber number(kImpactScale);
    number.SetText(RoundNumberText(plain, kImpactScale));
    return number.Format();
}

QString ApplyImpactCoefficients(const QString& impact, const SImpactFactors& factors)
{
    if (impact.isEmpty())
        return impact;
    QString result = impact;
    const auto apply = [&result](const QString& factor, bool divide) {
        if (factor.isEmpty())
            return;
        const double value = StringToDouble(result);
        const double by = StringToDouble(factor);
        // Each step starts from the rounded result of the one before, so the order matters: 1
        // times 0.0004 becomes 0, and a following factor of 1000 cannot bring back 0.4.
        result = FormatDouble(!divide ? value * by : by == 0 ? value : value / by, kImpactScale);
    };
    apply(factors.threatMultiplier, false);
    apply(factors.rowMultiplier, false);
    apply(factors.threatDivisor, true);
    apply(factors.rowDivisor, true);
    return result;
}
