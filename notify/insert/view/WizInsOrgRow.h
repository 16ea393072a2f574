#pragma once

#include "framework/ui/ZyrPropertyPageEx.h"
#include "framework/ui/ZyrPropertySheetEx.h"

#include <QString>
#include <vector>

class CTrWizInsOrgRow;
class QComboBox;
struct SInsOrgRow;

// What tells the processor wizard from the solver wizard.
struct SWizInsOrgRowDecl
{
    int dialog;
    int title;
    int subtitle;
    int nameControl;
    const char* orgLabel;
    const char* nameLabel;
    int orgCaption;
    int nameCaption;
    // The table of the rows and its name column, whose names of the chosen organisation the name combo offers.
    const char* table;
    const char* nameColumn;
};

// The one page: the organisation of the own node, typed or chosen, and the new row's name, both required; an
// organisation chosen offers the names its rows have.
class CWizInsOrgRowPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kNazOrg = 7286;

    explicit CWizInsOrgRowPage(const SWizInsOrgRowDecl& decl);
    bool OnSetActive() override;
    bool OnWizardFinish() override;

    void Take(SInsOrgRow& input) const;
    QComboBox* Organisations() const { return m_pOrganisations; }
    QComboBox* Names() const { return m_pNames; }

private:
    struct SRow
    {
        QString organisation;
        QString name;
    };
    void ReadRows();
    void FillNames();

    const SWizInsOrgRowDecl& m_decl;
    std::vector<SRow> m_rows;
    QComboBox* m_pOrganisations;
    QComboBox* m_pNames;
};

// The wizard of commands 1412 and 1411.
class CWizInsOrgRow : public CZyrPropertySheetEx
{
public:
    static const SWizInsOrgRowDecl kProcessor;
    static const SWizInsOrgRowDecl kSolver;

    CWizInsOrgRow(const SWizInsOrgRowDecl& decl, QWidget* parent);
    void AddPages() override;
    // Runs the wizard; true after Finish, with what was typed.
    bool Ask(SInsOrgRow& input);

    // Runs the command over the caller's window: once the row is there, the main window and the caller reload.
    static bool RunCommand(CTrWizInsOrgRow& command, const SWizInsOrgRowDecl& decl);

    CWizInsOrgRowPage m_page;
};
