#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class CRsOhrozDusl;
class CZyrRecordset;
class CRsOhrozeni;
class CRsRizMista;

// The risk evaluation: the yearly frequency of each threat times the computed impact of each of
// its consequences gives a yearly and a daily risk level, graded against the risk bands of this
// installation's own node, written on the consequence, summed on the threat and on the risk place.
// The scope is the subclass's: one threat, one risk place or a whole node. The run is one
// transaction; a row is written only when a value changed.
class CTrRizHodn : public CZyrTransaction
{
public:
    ~CTrRizHodn() override;

    bool OpenRecordsets(CZyrDatabase* pDatabase) override;
    void CloseRecordsets() override;
    // False when no key was given.
    bool Exec() override;

protected:
    explicit CTrRizHodn(QObject* parent);

    long m_nOhrozeni = 0;
    long m_nRizMista = 0;
    long m_nUzlu = 0;

private:
    // The texts summed over the consequences of a threat or a risk place.
    struct SSums
    {
        QString yearly;
        QString daily;
        QString impact;
    };

    // The members of a row that keep its sums and their band.
    struct SSumMembers
    {
        QString* yearly;
        QString* daily;
        QString* impact;
        long* band;
    };

    void LoadBands();
    long FindBand(double value) const;
    long FindBand(const QString& yearlySum) const;
    void RecalcThreatImpacts();
    void EvalConsequences();
    void EvalThreat();
    void EvalRiskPlace();
    void EvalNode();
    static void AddToSum(QString& sum, const QString& text, int decimals);
    static bool AreStoredSums(const SSums& sums, long band, const SSumMembers& members);
    static void WriteSums(CZyrRecordset& row, const SSums& sums, long band, const SSumMembers& members);

    // (band key, threshold) by ascending threshold.
    std::vector<std::pair<long, double>> m_bands;
    std::unique_ptr<CRsOhrozDusl> m_pConsequences;
    std::unique_ptr<CRsOhrozeni> m_pThreats;
    std::unique_ptr<CRsRizMista> m_pPlaces;
    QString m_strFrequency;
    SSums m_threatSums;
    SSums m_placeSums;
};

class CTrRizHodnOhrozeni : public CTrRizHodn
{
public:
    CTrRizHodnOhrozeni(long nOhrozeni, QObject* parent);
};

class CTrRizHodnRizMista : public CTrRizHodn
{
public:
    CTrRizHodnRizMista(long nRizMista, QObject* parent);
};

class CTrRizHodnUzle : public CTrRizHodn
{
public:
    CTrRizHodnUzle(long nUzlu, QObject* parent);
};
