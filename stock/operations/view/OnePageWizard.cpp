/*
 * Lends the caller's page to a short-lived sheet, runs it modally or through the given runner, and
 * takes the page back before the sheet is destroyed.
 */
#include "stock/operations/view/OnePageWizard.h"

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"

#include <QWidget>

bool COnePageWizard::Run(CZyrPropertyPageEx& page, int captionId, QObject* callingWindow, const SheetRunner& run)
{
    int result = kCmdCancel;
    {
        CZyrPropertySheetEx sheet(captionId, qobject_cast<QWidget*>(callingWindow));
        sheet.AddPage(&page);
        sheet.SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
        result = run ? run(sheet) : sheet.DoModal();
        // The page outlives the sheet, which must not delete it with its widgets.
        page.setParent(nullptr);
    }
    // Any other result, cancel included, counts as not finished.
    return result == kCmdWizFinish || result == kCmdOk;
}
