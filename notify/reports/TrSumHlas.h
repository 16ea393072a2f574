#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

class QObject;

// Makes a situation report a summary: every numeric parameter of its parts takes the sum of the
// same parameter in the other reports of the same emergency (its record number as a prefix), the
// same kind of event and the same situation time, whichever node they belong to. The report's own
// value is replaced; a parameter that no other report filled is emptied.
class CTrSumHlas : public CZyrTransaction
{
public:
    explicit CTrSumHlas(long reportKey, QObject* callingWindow = nullptr);

    // The user's confirmation.
    bool DoPrepare() override;
    bool Exec() override;
    // Says how many parameters were summed, once the sums are committed.
    void OnFinished() override;

private:
    // A numeric parameter of the report: the row to write and what finds the same one elsewhere.
    struct SParameter
    {
        long nKey = 0;
        long nPartOrder = 0;
        long nOrder = 0;
        QString strName;
    };

    // The sum of the same parameter in the other reports; empty when none of them has a value.
    QString SumFromOtherReports(const SParameter& parameter) const;
    void WriteValue(long parameterKey, const QString& value);

    long m_nReportKey = 0;
    // The report's event number, kind of event and situation time as the other reports match them.
    QString m_strReportCondition;
    // Set by a successful run: the text said after the commit.
    QString m_strSummary;
};
