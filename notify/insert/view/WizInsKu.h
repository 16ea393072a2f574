#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "notify/insert/view/WizInsOrgRow.h"

class CTrWizInsKu;
class QLineEdit;
class QRadioButton;
struct SKuInsert;

// The kind of the new event: simulated or real.
class CWizInsKuTyp : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8426;

    CWizInsKuTyp();
    bool OnSetActive() override;

    // 1: a real event, 0: a simulated one.
    void SetKind(long kind);
    long GetKind() const;
    QRadioButton* Simulated() const { return m_pSimulated; }
    QRadioButton* Real() const { return m_pReal; }

private:
    QRadioButton* m_pSimulated;
    QRadioButton* m_pReal;
};

// The resolution's name and start, each required, and the event's record number.
class CWizInsKuKu : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8424;
    static constexpr int kCapNazUdalosti = 4594;

    CWizInsKuKu();
    bool OnSetActive() override;
    bool OnKillActive() override;

    void Show(const SKuInsert& insert);
    // What the page holds; the start is valid once the page was left forward.
    void Take(SKuInsert& insert) const;
    QLineEdit* Name() const { return m_pName; }
    QLineEdit* Date() const { return m_pDate; }
    QLineEdit* Time() const { return m_pTime; }
    QLineEdit* Evidence() const { return m_pEvidence; }

private:
    QLineEdit* m_pName;
    QLineEdit* m_pDate;
    QLineEdit* m_pTime;
    QLineEdit* m_pEvidence;
};

// The wizard of command 1410: the solver, the kind, then the event.
class CWizInsKu : public CZyrPropertySheetEx
{
public:
    explicit CWizInsKu(QWidget* parent = nullptr);
    void AddPages() override;
    // Runs the wizard from what the command preset; true after Finish, with what was chosen.
    bool Ask(SKuInsert& insert);
    void Show(const SKuInsert& insert);
    void Take(SKuInsert& insert) const;

    // Runs the command over the caller's window: once the new resolution can be read, the main window and the
    // caller reload, the context names it with its solver in the own node, and its form opens.
    static bool RunCommand(CTrWizInsKu& command);

    CWizInsOrgRowPage m_pageRes;
    CWizInsKuTyp m_pageTyp;
    CWizInsKuKu m_pageKu;
};
