#include "notify/smtp/SmtpAuth.h"

#include "notify/smtp/ECSmtp.h"
#include "notify/smtp/MailBase64.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

struct Base64Case
{
    const char* name;
    QByteArray text;
    QByteArray bytes;
};

// A server's challenge ends with CR LF, and some send it unpadded: the decoder stops where the alphabet ends.
TEST(MailBase64Test, DecodesUpToTheFirstCharacterOutsideTheAlphabet)
{
    const Base64Case cases[] = {
        {.name = "whole groups", .text = "VXNlcm5hbWU6", .bytes = "Username:"},
        {.name = "padding", .text = "YWI=", .bytes = "ab"},
        {.name = "two padding characters", .text = "YQ==", .bytes = "a"},
        {.name = "reply end", .text = "UGFzc3dvcmQ6\r\n", .bytes = "Password:"},
        {.name = "unpadded group of three", .text = "YWI", .bytes = "ab"},
        {.name = "unpadded group of two", .text = "YQ", .bytes = "a"},
        {.name = "lone character", .text = "YWJjZ", .bytes = "abc"},
        {.name = "stops at a blank", .text = "YWJj ZGVm", .bytes = "abc"},
        {.name = "stops at the first padding", .text = "YQ==YWJj", .bytes = "a"},
        {.name = "empty", .text = "", .bytes = ""},
    };
    for (const Base64Case& c : cases)
        EXPECT_EQ(MailBase64Decode(c.text), c.bytes) << c.name;
}

TEST(MailBase64Test, EncodesWithPaddingAndNoLineBreaks)
{
    const QByteArray long80(80, 'x');
    EXPECT_EQ(MailBase64Encode("ab"), "YWI=");
    EXPECT_EQ(MailBase64Encode(QByteArray("\0tim\0p\xc5\x99", 8)), "AHRpbQBwxZk=");
    EXPECT_FALSE(MailBase64Encode(long80).contains('\n'));
    EXPECT_EQ(MailBase64Decode(MailBase64Encode(long80)), long80);
}

TEST(SmtpAuthTest, PlainCredentialsRepeatTheUserName)
{
    EXPECT_EQ(SmtpPlainCredentials("tim", "heslo"), QByteArray("tim\0tim\0heslo", 13));
}

struct CramCase
{
    const char* name;
    QByteArray password;
    QByteArray challenge;
    QByteArray digest;
};

TEST(SmtpAuthTest, CramMd5AnswerIsTheHmacOfTheChallenge)
{
    const CramCase cases[] = {
        {.name = "published example",
         .password = "tanstaaftanstaaf",
         .challenge = "<1896.697170952@postoffice.reston.mci.net>",
         .digest = "b913a602c7eda7a495b4e6e7334d3890"},
        {.name = "password of one block",
         .password = QByteArray(64, 'x'),
         .challenge = "<1.2@x>",
         .digest = "c66874ce832a18bbe04ee9af30e985cf"},
        {.name = "password longer than a block, keyed by its digest",
         .password = QStringLiteral("Žluťoučký kůň ").repeated(6).toUtf8(),
         .challenge = "<1.2@x>",
         .digest = "b6730b76d7047f61e471ab75730eabe2"},
    };
    for (const CramCase& c : cases)
        EXPECT_EQ(SmtpCramMd5Answer("tim", c.password, c.challenge), "tim " + c.digest) << c.name;
}

struct DigestCase
{
    const char* name;
    QByteArray user;
    QByteArray challenge;
    QByteArray cnonce;
    QByteArray uri;
    QByteArray answer;
};

TEST(SmtpAuthTest, DigestMd5AnswerCarriesTheResponseOfTheChallenge)
{
    const DigestCase cases[] = {
        {.name = "published example",
         .user = "chris",
         .challenge =
             R"(realm="elwood.innosoft.com",nonce="OA6MG9tEQGm2hh",qop="auth",algorithm=md5-sess,charset=utf-8)",
         .cnonce = "OA6MHXh6VqTrRk",
         .uri = "imap/elwood.innosoft.com",
         .answer = R"(charset=utf-8,username="chris",realm="elwood.innosoft.com",nonce="OA6MG9tEQGm2hh",nc=00000001,)"
                   R"(cnonce="OA6MHXh6VqTrRk",digest-uri="imap/elwood.innosoft.com",)"
                   R"(response=d388dad90d4bbd760a152321f2143af7,qop=auth)"},
        {.name = "second published example",
         .user = "chris",
         .challenge =
             R"(realm="elwood.innosoft.com",nonce="OA9BSXrbuRhWay",qop="auth",algorithm=md5-sess,charset=utf-8)",
         .cnonce = "OA9BSuZWMSpW8m",
         .uri = "acap/elwood.innosoft.com",
         .answer = R"(charset=utf-8,username="chris",realm="elwood.innosoft.com",nonce="OA9BSXrbuRhWay",nc=00000001,)"
                   R"(cnonce="OA9BSuZWMSpW8m",digest-uri="acap/elwood.innosoft.com",)"
                   R"(response=6084c6db3fede7352c551284490fd0fc,qop=auth)"},
    };
    for (const DigestCase& c : cases)
        EXPECT_EQ(SmtpDigestMd5Answer(c.user, "secret", SmtpDigestChallenge::Parse(c.challenge), c.cnonce, c.uri),
                  c.answer)
            << c.name;
}

TEST(SmtpAuthTest, DigestMd5ChallengeWithoutRealmGivesAnAnswerWithoutIt)
{
    const SmtpDigestChallenge challenge = SmtpDigestChallenge::Parse(R"(nonce="abc",qop="auth")");
    EXPECT_EQ(challenge.nonce, "abc");
    EXPECT_TRUE(challenge.realm.isEmpty());
    const QByteArray answer = SmtpDigestMd5Answer("chris", "secret", challenge, "c1", "smtp/127.0.0.1");
    EXPECT_FALSE(answer.contains("realm"));
    // The same answer as for a challenge that names an empty realm: H1 is taken over an empty realm.
    EXPECT_EQ(answer, SmtpDigestMd5Answer("chris", "secret", {.nonce = "abc", .realm = ""}, "c1", "smtp/127.0.0.1"));
}

TEST(SmtpAuthTest, DigestMd5ChallengeWithoutNonceOrClosingQuoteIsRefused)
{
    const QByteArray refused[] = {
        R"(realm="x",qop="auth")",
        R"(realm="x",nonce="abc)",
        R"(nonce="abc",realm="x)",
        "nonce",
    };
    for (const QByteArray& challenge : refused) {
        try {
            SmtpDigestChallenge::Parse(challenge);
            ADD_FAILURE() << challenge.constData();
        } catch (const ECSmtp& error) {
            EXPECT_EQ(error.GetErrorCode(), 207) << challenge.constData();
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
