/*
 * Lets the user name the file to import and carries its header over into the sheet's shared
 * choice. A name reaches TakeFileName from the edit or the file chooser; CheckNazFile then reads
 * the header through m_header, and ApplyProfile and Show bring the options and controls into line.
 * The controls display the choice, except for the profile GUID and the batch date, which the page
 * keeps itself. Finish runs the same check on the text then standing in the edit.
 */
#include "exchange/transfer/view/WizPrenSelImp.h"

#include "exchange/crypto/view/KeyLoginDialog.h"
#include "exchange/export/QelXmlExport.h"
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/ids/QelControlIds.h"

#include <QCheckBox>
#include <QLineEdit>
#include <stdexcept>

namespace {

// An empty optional means the dialog was cancelled, which CheckNazFile tells apart from an entered
// password, even an empty one.
std::optional<QString> AskKeyPassword(QWidget* parent)
{
    CKeyLoginDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetPassword();
}

// What the file's header says, shown only.
QWidget* ShownFlagField(const CZyrControlDecl& declaration)
{
    QWidget* flag = ZyrCheckField(declaration);
    // Disabled for the user only: Show can still set the tick by code.
    flag->setEnabled(false);
    return flag;
}

using P = CWizPrenSelImp;

const CZyrFormDecl kDeclaration{
    .templateId = P::kTemplate,
    .controls =
        {
            {.id = kFileName,
             .field = P::TextField,
             .label = "Zadejte název importovaného souboru:",
             .fill = EZyrFill::Row},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFileName},
            {.id = kFullRestore,
             .field = ZyrCheckField,
             .label = "Úplná obnova dat ze zálohy celé databáze",
             .fill = EZyrFill::Row},
            {.id = kPopisGroup,
             .field = P::ShownTextField,
             .label = "Poznámka uvedená v importované dávce:",
             .fill = EZyrFill::Row},
            {.id = kCaptionWizPrenExpPop, .field = P::ShownTextField, .fill = EZyrFill::Row},
            {.id = kBatchDate, .field = P::ShownTextField, .label = "Datum vytvoření dávky:"},
            {.id = kVersion, .field = P::ShownTextField, .label = "Verze:"},
            {.id = kSign, .field = ShownFlagField, .label = "Je podepsáno ?", .fill = EZyrFill::Row},
            {.id = kEncrypt, .field = ShownFlagField, .label = "Je šifrováno ?", .row = kSign},
        },
};

} // namespace

CWizPrenSelImp::CWizPrenSelImp(CWizPren& sheet)
    : CWizPrenPage(sheet, kDeclaration, kStrPrenSelImp), m_asker(&AskKeyPassword)
{
    // editingFinished comes on Enter or loss of focus, not at each keystroke and not from setText.
    // No header is read for a half-typed name, and Show can write the edit without starting
    // another check.
    QObject::connect(FileNameEdit(), &QLineEdit::editingFinished, this,
                     [this] { TakeFileName(FileNameEdit()->text()); });
    // toggled also fires when Show sets the box, but it then writes back the value that Show has
    // just read from the choice.
    QObject::connect(Box(kFullRestore), &QCheckBox::toggled, this, [this](bool on) { Choice().fullRestore = on; });
}

QLineEdit* CWizPrenSelImp::FileNameEdit() const
{
    return static_cast<QLineEdit*>(GetControl(kFileName));
}

QCheckBox* CWizPrenSelImp::Box(int nId) const
{
    return static_cast<QCheckBox*>(GetControl(nId));
}

bool CWizPrenSelImp::OnCommand(int nId, qintptr argument)
{
    if (nId == kBrowseFile) {
        Browse();
        return true;
    }
    return CWizPrenPage::OnCommand(nId, argument);
}

bool CWizPrenSelImp::IsWorkbook(const QString& file)
{
    // Something must stand before the extension: "a.xls" has five characters and goes on, ".xls"
    // has four and is refused.
    if (file.size() <= 4)
        return false;
    // Four characters cover both endings: "a.xls" gives ".XLS" and "a.xlsx" gives "XLSX", without
    // its dot.
    const QString end = file.right(4).toUpper();
    return end == QLatin1String(".XLS") || end == QLatin1String("XLSX");
}

// Forgets what the previous file's header gave before the next file is opened, so a failure midway
// leaves no mix of two files. The file name stays, since CheckNazFile is still working with it.
void CWizPrenSelImp::Clear()
{
    CTrWizPrenChoice& choice = Choice();
    m_strProfileGuid.clear();
    m_strBatchDate.clear();
    choice.importPassword.clear();
    choice.fileSigned = false;
    choice.fileEncrypted = false;
    choice.fileIsNst = false;
    choice.headerDbName.clear();
    choice.headerDbVersion.clear();
    choice.senderNodeGid.clear();
    choice.decryptedXmlFile.clear();
    ZyrSetWindowText(GetControl(kPopisGroup), QString());
    ZyrSetWindowText(GetControl(kCaptionWizPrenExpPop), QString());
}

