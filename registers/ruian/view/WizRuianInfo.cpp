/*
 * Runs a wizard page on which the user types a folder or browses for it. The constructor writes
 * the download address into the hint, the browse button sets the text of the edit, and
 * RuianAskFolder shows the sheet and then takes the folder from the page. Until then the edit is
 * the only place where the folder is kept.
 */
#include "registers/ruian/view/WizRuianInfo.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/ruian/RuianCsv.h"
#include "registers/ruian/view/RuianControlIds.h"

#include <QLineEdit>

CWizRuianInfo::CWizRuianInfo(const CZyrFormDecl& declaration, int titleId, int subtitleId, const char* webHint)
    : CZyrPropertyPageEx(declaration, 0, titleId, subtitleId)
{
    ZyrSetWindowText(GetControl(kRuianWebHint), QString::fromUtf8(webHint).arg(WebAddress()));
}

QString CWizRuianInfo::WebAddress()
{
    const CZyrCore* core = ZyrAppCore();
    const QString address = core ? core->ReadIniString(kWebSection, kWebKey) : QString();
    // Without a core, or with an empty setting, the built-in address is used, so the hint is never
    // left without one.
    return address.isEmpty() ? kWebDefault : address;
}

QLineEdit* CWizRuianInfo::FolderEdit() const
{
    return static_cast<QLineEdit*>(GetControl(kFileName));
}

bool CWizRuianInfo::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizRuianInfo::OnCommand(int nId, qintptr argument)
{
    if (nId == kBrowseFile) {
        OnBrowse();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

QString CWizRuianInfo::GetFolder()
{
    const QString folder = RuianFolder(FolderEdit()->text());
    FolderEdit()->setText(folder);
    return folder;
}

void CWizRuianInfo::TakeChosenFolder(const QString& folder)
{
    if (!folder.isEmpty())
        FolderEdit()->setText(folder);
}

void CWizRuianInfo::OnBrowse()
{
    CZyrFolderDialog dialog(kBrowseTitle, QString(), this);
    // A cancelled dialog is passed on as an empty string, which TakeChosenFolder ignores, so a
    // typed folder survives.
    TakeChosenFolder(dialog.DoModal() == IDOK ? dialog.GetPath() : QString());
}

bool RuianAskFolder(CZyrPropertySheetEx& sheet, CWizRuianInfo& page, QString& folder)
{
    sheet.AddPages();
    const int result = sheet.DoModal();
    // Finish and OK both count as an answer; any other result returns before folder is written.
    if (result != kCmdWizFinish && result != IDOK)
        return false;
    folder = page.GetFolder();
    return true;
}
