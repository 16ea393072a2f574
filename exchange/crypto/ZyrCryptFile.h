#pragma once

#include <QByteArray>
#include <QString>

class CZyrProgressCallback;

// A plain XML transfer file encrypted as a whole for one node: AES-256-CBC (PKCS #7) of the
// file, and beside it the ".key" companion, the node's OAEP block of the key in upper-case hex.
// Also the fingerprints of keys as users compare them between nodes: MD5 as 32 upper-case hex
// digits. Failures throw runtime errors with the operation's prefix.
class CZyrCryptFile
{
public:
    static inline const QString kKeyExtension = QStringLiteral(".key");

    void SetSourceFile(const QString& file) { m_strSourceFile = file; }
    void SetTargetFile(const QString& file) { m_strTargetFile = file; }
    // The receiving node's public key text.
    void SetPublicKey(const QString& keyText) { m_strPublicKey = keyText; }
    void SetPrivateKeyFile(const QString& file) { m_strPrivateKeyFile = file; }
    void SetPassword(const QString& password) { m_strPassword = password; }
    // Not owned; none by default.
    void SetProgress(CZyrProgressCallback* progress) { m_pProgress = progress; }

    // The source's name with the extension ".key".
    QString GetKeyFileName() const;
    // Encrypts the source into the target and writes the target's ".key"; both appear only
    // together and whole. With a progress window the encrypted text ends with 1 to 16 blanks
    // that round the source up to whole blocks (the source itself stays as it is); a cancel
    // passes unchanged.
    void CryptFile();
    // Decrypts the source, with the ".key" beside it, into the target; a cancel is a failure.
    void DecryptFile();

    static QString GenMD5Hash(const QByteArray& bytes);
    // The fingerprint of Base64 text; a node's key text is normalised first when asked.
    static QString GenMD5HashFromBase64EncodedString(const QString& text, bool normalize);

private:
    void StartProgress(const QString& text) const;

    QString m_strSourceFile;
    QString m_strTargetFile;
    QString m_strPublicKey;
    QString m_strPrivateKeyFile;
    QString m_strPassword;
    CZyrProgressCallback* m_pProgress = nullptr;
};
