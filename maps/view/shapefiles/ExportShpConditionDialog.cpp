/*
 * Edits a private copy of an export choice and hands it back only on OK. Ask runs the dialog over
 * the active window with the caller's choice copied into m_choice, and copies m_choice back when
 * the answer is accepted. The table kConditions ties each condition's three controls to its member
 * of the choice; the constructor fills the controls from it and TakeValues reads them back by it.
 * Both the OK and the browse button go through TakeValues, so m_choice is brought up to date
 * before anyone uses it.
 */
#include "maps/view/shapefiles/ExportShpConditionDialog.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/shapefiles/NazDbfPoleCb.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/FixedTextCb.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using D = CExportShpConditionDialog;

constexpr int kFileChars = 50;
constexpr int kFieldChars = 12;
constexpr int kValueChars = 20;

// One chooser is shared by all dialogs and created at the first call. It starts as an empty
// function, which OnBrowseOutput takes as the sign to open the save dialog.
CExportShpConditionDialog::OutputChooser& Chooser()
{
    static CExportShpConditionDialog::OutputChooser chooser;
    return chooser;
}

QLineEdit* Edit(int chars)
{
    // The width is counted in average characters of the edit's own font and is only a minimum: at
    // 7 pixels a character, 20 characters ask for 140 pixels. It does not limit the length of the
    // text.
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * chars);
    return edit;
}

QWidget* FileField(const CZyrControlDecl&)
{
    return Edit(kFileChars);
}

QWidget* InputField(const CZyrControlDecl&)
{
    // The input name can be read and copied but not changed. TakeValues leaves it out for that
    // reason, and the field combos can rely on the path staying the same while the dialog is open.
    QLineEdit* edit = Edit(kFileChars);
    edit->setReadOnly(true);
    return edit;
}

QWidget* ValueField(const CZyrControlDecl&)
{
    return Edit(kValueChars);
}

QWidget* DbfFieldField(const CZyrControlDecl&)
{
    auto* field = new CNazDbfPoleCb;
    field->setMinimumContentsLength(kFieldChars);
    return field;
}

QWidget* OperatorField(const CZyrControlDecl&)
{
    CZyrComboBox* op = QelNewMember(QF::Operator);
    // Without editing, the operator can only be one from the list, never free text.
    op->setEditable(false);
    op->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return op;
}

// The controls of the two conditions, and the condition of the choice each one shows.
const struct SCondition
{
    const char* caption;
    int field;
    int op;
    int value;
    // A pointer to member, not to an object: m_choice.*condition picks first or second in the
    // dialog at hand, so one constant table serves every dialog.
    CTrExportShpCondition::SCondition CTrExportShpCondition::SChoice::*condition;
} kConditions[] = {
    {"První podmínka:", kFirstField, kFirstOperator, kFirstValue, &CTrExportShpCondition::SChoice::first},
    {"Druhá podmínka:", kSecondField, kSecondOperator, kSecondValue, &CTrExportShpCondition::SChoice::second},
};

// A condition: its title above the field, the operator and the value in one row.
void AddCondition(std::vector<CZyrControlDecl>& controls, const SCondition& c)
{
    // The operator and the value name the field's id as their row, which sets them beside it; the
    // title has no row of its own to join and stands above.
    controls.insert(controls.end(), {
                                        {.id = kZyrStaticText, .field = ZyrTextField, .label = c.caption},
                                        {.id = c.field, .field = DbfFieldField, .label = "Název pole"},
                                        {.id = c.op, .field = OperatorField, .label = "Operátor", .row = c.field},
                                        {.id = c.value, .field = ValueField, .label = "Hodnota", .row = c.field},
                                    });
}

CZyrFormDecl Declaration()
{
    std::vector<CZyrControlDecl> controls = {
        {.id = kInputName, .field = InputField, .label = "Název vstupního souboru:"},
        {.id = kOutputName, .field = FileField, .label = "Název výstupního souboru:"},
        {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kOutputName},
    };
    // The order of the calls is the order on the form, with the joining text between the two
    // conditions. A third entry in kConditions would be filled and read by the loops below, so it
    // would need its own call here to have controls.
    AddCondition(controls, kConditions[0]);
    controls.push_back({.id = kAlsoLabel, .field = ZyrTextField, .label = "a současně"});
    AddCondition(controls, kConditions[1]);
    return {
        .templateId = D::kTemplateId,
        .controls = controls,
        .buttons =
            {
                {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "OK"},
                {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Storno"},
            },
    };
}

} // namespace

