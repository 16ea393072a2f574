#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class CWizPren;
class CZyrRecordset;
class QButtonGroup;
struct CTrWizPrenChoice;

// A page of the transfer wizard: it keeps its values in the sheet's choice, and its moves land
// where the wizard's flow leads.
class CWizPrenPage : public CZyrPropertyPageEx
{
public:
    CWizPrenPage(CWizPren& sheet, const CZyrFormDecl& decl, int nSubtitleId);

    // Option buttons, each with its dialog id, one under another at the start of the rows.
    static std::vector<CZyrControlDecl> Options(std::initializer_list<std::pair<int, const char*>> options);
    // An edit of a file name or a note, as wide as a path; the shown one is read only.
    static QWidget* TextField(const CZyrControlDecl& declaration);
    static QWidget* ShownTextField(const CZyrControlDecl& declaration);
    // A list of nodes, their names and GUIDs, of which one or several are chosen.
    static QWidget* NodeListField(const CZyrControlDecl& declaration);
    static QWidget* NodesListField(const CZyrControlDecl& declaration);

    // Where Next and Back lead from the page's values, as dialog ids; kStay keeps the page.
    virtual int NextTarget() { return kStay; }
    virtual int BackTarget() { return kStay; }
    int OnWizardNext() override;
    int OnWizardBack() override;

protected:
    CTrWizPrenChoice& Choice() const;
    CWizPren& Wizard() const { return m_sheet; }
    void SetButtons(int nButtons) const;
    static bool IsTpkvEdition();
    // The context node's designation code.
    static int NodeDesignation();
    // The option buttons of the page as one group, numbered from 0 in their order, the first checked.
    QButtonGroup* GroupOptions();
    // Binds the field controls to their columns of the record; false when a column is missing.
    bool BindFields(std::initializer_list<int> ids, CZyrRecordset* record);
    // Exchanges the field control with the column it is bound to.
    void ExchangeField(CDataExchange* pDX, int nId) const;
    // Refuses an empty field with the framework's message naming it, unless the user moves back.
    void Require(CDataExchange* pDX, int nId, bool filled, const char* field) const;

private:
    CWizPren& m_sheet;
};
