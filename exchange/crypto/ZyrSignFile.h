#pragma once

#include <QByteArray>
#include <QString>

// The detached signature of a file: RSASSA-PKCS1-v1_5 with SHA-1 over all its bytes under the
// node's private key, 128 bytes as upper-case hex without a line end, in the file of the same
// name with the extension ".sgn" unless another name is set. Failures throw runtime errors
// with the operation's prefix.
class CZyrSignFile
{
public:
    static inline const QString kExtension = QStringLiteral(".sgn");

    void SetFile(const QString& file) { m_strFile = file; }
    void SetSignFile(const QString& file) { m_strSignFile = file; }
    void SetPrivateKeyFile(const QString& file) { m_strPrivateKeyFile = file; }
    void SetPublicKey(const QString& keyText) { m_strPublicKey = keyText; }
    void SetPassword(const QString& password) { m_strPassword = password; }

    // The name set, else the file's with its extension replaced.
    QString GetSignFileName() const;
    // Replaces the signature file.
    void SignFile();
    // The signature file signs the file under the public key; a signature of something else is
    // false, a missing signature file an error.
    bool IsSignOK() const;

    // The signature of all the file's bytes under the private key of the key file. Library errors pass.
    static QByteArray Sign(const QString& file, const QString& privateKeyFile, const QString& password);
    // The signature signs all the file's bytes under the public key text. Library errors pass.
    static bool Verify(const QString& file, const QByteArray& signature, const QString& keyText);

private:
    QString m_strFile;
    QString m_strSignFile;
    QString m_strPrivateKeyFile;
    QString m_strPublicKey;
    QString m_strPassword;
};
