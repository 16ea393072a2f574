/*
 * Binds three controls to three recordsets reached from one holder row and keeps two more numbers
 * in plain members. OnInitDialog and DoDataExchange walk the same BoundFields list, so an entry
 * added there is both bound and exchanged. The numbers have no column and go through
 * ExchangeNumber, which refuses an empty field. The holder must be set before the page is
 * initialised, or OnInitDialog fails.
 */
#include "stock/operations/view/WizInventPar.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "plan/view/ChainCb.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/view/InventoryCb.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"

#include <vector>

namespace {

constexpr int kPageTemplateId = 8429;

// The last two controls name no column because their values live in the page itself. The
// organisation and the group carry a required caption; the reference does not, so it may stay
// empty.
std::vector<CZyrControlDecl> PageControls()
{
    return {
        {.id = kNazOrgInvent,
         .field = QelField<QS::NazOrgInvent>,
         .column = "NazOrg",
         .label = "Název organizace zpracovatele:",
         .required = kCapNazOrgZpr,
         .fill = EZyrFill::Row},
        {.id = kInventSkup,
         .field = QelField<QS::NazEvidInvent>,
         .column = "NazEvidInventSkup",
         .label = "Inventurní skupina:",
         .required = kCapEvidInventSkup,
         .fill = EZyrFill::Row},
        {.id = kCisloJednaci, .field = ZyrEditField, .column = "CisloJednaci", .label = "Číslo jednací:"},
        {.id = kPrilohaCisloInvent, .field = ZyrLongField, .label = "Příloha číslo:"},
        {.id = kVytiskCislo, .field = ZyrLongField, .label = "Výtisk číslo:"},
    };
}

CZyrFieldControl* Field(QWidget* page, int id)
{
    return dynamic_cast<CZyrFieldControl*>(ZyrFindControl(page, id));
}

// The controls and the rows they are bound to: the organisation of the store's building, the group,
// and the holder row itself.
struct SBoundField
{
    int id;
    CZyrRecordset* set;
};

// Built anew from the holder on each call, so no row pointer is kept between exchanges. The
// organisation lies three steps away: the holder's store, that store's building, and the
// building's organisation.
std::vector<SBoundField> BoundFields(CRsEvidInvent& holder)
{
    return {{kNazOrgInvent, holder.m_pEvidSklady->m_pBudovy->m_pOrg},
            {kInventSkup, holder.m_pEvidInventSkup},
            {kCisloJednaci, &holder}};
}

} // namespace

CWizInventPar::CWizInventPar()
    : CZyrPropertyPageEx({.templateId = kPageTemplateId, .focusId = kNazOrgInvent, .controls = PageControls()},
                         kStrHromInventuraPage, kStrHromInventura, kStrHromInventuraPar)
{
}

bool CWizInventPar::OnInitDialog()
{
    if (!m_pHolder)
        return false;
    // One control that is missing or cannot be bound fails the whole page, before the base class
    // initialises it.
    for (const SBoundField& bound : BoundFields(*m_pHolder)) {
        CZyrFieldControl* field = Field(this, bound.id);
        if (!field || !field->BindColumn(this, bound.set))
            return false;
    }
    if (!CZyrPropertyPageEx::OnInitDialog())
        return false;
    // The first exchange runs towards the screen and puts the starting value 1 into both number
    // fields.
    UpdateData(false);
    return true;
}

bool CWizInventPar::OnSetActive()
{
    // Finish is left to the second page, because the inventories to print are not selected until
    // that page becomes active.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

// An emptied field arrives as kPseudoNullLong, which would otherwise be printed like a real
// number. A typed 3 is stored as 3 and passes; an emptied field makes the exchange fail. Towards
// the screen nothing is refused.
void CWizInventPar::ExchangeNumber(CDataExchange* pDX, int id, long& value)
{
    DDX_LongNullable(pDX, id, value);
    // The number is printed as it is: an empty one is no number either.
    if (pDX->m_bSaveAndValidate && value == kPseudoNullLong) {
        ZyrAcceptNumberInput(pDX->PrepareCtrl(id), QString());
        pDX->Fail();
    }
}

void CWizInventPar::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    if (!m_pHolder)
        return;
    // A field that is not bound yet is passed over, so an exchange before the binding in
    // OnInitDialog leaves the rows untouched.
    for (const SBoundField& bound : BoundFields(*m_pHolder))
        if (CZyrFieldControl* field = Field(this, bound.id); field && field->IsBound())
            field->ExchangeWith(pDX, bound.set);
    ExchangeNumber(pDX, kPrilohaCisloInvent, m_nPrilohaCislo);
    ExchangeNumber(pDX, kVytiskCislo, m_nVytiskCislo);
    if (pDX->m_bSaveAndValidate)
        ValidateDeclaredRequired(pDX, PageControls());
}
