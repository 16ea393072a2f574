#pragma once

#include "notify/dispatch/RsVzdKod.h"
#include "notify/view/activations/VzdKodActivation.h"
#include "product/entity/bases/EntityForm.h"

// What the forms of both kinds of activation codes share: the identifier, the name and the message text, the
// buttons sent to the form as commands, and the activation of the code (1820), which saves an edited code first.
class CVzdKodForm : public CEntityForm<CRsVzdKod>
{
public:
    static constexpr int kActivate = 1820;

    explicit CVzdKodForm(const CZyrFormDecl& declaration);

    bool OnCommand(int nId, qintptr argument) override;
    CVzdKodActivation& Activation() { return m_activation; }

protected:
    QString ControlText(int nId) const;

private:
    void Activate();

    CVzdKodActivation m_activation;
};

// The form of a notification code: the message for a crisis-management group.
class CVzdKodVyrForm : public CEntityForm<CRsVzdKodVyr, CVzdKodForm>
{
public:
    CVzdKodVyrForm();
    bool PrepareRecord(CRsVzdKodVyr& code) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The same form opened on a new record.
class CVzdKodVyrFormAdd : public CVzdKodVyrForm
{
public:
    CVzdKodVyrFormAdd();
};

// The form of a solution code: the message for a measure, and whether it starts a simulated or a real event.
class CVzdKodResForm : public CEntityForm<CRsVzdKodRes, CVzdKodForm>
{
public:
    CVzdKodResForm();
    bool PrepareRecord(CRsVzdKodRes& code) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The same form opened on a new record.
class CVzdKodResFormAdd : public CVzdKodResForm
{
public:
    CVzdKodResFormAdd();
};
