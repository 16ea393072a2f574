#pragma once

#include "app/ZyrWinApp.h"

class CQelCore;

// The product layer of the application object: its core, user, command line and login dialog,
// the title from the product name and the database version, and the user check against the
// users of this installation's node.
class CQelClientApp : public CZyrWinApp
{
public:
    QString GetAppTitle() const override;
    CQelCore* GetQelCore();

protected:
    std::unique_ptr<CZyrCore> CreateCore() override;
    std::unique_ptr<CZyrUser> CreateUserObject() override;
    std::unique_ptr<CZyrCommandLineInfo> CreateCommandLineInfo() override;
    CZyrLoginDialog* GetLoginDialog() override;
    QString DecryptPassword(const QString& text) override;
    // Login name, active account, password and rights of the user in table Uziv of the own node;
    // skipped (and the user dropped) while the edition defines no users.
    bool CheckUser() override;
    // The commands of the command line whose subsystems this program does not have yet say so.
    bool OpenCommand(int commandId) override;

private:
    // The check itself; a database error is thrown.
    bool CheckUserRow();
};
