#include "app/ZyrWinApp.h"

#include "app/QelShellStrings.h"
#include "app/ZyrCommandLineInfo.h"
#include "app/ZyrLoginDialog.h"
#include "app/ZyrTemplateFrame.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/ProgramPath.h"
#include "framework/platform/RegistryKey.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/util/ZyrVersion.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTranslator>
#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

namespace {

const QString kDatabaseSection = QStringLiteral("Database");
const QString kStartedWith = QStringLiteral("Spuštěno s parametry: ");
const QString kNoDialogInCommandRun = QStringLiteral(
    "Při spuštění s příkazem na příkazové řádce nelze zobrazit přihlašovací dialog, nastavte automatické "
    "přihlášení!");

enum class ELoginMode
{
    Automatic,
    User,
    UserAD,
    None,
};

// Compared exactly: "ano" is not "Ano".
ELoginMode LoginMode(const QString& value)
{
    if (value == QLatin1String("Ano"))
        return ELoginMode::Automatic;
    if (value == QLatin1String("User"))
        return ELoginMode::User;
    if (value == QLatin1String("UserAD"))
        return ELoginMode::UserAD;
    return ELoginMode::None;
}

// The user's folder of the kind from the XDG variable, else below the home folder.
QString ProgramFileName(const QString& extension)
{
    return QFileInfo(ProgramPathWithExtension(extension)).fileName();
}

// Qt's own texts (standard buttons, the file dialog) in Czech, installed once for the process; false when the
// catalogue is not installed.
bool InstallQtTranslation()
{
    const QString name = QStringLiteral("qtbase_cs");
    if (qApp->findChild<QTranslator*>(name))
        return true;
    auto translator = std::make_unique<QTranslator>();
    translator->setObjectName(name);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(qApp);
    return true;
}

} // namespace

CZyrWinApp::CZyrWinApp()
{
    // The boxes are titled as the windows are, by the program with its edition and user.
    m_screenBoxes.SetCaption([] { return CZyrTemplateFrame::GetFrameworkCaption(); });
    SetMessageService(&m_screenBoxes);
}

CZyrWinApp::~CZyrWinApp()
{
    ExitInstance();
    // A login without a full start made the user current too; none may outlive the application.
    DeleteUser();
}

CZyrWinApp* CZyrWinApp::Current()
{
    return dynamic_cast<CZyrWinApp*>(CZyrDataApp::Current());
}

bool CZyrWinApp::InitInstance(const QStringList& arguments)
{
    m_bInitialised = true;
    m_nExitCode = 1;
    m_pVersion = CreateVersion();
    QApplication::setOrganizationName(GetRegistryKey());
    // The application's name titles the message boxes; a display name would make the window system append it to
    // every frame's title, which names the program already.
    QApplication::setApplicationName(GetVersionText());
    if (!InstallQtTranslation())
        WriteLog(QStringLiteral("Překlad textů Qt (qtbase_cs) není nainstalován: ") +
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    GetCommandLineInfo()->ParseCommandLine(arguments);
    // A command line that names nothing to run would otherwise open the main window and wait.
    if (const QString refusal = m_pCommandLine->GetRefusal(); !refusal.isEmpty()) {
        WriteLog(kStartedWith + m_pCommandLine->GetArgumentText());
        WriteLog(refusal);
        std::fprintf(stderr, "%s\n", refusal.toLocal8Bit().constData());
        return false;
    }
    if (!Register() || !Login() || !OpenDatabase() || !CheckUser())
        return false;
    RegisterTemplates();
    if (HasCommandLineCommand()) {
        if (!RunCommandLineCommand())
            return false;
        m_pCommandLine->Reset();
        m_pCommandLine->m_nShellCommand = CZyrCommandLineInfo::kFileNew;
    }
    m_pMainFrame = CreateMainFrame();
    if (!m_pMainFrame)
        return false;
    m_pMainFrame->show();
    // Whoever starts the program from outside (a script, a test) learns from the log that it is up.
    WriteLog(QStringLiteral("Hlavní okno programu je otevřeno."));
    m_nExitCode = 0;
    return true;
}

void CZyrWinApp::ExitInstance()
{
    if (!m_bInitialised)
        return;
    m_bInitialised = false;
    m_pMainFrame.reset();
    DeleteDocManager();
    m_pCommandLine.reset();
    m_pVersion.reset();
    DeleteUser();
    m_pLoginDialog.reset();
    ResetCore();
}

int CZyrWinApp::Run(const QStringList& arguments)
{
    if (InitInstance(arguments)) {
        QApplication::setQuitOnLastWindowClosed(true);
        QApplication::exec();
    }
    const int code = m_nExitCode;
    ExitInstance();
    return code;
}

bool CZyrWinApp::Register()
{
    try {
        RegisterModules();
        return true;
    } catch (const std::exception& error) {
        const QString text = QStringLiteral("[CZyrWinApp::InitInstance()]:\n") + QString::fromUtf8(error.what());
        // The error box goes to the log as well.
        ZyrShowMessage(EZyrMessage::Error, text);
        return false;
    }
}

bool CZyrWinApp::OpenDatabase()
{
    return GetCore()->OpenDatabase();
}

bool CZyrWinApp::IsAccessDenied(long rightCode, long rightRecord) const
{
    return ZyrIsAccessDenied(rightCode, rightRecord);
}

QObject* CZyrWinApp::GetMainWindow() const
{
    return m_pMainFrame.get();
}

void CZyrWinApp::ShowWaiting(const QString& text)
{
    CZyrDataApp::ShowWaiting(text);
    if (!m_pMainFrame || IsCommandLineRun())
        return;
    // The wait holds the event loop: the line and the cursor are drawn now, before it begins.
    if (!text.isEmpty()) {
        if (!m_bWaitShown) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_strStatusBeforeWait = m_pMainFrame->statusBar()->currentMessage();
        }
        m_pMainFrame->statusBar()->showMessage(text);
        m_pMainFrame->statusBar()->repaint();
        m_bWaitShown = true;
    } else if (std::exchange(m_bWaitShown, false)) {
        m_pMainFrame->statusBar()->showMessage(m_strStatusBeforeWait);
        QGuiApplication::restoreOverrideCursor();
    }
}

