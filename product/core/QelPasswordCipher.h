#pragma once

#include <QString>

class CZyrCore;

// Enciphers and deciphers the database passwords that the settings file keeps ("PwdSec" and the
// like): RSAES-OAEP with SHA-1 under the installation's 1024-bit key, in Base64. The key material
// is a setting of the installation, never part of the program: the public key (Base64 DER), the
// private key enciphered with the library's password-based format with MAC (hex), and its
// passphrase. A password of up to 30 characters survives the round trip.
class CQelPasswordCipher
{
public:
    static constexpr int kMaxLength = 30;

    CQelPasswordCipher(const QString& publicKey, const QString& privateKey, const QString& passphrase);
    // The key material from section "Database" of the core's settings: "PwdPublicKey",
    // "PwdPrivateKey" and "PwdKeyPassphrase".
    static CQelPasswordCipher FromSettings(const CZyrCore& core);

    // Empty when the key is unusable, the password is longer than kMaxLength or its UTF-8 text
    // does not fit the block.
    QString EncryptPassword(const QString& password) const;
    // Empty when the text is no ciphertext of this key (or the key material is wrong).
    QString DecryptPassword(const QString& text) const;

private:
    QString m_strPublicKey;
    QString m_strPrivateKey;
    QString m_strPassphrase;
};
