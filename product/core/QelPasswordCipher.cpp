#include "product/core/QelPasswordCipher.h"

#include "framework/data/ZyrCore.h"
#include "product/core/ZyrCryptFunction.h"

#include <crypto++/cryptlib.h>

namespace {

constexpr int kBlockBytes = 64;
// The text is UTF-8, where a Czech letter takes two bytes: up to 30 of them fit, with the zero
// byte that ends the text on deciphering.
constexpr int kTextBytes = kBlockBytes - 1;
constexpr int kCipherBytes = CZyrCryptFunction::kKeyBits / 8;
const QString kSection = QStringLiteral("Database");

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
    const QByteArray text = (QStringLiteral("%1").arg(password.size(), 2, 10, QLatin1Char('0')) + password).toUtf8();
    // A cut text would come back as another password.
    if (text.size() > kTextBytes)
        return QString();
    QByteArray block(kBlockBytes, '\0');
    std::copy(text.begin(), text.end(), block.begin());
    try {
        const QByteArray cipher =
            CZyrCryptFunction::RsaEncrypt(QByteArray::fromBase64(m_strPublicKey.toLatin1()), block);
        return QString::fromLatin1(cipher.toBase64());
    } catch (const CryptoPP::Exception&) {
        return QString();
    }
}

QString CQelPasswordCipher::DecryptPassword(const QString& text) const
{
    try {
        // The passphrase of the settings has always been taken as UTF-8.
        const QByteArray key =
            CZyrCryptFunction::DecryptPrivateKey(m_strPrivateKey.toLatin1(), m_strPassphrase.toUtf8());
        const QByteArray cipher = QByteArray::fromBase64(text.toLatin1());
        if (cipher.size() != kCipherBytes)
            return QString();
        const std::optional<QByteArray> plain = CZyrCryptFunction::RsaDecrypt(cipher, key);
        if (!plain)
            return QString();
        const QString decoded = QString::fromUtf8(plain->constData());
        bool ok = false;
        const int length = decoded.left(2).toInt(&ok);
        return ok && decoded.size() >= 2 + length ? decoded.mid(2, length) : QString();
    } catch (const CryptoPP::Exception&) {
        return QString();
    }
}