bool CZyrWinApp::HasCommandLineCommand() const
{
    return m_pCommandLine && m_pCommandLine->m_nCommandId > 0;
}

CZyrCommandLineInfo* CZyrWinApp::GetCommandLineInfo()
{
    if (!m_pCommandLine)
        m_pCommandLine = CreateCommandLineInfo();
    return m_pCommandLine.get();
}

std::unique_ptr<CZyrCommandLineInfo> CZyrWinApp::CreateCommandLineInfo()
{
    return std::make_unique<CZyrCommandLineInfo>();
}

std::unique_ptr<CZyrVersion> CZyrWinApp::CreateVersion()
{
    return std::make_unique<CZyrVersion>();
}

std::unique_ptr<CZyrUser> CZyrWinApp::CreateUserObject()
{
    return std::make_unique<CZyrUser>();
}

void CZyrWinApp::CreateUser()
{
    DeleteUser();
    m_pUser = CreateUserObject();
    ZyrSetUser(m_pUser.get());
}

void CZyrWinApp::DeleteUser()
{
    if (ZyrGetUser() == m_pUser.get())
        ZyrSetUser(nullptr);
    m_pUser.reset();
}

CZyrLoginDialog* CZyrWinApp::GetLoginDialog()
{
    if (!m_pLoginDialog)
        m_pLoginDialog = std::make_unique<CZyrLoginDialog>();
    return m_pLoginDialog.get();
}

bool CZyrWinApp::CheckUser()
{
    DeleteUser();
    return true;
}

QString CZyrWinApp::GetProductName() const
{
    return QFileInfo(ProgramPathWithoutExtension()).fileName();
}

QString CZyrWinApp::GetVersionText() const
{
    const QString title = GetAppTitle();
    return title.isEmpty() ? GetProductName() : title;
}

QString CZyrWinApp::GetIniString(const QString& section, const QString& key, const QString& defaultValue)
{
    return GetCore()->ReadIniString(section, key, defaultValue);
}

QString CZyrWinApp::GetSchemaName()
{
    return GetIniString(kDatabaseSection, QStringLiteral("Schema"));
}

QString CZyrWinApp::GetProgramDir()
{
    return ProgramDirectory() + QLatin1Char('/');
}

void CZyrWinApp::DeleteProfileSection(const QString& name)
{
    RegDeleteTree(HKEY::AppKey(), name);
}

QString CZyrWinApp::GetWindowsDomain()
{
    if (!m_bDomainRead) {
        m_strDomain = GetIniString(kDatabaseSection, QStringLiteral("Domain"));
        m_bDomainRead = true;
    }
    return m_strDomain;
}

QString CZyrWinApp::GetWindowsAccountName()
{
    const QString user = GetWindowsAccount();
    const QString domain = GetWindowsDomain();
    return domain.isEmpty() || user.isEmpty() ? user : domain + QLatin1Char('\\') + user;
}

