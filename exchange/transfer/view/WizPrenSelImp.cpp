#include "exchange/transfer/view/WizPrenSelImp.h"

#include "exchange/crypto/view/KeyLoginDialog.h"
#include "exchange/export/QelXmlExport.h"
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "framework/data/ZyrDbError.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDbErrorBox.h"
#include "framework/ui/ZyrFileDialog.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

std::optional<QString> AskKeyPassword(QWidget* parent)
{
    CKeyLoginDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetPassword();
}

} // namespace

CWizPrenSelImp::CWizPrenSelImp(CWizPren& sheet)
    : CWizPrenPage(sheet, kTemplate, kStrPrenSelImp), m_asker(&AskKeyPassword),
      m_pFileName(NamedEdit(kFileName, false)),
      m_pFullRestore(new QCheckBox(QStringLiteral("Úplná obnova dat ze zálohy celé databáze"))),
      m_pNote(NamedEdit(kNote, true)), m_pCaption(NamedEdit(kCaption, true)), m_pBatchDate(NamedEdit(kBatchDate, true)),
      m_pVersion(NamedEdit(kVersion, true)), m_pSigned(new QCheckBox(QStringLiteral("Je podepsáno ?"))),
      m_pEncrypted(new QCheckBox(QStringLiteral("Je šifrováno ?")))
{
    ZyrSetControlId(m_pFullRestore, kFullRestore);
    ZyrSetControlId(m_pSigned, kSigned);
    ZyrSetControlId(m_pEncrypted, kEncrypted);
    m_pSigned->setEnabled(false);
    m_pEncrypted->setEnabled(false);
    auto* browse = new QPushButton(QStringLiteral("Vyhledat..."));
    ZyrSetControlId(browse, kBrowse);
    m_pLayout->addWidget(new QLabel(QStringLiteral("Zadejte název importovaného souboru:")));
    auto* file = new QHBoxLayout;
    file->addWidget(m_pFileName, 1);
    file->addWidget(browse);
    m_pLayout->addLayout(file);
    m_pLayout->addWidget(m_pFullRestore);
    m_pLayout->addSpacing(8);
    m_pLayout->addWidget(new QLabel(QStringLiteral("Poznámka uvedená v importované dávce:")));
    m_pLayout->addWidget(m_pNote);
    m_pLayout->addWidget(m_pCaption);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Datum vytvoření dávky:"), m_pBatchDate);
    form->addRow(QStringLiteral("Verze:"), m_pVersion);
    m_pLayout->addLayout(form);
    auto* flags = new QHBoxLayout;
    flags->addWidget(m_pSigned);
    flags->addWidget(m_pEncrypted);
    flags->addStretch(1);
    m_pLayout->addLayout(flags);
    m_pLayout->addStretch(1);
    QObject::connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    QObject::connect(m_pFileName, &QLineEdit::editingFinished, this, [this] { TakeFileName(m_pFileName->text()); });
    QObject::connect(m_pFullRestore, &QCheckBox::toggled, this, [this](bool on) { Choice().fullRestore = on; });
}

bool CWizPrenSelImp::IsWorkbook(const QString& file)
{
    if (file.size() <= 4)
        return false;
    const QString end = file.right(4).toUpper();
    return end == QLatin1String(".XLS") || end == QLatin1String("XLSX");
}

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
    m_pNote->clear();
    m_pCaption->clear();
}

bool CWizPrenSelImp::CheckNazFile()
{
    CTrWizPrenChoice& choice = Choice();
    const QString& file = choice.importFile;
    try {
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
            if (m_header.NeedsPassword()) {
                // Named again, the file asks for the password again.
                m_header.ResetFileName();
                choice.importFile.clear();
            } else {
                m_header.ReadHeader();
                const CZyrTransferHeader& values = m_header.GetValues();
                m_pNote->setText(values.batchNote);
                m_pCaption->setText(values.profileCaption);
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
        choice.importFile.clear();
        choice.importPassword.clear();
        m_header.SetPassword(QString());
        m_header.ResetFileName();
        // The header fields were emptied for the failed file: nothing of it can be restored.
        ApplyProfile();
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
    if (!wholeDatabase)
        choice.fullRestore = false;
    const bool ownNode = m_strProfileGuid == QString::fromUtf16(kQelExportUzelVlastni.guid);
    choice.refuseUnknownNodes = ownNode;
    choice.ownNodeBatch = ownNode;
    m_pFullRestore->setEnabled(wholeDatabase);
    Show();
}

void CWizPrenSelImp::Show()
{
    const CTrWizPrenChoice& choice = Choice();
    m_pFileName->setText(choice.importFile);
    m_pFullRestore->setChecked(choice.fullRestore);
    m_pBatchDate->setText(m_strBatchDate);
    m_pVersion->setText(choice.headerDbName.isEmpty() && choice.headerDbVersion.isEmpty()
                            ? QString()
                            : choice.headerDbName + u' ' + choice.headerDbVersion);
    m_pSigned->setChecked(choice.fileSigned);
    m_pEncrypted->setChecked(choice.fileEncrypted);
}

void CWizPrenSelImp::TakeFileName(const QString& path)
{
    Choice().importFile = path.trimmed();
    try {
        CheckNazFile();
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenSelImp", e);
    }
}

void CWizPrenSelImp::Browse()
{
    CZyrFileDialog dialog(true, QString(), m_pFileName->text(), false,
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
    Choice().importFile = m_pFileName->text().trimmed();
    if (Choice().importFile.isEmpty()) {
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(kStrFtpFileNameField)));
        m_pFileName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    try {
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
