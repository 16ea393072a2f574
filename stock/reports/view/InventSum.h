#pragma once

#include <QString>
#include <array>

// The sums of one inventory list that the store recapitulation of a bulk run prints.
class CInventSum
{
public:
    virtual ~CInventSum() = default;

    // The run-wide number of the list's last sheet.
    int m_nLastSheet = 0;
    QString m_strIdeEvidSkladu;
    QString m_strNazBudovy;
    // Accounting quantity, actual quantity, their difference; accounting value, actual value, difference.
    std::array<QString, 6> m_strTotals;
};
