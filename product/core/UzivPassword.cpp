/*
 * Makes and checks self-describing password hashes: scheme, iteration count, salt and hash in one
 * text, separated by "$". Hash writes that form and Parse is its only reader, so Verify, IsHash
 * and Iterations agree on what is valid. Verify repeats the derivation with the stored salt and
 * count, then compares the results.
 */
#include "product/core/UzivPassword.h"

#include <QByteArray>
#include <QStringList>
#include <crypto++/misc.h>
#include <crypto++/osrng.h>
#include <crypto++/pwdbased.h>
#include <crypto++/sha.h>

namespace {

const QString kScheme = QStringLiteral("PBKDF2-SHA256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// What a stored value may claim: a lower count would weaken it, a far higher one stall the login.
constexpr int kMinIterations = 1;
constexpr int kMaxIterations = 10000000;

QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray hash(kHashBytes, '\0');
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> pbkdf2;
    // The same password, salt and count give the same bytes, which Verify relies on. The 0 is the
    // purpose byte, which PBKDF2 does not use.
    pbkdf2.DeriveKey(reinterpret_cast<CryptoPP::byte*>(hash.data()), hash.size(), 0,
                     reinterpret_cast<const CryptoPP::byte*>(secret.constData()), secret.size(),
                     reinterpret_cast<const CryptoPP::byte*>(salt.constData()), salt.size(),
                     static_cast<unsigned>(iterations));
    return hash;
}

struct CStored
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// On failure the target may be partly filled, so its fields count only after true.
bool Parse(const QString& text, CStored& stored)
{
    const QStringList parts = text.split(QLatin1Char('$'));
    // Base64 has no "$", so a valid text splits into exactly four parts.
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    stored.iterations = parts[1].toInt(&ok);
    if (!ok || stored.iterations < kMinIterations || stored.iterations > kMaxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The exact sizes matter later: Verify compares kHashBytes bytes without looking at the length
    // again.
    if (!salt || !hash || salt.decoded.size() != kSaltBytes || hash.decoded.size() != kHashBytes)
        return false;
    stored.salt = salt.decoded;
    stored.hash = hash.decoded;
    return true;
}

} // namespace

QString CUzivPassword::Hash(const QString& password, int iterations)
{
    QByteArray salt(kSaltBytes, '\0');
    CryptoPP::AutoSeededRandomPool random;
    // A fresh salt for each call makes two hashes of one password differ, so stored texts can be
    // checked only through Verify.
    random.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(salt.data()), salt.size());
    const QByteArray hash = Derive(password, salt, iterations);
    // Salt and hash take 24 and 44 Base64 characters; with a six-digit count the text is 13 + 6 +
    // 24 + 44 + 3 = 90 characters long.
    return kScheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool CUzivPassword::Verify(const QString& password, const QString& stored)
{
    CStored parsed;
    if (!Parse(stored, parsed))
        return false;
    const QByteArray hash = Derive(password, parsed.salt, parsed.iterations);
    // The comparison takes the same time wherever the bytes differ.
    return CryptoPP::VerifyBufsEqual(reinterpret_cast<const CryptoPP::byte*>(hash.constData()),
                                     reinterpret_cast<const CryptoPP::byte*>(parsed.hash.constData()), kHashBytes);
}

bool CUzivPassword::IsHash(const QString& text)
{
    CStored parsed;
    return Parse(text, parsed);
}

int CUzivPassword::Iterations(const QString& stored)
{
    CStored parsed;
    // 0 lies below kMinIterations, so it cannot be mistaken for a real count.
    return Parse(stored, parsed) ? parsed.iterations : 0;
}
