#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QString>
#include <vector>

class CTrWizInsOrgRow;
class QComboBox;
struct SInsOrgRow;

// What tells the processor wizard, the solver wizard and the event wizard's solver page apart.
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
    // The wizard buttons of the page; the right whose bound record alone a bound user is offered (-1: none).
    int buttons;
    int rightCode;
    // The organisation is one of the register's: a name that none has is refused, never added.
    bool storedOrganisation = false;
};

// The page of an organisation of the own node, typed or chosen, and a row's name, both required when the page is
// left (the organisation one the register has, where the page asks so); an organisation chosen offers the names its
// rows have. A user bound by the page's right to one row is offered that row alone and types nothing else.
class CWizInsOrgRowPage : public CZyrPropertyPageEx
{
public:
    explicit CWizInsOrgRowPage(const SWizInsOrgRowDecl& decl);
    bool OnSetActive() override;
    bool OnKillActive() override;

    // Shows the organisation and the name chosen.
    void Preset(const QString& organisation, const QString& name);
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
    // The first page of the event wizard: the solver responsible for the new event.
    static const SWizInsOrgRowDecl kEventSolver;

    CWizInsOrgRow(const SWizInsOrgRowDecl& decl, QWidget* parent);
    void AddPages() override;
    // Runs the wizard; true after Finish, with what was typed.
    bool Ask(SInsOrgRow& input);

    // Runs the command over the caller's window: once the row is there, the main window and the caller reload.
    static bool RunCommand(CTrWizInsOrgRow& command, const SWizInsOrgRowDecl& decl);

    CWizInsOrgRowPage m_page;
};
