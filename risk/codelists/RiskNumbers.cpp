#include "risk/codelists/RiskNumbers.h"

#include "framework/util/NumberText.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrNumber.h"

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
        result = FormatDouble(!divide ? value * by : by == 0 ? value : value / by, kImpactScale);
    };
    apply(factors.threatMultiplier, false);
    apply(factors.rowMultiplier, false);
    apply(factors.threatDivisor, true);
    apply(factors.rowDivisor, true);
    return result;
}
