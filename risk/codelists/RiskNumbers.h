#pragma once

// The decimal columns of the risk analysis: frequencies and factors as users type them, daily
// probabilities fine enough for events that come once in thousands of years, impacts and risk
// levels with the three decimals the computations round to.
inline constexpr int kRiskPrecision = 18;
inline constexpr int kFrequencyScale = 6;
inline constexpr int kFactorScale = 6;
inline constexpr int kProbabilityScale = 12;
inline constexpr int kImpactScale = 3;
// The thresholds of a risk band: a whole number per year, three decimals per day.
inline constexpr int kYearlyLevelScale = 0;
inline constexpr int kDailyLevelScale = 3;

// Days of a year in the conversions between yearly and daily values.
inline constexpr double kDaysPerYear = 365.243;

#include <QString>

class CZyrRecordset;

// Whether the risk analysis shows a number of the field without its trailing zeros: impacts and daily risk
// levels show their three decimals, frequencies, factors and probabilities show as typed. A field that the
// recordset cannot name (-1: the edit of a column the result does not hold) follows the recordset's own rule.
bool RiskTrimsTrailingZeros(const CZyrRecordset& rows, int nField, bool ownRule);

// A risk as the lists show it: the plain text rounded to 3 decimals, with the locale's (or the
// forced) decimal separator and its trailing zeros; empty stays empty.
QString RiskDisplayText(const QString& plain);

// The factors of an impact: the threat's and the row's multiplying, then the threat's and the
// row's dividing one; an empty text is a factor not chosen.
struct SImpactFactors
{
    QString threatMultiplier;
    QString rowMultiplier;
    QString threatDivisor;
    QString rowDivisor;
};
// The impact multiplied and divided by the factors in their order, written with 3 decimals after
// each applied one; a dividing 0 is not applied but still written. With no factor the impact's
// text stays as it is; an empty impact stays empty.
QString ApplyImpactCoefficients(const QString& impact, const SImpactFactors& factors);
