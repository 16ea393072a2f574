#include "exchange/crypto/ZyrSignFile.h"

#include "app/core/ZyrCryptFunction.h"
#include "exchange/crypto/ZyrCryptoError.h"
#include "framework/util/ZyrFolders.h"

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
        CryptoPP::RSA::PrivateKey key;
        CZyrCryptFunction::LoadKey(key, CZyrCryptFunction::ReadPrivateKeyFile(m_strPrivateKeyFile, m_strPassword));
        CryptoPP::AutoSeededRandomPool random;
        const CryptoPP::RSASSA_PKCS1v15_SHA_Signer signer(key);
        CryptoPP::FileSource(
            FileName(m_strFile).c_str(), true,
            new CryptoPP::SignerFilter(random, signer,
                                       new CryptoPP::HexEncoder(new CryptoPP::FileSink(FileName(signFile).c_str()))));
    });
}

bool CZyrSignFile::IsSignOK() const
{
    return ZyrCryptoGuard("CZyrSignFile::IsSignOK()", [this] {
        if (m_strFile.isEmpty())
            ZyrThrowCryptoText(QStringLiteral("Nebylo nastaveno jméno souboru kontrolovaného na podpis !"));
        if (m_strPublicKey.isEmpty())
            ZyrThrowCryptoText(QStringLiteral("Nebyl nastaven veřejný klíč pro kontrolu souboru na podpis !"));
        CryptoPP::RSA::PublicKey key;
        CZyrCryptFunction::LoadKey(key, CZyrCryptFunction::DecodeKeyText(m_strPublicKey));
        const CryptoPP::RSASSA_PKCS1v15_SHA_Verifier verifier(key);
        CryptoPP::SecByteBlock signature(verifier.SignatureLength());
        signature.CleanNew(verifier.SignatureLength());
        CryptoPP::FileSource(FileName(GetSignFileName()).c_str(), true,
                             new CryptoPP::HexDecoder(new CryptoPP::ArraySink(signature.data(), signature.size())));
        CryptoPP::byte result = 0;
        CryptoPP::SignatureVerificationFilter check(verifier, new CryptoPP::ArraySink(&result, 1),
                                                    CryptoPP::SignatureVerificationFilter::SIGNATURE_AT_BEGIN |
                                                        CryptoPP::SignatureVerificationFilter::PUT_RESULT);
        check.Put(signature.data(), signature.size());
        CryptoPP::FileSource(FileName(m_strFile).c_str(), true, new CryptoPP::Redirector(check));
        return result == 1;
    });
}
