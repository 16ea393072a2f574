#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "risk/threats/ThreatArea.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class CRiskProgress;
class CRsAnZdrojeSily;
class CRsBudovy;
class CRsOsoby;

// What the persons wizard asked: which persons, and into which crisis-management group.
struct SMapOsobyChoice
{
    enum EPersons
    {
        kResidents = 0,
        kWorkers = 1,
        kResidentsAndWorkers = 2,
    };
    enum EGroup
    {
        kNewGroup = 0,
        kReplaceGroup = 1,
        kAddToGroup = 2,
    };
    int persons = kResidents;
    int group = kNewGroup;
    // The new group's name and identifier.
    QString name = {};
    QString ident = {};
    // The group found, for kReplaceGroup and kAddToGroup.
    long chosen = 0;

    bool IncludesResidents() const { return persons != kWorkers; }
    bool IncludesWorkers() const { return persons != kResidents; }
};

// Writes the persons who live or work in the buildings of a map area, or in a threat's threatened
// buildings, as the force resources of a crisis-management group: one row a person and building
// address, a resident who also works there once. A person lives in a building at the address of
// the permanent or temporary address, works there at the workplace's address, or at the
// organisation's when the workplace has none.
class CTrWizMapOsoby : public CZyrTransaction
{
public:
    // The wizard: fills the choice, false cancels without a message.
    using Ask = std::function<bool(SMapOsobyChoice& choice)>;

    // The map area's key, or -1 for the threatened buildings of SetThreat.
    CTrWizMapOsoby(long nShp, QObject* callingWindow, Ask ask);
    ~CTrWizMapOsoby() override;

    void SetThreat(long nOhrozeni) { m_nOhrozeni = nOhrozeni; }
    // The group written, once Execute succeeded.
    long GetGroupKey() const { return m_nGroup; }

    bool DoPrepare() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

private:
    void PrepareGroup();
    // The persons of the buildings the query finds; the number of buildings.
    long ScanBuildings(CRiskProgress& progress);
    // The terms that an address of the person's (its source name) is the building's.
    QString AddressCondition(CZyrRecordset& buildings, const QString& target) const;
    static QString AddressText(CZyrRecordset& buildings);
    void AddResidents(CZyrRecordset& buildings);
    void AddWorkers(CZyrRecordset& buildings);
    // A new member of the group; its key.
    long AddMember(const QString& kind, const QString& address, long person, long organisation,
                   const long (&work)[3] = {0, 0, 0});

    long m_nShp;
    long m_nOhrozeni = -1;
    Ask m_ask;
    SMapOsobyChoice m_choice;
    long m_nGroup = -1;
    long m_nOrder = -1;
    long m_nRows = 0;
    CThreatArea m_area;
    std::unique_ptr<CRsOsoby> m_pResidents;
    std::unique_ptr<CRsOsoby> m_pWorkers;
    std::unique_ptr<CRsAnZdrojeSily> m_pMembers;
    // The persons made residents in this run, each with the key of its row.
    std::map<long, long> m_residents;
};
