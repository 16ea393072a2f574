#pragma once

#include "framework/ui/ZyrCommandTarget.h"

#include <QDialog>

class CDataExchange;

// The base of the program's dialogs whose controls commit when the user leaves them: the data
// update first lets the focused control commit and runs the exchange only when it accepted.
class CZyrDialog : public QDialog, public CZyrCommandTarget
{
public:
    explicit CZyrDialog(int nTemplateId = 0, QWidget* parent = nullptr);

    // The help topic of the dialog; empty in the base.
    virtual QString GetHelpTopic() const;
    // The exchange of the dialog's controls; empty in the base.
    virtual void DoDataExchange(CDataExchange* pDX);

    // The data update to use instead of the plain one: in the save direction the focused
    // control (or its parent) commits first, and a refusal ends with false.
    bool UpdateFormData(bool bSave);
    // The plain data update.
    bool UpdateData(bool bSave);
    int GetTemplateId() const { return m_nTemplateId; }

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;

private:
    int m_nTemplateId;
    bool m_bCommitResult = false;
};
