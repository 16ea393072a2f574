/*
 * Lets the user choose the file for an FTP transfer in a wizard of one page. Run opens it over the
 * main window, Prepare fills the page from the command, and after Finish the chosen name goes back
 * into the command. The page itself guards Finish: OnSetActive offers it only when a server is
 * known, and OnWizardFinish holds the wizard open until a file is named. Nothing is sent from
 * here.
 */
#include "exchange/ftp/view/WizFtpClient.h"

#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelControlIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

using P = CWizFtpClientSelFile;

constexpr int kIconSize = 32;
constexpr int kEditChars = 50;

// The cast relies on ZyrTextField making a QLabel.
QWidget* FtpIconField(const CZyrControlDecl& declaration)
{
    auto* icon = static_cast<QLabel*>(ZyrTextField(declaration));
    icon->setPixmap(icon->style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(kIconSize, kIconSize));
    return icon;
}

// The width follows the font, 50 average characters, instead of a fixed number of pixels. The
// widget has no parent yet; the form that asks for it has to take it over.
QWidget* FileNameField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kEditChars);
    return edit;
}

// Read-only because OnSetActive reads these texts back to decide about Finish.
QWidget* ServerField(const CZyrControlDecl& declaration)
{
    auto* edit = static_cast<QLineEdit*>(FileNameField(declaration));
    edit->setReadOnly(true);
    return edit;
}

// An entry with a row shares the line of the control it names: the prompt stands beside the icon
// and the browse button beside the file name.
const CZyrFormDecl kDeclaration{
    .templateId = P::kTemplate,
    .controls =
        {
            {.id = kIcon, .field = FtpIconField},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Zadejte název přenášeného souboru:", .row = kIcon},
            {.id = kFileName, .field = FileNameField, .fill = EZyrFill::Row},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFileName},
            {.id = kServerLabel, .field = ServerField, .label = "Označení FTP serveru:"},
            {.id = kServerAddress, .field = ServerField, .label = "Adresa FTP serveru:"},
        },
};

} // namespace

CWizFtpClientSelFile::CWizFtpClientSelFile()
    : CZyrPropertyPageEx(kDeclaration, 0, kStrFtpPageTitle, kStrFtpPageSubtitle)
{
    setWindowTitle(QStringLiteral("Přenos dat na FTP server"));
}

// The cast holds as long as the declaration builds kFileName with FileNameField.
QLineEdit* CWizFtpClientSelFile::FileNameEdit() const
{
    return static_cast<QLineEdit*>(GetControl(kFileName));
}

// Call this before the page becomes active; Finish is not worked out again when the texts change.
void CWizFtpClientSelFile::SetTexts(const QString& fileName, const QString& label, const QString& address)
{
    ZyrSetWindowText(GetControl(kFileName), fileName);
    ZyrSetWindowText(GetControl(kServerLabel), label);
    ZyrSetWindowText(GetControl(kServerAddress), address);
}

// Surrounding blanks are dropped, so a name of spaces only counts as empty in OnWizardFinish.
QString CWizFtpClientSelFile::GetFileName() const
{
    return FileNameEdit()->text().trimmed();
}

bool CWizFtpClientSelFile::OnSetActive()
{
    const bool server = !ZyrGetWindowText(GetControl(kServerLabel)).isEmpty() &&
                        !ZyrGetWindowText(GetControl(kServerAddress)).isEmpty();
    // Both server texts are needed; with either one empty, 0 leaves Finish disabled.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(server ? CZyrPropertySheetEx::kWizardFinish : 0);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizFtpClientSelFile::OnWizardFinish()
{
    if (!CZyrPropertyPageEx::OnWizardFinish())
        return false;
    if (GetFileName().isEmpty()) {
        // The warning comes before the focus, so the cursor is in the empty field once the message
        // is closed.
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(kStrFtpFileNameField)));
        FileNameEdit()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void CWizFtpClientSelFile::TakeChosenFile(const QString& path)
{
    FileNameEdit()->setText(path);
}

void CWizFtpClientSelFile::Browse()
{
    CZyrFileDialog dialog(true, QString(), QString(), false, kFilter, GetSheet());
    // Any answer other than IDOK passes an empty path, which also clears a name typed earlier.
    TakeChosenFile(dialog.DoModal() == IDOK ? dialog.GetPathName() : QString());
}

bool CWizFtpClientSelFile::OnCommand(int nId, qintptr argument)
{
    if (nId == kBrowseFile) {
        Browse();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

CWizFtpClient::CWizFtpClient(QWidget* parent) : CZyrPropertySheetEx(kStrFtpWizardCaption, parent) {}

void CWizFtpClient::AddPages()
{
    AddPage(&m_pageSelFile);
}

// A missing application object or edition counts as not TPKV, and the file name starts empty.
void CWizFtpClient::Prepare(const CTrWizFtpClient& command)
{
    AddPages();
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    const bool tpkv = edition && edition->IsTpkvEdition();
    m_pageSelFile.SetTexts(tpkv ? CTrWizFtpClient::GetTransferFileName(QStringLiteral("TPKV")) : QString(),
                           command.GetServerLabel(), command.GetServerAddress());
}

bool CWizFtpClient::Run(CTrWizFtpClient& command)
{
    const CQelShellApp* app = QelGetShellApp();
    CWizFtpClient wizard(app ? app->GetMainWindow() : nullptr);
    wizard.Prepare(command);
    // Any other ending leaves the command as it was.
    if (wizard.DoModal() != kCmdWizFinish)
        return false;
    command.SetFileName(wizard.m_pageSelFile.GetFileName());
    return true;
}
