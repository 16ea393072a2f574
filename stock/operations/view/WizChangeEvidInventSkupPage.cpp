/*
 * Shows the name of one group read-only and lets the user pick another group into a second row.
 * SetRecordsets must come before the page is initialised, because OnInitDialog fails on a missing
 * row and binds each control to a column of its row. From then on DoDataExchange moves the target
 * both ways, but the merged group's name just towards the screen.
 */
#include "stock/operations/view/WizChangeEvidInventSkupPage.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/fields/QelField.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"

#include <vector>

namespace {

constexpr int kPageTemplateId = 8740;

// The list is used twice: the constructor builds the controls from it, and DoDataExchange passes
// it on again for the required check. The target alone carries a required caption.
std::vector<CZyrControlDecl> PageControls()
{
    return {
        {.id = kInventSkupSlucovana,
         .field = QelField<QE::NazEvidInventSkup>,
         .column = "NazEvidInventSkup",
         .label = "Název inventurní skupiny, která bude sloučena a smazána:",
         .fill = EZyrFill::Row},
        {.id = kInventSkupCilova,
         .field = QelField<QS::NazEvidInventSkupChng>,
         .column = "nEvidInventSkup",
         .label = "Název inventurní skupiny, se kterou se má provést sloučení:",
         .required = kCapNazEvidInventSkup,
         .fill = EZyrFill::Row},
    };
}

// Gives null when the control found is not a field control, so callers test the result before they
// use it.
CZyrFieldControl* Field(QWidget* page, int id)
{
    return dynamic_cast<CZyrFieldControl*>(ZyrFindControl(page, id));
}

} // namespace

CWizChangeEvidInventSkupPage::CWizChangeEvidInventSkupPage()
    : CZyrPropertyPageEx({.templateId = kPageTemplateId, .focusId = kInventSkupCilova, .controls = PageControls()},
                         kStrSlouceniSkupiny, kStrSlouceniSkupiny, kStrZadaniSkupiny)
{
}

void CWizChangeEvidInventSkupPage::SetRecordsets(CRsEvidInventSkup* merged, CRsEvidInventSkup* holder)
{
    m_pMerged = merged;
    m_pHolder = holder;
}

bool CWizChangeEvidInventSkupPage::OnInitDialog()
{
    CZyrFieldControl* name = Field(this, kInventSkupSlucovana);
    CZyrFieldControl* target = Field(this, kInventSkupCilova);
    if (!m_pMerged || !m_pHolder || !name || !target)
        return false;
    // The combo offers the other groups of the merged group's accounting group.
    if (auto* groups = dynamic_cast<CNazEvidInventSkupChngCb*>(target))
        groups->m_pCurrentGroup = m_pMerged;
    // Binding has to precede the first exchange, since DoDataExchange returns early while the
    // target is unbound and would leave both fields unfilled.
    if (!name->BindColumn(this, m_pMerged) || !target->BindColumn(this, m_pHolder))
        return false;
    // The lock needs a bound edit; with another class of control the page opens all the same.
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(name))
        edit->ChangeEditable(false);
    if (!CZyrPropertyPageEx::OnInitDialog())
        return false;
    // The page opens with what the rows hold.
    UpdateData(false);
    return true;
}

bool CWizChangeEvidInventSkupPage::OnSetActive()
{
    // There is no second page to go to, so Finish is the sole wizard button.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CWizChangeEvidInventSkupPage::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    CZyrFieldControl* name = Field(this, kInventSkupSlucovana);
    CZyrFieldControl* target = Field(this, kInventSkupCilova);
    if (!m_pMerged || !m_pHolder || !name || !target || !target->IsBound())
        return;
    // The merged group's name is only shown.
    if (!pDX->m_bSaveAndValidate)
        name->ExchangeWith(pDX, m_pMerged);
    target->ExchangeWith(pDX, m_pHolder);
    // The check belongs to saving alone. The page opens before a target has been chosen, and
    // filling the controls then must not count as a missing entry.
    if (pDX->m_bSaveAndValidate)
        ValidateDeclaredRequired(pDX, PageControls());
}
