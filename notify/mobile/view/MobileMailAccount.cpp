#include "notify/mobile/view/MobileMailAccount.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"

SMobileMailAccount SMobileMailAccount::FromSettings()
{
    SMobileMailAccount account;
    CZyrDataApp* app = CZyrDataApp::Current();
    CZyrCore* core = app ? app->GetCore() : nullptr;
    if (!core)
        return account;
    const QString section = QStringLiteral("Smtp");
    const auto read = [&](const char* key) { return core->ReadIniString(section, QLatin1String(key)).trimmed(); };
    account.host = read("Host");
    bool ok = false;
    const uint port = read("Port").toUInt(&ok);
    account.port = ok && port > 0 && port <= 65535 ? quint16(port) : kDefaultPort;
    account.senderName = read("SenderName");
    account.senderMail = read("SenderMail");
    account.user = read("User");
    if (account.user.isEmpty())
        account.user = account.senderMail;
    if (const QString enciphered = read("PasswordSec"); !enciphered.isEmpty())
        account.password = app->DecryptPassword(enciphered);
    account.caFile = read("CaFile");
    return account;
}
