#pragma once

#include "app/ZyrWinApp.h"
#include "product/core/QelShellApp.h"

#include <QWidget>

class CQelCore;
class CQelZyrDocManager;

// The product layer of the application object: its core, user, command line and login dialog,
// the title from the product name and the database version, the user check against the users of
// this installation's node, the program's registrations at start, every template on its own
// document manager and the main window; it is the application that the shell's windows ask.
class CQelClientApp : public CZyrWinApp, public CQelShellApp
{
public:
    CQelClientApp();
    ~CQelClientApp() override;

    QString GetAppTitle() const override;
    CQelCore* GetQelCore();

    // ---- What the shell's windows ask.
    CQelClientVersion* GetAppVersion() const override;
    CZyrUser* GetUser() const override { return CZyrWinApp::GetUser(); }
    CQelShellContext* GetContext() const override;
    CZyrDatabase* GetDatabase() const override;
    QString GetConnectionName() const override;
    QString GetVersionText() const override { return CZyrWinApp::GetVersionText(); }
    QWidget* GetMainWindow() const override;
    bool IsCommandLineRun() const override { return HasCommandLineCommand(); }
    QString GetCommandLineCommand() const override;
    QString GetCommandLineParam(int n) const override;
    bool HasGsmFlag() const override;
    std::optional<CQelTransferSwitches> GetTransferSwitches() const override;
    void LoadCommandLine(const QStringList& arguments, bool fullRestore) override;
    void CloseDocumentWindows() override;
    void WriteLog(const QString& text) const override { CZyrDataApp::WriteLog(text); }
    bool ReloadAfterDataChange() override { return CZyrWinApp::ReloadAfterDataChange(); }
    QString GetTableCaption(const QString& table, const QString& column) const override;
    QString GetRecordsetCaption(const CZyrRecordset& recordset) const override;
    std::vector<SQelListViewCaption> GetListViewCaptions() const override;

protected:
    std::unique_ptr<CZyrCore> CreateCore() override;
    std::unique_ptr<CZyrUser> CreateUserObject() override;
    std::unique_ptr<CZyrCommandLineInfo> CreateCommandLineInfo() override;
    CZyrLoginDialog* GetLoginDialog() override;
    QString DecryptPassword(const QString& text) override;
    // Login name, active account, password and rights of the user in table Uziv of the own node;
    // skipped (and the user dropped) while the edition defines no users.
    bool CheckUser() override;
    CZyrDocManager* GetDocManager() const override;
    void RegisterModules() override;
    void RegisterTemplates() override;
    void DeleteDocManager() override;
    // The main window with the edition's menu and the navigation tree.
    std::unique_ptr<CZyrFrameWnd> CreateMainFrame() override;

private:
    // The check itself: false when the user may not work, also when the node or the users cannot be
    // read (the open has shown why); a database error is thrown.
    bool CheckUserRow();

    mutable std::unique_ptr<CQelZyrDocManager> m_pDocManager;
};
