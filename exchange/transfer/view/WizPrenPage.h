#pragma once

#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrPropertyPageEx.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class CWizPren;
class CZyrRecordset;
class QButtonGroup;
class QLineEdit;
class QTreeWidget;
class QVBoxLayout;
struct CTrWizPrenChoice;

// A page of the transfer wizard: it keeps its values in the sheet's choice, and its moves land
// where the wizard's flow leads.
class CWizPrenPage : public CZyrPropertyPageEx
{
public:
    CWizPrenPage(CWizPren& sheet, int nTemplateId, int nSubtitleId);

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
    // A column of option buttons, each with its dialog id, numbered from 0 in the group.
    QButtonGroup* AddOptions(QVBoxLayout* layout, std::initializer_list<std::pair<int, const char*>> options);
    static QLineEdit* NamedEdit(int nId, bool readOnly);
    // A list of nodes: their names and GUIDs.
    static QTreeWidget* NodeList(int nId, bool multiSelection);
    // Lays the controls of the table out on the page at the position of its layout (-1: last).
    void AddFields(const std::vector<CZyrControlDecl>& controls, int at = -1);
    // Binds the field controls to their columns of the record; false when a column is missing.
    bool BindFields(std::initializer_list<int> ids, CZyrRecordset* record);
    // Exchanges the field control with the column it is bound to.
    void ExchangeField(CDataExchange* pDX, int nId) const;
    // Refuses an empty field with the framework's message naming it, unless the user moves back.
    void Require(CDataExchange* pDX, int nId, bool filled, const char* field) const;
    QVBoxLayout* m_pLayout;

private:
    CWizPren& m_sheet;
};
