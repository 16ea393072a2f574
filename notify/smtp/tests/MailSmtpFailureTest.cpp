#include "SmtpTestServer.h"
#include "notify/smtp/ECSmtp.h"
#include "notify/smtp/MailSmtp.h"
#include "notify/smtp/SmtpSteps.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace std::chrono_literals;

const QString kUser = QStringLiteral("dispecer");
const QString kPassword = QStringLiteral("Heslo-žluťoučký-kůň");
const QString kGreeting = QStringLiteral("220 zyr.example ESMTP\r\n");
const QString kEhloPlain = QStringLiteral("250-zyr.example\r\n250 SIZE 1000000\r\n");

QJsonObject Aiosmtpd(const QString& mechanism, bool otherCertificate = false)
{
    const SmtpTestCertificates& certificates = SmtpTestCertificates::Get();
    return {{QStringLiteral("mode"), QStringLiteral("aiosmtpd")},
            {QStringLiteral("tls"), QStringLiteral("direct")},
            {QStringLiteral("cert"), otherCertificate ? certificates.otherCert : certificates.localCert},
            {QStringLiteral("key"), otherCertificate ? certificates.otherKey : certificates.localKey},
            {QStringLiteral("mechanism"), mechanism},
            {QStringLiteral("user"), kUser},
            {QStringLiteral("password"), kPassword},
            {QStringLiteral("realm"), QStringLiteral("localhost")}};
}

struct FailureCase
{
    const char* name;
    QJsonObject server = {};
    int code;
    const char* text;
    SmtpSecurity security = SmtpSecurity::kDirectTls;
    QString host = QStringLiteral("localhost");
    bool withRecipient = true;
    std::function<void(CMailSmtp&)> adjust = [](CMailSmtp&) {};
    // Of the scripted server: what the client must have sent and what it must not.
    QList<QByteArray> sent = {};
    QList<QByteArray> notSent = {};
    // A reason the trace must give.
    QString traced = QString();
    std::chrono::milliseconds wait = 20s;
};

