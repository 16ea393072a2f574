#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/view/ContactEntry.h"

class CSpojePracovList;

// The record of one workplace: its building (with the building's address and processor), its map
// object, its managing workplace, the lists of what it holds, and on two tab pages its contacts (a
// list with the controls of its current row) and its description.
class CPracovForm : public CEntityForm<CRsPracov>
{
public:
    // The map data type of workplaces.
    static constexpr long kMapDataPracov = 4;

    CPracovForm();

    bool PrepareRecord(CRsPracov& workplace) override;
    void OnBeginEdit() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CSpojePracovList* GetContactsList() const { return m_pContactsList; }

private:
    // The key of the stored workplace; 0 for one never saved.
    long WorkplaceKey() const;
    void OpenWorkplaceList(int nTemplateId, long nOverviewKind = 0);
    void ShowInMap();
    // Shows the building's processor, address and municipality and proposes its map object.
    void TakeBuilding(long nBudovy);
    QString ControlText(int nId) const;

    SQelContactEntry m_contacts;
    CSpojePracovList* m_pContactsList = nullptr;
};

// The workplace form opened on a new workplace.
class CPracovFormAdd : public CPracovForm
{
public:
    CPracovFormAdd() { SetAddForm(true); }
};
