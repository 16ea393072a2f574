#pragma once

#include "stock/records/view/EvidInventForm.h"

// The inventory of the logistics department: an OSS organisation with its unit and branch. Its buttons write the
// inventory list and open the unit's resources of means; the warehouse commands need a warehouse, which no form
// edits.
class CEvidInventZukaForm : public CEvidInventForm
{
public:
    CEvidInventZukaForm();

    bool PrepareRecord(CRsEvidInvent& inventory) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    // The inventory's warehouse.
    long ScopeKey() const override;
    void SetScope(CQelParam& param, long key) const override;
    void ShowAccountingState(long key) override;
    // The logistics inventory list of the OSS unit.
    void RunInventoryDocument(int nId) override;

private:
    // The chosen OSS and unit; false, with the message of the command, when one of them is missing.
    bool HasOrgUnit(int nId);
    void OpenResources();
};

class CEvidInventZukaFormAdd : public CEvidInventZukaForm
{
public:
    CEvidInventZukaFormAdd() { SetAddForm(true); }
};