QString CZyrWinApp::GetSettingsPath() const
{
    const QString besideProgram = ProgramPathWithExtension(QStringLiteral("INI"));
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    return XdgUserFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QLatin1Char('/') +
           ProgramFileName(QStringLiteral("INI"));
}

QString CZyrWinApp::GetLogFilePath() const
{
    if (QFileInfo(ProgramDirectory()).isWritable())
        return ProgramPathWithExtension(QStringLiteral("log"));
    const QString folder = XdgUserFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + ProgramFileName(QStringLiteral("log"));
}

bool CZyrWinApp::Login()
{
    CreateUser();
    const QString mode = GetIniString(kDatabaseSection, QStringLiteral("Login"));
    const QString userId = GetIniString(kDatabaseSection, QStringLiteral("UserID"));
    QString password = GetIniString(kDatabaseSection, QStringLiteral("Pwd"));
    const QString enciphered = GetIniString(kDatabaseSection, QStringLiteral("PwdSec"));
    if (!enciphered.isEmpty()) {
        password = DecryptPassword(enciphered);
        if (password.isEmpty()) {
            ZyrWarn(QStringLiteral("[CZyrWinApp::Login::DecryptPsw()]:\nNepodařilo se dekódovat heslo '") + enciphered +
                    QStringLiteral("'!"));
            return false;
        }
    }
    m_bLoginRequired = false;
    CZyrCore* core = GetCore();
    core->SetUser(QString());
    core->SetPassword(QString());
    const auto databaseLogin = [&](const QString& user, const QString& secret) {
        core->SetUser(user);
        core->SetPassword(secret);
    };

    switch (LoginMode(mode)) {
    case ELoginMode::Automatic:
        if (!userId.isEmpty()) {
            databaseLogin(userId, password);
            return true;
        }
        [[fallthrough]];
    case ELoginMode::User: {
        // Nobody can answer a dialog on a command-line run, which would wait for ever.
        if (HasCommandLineCommand()) {
            ZyrShowMessage(EZyrMessage::Error, kNoDialogInCommandRun);
            return false;
        }
        CZyrLoginDialog* dialog = GetLoginDialog();
        if (!dialog->RunModal())
            return false;
        m_pUser->SetNameAndPassword(dialog->m_strName, dialog->m_strPassword);
        m_bLoginRequired = true;
        if (LoginMode(mode) == ELoginMode::Automatic)
            databaseLogin(dialog->m_strName, dialog->m_strPassword);
        else if (!userId.isEmpty())
            databaseLogin(userId, password);
        return true;
    }
    case ELoginMode::UserAD:
        if (!userId.isEmpty())
            databaseLogin(userId, password);
        m_pUser->SetNameAndPassword(GetWindowsAccountName(), QString());
        m_pUser->SetAutomatic(1);
        m_bLoginRequired = true;
        return true;
    case ELoginMode::None:
        return true;
    }
    return true;
}

bool CZyrWinApp::RunCommandLineCommand()
{
    WriteLog(kStartedWith + m_pCommandLine->GetArgumentText());
    const bool ok = OpenCommand(m_pCommandLine->m_nCommandId);
    m_nExitCode = ok ? 0 : 1;
    return m_pCommandLine->m_nKeepRunning != 0;
}

bool CZyrWinApp::OpenCommand(int commandId)
{
    if (CZyrDocManager* manager = GetDocManager())
        return manager->OpenTemplate(commandId, nullptr);
    ZyrWarn(QelShellString(kStrNoTemplate));
    return false;
}

QString CZyrWinApp::DecryptPassword(const QString&)
{
    return QString();
}

std::unique_ptr<CZyrCore> CZyrWinApp::CreateCore()
{
    return std::make_unique<CZyrCore>(GetSettingsPath());
}

CZyrDocManager* CZyrWinApp::GetDocManager() const
{
    return ZyrGetDocManager();
}

std::unique_ptr<CZyrFrameWnd> CZyrWinApp::CreateMainFrame()
{
    auto frame = std::make_unique<CZyrFrameWnd>();
    frame->setWindowTitle(GetVersionText());
    frame->resize(1024, 700);
    return frame;
}

bool CZyrWinApp::ReloadAfterDataChange()
{
    CZyrCore* core = GetCore();
    CZyrParamGlobal* parameters = core->GetParamGlobal();
    parameters->Clear();
    const bool ok = core->GetDatabase()->CheckAfterOpen() && parameters->Initialize();
    if (!HasCommandLineCommand() && m_pMainFrame) {
        if (ok)
            ZyrSendCommand(m_pMainFrame.get(), kCmdReload);
        else
            m_pMainFrame->close();
    }
    return ok;
}
