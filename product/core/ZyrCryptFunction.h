#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace CryptoPP {
class CryptoMaterial;
class Exception;
} // namespace CryptoPP

// The RSA keys of a node and the pieces of cryptography that every part of the program shares:
// the key pair with its password-protected private key file, RSAES-OAEP with SHA-1 in the
// key's blocks, the public key text and its decoding, random bytes and MD5 fingerprints. The
// forms are the ones other nodes read, so none of them may change: 1024-bit keys, the public
// key as X.509 SubjectPublicKeyInfo DER in Base64 lines of 72 characters each closed by "_"
// (219 characters), the private key as PKCS #8 DER under the library's password-based
// encryption with MAC, in upper-case hex. Every random value comes from a pool of its own.
class CZyrCryptFunction
{
public:
    static constexpr int kKeyBits = 1024;
    static constexpr int kKeyTextLength = 219;
    static constexpr int kKeyLineLength = 72;
    // The most bytes a decoded public key may have.
    static constexpr int kMaxKeyBytes = 255;
    static inline const QString kWrongPassword = QStringLiteral("Bylo chybně zadané heslo pro soukromý klíč !");
    static inline const QString kBadKeyText = QStringLiteral("Veřejný klíč uzlu nemá předepsaný tvar !");
    // What the prefix of a library error ends with, before the line feed.
    static inline const QString kLibraryErrorMark = QStringLiteral(" (CryptoPP::Exception e)");

    // The node's private key file "privkey.txt": beside the program when its folder is writable,
    // else in the user's configuration folder, as the settings file.
    static QString GetPrivateKeyFilePath();

    // Makes a key pair of the size (only 1024 bits), writes the private key file under the
    // password (a temporary file renamed over the old one, readable by the user alone) and
    // gives the public key text; the error text, empty on success.
    static QString GenRSAKeyPair(int bits, const QString& privateKeyFile, const QString& password,
                                 QString& publicKeyText);

    // RSAES-OAEP-SHA1 of the data under the public key (DER), in blocks of the key's largest
    // plaintext, the ciphertexts one after another. Library errors pass.
    static QByteArray RsaEncrypt(const QByteArray& publicKey, const QByteArray& data);
    // The plaintext of the first ciphertext block under the private key (PKCS #8 DER); nothing
    // when the block is too short or no valid encoding of this key. Library errors pass.
    static std::optional<QByteArray> RsaDecrypt(const QByteArray& cipher, const QByteArray& privateKey);

    // Sets the line feeds of a 219-character key text at 72, 145 and 218; false (the text
    // unchanged) for a text of another length.
    static bool NormalizeKeyText(QString& text);
    // The DER of a public key text; a text that is not 219 characters or decodes to more than
    // 255 bytes throws std::runtime_error kBadKeyText.
    static QByteArray DecodeKeyText(const QString& text);

    static QByteArray GenerateRandomBytes(int count);
    // Loads a key of the library from its DER (X.509 for a public, PKCS #8 for a private key).
    static void LoadKey(CryptoPP::CryptoMaterial& key, const QByteArray& der);

    // The password's bytes for the key file: Windows-1250, the program's file encoding, so that
    // a key file made on another installation opens here.
    static QByteArray KeyPassword(const QString& password);
    // The PKCS #8 DER of the private key in the key file. A wrong password, or a file that fails
    // its check, throws the library's decryptor error; other library errors pass too.
    static QByteArray ReadPrivateKeyFile(const QString& file, const QString& password);
    // The same for the hex text of a key file: the current form first, then the library's legacy
    // one, which key files of older installations have.
    static QByteArray DecryptPrivateKey(const QByteArray& hexText, const QByteArray& password);
    // The library error's text for the user: the password message for a decryptor error.
    static QString LibraryErrorText(const CryptoPP::Exception& e);
    static bool IsWrongPassword(const CryptoPP::Exception& e);

    // MD5 of the bytes as 32 upper-case hex digits.
    static QString Md5Hex(const QByteArray& bytes);
    // The fingerprint of a public key: MD5 of the Base64 text's bytes, the text normalised
    // first when asked (a key text of the wrong form then throws as DecodeKeyText).
    static QString KeyFingerprint(const QString& base64Text, bool normalize);
};
