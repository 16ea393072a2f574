#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <array>
#include <map>
#include <memory>

class CRiskProgress;
class CRsBudovy;
class CRsOhrozeni;
class CRsOsoby;
class CRsRizMista;

// The recounts of persons of the risk register, each for one record (its key, the node -1) or for
// every record of a node (the key -1, the node's key); with the ask flag the user confirms first.
// A count of 0 is written as empty text, and a row only when a count changed.
class CTrOhrozOsoby : public CZyrTransaction
{
public:
    bool DoPrepare() override;

protected:
    CTrOhrozOsoby(long key, QObject* parent, long nUzlu, bool ask, const QString& question);
    // A step of the parent command: its connection and transaction, no question.
    CTrOhrozOsoby(long key, CZyrTransaction* parent);

    bool IsNodeRun() const { return m_nKey < 0; }
    QString NodeFilter(const QString& table) const;

    long m_nKey;
    long m_nUzlu = -1;

private:
    bool m_bAsk = false;
    QString m_strQuestion;
};

// The persons living and working in each building, found by the building's address: a person
// counts once as a resident of the place, postcode and street of the permanent or temporary
// address, once as working at the address of a workplace of the person's functions, or at the
// organisation's seat when no workplace address came first, and once in the maximum.
class CTrOhrozOsobyBud : public CTrOhrozOsoby
{
public:
    CTrOhrozOsobyBud(long nBudovy, QObject* parent, long nUzlu, bool ask);
    CTrOhrozOsobyBud(long nBudovy, CZyrTransaction* parent);
    ~CTrOhrozOsobyBud() override;

    bool OpenRecordsets(CZyrDatabase* pDatabase) override;
    void CloseRecordsets() override;
    // False when the node run has no progress window.
    bool Exec() override;

private:
    // Residents, workers, maximum.
    using SCounts = std::array<long, 3>;

    void BuildAddressCounts(CRiskProgress* progress);
    void UpdateBuildingCounts();
    QString BuildingAddressKey() const;

    std::unique_ptr<CRsBudovy> m_pBuildings;
    std::unique_ptr<CRsOsoby> m_pPersons;
    std::map<QString, SCounts> m_counts;
};

// The threatened persons of a threat: the sums over its threatened buildings; a single threat's
// buildings are recounted first, as steps of the same run.
class CTrOhrozOsobyOhr : public CTrOhrozOsoby
{
public:
    CTrOhrozOsobyOhr(long nOhrozeni, QObject* parent, long nUzlu, bool ask);
    ~CTrOhrozOsobyOhr() override;

    bool OpenRecordsets(CZyrDatabase* pDatabase) override;
    void CloseRecordsets() override;
    bool Exec() override;

private:
    void RecountThreatBuildings(CRiskProgress& progress);
    void RecountThreat(CRiskProgress* progress);

    std::unique_ptr<CRsOhrozeni> m_pThreats;
};

// The threatened persons of a risk place: the sums over the distinct buildings its threats
// threaten.
class CTrOhrozOsobyMista : public CTrOhrozOsoby
{
public:
    CTrOhrozOsobyMista(long nRizMista, QObject* parent, long nUzlu, bool ask);
    ~CTrOhrozOsobyMista() override;

    bool OpenRecordsets(CZyrDatabase* pDatabase) override;
    void CloseRecordsets() override;
    bool Exec() override;

private:
    void RecountRiskPlace(CRiskProgress* progress);

    std::unique_ptr<CRsRizMista> m_pPlaces;
};