void CExportShpConditionDialog::SetOutputChooser(OutputChooser chooser)
{
    Chooser() = std::move(chooser);
}

CExportShpConditionDialog::CExportShpConditionDialog(const CTrExportShpCondition::SChoice& choice, QWidget* parent)
    : CZyrDialog(Declaration(), parent), m_choice(choice)
{
    setWindowTitle(QStringLiteral("Export do SHP podle podmínky"));
    ZyrSetWindowText(GetControl(kInputName), m_choice.strInputName);
    ZyrSetWindowText(GetControl(kOutputName), m_choice.strOutputName);
    for (const SCondition& c : kConditions) {
        // The reference leads into the member m_choice and not into the constructor's argument,
        // because the combos are given addresses of its strings and the argument may be gone while
        // the dialog is still open.
        CTrExportShpCondition::SCondition& condition = m_choice.*c.condition;
        auto* field = static_cast<CNazDbfPoleCb*>(GetControl(c.field));
        // The fields are those of the base file's dBase table.
        field->m_pPath = &m_choice.strInputName;
        // The path is set before this call, since FillFromRecordset lists nothing until the combo
        // is bound and then needs the path to find the table.
        field->Bind(this, c.field, &condition.strField, nullptr);
        static_cast<CZyrComboBox*>(GetControl(c.op))->Bind(this, c.op, &condition.strOperator, nullptr);
        // The value is a plain edit without a binding, so its text is set here and read back only
        // by TakeValues.
        ZyrSetWindowText(GetControl(c.value), condition.strValue);
    }
}

void CExportShpConditionDialog::TakeValues()
{
    // Copies what the controls show, without checking it: an empty output name or a condition
    // without a field is taken as it stands.
    m_choice.strOutputName = ZyrGetWindowText(GetControl(kOutputName));
    for (const SCondition& c : kConditions) {
        CTrExportShpCondition::SCondition& condition = m_choice.*c.condition;
        condition.strField = ZyrGetWindowText(GetControl(c.field));
        condition.strOperator = ZyrGetWindowText(GetControl(c.op));
        condition.strValue = ZyrGetWindowText(GetControl(c.value));
    }
}

void CExportShpConditionDialog::accept()
{
    // The values are taken before the base class closes the dialog, because Ask copies m_choice as
    // soon as exec returns.
    TakeValues();
    CZyrDialog::accept();
}

bool CExportShpConditionDialog::OnCommand(int nId, qintptr argument)
{
    if (nId == kBrowseFile) {
        OnBrowseOutput();
        return true;
    }
    return CZyrDialog::OnCommand(nId, argument);
}

void CExportShpConditionDialog::OnBrowseOutput()
{
    // The chooser should start from the name typed so far, not from the one the dialog opened
    // with. Storing the conditions early does no harm to a later cancel, as the caller's choice is
    // written only by Ask after OK.
    TakeValues();
    QString chosen;
    if (const OutputChooser& chooser = Chooser()) {
        chosen = chooser(this, m_choice.strOutputName);
    } else {
        CZyrFileDialog dialog(false, QStringLiteral("shp"), m_choice.strOutputName, false,
                              QStringLiteral("SHP soubor(*.shp)|*.shp||"), this);
        if (dialog.DoModal() == IDOK)
            chosen = dialog.GetPathName();
    }
    // A cancelled save dialog and a chooser that returns nothing both end here, with the typed
    // name left in place.
    if (chosen.isEmpty())
        return;
    m_choice.strOutputName = chosen;
    ZyrSetWindowText(GetControl(kOutputName), chosen);
}

bool CExportShpConditionDialog::Ask(CTrExportShpCondition::SChoice& choice)
{
    CExportShpConditionDialog dialog(choice, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.m_choice;
    return true;
}
