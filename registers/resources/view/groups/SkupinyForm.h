#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/resources/RsSkupiny.h"

// One crisis-management group: identifier, name, kind, note and description, the numbers of its
// forces, means and services with the buttons that list them, and the commands that copy force
// resources from another group or remove them by another group.
class CSkupinyForm : public CEntityForm<CRsSkupiny>
{
public:
    CSkupinyForm();

    bool PrepareRecord(CRsSkupiny& group) override;
    void UpdateControlStates() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The group's key, 0 while the new group is not saved.
    long SavedKey() const;
    void OpenResources(int nTemplateId);
    // Adds or removes the group's force resources by another group, then shows the new counts.
    void ChangeForcesByGroup(bool add);
};

// The same form opened for a new group; New adds the next one in place.
class CSkupinyFormAdd : public CSkupinyForm
{
public:
    CSkupinyFormAdd() { SetAddForm(true); }
};
