#include "exchange/crypto/ZyrCryptFile.h"

#include "app/core/ZyrCryptFunction.h"
#include "exchange/crypto/ZyrCryptoError.h"

QString CZyrCryptFile::GenMD5Hash(const QByteArray& bytes)
{
    return ZyrCryptoGuard("CZyrCryptFile::GenMD5Hash()", [&bytes] { return CZyrCryptFunction::Md5Hex(bytes); });
}

QString CZyrCryptFile::GenMD5HashFromBase64EncodedString(const QString& text, bool normalize)
{
    return ZyrCryptoGuard("CZyrCryptFile::GenMD5HashFromBase64EncodedString()",
                          [&] { return CZyrCryptFunction::KeyFingerprint(text, normalize); });
}
