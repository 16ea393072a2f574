#include "exchange/crypto/ZyrSignFile.h"

#include "exchange/crypto/ZyrCryptoError.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/ZyrCryptFunction.h"

#include <QFile>
#include <crypto++/files.h>
#include <crypto++/filters.h>
#include <crypto++/hex.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

namespace {

std::string FileName(const QString& file)
{
    return QFile::encodeName(file).toStdString();
}

} // namespace

QString CZyrSignFile::GetSignFileName() const
{
    return m_strSignFile.isEmpty() ? ChangeExtension(m_strFile, kExtension) : m_strSignFile;
}

QByteArray CZyrSignFile::Sign(const QString& file, const QString& privateKeyFile, const QString& password)
{
    CryptoPP::RSA::PrivateKey key;
    CZyrCryptFunction::LoadKey(key, CZyrCryptFunction::ReadPrivateKeyFile(privateKeyFile, password));
    CryptoPP::AutoSeededRandomPool random;
    const CryptoPP::RSASSA_PKCS1v15_SHA_Signer signer(key);
    std::string signature;
    CryptoPP::FileSource(FileName(file).c_str(), true,
                         new CryptoPP::SignerFilter(random, signer, new CryptoPP::StringSink(signature)));
    return QByteArray::fromStdString(signature);
}

bool CZyrSignFile::Verify(const QString& file, const QByteArray& signature, const QString& keyText)
{
    CryptoPP::RSA::PublicKey key;
    CZyrCryptFunction::LoadKey(key, CZyrCryptFunction::DecodeKeyText(keyText));
    const CryptoPP::RSASSA_PKCS1v15_SHA_Verifier verifier(key);
    QByteArray fixed = signature.left(qsizetype(verifier.SignatureLength()));
    fixed.resize(qsizetype(verifier.SignatureLength()), '\0');
    CryptoPP::byte result = 0;
    CryptoPP::SignatureVerificationFilter check(verifier, new CryptoPP::ArraySink(&result, 1),
                                                CryptoPP::SignatureVerificationFilter::SIGNATURE_AT_BEGIN |
                                                    CryptoPP::SignatureVerificationFilter::PUT_RESULT);
    check.Put(reinterpret_cast<const CryptoPP::byte*>(fixed.constData()), size_t(fixed.size()));
    CryptoPP::FileSource(FileName(file).c_str(), true, new CryptoPP::Redirector(check));
    return result == 1;
}

void CZyrSignFile::SignFile()
{
    ZyrCryptoGuard("CZyrSignFile::SignFile()", [this] {
        if (m_strFile.isEmpty())
            ZyrThrowCryptoText(QStringLiteral("Nebylo nastaveno jméno podpisovaného souboru !"));
        if (m_strPrivateKeyFile.isEmpty())
            ZyrThrowCryptoText(QStringLiteral("Nebylo nastaveno jméno soukromého klíče !"));
        if (m_strPassword.isEmpty())
            ZyrThrowCryptoText(QStringLiteral("Nebylo nastaveno heslo k privátnímu klíči !"));
        const QString signFile = GetSignFileName();
        QFile::remove(signFile);
        const QByteArray hex = Sign(m_strFile, m_strPrivateKeyFile, m_strPassword).toHex().toUpper();
        QFile out(signFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(hex) != hex.size())
            ZyrThrowCryptoText(QStringLiteral("Nepodařilo se zapsat soubor '%1' !").arg(signFile));
    });
}

bool CZyrSignFile::IsSignOK() const
{
    return ZyrCryptoGuard("CZyrSignFile::IsSignOK()", [this] {
        if (m_strFile.isEmpty())
            ZyrThrowCryptoText(QStringLiteral("Nebylo nastaveno jméno souboru kontrolovaného na podpis !"));
        if (m_strPublicKey.isEmpty())
            ZyrThrowCryptoText(QStringLiteral("Nebyl nastaven veřejný klíč pro kontrolu souboru na podpis !"));
        std::string signature;
        CryptoPP::FileSource(FileName(GetSignFileName()).c_str(), true,
                             new CryptoPP::HexDecoder(new CryptoPP::StringSink(signature)));
        return Verify(m_strFile, QByteArray::fromStdString(signature), m_strPublicKey);
    });
}
