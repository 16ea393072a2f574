#pragma once

#include "plan/RsKp.h"
#include "product/entity/bases/EntityForm.h"

// A plan document's processor, with its organisation, and its name and version. The names typed for the processor
// and its organisation are saved into their rows, found or added by name; the document never owns them.
class CKpForm : public CEntityForm<CRsKp>
{
public:
    CKpForm();

    bool PrepareRecord(CRsKp& document) override;
    bool SaveRecord() override;
    bool DeleteRecord() override;
    // A typed organisation is looked up, so that a new one is announced and added on save.
    bool NeedsCodeListCheck(int nCtrlId) override;
};

// The same form opened on a new document.
class CKpFormAdd : public CKpForm
{
public:
    CKpFormAdd();
    bool CanDelete() override { return true; }
};

// The main window's navigation tree lists the documents: it hears of their changes.
void QelSendToMainWindow(int nCommand);
