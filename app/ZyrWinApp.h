#pragma once

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"

#include <QString>
#include <QStringList>
#include <memory>

class CZyrCommandLineInfo;
class CZyrDocManager;
class CZyrFrameWnd;
class CZyrLoginDialog;
class CZyrUser;
class CZyrVersion;

// The user-interface layer of the application object: start-up (edition, command line, login,
// database, user check, then the command of the command line or the main window) and shutdown,
// the user object, message boxes that become log lines on a command-line run, the settings file
// and the process account. The product layers supply the classes and the user check.
class CZyrWinApp : public CZyrDataApp
{
public:
    CZyrWinApp();
    ~CZyrWinApp() override;

    static CZyrWinApp* Current();

    // Start-up with the program's arguments (without its name); false ends the program, whose
    // exit code GetExitCode then gives.
    bool InitInstance(const QStringList& arguments);
    // Frees the singletons in the order of shutdown.
    void ExitInstance();
    // InitInstance, the message loop while the main window lives, ExitInstance; the exit code.
    int Run(const QStringList& arguments);
    // 0 after a good run, else 1.
    int GetExitCode() const { return m_nExitCode; }

    bool IsCommandLineRun() const override { return HasCommandLineCommand(); }
    bool IsAccessDenied(long rightCode, long rightRecord) const override;
    QObject* GetMainWindow() const override;
    void ShowWaiting(const QString& text) override;
    CZyrFrameWnd* GetMainFrame() const { return m_pMainFrame.get(); }

    bool HasCommandLineCommand() const;
    CZyrCommandLineInfo* GetCommandLineInfo();
    CZyrUser* GetUser() const { return m_pUser.get(); }
    void DeleteUser();
    CZyrVersion* GetAppVersion() const { return m_pVersion.get(); }

    virtual QString GetAppTitle() const { return QString(); }
    // The program's file name without its extension.
    virtual QString GetProductName() const;
    // The caption of message boxes and the main window: the title, else the product name.
    QString GetVersionText() const;
    virtual QString GetRegistryKey() const { return QStringLiteral("Turvex"); }

    // A value of the settings file; see CZyrCore::ReadIniString.
    QString GetIniString(const QString& section, const QString& key, const QString& defaultValue = QString());
    QString GetSchemaName();
    // The folder of the running program, with its final "/".
    static QString GetProgramDir();
    // Removes a section of the profile store with everything below it.
    static void DeleteProfileSection(const QString& name);

    // The process account, with the domain of the settings ("Domain" in section "Database")
    // before it when one is set.
    QString GetWindowsDomain();
    QString GetWindowsAccountName();

    // After data were replaced wholesale: the global context cleared, the database checks run
    // again, the context initialised again; with a main window that then reloads, or closes
    // when a step failed.
    bool ReloadAfterDataChange();

protected:
    // The settings file: "<program>.INI" beside the program, else in the user's configuration
    // folder.
    virtual QString GetSettingsPath() const;
    // "<program>.log" beside the program when its folder is writable, else in the user's state
    // folder.
    QString GetLogFilePath() const override;

    virtual std::unique_ptr<CZyrVersion> CreateVersion();
    virtual std::unique_ptr<CZyrUser> CreateUserObject();
    virtual std::unique_ptr<CZyrCommandLineInfo> CreateCommandLineInfo();
    virtual CZyrLoginDialog* GetLoginDialog();
    // The database login and the application user from the settings' login mode.
    bool Login();
    // The start took a user's name (the login dialog's or the process account's): without any
    // user to check it against, the start is refused rather than given every right.
    bool IsLoginRequired() const { return m_bLoginRequired; }
    // Drops the user and accepts; the product checks the user against its users table.
    virtual bool CheckUser();
    // Logs the arguments and runs the command as its menu command; whether the program goes on.
    virtual bool RunCommandLineCommand();
    // What the menu command of the id does; false when it failed or there is none.
    virtual bool OpenCommand(int commandId);
    virtual CZyrDocManager* GetDocManager() const;
    // A password of the settings deciphered; empty when it cannot be.
    QString DecryptPassword(const QString& text) override;
    std::unique_ptr<CZyrCore> CreateCore() override;
    // The main window: a frame with the application's title.
    virtual std::unique_ptr<CZyrFrameWnd> CreateMainFrame();
    // The product's registrations, before anything else starts; an id registered twice throws.
    virtual void RegisterModules() {}
    // The view templates join the document manager; the product registers its own.
    virtual void RegisterTemplates() {}
    // Frees the own document manager with its templates.
    virtual void DeleteDocManager() {}
    void CreateUser();
    // The boxes on the screen, the message service of a window run.
    CZyrScreenMessageBoxes& GetScreenBoxes() { return m_screenBoxes; }

private:
    // RegisterModules; a failure is logged and shown, and ends the start.
    bool Register();
    bool OpenDatabase();

    std::unique_ptr<CZyrVersion> m_pVersion;
    std::unique_ptr<CZyrUser> m_pUser;
    bool m_bLoginRequired = false;
    std::unique_ptr<CZyrCommandLineInfo> m_pCommandLine;
    std::unique_ptr<CZyrLoginDialog> m_pLoginDialog;
    std::unique_ptr<CZyrFrameWnd> m_pMainFrame;
    CZyrScreenMessageBoxes m_screenBoxes;
    QString m_strDomain;
    bool m_bDomainRead = false;
    int m_nExitCode = 0;
    // The status line tells a wait for another writer (ShowWaiting), and what it told before.
    bool m_bWaitShown = false;
    QString m_strStatusBeforeWait;
    bool m_bInitialised = false;
};
