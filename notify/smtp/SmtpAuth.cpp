/*
 * Turns a login, and for the challenge mechanisms the server's decoded challenge, into the text
 * the client sends back. For DIGEST-MD5 the challenge goes through Parse first, and the nonce and
 * realm found there enter the hash as well as the answer, so that the server can repeat the
 * calculation. No state is kept between calls, and a malformed challenge ends in ECSmtp.
 */
#include "notify/smtp/SmtpAuth.h"

#include "notify/smtp/ECSmtp.h"
#include "notify/smtp/SmtpDigest.h"

#include <optional>

namespace {

constexpr qsizetype kMd5BlockSize = 64;
const QByteArray kNonceCount = QByteArrayLiteral("00000001");
const QByteArray kQop = QByteArrayLiteral("auth");

// The quoted value after the first occurrence of name, its equals sign and its opening quote; nullopt when the
// challenge lacks the name.
std::optional<QByteArray> QuotedValue(const QByteArray& challenge, const QByteArray& name)
{
    const qsizetype at = challenge.indexOf(name);
    if (at < 0)
        return std::nullopt;
    // In nonce="ab" the name is at 0, so start is 0 + 5 + 2 = 7, end is 9 and the value is ab.
    const qsizetype start = at + name.size() + 2;
    const qsizetype end = start <= challenge.size() ? challenge.indexOf('"', start) : -1;
    if (end < 0)
        throw ECSmtp(ECSmtp::kBadDigestChallenge);
    return challenge.mid(start, end - start);
}

QByteArray Quoted(const QByteArray& value)
{
    return '"' + value + '"';
}

} // namespace

QByteArray SmtpPlainCredentials(const QByteArray& user, const QByteArray& password)
{
    // The zero bytes are added as char; a string literal would end at its zero and add nothing.
    return user + '\0' + user + '\0' + password;
}

QByteArray SmtpCramMd5Answer(const QByteArray& user, const QByteArray& password, const QByteArray& challenge)
{
    const QByteArray key = password.size() > kMd5BlockSize ? SmtpMd5(password) : password;
    return user + ' ' + SmtpHmacMd5(key, challenge).toHex();
}

SmtpDigestChallenge SmtpDigestChallenge::Parse(const QByteArray& challenge)
{
    const std::optional<QByteArray> nonce = QuotedValue(challenge, QByteArrayLiteral("nonce"));
    if (!nonce)
        throw ECSmtp(ECSmtp::kBadDigestChallenge);
    // Unlike the nonce, the realm may be missing; it is then empty and the answer leaves its field
    // out.
    return {.nonce = *nonce, .realm = QuotedValue(challenge, QByteArrayLiteral("realm")).value_or(QByteArray())};
}

QByteArray SmtpDigestMd5Answer(const QByteArray& user, const QByteArray& password, const SmtpDigestChallenge& challenge,
                               const QByteArray& cnonce, const QByteArray& digestUri)
{
    // h1 stays as 16 raw bytes, while ha1 and ha2 are hexadecimal text; hashing its hexadecimal
    // form instead would give another response than the server's.
    const QByteArray h1 = SmtpMd5(user + ':' + challenge.realm + ':' + password);
    const QByteArray ha1 = SmtpMd5(h1 + ':' + challenge.nonce + ':' + cnonce).toHex();
    const QByteArray ha2 = SmtpMd5("AUTHENTICATE:" + digestUri).toHex();
    const QByteArray response =
        SmtpMd5(ha1 + ':' + challenge.nonce + ':' + kNonceCount + ':' + cnonce + ':' + kQop + ':' + ha2).toHex();
    QByteArray answer = "charset=utf-8,username=" + Quoted(user);
    if (!challenge.realm.isEmpty())
        answer += ",realm=" + Quoted(challenge.realm);
    answer += ",nonce=" + Quoted(challenge.nonce) + ",nc=" + kNonceCount + ",cnonce=" + Quoted(cnonce) +
              ",digest-uri=" + Quoted(digestUri) + ",response=" + response + ",qop=" + kQop;
    return answer;
}
