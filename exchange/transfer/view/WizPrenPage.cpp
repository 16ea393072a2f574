/*
 * Gives the wizard's pages their common behaviour: the controls they declare, the moves between
 * them and the exchange of bound fields. Next and Back first let the framework's page object, and
 * only then ask the derived page for the dialog id to go to. Pages share no values directly; they
 * read and write the one choice object owned by the sheet. For database fields a page calls
 * BindFields once, then ExchangeField followed by Require on each data exchange.
 */
#include "exchange/transfer/view/WizPrenPage.h"

#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/transfer/view/WizPren.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Counted in average characters of the edit's font, so the width follows the font; the column
// widths below are pixels.
constexpr int kEditChars = 60;
constexpr int kNameWidth = 370;
constexpr int kGuidWidth = 250;

QTreeWidget* NodeList(bool multiSelection)
{
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setSelectionMode(multiSelection ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->setHeaderLabels({QStringLiteral("Název uzlu"), QStringLiteral("Ident. uzlu")});
    list->header()->resizeSection(0, kNameWidth);
    list->header()->resizeSection(1, kGuidWidth);
    return list;
}

} // namespace

CWizPrenPage::CWizPrenPage(CWizPren& sheet, const CZyrFormDecl& decl, int nSubtitleId)
    : CZyrPropertyPageEx(decl, 0, kStrFtpWizardCaption, nSubtitleId), m_sheet(sheet)
{
    setWindowTitle(QStringLiteral("Přenos dat"));
}

std::vector<CZyrControlDecl> CWizPrenPage::Options(std::initializer_list<std::pair<int, const char*>> options)
{
    std::vector<CZyrControlDecl> controls;
    for (const auto& [id, text] : options)
        controls.push_back({.id = id, .field = ZyrRadioField, .label = text, .fill = EZyrFill::Row});
    return controls;
}

QWidget* CWizPrenPage::TextField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kEditChars);
    return edit;
}

QWidget* CWizPrenPage::ShownTextField(const CZyrControlDecl& declaration)
{
    auto* edit = static_cast<QLineEdit*>(TextField(declaration));
    edit->setReadOnly(true);
    return edit;
}

QWidget* CWizPrenPage::NodeListField(const CZyrControlDecl&)
{
    return NodeList(false);
}

QWidget* CWizPrenPage::NodesListField(const CZyrControlDecl&)
{
    return NodeList(true);
}

// The order matters: a veto wins over everything, then a jump pending in the sheet, then the
// page's own target. Derived pages store their values in NextTarget, so with a jump pending those
// values are not written to the choice.
int CWizPrenPage::OnWizardNext()
{
    const int vetoed = CZyrPropertyPageEx::OnWizardNext();
    if (vetoed == kStay)
        return kStay;
    // Zero means that no jump is pending.
    if (const int jump = m_sheet.PendingJump())
        return jump;
    return NextTarget();
}

// Unlike Next, Back takes no notice of a pending jump.
int CWizPrenPage::OnWizardBack()
{
    const int vetoed = CZyrPropertyPageEx::OnWizardBack();
    if (vetoed == kStay)
        return kStay;
    return BackTarget();
}

CTrWizPrenChoice& CWizPrenPage::Choice() const
{
    return m_sheet.GetChoice();
}

void CWizPrenPage::SetButtons(int nButtons) const
{
    m_sheet.SetWizardButtons(nButtons);
}

// Without an application object or its version data the answer is false.
bool CWizPrenPage::IsTpkvEdition()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    return edition && edition->IsTpkvEdition();
}

// 0 also stands for a missing application or context.
int CWizPrenPage::NodeDesignation()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelShellContext* context = app ? app->GetContext() : nullptr;
    return context ? context->GetNodeDesignation() : 0;
}

// The numbers follow the order in which the buttons were declared and are independent of their
// dialog ids: the third option is number 2 whatever its id. Pages store these numbers in the
// choice, so reordering the options changes what a stored number means. At least one option must
// exist, as the first is checked without a test. The group belongs to the page and is deleted with
// it.
QButtonGroup* CWizPrenPage::GroupOptions()
{
    auto* group = new QButtonGroup(this);
    int position = 0;
    for (QRadioButton* option : findChildren<QRadioButton*>())
        group->addButton(option, position++);
    group->button(0)->setChecked(true);
    return group;
}

// Stops at the first control that fails; those before it stay bound.
bool CWizPrenPage::BindFields(std::initializer_list<int> ids, CZyrRecordset* record)
{
    for (const int id : ids) {
        auto* field = dynamic_cast<CZyrFieldControl*>(ZyrFindControl(this, id));
        if (!record || !field || !field->BindColumn(this, record))
            return false;
    }
    return true;
}

// A control that is missing, of another class or not yet bound is passed over silently.
void CWizPrenPage::ExchangeField(CDataExchange* pDX, int nId) const
{
    // Through the lookup it is bound to: a control exchanged with another recordset takes no part
    // in the commit of what depends on it.
    if (auto* field = dynamic_cast<CZyrFieldControl*>(ZyrFindControl(this, nId)); field && field->IsBound())
        field->ExchangeWith(pDX, nullptr);
}

// The caller works out whether the field is filled from the record and not from the control, so
// ExchangeField for the same control has to run first. An empty field passes while loading and
// when validation is not needed.
void CWizPrenPage::Require(CDataExchange* pDX, int nId, bool filled, const char* field) const
{
    if (filled || !pDX->m_bSaveAndValidate || !NeedsValidation())
        return;
    pDX->PrepareCtrl(nId);
    ZyrWarn(ZyrUiFormatString(kStrFieldRequired, QString::fromUtf8(field)));
    pDX->Fail();
}
