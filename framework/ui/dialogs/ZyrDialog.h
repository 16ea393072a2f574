#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QDialog>
#include <memory>
#include <vector>

class CDataExchange;
class CZyrEnlargeControl;
struct CZyrFormDecl;
class QTabWidget;

// The base of the program's dialogs whose controls commit when the user leaves them: the data
// update first lets the focused control commit and runs the exchange only when it accepted. A
// dialog of a declaration lays its controls out from it as a form does.
class CZyrDialog : public QDialog, public CZyrCommandTarget
{
public:
    explicit CZyrDialog(int nTemplateId = 0, QWidget* parent = nullptr);
    // The dialog of the declaration's template: its controls, found by their ids, its resize
    // rules acting, the focus on the declared control when it first shows.
    explicit CZyrDialog(const CZyrFormDecl& decl, QWidget* parent = nullptr);
    ~CZyrDialog() override;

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
    // The control of the id; null when the dialog has none.
    QWidget* GetControl(int nId) const;
    // The tab widget of the declaration's tab pages; null without them.
    QTabWidget* GetTabs() const { return m_pTabs; }

    // A dialog window takes 1 (OK) as its acceptance and 2 (Storno) as its refusal.
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;

private:
    int m_nTemplateId;
    bool m_bCommitResult = false;
    QTabWidget* m_pTabs = nullptr;
    std::vector<std::unique_ptr<CZyrEnlargeControl>> m_rules;
};
