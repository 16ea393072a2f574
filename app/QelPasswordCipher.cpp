/*
 * Encrypts a short password into base64 text with RSA-OAEP and decrypts it again, with keys and
 * passphrase read from the settings. Both directions share one block layout: a two-digit length,
 * the password, then zero bytes. Either method answers a failure with an empty string instead of
 * an exception.
 */
#include "app/QelPasswordCipher.h"

#include "framework/data/ZyrCore.h"

#include <crypto++/base64.h>
#include <crypto++/default.h>
#include <crypto++/filters.h>
#include <crypto++/hex.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

namespace {

constexpr int kBlockBytes = 64;
constexpr int kTextBytes = 32;
const QString kSection = QStringLiteral("Database");

std::string Std(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

CQelPasswordCipher::CQelPasswordCipher(const QString& publicKey, const QString& privateKey, const QString& passphrase)
    : m_strPublicKey(publicKey), m_strPrivateKey(privateKey), m_strPassphrase(passphrase)
{
}

CQelPasswordCipher CQelPasswordCipher::FromSettings(const CZyrCore& core)
{
    return CQelPasswordCipher(core.ReadIniString(kSection, QStringLiteral("PwdPublicKey")),
                              core.ReadIniString(kSection, QStringLiteral("PwdPrivateKey")),
                              core.ReadIniString(kSection, QStringLiteral("PwdKeyPassphrase")));
}

QString CQelPasswordCipher::EncryptPassword(const QString& password) const
{
    if (password.size() > kMaxLength)
        return QString();
    // The password is appended after arg() has run, so a "%1" inside it stays as it is. "abc"
    // becomes "03abc"; the length counts QString characters, not UTF-8 bytes.
    const QByteArray text = (QStringLiteral("%1").arg(password.size(), 2, 10, QLatin1Char('0')) + password).toUtf8();
    // The block has the same size for every password. OAEP with SHA-1 adds 42 bytes, so the key
    // needs a modulus of at least 106 bytes; a smaller one ends in the handler below.
    std::string block(kBlockBytes, '\0');
    std::copy_n(text.constData(), std::min<qsizetype>(text.size(), kTextBytes), block.begin());
    try {
        CryptoPP::RSA::PublicKey key;
        const std::string der = Std(QByteArray::fromBase64(m_strPublicKey.toLatin1()));
        CryptoPP::StringSource source(der, true);
        key.Load(source);
        CryptoPP::AutoSeededRandomPool random;
        CryptoPP::RSAES_OAEP_SHA_Encryptor encryptor(key);
        std::string cipher;
        CryptoPP::StringSource(block, true,
                               new CryptoPP::PK_EncryptorFilter(random, encryptor, new CryptoPP::StringSink(cipher)));
        return QString::fromLatin1(QByteArray(cipher.data(), static_cast<qsizetype>(cipher.size())).toBase64());
    } catch (const CryptoPP::Exception&) {
        return QString();
    }
}

QString CQelPasswordCipher::DecryptPassword(const QString& text) const
{
    try {
        std::string der;
        // The private key is stored as hex over a passphrase-encrypted form, unlike the plain
        // base64 of the public key. A wrong passphrase throws here and is caught below. Each
        // filter owns the one attached to it, so the bare new expressions need no delete.
        CryptoPP::StringSource(Std(m_strPrivateKey.toLatin1()), true,
                               new CryptoPP::HexDecoder(new CryptoPP::DefaultDecryptorWithMAC(
                                   Std(m_strPassphrase.toUtf8()).c_str(), new CryptoPP::StringSink(der))));
        CryptoPP::RSA::PrivateKey key;
        CryptoPP::StringSource keySource(der, true);
        key.Load(keySource);
        CryptoPP::AutoSeededRandomPool random;
        CryptoPP::RSAES_OAEP_SHA_Decryptor decryptor(key);
        const std::string cipher = Std(QByteArray::fromBase64(text.toLatin1()));
        if (cipher.size() != decryptor.FixedCiphertextLength())
            return QString();
        std::string plain;
        CryptoPP::StringSource(cipher, true,
                               new CryptoPP::PK_DecryptorFilter(random, decryptor, new CryptoPP::StringSink(plain)));
        // Reading as a C string stops at the first zero byte, which drops the padding.
        const QString decoded = QString::fromUtf8(plain.c_str());
        bool ok = false;
        const int length = decoded.left(2).toInt(&ok);
        // "03abc" has 5 characters, at least 2 + 3, and yields "abc"; a text shorter than its
        // prefix claims is rejected.
        return ok && decoded.size() >= 2 + length ? decoded.mid(2, length) : QString();
    } catch (const CryptoPP::Exception&) {
        return QString();
    }
}
