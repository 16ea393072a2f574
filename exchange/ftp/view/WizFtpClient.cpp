#include "exchange/ftp/view/WizFtpClient.h"

#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/ftp/view/FtpCaptionIds.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrFileDialog.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 32;

QLineEdit* NamedEdit(int nId, bool readOnly)
{
    auto* edit = new QLineEdit;
    ZyrSetControlId(edit, nId);
    edit->setReadOnly(readOnly);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 50);
    return edit;
}

} // namespace

CWizFtpClientSelFile::CWizFtpClientSelFile()
    : CZyrPropertyPageEx(kTemplate, 0, kStrFtpPageTitle, kStrFtpPageSubtitle), m_pFileName(NamedEdit(kFileName, false)),
      m_pBrowse(new QPushButton(QStringLiteral("Vyhledat..."))), m_pLabel(NamedEdit(kServerLabel, true)),
      m_pAddress(NamedEdit(kServerAddress, true))
{
    setWindowTitle(QStringLiteral("Přenos dat na FTP server"));
    ZyrSetControlId(m_pBrowse, kBrowse);
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon);
    auto* column = new QVBoxLayout;
    layout->addLayout(column, 1);
    column->addWidget(new QLabel(QStringLiteral("Zadejte název přenášeného souboru:")));
    auto* file = new QHBoxLayout;
    file->addWidget(m_pFileName, 1);
    file->addWidget(m_pBrowse);
    column->addLayout(file);
    auto* server = new QFormLayout;
    server->addRow(QStringLiteral("Označení FTP serveru:"), m_pLabel);
    server->addRow(QStringLiteral("Adresa FTP serveru:"), m_pAddress);
    column->addSpacing(12);
    column->addLayout(server);
    column->addStretch(1);
    QObject::connect(m_pBrowse, &QPushButton::clicked, this, [this] { Browse(); });
}

void CWizFtpClientSelFile::SetTexts(const QString& fileName, const QString& label, const QString& address)
{
    m_pFileName->setText(fileName);
    m_pLabel->setText(label);
    m_pAddress->setText(address);
}

QString CWizFtpClientSelFile::GetFileName() const
{
    return m_pFileName->text().trimmed();
}

bool CWizFtpClientSelFile::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(
            !m_pLabel->text().isEmpty() && !m_pAddress->text().isEmpty() ? CZyrPropertySheetEx::kWizardFinish : 0);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizFtpClientSelFile::OnWizardFinish()
{
    if (!CZyrPropertyPageEx::OnWizardFinish())
        return false;
    if (GetFileName().isEmpty()) {
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(kStrFtpFileNameField)));
        m_pFileName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void CWizFtpClientSelFile::TakeChosenFile(const QString& path)
{
    m_pFileName->setText(path);
}

void CWizFtpClientSelFile::Browse()
{
    CZyrFileDialog dialog(true, QString(), QString(), false, kFilter, GetSheet());
    TakeChosenFile(dialog.DoModal() == IDOK ? dialog.GetPathName() : QString());
}

CWizFtpClient::CWizFtpClient(QWidget* parent) : CZyrPropertySheetEx(kStrFtpWizardCaption, parent) {}

void CWizFtpClient::AddPages()
{
    AddPage(&m_pageSelFile);
}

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
    if (wizard.DoModal() != kCmdWizFinish)
        return false;
    command.SetFileName(wizard.m_pageSelFile.GetFileName());
    return true;
}
