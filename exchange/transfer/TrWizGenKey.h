#pragma once

#include "exchange/transfer/TrKeptWork.h"

#include <QString>
#include <functional>

// Generates the node's key pair: the private key into its password-protected key file, the
// public key into the own node's row of Uzle. The new key file takes the place of the old one
// only after the row has been committed, so that a failure leaves the old pair whole.
class CTrWizGenKey : public CTrKeptWork
{
public:
    // Asks for the private key's password over the window; false when the user cancels. The
    // user-interface layer installs it.
    using PasswordDialog = std::function<bool(QObject* parent, QString& password)>;
    static void SetPasswordDialog(PasswordDialog dialog);

    // The key file where the program keeps it, unless one is given.
    explicit CTrWizGenKey(const QString& keyFile = QString());
    ~CTrWizGenKey() override;

    const QString& GetKeyFile() const { return m_strKeyFile; }

    bool DoPrepare() override;
    bool Exec() override;

private:
    void OnWorkKept() override;
    void OnWorkUndone() override;
    // The file beside the key file that holds the new pair until the commit.
    QString NewKeyFile() const;

    QString m_strKeyFile;
    QString m_strPassword;
};
