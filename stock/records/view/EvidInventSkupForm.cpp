/*
 * Edits an inventory group, links its name to its accounting group, and can merge it into another
 * group. The declaration joins the group's own fields with the scope buttons shared with other
 * forms, and ScopeKey, SetScope and ShowAccountingState tell those buttons which group they work
 * on. Merge saves the form, runs the wizard, waits until the old group is gone, and then reloads
 * the form and the lists in the same frame.
 */
#include "stock/records/view/EvidInventSkupForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListView.h"
#include "product/core/ids/QelControlIds.h"
#include "stock/operations/view/EvidUctSumDlg.h"
#include "stock/view/InventoryCb.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCodeCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using R = EZyrResize;

// The stock's own combos bind the column their class names.
template <typename Control> QWidget* ClassColumnField(const CZyrControlDecl&)
{
    return new Control;
}

const CZyrFormDecl kDeclaration{
    .templateId = kTplEvidInventSkupForm,
    .focusId = kInventSkup,
    .controls =
        {
            {.id = kInventSkup,
             .field = ClassColumnField<CNazEvidInventSkupCisCb>,
             .column = "NazEvidInventSkup",
             .label = "Název inventurní skupiny:",
             .required = kCapNazEvidInventSkup,
             .resize = R::Right},
            {.id = kKodUctSkup,
             .field = ClassColumnField<CKodUctSkupCb>,
             .column = "KodUctSkup",
             .label = "Účetní skupina:",
             .resize = R::Right},
            {.id = kSymZdroje,
             .field = QelField<QE::SymZdroje>,
             .column = "SymZdroje",
             .label = "Symbol pro ident. zdroje (první):",
             .resize = R::RightMove},
            {.id = kSloucitSkupinu,
             .field = ZyrCommandButtonField,
             .label = "Sloučit s jinou inventurní skupinou a smazat"},
        },
};

// The group's fields, then the buttons of its lists.
CZyrFormDecl Declaration()
{
    // Works on a copy, since the constant is const and holds only the group's own controls.
    CZyrFormDecl declaration = kDeclaration;
    for (const CZyrControlDecl& button : CStockScopeForm::ScopeButtons())
        declaration.controls.push_back(button);
    return declaration;
}

} // namespace

CEvidInventSkupForm::CEvidInventSkupForm() : CEntityForm(Declaration()) {}

// The link is made after the base class has done its initial update. If the name control is of
// another class nothing is linked, and if the accounting group is not a ZyrComboBox the link is
// null.
void CEvidInventSkupForm::OnInitialUpdate()
{
    CEntityForm::OnInitialUpdate();
    // A standard name selects its accounting group.
    if (auto* names = dynamic_cast<CNazEvidInventSkupCisCb*>(GetControl(kInventSkup)))
        names->m_pGroupCombo = dynamic_cast<CZyrComboBox*>(GetControl(kKodUctSkup));
}

bool CEvidInventSkupForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kSloucitSkupinu) {
        Merge();
        return true;
    }
    return CEntityForm::OnCommand(nId, argument);
}

// The steps depend on their order: edits are saved before the wizard works on the stored group,
// and nothing is reloaded until the merge is visible.
void CEvidInventSkupForm::Merge()
{
    if (!SaveIfEditing())
        return;
    // Taken before the merge, because the wait below needs the key of the group that disappears.
    const long key = ScopeKey();
    // A false result ends here, with no message and no reload.
    if (!RunScopeCommand(kSloucitSkupinu, u"CTrWizChangeEvidInventSkup",
                         u"Sloučit s jinou inventurní skupinou a smazat"))
        return;
    ZyrWarn(QStringLiteral("Inventurní skupina byla sloučena!"));
    // The merge committed on a connection of its own: the reload must not find the group still there.
    CRsEvidInventSkup merged;
    merged.OpenWaitForNoRows(key);
    CEntityForm::OnCommand(kCmdReload, 0);
    // The list beside the form reads its rows again, and the form follows its first row.
    CZyrFrameWnd* frame = GetParentFrame();
    // Without a parent frame the loop runs over an empty vector and does nothing.
    for (CZyrView* view : frame ? frame->GetViews() : std::vector<CZyrView*>()) {
        auto* list = dynamic_cast<CZyrListView*>(view);
        // Views that are not lists are passed over, and so are lists embedded in another view.
        if (!list || list->IsEmbedded())
            continue;
        ZyrSendCommand(list, kCmdReload);
        // An empty list has no row 0 to select, but the form is still synchronised with it below.
        if (list->GetRowCount() > 0)
            list->SelectRow(0);
        list->SyncFormWithRow();
    }
}

// Gives 0 for a missing recordset, a new group that is not stored yet, a key of 0 or less, and the
// pseudo null. A stored group with key 20 gives 20.
long CEvidInventSkupForm::ScopeKey() const
{
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    const long key = Record().m_nEvidInventSkup;
    return key > 0 && key != kPseudoNullLong ? key : 0;
}

void CEvidInventSkupForm::ShowAccountingState(long key)
{
    CEvidUctSumDlg::ShowScope(key, 0, this);
}

// Only the group is set; the inventory form sets the store as well.
void CEvidInventSkupForm::SetScope(CQelParam& param, long key) const
{
    param.SetCurInventSkup(key);
}