bool CWizPrenSelImp::CheckNazFile()
{
    CTrWizPrenChoice& choice = Choice();
    const QString& file = choice.importFile;
    try {
        // Workbooks are not given to the header reader, and a file that m_header already holds is
        // not read again, so Finish after a successful check does not ask for the password a
        // second time.
        if (!file.isEmpty() && !IsWorkbook(file) && !m_header.IsFileName(file)) {
            Clear();
            m_header.SetFileName(file);
            if (m_header.IsEncrypted() && m_header.NeedsPassword() && choice.importPassword.isEmpty()) {
                if (const std::optional<QString> password = m_asker(GetSheet())) {
                    choice.importPassword = *password;
                    m_header.SetPassword(*password);
                    m_header.SetPrivateKeyFile(Choice().privateKeyFile);
                }
            }
            // Tested again because the password just given may have settled it; after Cancel it is
            // still needed and the header stays unread.
            if (m_header.NeedsPassword()) {
                // Named again, the file asks for the password again.
                m_header.ResetFileName();
                choice.importFile.clear();
            } else {
                m_header.ReadHeader();
                const CZyrTransferHeader& values = m_header.GetValues();
                ZyrSetWindowText(GetControl(kPopisGroup), values.batchNote);
                ZyrSetWindowText(GetControl(kCaptionWizPrenExpPop), values.profileCaption);
                m_strProfileGuid = values.profileGuid;
                m_strBatchDate = values.batchTime;
                choice.fileSigned = m_header.IsSigned();
                choice.fileEncrypted = m_header.IsEncrypted();
                choice.fileIsNst = m_header.IsNst();
                choice.headerDbName = values.databaseName;
                choice.headerDbVersion = values.databaseVersion;
                choice.senderNodeGid = values.nodeGuid;
                choice.decryptedXmlFile = m_header.GetTempXmlFile();
            }
        }
    } catch (const std::exception& e) {
        // The password goes from both the choice and the header, and the header forgets the file,
        // so the same name given again is read afresh.
        choice.importFile.clear();
        choice.importPassword.clear();
        m_header.SetPassword(QString());
        m_header.ResetFileName();
        // The header fields were emptied for the failed file: nothing of it can be restored.
        ApplyProfile();
        // Thrown last, so that the page already shows the emptied state when the caller displays
        // the error.
        ZyrThrowDbError(QStringLiteral("Chyba v kontrole importního souboru:\n[CWizPrenSelImp::CheckNazFile()]:\n") +
                        QString::fromUtf8(e.what()));
    }
    ApplyProfile();
    return true;
}

void CWizPrenSelImp::ApplyProfile()
{
    CTrWizPrenChoice& choice = Choice();
    const bool wholeDatabase = m_strProfileGuid == QString::fromUtf16(kQelExportAll.guid);
    // Only a batch of the whole database can be fully restored; for any other profile an earlier
    // tick is withdrawn here, before Show copies the choice to the box.
    if (!wholeDatabase)
        choice.fullRestore = false;
    const bool ownNode = m_strProfileGuid == QString::fromUtf16(kQelExportUzelVlastni.guid);
    choice.refuseUnknownNodes = ownNode;
    choice.ownNodeBatch = ownNode;
    Box(kFullRestore)->setEnabled(wholeDatabase);
    Show();
}

void CWizPrenSelImp::Show()
{
    const CTrWizPrenChoice& choice = Choice();
    FileNameEdit()->setText(choice.importFile);
    Box(kFullRestore)->setChecked(choice.fullRestore);
    ZyrSetWindowText(GetControl(kBatchDate), m_strBatchDate);
    // With both parts empty the field stays empty instead of holding a lone space; "Q" and "5"
    // would give "Q 5".
    ZyrSetWindowText(GetControl(kVersion), choice.headerDbName.isEmpty() && choice.headerDbVersion.isEmpty()
                                               ? QString()
                                               : choice.headerDbName + u' ' + choice.headerDbVersion);
    Box(kSign)->setChecked(choice.fileSigned);
    Box(kEncrypt)->setChecked(choice.fileEncrypted);
}

void CWizPrenSelImp::TakeFileName(const QString& path)
{
    // Stored before the check, since CheckNazFile takes the name from the choice and not from a
    // parameter.
    Choice().importFile = path.trimmed();
    try {
        CheckNazFile();
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenSelImp", e);
    }
}

void CWizPrenSelImp::Browse()
{
    CZyrFileDialog dialog(true, QString(), FileNameEdit()->text(), false,
                          Choice().workbookOnly ? kWorkbookFilter : kFilter, GetSheet());
    if (dialog.DoModal() == IDOK && !dialog.GetPathName().isEmpty())
        TakeFileName(dialog.GetPathName());
}

bool CWizPrenSelImp::OnSetActive()
{
    ApplyProfile();
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext |
               CZyrPropertySheetEx::kWizardFinish);
    return CWizPrenPage::OnSetActive();
}

bool CWizPrenSelImp::OnWizardFinish()
{
    if (!CWizPrenPage::OnWizardFinish())
        return false;
    // Taken from the edit again, as its text may not have gone through TakeFileName yet.
    Choice().importFile = FileNameEdit()->text().trimmed();
    if (Choice().importFile.isEmpty()) {
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(kStrFtpFileNameField)));
        FileNameEdit()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    try {
        // A failed check keeps the wizard open with the name emptied, so the user has to give a
        // file again.
        return CheckNazFile();
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenSelImp", e);
        return false;
    }
}

int CWizPrenSelImp::BackTarget()
{
    return CWizPren::kPageSelBase;
}
