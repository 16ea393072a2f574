#pragma once

#include "notify/dispatch/RsVzdUkol.h"
#include "product/entity/bases/EntityForm.h"

class CRsAnZdroje;

// One remote task as the communication server wrote it, shown read-only: its states and times, the requirement's
// task and force, the event and the mobile resource; its buttons open those records.
class CVzdUkolForm : public CEntityForm<CRsVzdUkol>
{
public:
    bool PrepareRecord(CRsVzdUkol& task) override;
    void OnInitialUpdate() override;
    bool IsEditable() override { return false; }
    bool CanAddNew() override { return false; }
    bool OnCommand(int nId, qintptr argument) override;

protected:
    explicit CVzdUkolForm(bool received);
    void OnRecordShown() override;

private:
    CRsVzdUkol* Task() const;
    // The key of the event's measure, read once more when the event arrived after the record was read; 0 without.
    long MeasureKey();
    void OpenTask();
    void OpenEvent();
    void OpenResource(int nTemplateId, int nButton, CRsAnZdroje* pResource);

    bool m_bReceived;
    CRsAnZdroje* m_pMobile = nullptr;
};

// A task sent to a mobile resource.
class CVzdUkolZasForm : public CEntityForm<CRsVzdUkolZas, CVzdUkolForm>
{
public:
    CVzdUkolZasForm() : CEntityForm(false) {}
};

// A fulfilment received from a mobile resource.
class CVzdUkolPriForm : public CEntityForm<CRsVzdUkolPri, CVzdUkolForm>
{
public:
    CVzdUkolPriForm() : CEntityForm(true) {}
};
