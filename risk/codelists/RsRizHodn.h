#pragma once

#include "framework/data/system/RsBase.h"
#include "risk/codelists/RiskNumbers.h"

class CZyrNumber;

// A risk band (table RizHodn): the yearly and daily risk levels above which it applies, its index
// and its evaluation texts for consequences, threats and risk places. A node keeps one band per
// integer part of the yearly threshold.
class CRsRizHodn : public CZyrDynCreate<CRsRizHodn, CRsBase>
{
public:
    explicit CRsRizHodn(CZyrDatabase* pDatabase = nullptr);

    static double DaysPerYear() { return kDaysPerYear; }
    // target := source / DaysPerYear, unrounded; target keeps its decimals; empty stays empty.
    static void RiskYearToDay(const CZyrNumber& source, CZyrNumber& target);
    // target := source * DaysPerYear, unrounded; target keeps its decimals; empty stays empty.
    static void RiskDayToYear(const CZyrNumber& source, CZyrNumber& target);
    // The other threshold for a typed one, as the band's form shows it: a yearly text read as a
    // whole number gives the daily one with 3 decimals, a daily text read with 3 decimals gives
    // the yearly one with none; an empty text gives an empty one.
    static QString CounterpartThreshold(const QString& typed, bool yearly);

    long m_nRizHodn = 0;
    QString m_gRizHodn;
    QString m_strUrovRizRokVetsi;
    QString m_strUrovRizDenVetsi;
    long m_nIndexRiz = 0;
    QString m_strTextRizOhrozDusl;
    QString m_strTextRizOhrozeni;
    QString m_strTextRizRizMista;

protected:
    void DefineUniqueKey() override;

private:
    // The integer part of the stored yearly threshold in this database's SQL.
    QString YearlyIntegerExpression() const;

    // The integer part of the yearly threshold as the unique key compares it.
    long m_nYearlyInteger = 0;
};
