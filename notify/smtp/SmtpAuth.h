#pragma once

#include <QByteArray>

// The answers of the authentication mechanisms, before their Base64. User name and password are UTF-8 bytes.

// PLAIN: user name, zero byte, user name, zero byte, password.
QByteArray SmtpPlainCredentials(const QByteArray& user, const QByteArray& password);

// CRAM-MD5: the user name, a blank and the HMAC-MD5 of the decoded challenge in hexadecimal; a password longer
// than the 64 bytes of an MD5 block is keyed through its digest.
QByteArray SmtpCramMd5Answer(const QByteArray& user, const QByteArray& password, const QByteArray& challenge);

// What the client takes from a decoded DIGEST-MD5 challenge; throws ECSmtp 207 when the nonce is missing or a
// quoted value has no closing quote.
struct SmtpDigestChallenge
{
    QByteArray nonce;
    QByteArray realm;

    static SmtpDigestChallenge Parse(const QByteArray& challenge);
};

// DIGEST-MD5: the answer text for the parsed challenge, the client's nonce and the digest URI ("smtp/" and the
// server's address).
QByteArray SmtpDigestMd5Answer(const QByteArray& user, const QByteArray& password, const SmtpDigestChallenge& challenge,
                               const QByteArray& cnonce, const QByteArray& digestUri);