TEST(MailSmtpFailureTest, EachFailureHasItsCodeAndText)
{
    const SmtpTestCertificates& certificates = SmtpTestCertificates::Get();
    ASSERT_TRUE(certificates.error.isEmpty()) << certificates.error.toStdString();
    const auto wrongPassword = [](CMailSmtp& mail) { mail.SetPassword(QStringLiteral("Špatné heslo")); };
    const FailureCase cases[] = {
        {.name = "wrong password over LOGIN",
         .server = Aiosmtpd(QStringLiteral("LOGIN")),
         .code = 406,
         .text = "Bad login or password",
         .adjust = wrongPassword},
        {.name = "wrong password over PLAIN",
         .server = Aiosmtpd(QStringLiteral("PLAIN")),
         .code = 302,
         .text = "Server returned error after sending AUTH PLAIN",
         .adjust = wrongPassword},
        {.name = "wrong password over CRAM-MD5",
         .server = Aiosmtpd(QStringLiteral("CRAM-MD5")),
         .code = 406,
         .text = "Bad login or password",
         .adjust = wrongPassword},
        {.name = "untrusted certificate",
         .server = Aiosmtpd(QStringLiteral("LOGIN"), true),
         .code = 414,
         .text = "SSL problem",
         .traced = QStringLiteral("self-signed certificate")},
        {.name = "certificate for another host name",
         .server = Aiosmtpd(QStringLiteral("LOGIN"), true),
         .code = 414,
         .text = "SSL problem",
         .adjust = [&certificates](CMailSmtp& mail) { mail.SetCaFile(certificates.bothCerts); },
         .traced = QStringLiteral("hostname mismatch")},
        {.name = "certificate for another address",
         .server = Aiosmtpd(QStringLiteral("LOGIN"), true),
         .code = 414,
         .text = "SSL problem",
         .host = QStringLiteral("127.0.0.1"),
         .adjust = [&certificates](CMailSmtp& mail) { mail.SetCaFile(certificates.bothCerts); },
         .traced = QStringLiteral("IP address mismatch")},
        {.name = "no STARTTLS announced",
         .server = SmtpScript(
             {{"send", kGreeting}, {"recv"}, {"send", QStringLiteral("250-zyr.example\r\n250 AUTH LOGIN PLAIN\r\n")}}),
         .code = 416,
         .text = "The STARTTLS command is not supported by the server",
         .security = SmtpSecurity::kStartTls,
         .sent = {"EHLO ", "QUIT\r\n"},
         .notSent = {"AUTH", "STARTTLS"}},
        {.name = "AUTH without a known mechanism",
         .server = SmtpScript({{"send", kGreeting},
                               {"recv"},
                               {"send", QStringLiteral("250-zyr.example\r\n250-AUTH GSSAPI NTLM\r\n250 OK\r\n")}}),
         .code = 417,
         .text = "AUTH LOGIN is not supported by the server",
         .security = SmtpSecurity::kNone,
         .sent = {"QUIT\r\n"},
         .notSent = {"AUTH"}},
        {.name = "AUTH announced but no user name",
         .server = SmtpScript(
             {{"send", kGreeting}, {"recv"}, {"send", QStringLiteral("250-zyr.example\r\n250 AUTH LOGIN\r\n")}}),
         .code = 204,
         .text = "Undefined user login",
         .security = SmtpSecurity::kNone,
         .adjust = [](CMailSmtp& mail) { mail.SetLogin(QString()); },
         .sent = {"QUIT\r\n"},
         .notSent = {"AUTH"}},
        {.name = "530 during the opening",
         .server = SmtpScript({{"send", kGreeting},
                               {"recv"},
                               {"send", QStringLiteral("530 5.7.0 Must issue a STARTTLS command first\r\n")}}),
         .code = 301,
         .text = "Server returned error after sending EHLO",
         .security = SmtpSecurity::kNone,
         .sent = {"EHLO "},
         .notSent = {"QUIT"}},
        {.name = "silence",
         .server = SmtpScript({{"hold"}}),
         .code = 402,
         .text = "Server not responding",
         .security = SmtpSecurity::kNone,
         .notSent = {"EHLO", "QUIT"},
         .wait = 300ms},
        {.name = "silence during the TLS handshake",
         .server = SmtpScript({{"hold"}}),
         .code = 402,
         .text = "Server not responding",
         .wait = 300ms},
        {.name = "connection closed",
         .server = SmtpScript({{"close"}}),
         .code = 400,
         .text = "Server has closed the connection",
         .security = SmtpSecurity::kNone},
        {.name = "unknown host",
         .code = 105,
         .text = "Unable to determine remote server",
         .host = QStringLiteral("smtp.nothing.invalid")},
        {.name = "no sender",
         .server = SmtpScript({{"send", kGreeting}, {"recv"}, {"send", kEhloPlain}}),
         .code = 201,
         .text = "Undefined mail sender",
         .security = SmtpSecurity::kNone,
         .adjust = [](CMailSmtp& mail) { mail.SetSenderMail(QString()); },
         .sent = {"QUIT\r\n"},
         .notSent = {"MAIL"}},
        {.name = "no recipient",
         .server = SmtpScript(
             {{"send", kGreeting}, {"recv"}, {"send", kEhloPlain}, {"recv"}, {"send", QStringLiteral("250 OK\r\n")}}),
         .code = 203,
         .text = "Undefined at least one reciepent",
         .security = SmtpSecurity::kNone,
         .withRecipient = false,
         .sent = {"MAIL FROM:<os@zyr.example>\r\n", "QUIT\r\n"},
         .notSent = {"RCPT"}},
        {.name = "sender refused",
         .server = SmtpScript({{"send", kGreeting},
                               {"recv"},
                               {"send", kEhloPlain},
                               {"recv"},
                               {"send", QStringLiteral("550 5.7.1 Sender refused\r\n")}}),
         .code = 300,
         .text = "Server returned error after sending MAIL FROM",
         .security = SmtpSecurity::kNone,
         .sent = {"QUIT\r\n"},
         .notSent = {"RCPT"}},
        {.name = "QUIT refused after a failure",
         .server = SmtpScript({{"send", kGreeting},
                               {"recv"},
                               {"send", kEhloPlain},
                               {"recv"},
                               {"send", QStringLiteral("550 5.7.1 Sender refused\r\n")},
                               {"recv"},
                               {"send", QStringLiteral("500 5.5.1 Not now\r\n")}}),
         .code = 308,
         .text = "Server returned error after sending QUIT",
         .security = SmtpSecurity::kNone,
         .sent = {"QUIT\r\n"}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSmtpTestServer server;
        if (!c.server.isEmpty()) {
            ASSERT_TRUE(server.Start(c.server)) << server.Error().toStdString();
        }
        const CSmtpTraceCapture trace;
        int code = 0;
        try {
            CMailSmtp mail;
            mail.SetServer(c.host, server.Port(), true);
            mail.SetSecurity(c.security);
            mail.SetCaFile(certificates.localCert);
            mail.SetLogin(kUser);
            mail.SetPassword(kPassword);
            mail.SetSenderMail(QStringLiteral("os@zyr.example"));
            if (c.withRecipient)
                mail.AddRecipient(QStringLiteral("hasic@zyr.example"));
            mail.AddMsgLine(QStringLiteral("Zkouška"));
            mail.SetStepTable(SmtpStepsWaiting(c.wait));
            c.adjust(mail);
            mail.Send();
            mail.Close();
        } catch (const ECSmtp& error) {
            code = error.GetErrorCode();
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(ECSmtp::GetErrorText(code), QString::fromLatin1(c.text));
        if (!c.traced.isEmpty()) {
            EXPECT_TRUE(CSmtpTraceCapture::Messages().join(u'\n').contains(c.traced))
                << CSmtpTraceCapture::Messages().join(u'\n').toStdString();
        }
        if (c.server.value(QStringLiteral("mode")) != QStringLiteral("script"))
            continue;
        ASSERT_TRUE(server.WaitForConnectionEnd());
        const QByteArray transcript = server.Transcript();
        for (const QByteArray& command : c.sent)
            EXPECT_TRUE(transcript.contains(command)) << command.constData() << " in " << transcript.constData();
        for (const QByteArray& command : c.notSent)
            EXPECT_FALSE(transcript.contains(command)) << command.constData() << " in " << transcript.constData();
    }
}

TEST(MailSmtpFailureTest, RecipientNeedsAnAddress)
{
    CMailSmtp mail;
    try {
        mail.AddRecipient(QString(), QStringLiteral("Velitel"));
        FAIL() << "accepted";
    } catch (const ECSmtp& error) {
        EXPECT_EQ(error.GetErrorCode(), 209);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
