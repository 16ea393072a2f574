#pragma once

#include "product/core/ids/QelCommandIds.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/sites/RsBudovy.h"

// The record of one building or area and the hub of what belongs to it: its description pages,
// the lists of its warehouses, workplaces and persons, its owner's, processor's and competent
// person's forms, and the show-in-map command.
class CBudovyForm : public CEntityForm<CRsBudovy>
{
public:
    // The map data type of buildings and areas.
    static constexpr long kMapDataBudovy = 1;

    CBudovyForm();

    bool PrepareRecord(CRsBudovy& building) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    // A new building stays shown once saved, whatever condition the form was opened with.
    // A new building belongs to this installation's node, whichever node's building is shown.
    bool CanAddNew() override { return true; }
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    void OpenDescription(int nTemplateId);
    // Opens the template of a list of the stored building's rows; nothing for an unsaved one.
    void OpenBuildingList(int nTemplateId);
    void OpenPersons(long nOverviewKind);
    void ShowInMap();
    // Saves the building first; the counts it shows are read again after the recount.
    void RecountPersons();
    QString ControlText(int nId) const;
    // The key of the stored building; 0 for one never saved.
    long BuildingKey() const;
};

// The building form opened on a new building.
class CBudovyFormAdd : public CBudovyForm
{
public:
    CBudovyFormAdd() { SetAddForm(true); }
};
