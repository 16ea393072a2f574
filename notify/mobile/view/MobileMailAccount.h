#pragma once

#include <QString>

// The installation's SMTP account for mails to mobile resources, from section "Smtp" of the settings file. The
// password is kept only enciphered ("PasswordSec"); one that does not decipher counts as none.
struct SMobileMailAccount
{
    static constexpr quint16 kDefaultPort = 465;

    QString host;
    quint16 port = kDefaultPort;
    QString user;
    QString password;
    QString senderName;
    QString senderMail;
    QString caFile;

    // The account of the running application; empty values without one.
    static SMobileMailAccount FromSettings();
};
