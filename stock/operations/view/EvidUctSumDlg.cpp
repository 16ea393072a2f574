/*
 * Shows the accounting quantity and price of one inventory, or of a group or record store, in a
 * read-only dialog. The static entry points build the dialog with its keys and pass it to Show,
 * which loads the sums before the window runs. The sum command's two texts go into the dialog's
 * strings, and the data exchange carries them to the fields.
 */
#include "stock/operations/view/EvidUctSumDlg.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/operations/TrEvidInventSum.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/view/StockControlIds.h"

#include <memory>

namespace {

const CZyrFormDecl kDeclaration{
    .templateId = CEvidUctSumDlg::kTemplateId,
    .controls =
        {
            {.id = kMnoUct, .field = ZyrReadOnlyField, .label = "Množství účetní:"},
            {.id = kCenUctCelk, .field = ZyrReadOnlyField, .label = "Cena účetní:"},
        },
    .buttons = {{.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "OK"}},
};

void Show(CEvidUctSumDlg& dialog)
{
    // Called before exec so that the fields are already filled when the window appears.
    dialog.OnInitDialog();
    dialog.exec();
}

} // namespace

CEvidUctSumDlg::CEvidUctSumDlg(long inventoryKey, QWidget* parent)
    : CZyrDialog(kDeclaration, parent), m_nEvidInvent(inventoryKey)
{
    setWindowTitle(QStringLiteral("Účetní stav"));
}

CEvidUctSumDlg::CEvidUctSumDlg(long groupKey, long storeKey, QWidget* parent)
    : CZyrDialog(kDeclaration, parent), m_nEvidInventSkup(groupKey), m_nEvidSkladu(storeKey)
{
    setWindowTitle(QStringLiteral("Účetní stav"));
}

void CEvidUctSumDlg::OnInitDialog()
{
    // A positive inventory key wins; the scope constructor leaves it 0, so ShowScope(7, 0) sums by
    // the pair 7 and 0 instead.
    const std::unique_ptr<CTrEvidInventSum> sums =
        m_nEvidInvent > 0 ? std::make_unique<CTrEvidInventSum>(m_nEvidInvent, parentWidget())
                          : std::make_unique<CTrEvidInventSum>(m_nEvidInventSkup, m_nEvidSkladu, parentWidget());
    if (!sums->Execute())
        return;
    m_strMnoUct = sums->GetMnoUct();
    m_strCenUct = NormalizeCurrencyText(sums->GetCenUct());
    // False moves the strings into the controls; without this call the computed sums would not be
    // seen.
    UpdateData(false);
}

void CEvidUctSumDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_FieldText(pDX, kMnoUct, m_strMnoUct, nullptr);
    DDX_FieldText(pDX, kCenUctCelk, m_strCenUct, nullptr);
}

void CEvidUctSumDlg::ShowInventory(const CRsEvidInvent& inventory, bool logistics, QWidget* parent)
{
    if (logistics) {
        // A logistics inventory is checked by its warehouse key alone; its group and record store
        // are not looked at.
        if (!ZyrIsSetKey(inventory.m_nSkladu)) {
            ZyrWarn(QStringLiteral("Účetní stav je možné zobrazit, \npouze pokud je vyplněn sklad !"));
            return;
        }
    } else {
        if (!ZyrIsSetKey(inventory.m_nEvidInventSkup))
            return;
        if (!ZyrIsSetKey(inventory.m_nEvidSkladu)) {
            ZyrWarn(
                QStringLiteral("Účetní stav je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"));
            return;
        }
    }
    // Only the inventory's own key goes on; the group, store and warehouse keys serve the checks
    // above.
    CEvidUctSumDlg dialog(inventory.m_nEvidInvent, parent);
    Show(dialog);
}

void CEvidUctSumDlg::ShowScope(long groupKey, long storeKey, QWidget* parent)
{
    CEvidUctSumDlg dialog(groupKey, storeKey, parent);
    Show(dialog);
}
