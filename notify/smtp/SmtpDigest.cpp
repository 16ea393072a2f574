/*
 * Wraps OpenSSL's one-call hash, MAC and random functions for the authentication answers. The
 * results are raw bytes except for the random ones, which come as text. Whatever OpenSSL refuses,
 * for instance MD5 switched off by its configuration, surfaces as ECSmtp with the TLS error code.
 */
#include "notify/smtp/SmtpDigest.h"

#include "notify/smtp/ECSmtp.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int kMd5Size = 16;

const unsigned char* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

} // namespace

QByteArray SmtpMd5(const QByteArray& bytes)
{
    QByteArray digest(kMd5Size, '\0');
    size_t size = 0;
    if (!EVP_Q_digest(nullptr, "MD5", nullptr, bytes.constData(), static_cast<size_t>(bytes.size()),
                      reinterpret_cast<unsigned char*>(digest.data()), &size) ||
        size != kMd5Size)
        throw ECSmtp(ECSmtp::kTlsFailed);
    return digest;
}

QByteArray SmtpHmacMd5(const QByteArray& key, const QByteArray& data)
{
    QByteArray mac(kMd5Size, '\0');
    size_t size = 0;
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "MD5", nullptr, key.constData(), static_cast<size_t>(key.size()),
                   Bytes(data), static_cast<size_t>(data.size()), reinterpret_cast<unsigned char*>(mac.data()),
                   kMd5Size, &size) ||
        size != kMd5Size)
        throw ECSmtp(ECSmtp::kTlsFailed);
    return mac;
}

// With a byteCount of 16 the result has 32 characters; a failing source throws, and no weaker
// source takes its place.
QByteArray SmtpRandomHex(int byteCount)
{
    QByteArray bytes(byteCount, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), byteCount) != 1)
        throw ECSmtp(ECSmtp::kTlsFailed);
    return bytes.toHex();
}
