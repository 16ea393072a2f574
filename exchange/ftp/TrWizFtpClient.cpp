#include "exchange/ftp/TrWizFtpClient.h"

#include "exchange/ftp/ZyrFtpErrors.h"
#include "exchange/ftp/ZyrFtpFile.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/SystemFunctions.h"
#include "product/core/QelParam.h"

namespace {

// Designations of a node (Uzle.KodUrceniTpkv) that mark its files.
constexpr int kDesignationReserve = 2;
constexpr int kDesignationReserveGoverning = 3;
constexpr int kDesignationBranch = 4;
constexpr int kDesignationManager = 5;

CTrWizFtpClient::WizardRunner& Runner()
{
    static CTrWizFtpClient::WizardRunner runner;
    return runner;
}

} // namespace

void CTrWizFtpClient::SetWizardRunner(WizardRunner runner)
{
    Runner() = std::move(runner);
}

// Nothing here is written to the database.
CTrWizFtpClient::CTrWizFtpClient() : CZyrTransaction(ZyrAppDatabase(), false) {}

CTrWizFtpClient::CTrWizFtpClient(CZyrTransaction* owner) : CZyrTransaction(owner) {}

void CTrWizFtpClient::ReadServerInfo()
{
    m_strServerLabel = CZyrFtpFile::ReadSetting(QStringLiteral("Label"));
    m_strServerAddress = CZyrFtpFile::ReadSetting(QStringLiteral("Host"));
    const QString proxy = CZyrFtpFile::ReadSetting(QStringLiteral("ProxyHost"));
    if (!proxy.isEmpty())
        m_strServerAddress +=
            QStringLiteral("; proxy = ") + proxy + u':' + QString::number(CZyrFtpFile::GetProxyPort());
}

QString CTrWizFtpClient::NodeCode(const QString& nodeName, int designation)
{
    if (nodeName.size() < 3 || !nodeName.endsWith(u'U'))
        return QStringLiteral("XXX");
    QString code = nodeName.right(3);
    if (nodeName.size() > 3 && nodeName.at(nodeName.size() - 4).isDigit())
        code = nodeName.right(4);
    if (designation == kDesignationReserve || designation == kDesignationReserveGoverning)
        code = QStringLiteral("QMT_") + code;
    else if (designation == kDesignationManager)
        code = QStringLiteral("ZU_") + code;
    else if (designation == kDesignationBranch)
        code = QStringLiteral("ZP_") + code;
    return code;
}

QString CTrWizFtpClient::TransferFileName(const QString& programFolder, const QString& word, const QString& code,
                                          const QDate& date)
{
    const QString archive = QStringLiteral("ARCHIV");
    const QString name = word == archive ? archive + u'_' + code : code;
    return programFolder + word + u'/' + name + u'_' + date.toString(QStringLiteral("yyyy_MM_dd")) +
           QStringLiteral(".nst");
}

QString CTrWizFtpClient::GetTransferFileName(const QString& word, const QString& programFolder)
{
    CQelParam* param = QelGetParam();
    const QString name = param ? param->GetNodeName(param->GetOwnNode()) : QString();
    const int designation = param ? param->GetNodeDesignation() : 0;
    return TransferFileName(programFolder.isEmpty() ? QString::fromStdString(GetProgramFolder()) : programFolder, word,
                            NodeCode(name, designation), QDate::currentDate());
}

bool CTrWizFtpClient::DoPrepare()
{
    // The file would go unseen to the server, and a failure could not be answered.
    if (IsSilent()) {
        ReportError(kSilentRunText);
        return false;
    }
    ReadServerInfo();
    m_bPreset = !m_strFileName.isEmpty();
    if (m_bPreset)
        return true;
    return Runner() && Runner()(*this);
}

bool CTrWizFtpClient::Exec()
{
    // No account is built in: the settings name the user and the password, else the login is anonymous.
    try {
        CZyrFtpFile().UpLoadFile(m_strFileName, QString(), QString());
    } catch (const CZyrFtpCheckError& e) {
        if (!e.Text().isEmpty())
            ShowMessage(e.Text(), EZyrMessage::Warning);
        ZyrThrowShownError(e.Text());
    } catch (const std::exception& e) {
        ZyrThrowDbError(QStringLiteral("Chyba v FTP přenosu:\n") +
                        ZyrPrefixError("CTrWizFtpClient::Exec()", QString::fromUtf8(e.what())));
    }
    if (!m_bPreset)
        ShowMessage(kSuccessText, EZyrMessage::Information);
    return true;
}
