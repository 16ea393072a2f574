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
