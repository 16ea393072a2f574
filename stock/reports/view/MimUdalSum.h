#pragma once

#include <QString>
#include <array>

// The sums of one list of a stock event that the recapitulation of the events prints.
class CMimUdalSum
{
public:
    virtual ~CMimUdalSum() = default;

    // The run-wide number of the list's last sheet.
    int m_nLastSheet = 0;
    QString m_strIdeEvidUdal;
    QString m_strNazEvidUdal;
    // Received, issued and held quantity; received, issued and held value.
    std::array<QString, 6> m_strTotals;
};
