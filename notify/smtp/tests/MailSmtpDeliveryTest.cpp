/*
 * Sends real messages through CMailSmtp to a local test server and compares what arrives with the
 * expected bytes. Each test starts a server from ServerConfig, sets up a client for its port with
 * Configure, sends, and fetches the stored mail. The Date line changes with every run, so
 * SplitDate takes it off to be matched against a pattern, while the rest must be equal byte for
 * byte. The first test also captures the trace, to prove that the dialogue is logged without the
 * credentials.
 */
#include "SmtpTestServer.h"
#include "framework/platform/values/Cp1250.h"
#include "notify/smtp/ECSmtp.h"
#include "notify/smtp/MailBase64.h"
#include "notify/smtp/MailSmtp.h"
#include "notify/smtp/SmtpSteps.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

const QString kUser = QStringLiteral("dispecer");
// The accented letters make the login depend on client and server using the same encoding of the
// password.
const QString kPassword = QStringLiteral("Heslo-žluťoučký-kůň");
// 40 characters three times make 120, more in UTF-8, so the password is well over the 64 bytes of
// an MD5 block and takes the path where CRAM-MD5 hashes it first.
const QString kLongPassword = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy, ").repeated(3);

// Numbers carry no leading zero: a time of 9:5:0 matches, 09:05:00 does not.
const QRegularExpression kDateLine(QStringLiteral(
    "^Date: ([1-9]|[12][0-9]|3[01]) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4} ([0-9]|1[0-9]|2[0-3]):"
    "([0-9]|[1-5][0-9]):([0-9]|[1-5][0-9])\r\n"));

// The server gets the user name the client logs in with; password and realm vary by case, and an
// empty realm serves the DIGEST-MD5 case without one.
QJsonObject ServerConfig(const QString& tls, const QString& mechanism, const QString& password, const QString& realm)
{
    const SmtpTestCertificates& certificates = SmtpTestCertificates::Get();
    return {{QStringLiteral("mode"), QStringLiteral("aiosmtpd")},
            {QStringLiteral("tls"), tls},
            {QStringLiteral("cert"), certificates.localCert},
            {QStringLiteral("key"), certificates.localKey},
            {QStringLiteral("mechanism"), mechanism},
            {QStringLiteral("user"), kUser},
            {QStringLiteral("password"), password},
            {QStringLiteral("realm"), realm}};
}

// The message part after the Date line and the Date line itself.
std::pair<QByteArray, QByteArray> SplitDate(const QByteArray& mail)
{
    // The Date line comes first in the pair, with its CR LF. In a mail without a line break
    // indexOf gives -1 and end becomes 1, so the first part holds at most one byte and the pattern
    // check fails.
    const qsizetype end = mail.indexOf("\r\n") + 2;
    return {mail.left(end), mail.mid(end)};
}

// What must never reach the trace: the password and the Base64 forms of the credentials.
void ExpectNoCredentials(const QStringList& trace, const QString& password)
{
    const QByteArray user = kUser.toUtf8();
    // Besides the plain password these are the forms that go over the wire: password and user name
    // singly as in LOGIN, and the joined form of PLAIN.
    const QString secrets[] = {
        password,
        QString::fromLatin1(MailBase64Encode(password.toUtf8())),
        QString::fromLatin1(MailBase64Encode(user)),
        QString::fromLatin1(MailBase64Encode(user + '\0' + user + '\0' + password.toUtf8())),
    };
    for (const QString& line : trace) {
        for (const QString& secret : secrets)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        // Only the client's lines are searched for AUTH, as the server may name it when it lists
        // its abilities.
        if (line.startsWith(QStringLiteral("C:"))) {
            EXPECT_FALSE(line.contains(QStringLiteral("AUTH"))) << line.toStdString();
        }
    }
}

// One run of the delivery test. The defaults fit most runs, so a case names only what it changes.
struct DeliveryCase
{
    const char* name;
    SmtpSecurity security;
    const char* mechanism;
    QString host = QStringLiteral("localhost");
    QString password = kPassword;
    QString realm = QStringLiteral("localhost");
};

class MailSmtpDeliveryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so missing certificates are
        // reported once and not as a series of TLS errors.
        ASSERT_TRUE(SmtpTestCertificates::Get().error.isEmpty()) << SmtpTestCertificates::Get().error.toStdString();
    }

    // A client for the server with short waits, so that a hanging exchange fails the test soon.
    static void Configure(CMailSmtp& mail, const QString& host, quint16 port, SmtpSecurity security,
                          const QString& password)
    {
        mail.SetServer(host, port, true);
        mail.SetSecurity(security);
        // The server's own certificate serves as the trusted PEM file, since the system's store
        // cannot be expected to know it.
        mail.SetCaFile(SmtpTestCertificates::Get().localCert);
        mail.SetLogin(kUser);
        mail.SetPassword(password);
        // The default table would let a silent server hold the test for up to ten minutes in a
        // single step.
        mail.SetStepTable(SmtpStepsWaiting(std::chrono::seconds(20)));
    }
};

// Runs the same message through each case and expects the same bytes every time, because neither
// the protection nor the login may alter the mail.
TEST_F(MailSmtpDeliveryTest, MessageArrivesOverEachProtectionAndMechanism)
{
    const DeliveryCase cases[] = {
        {.name = "direct TLS, LOGIN", .security = SmtpSecurity::kDirectTls, .mechanism = "LOGIN"},
        {.name = "direct TLS, PLAIN", .security = SmtpSecurity::kDirectTls, .mechanism = "PLAIN"},
        {.name = "direct TLS, CRAM-MD5", .security = SmtpSecurity::kDirectTls, .mechanism = "CRAM-MD5"},
        {.name = "direct TLS, DIGEST-MD5", .security = SmtpSecurity::kDirectTls, .mechanism = "DIGEST-MD5"},
        {.name = "STARTTLS, LOGIN", .security = SmtpSecurity::kStartTls, .mechanism = "LOGIN"},
        {.name = "STARTTLS, PLAIN", .security = SmtpSecurity::kStartTls, .mechanism = "PLAIN"},
        {.name = "STARTTLS, CRAM-MD5", .security = SmtpSecurity::kStartTls, .mechanism = "CRAM-MD5"},
        {.name = "STARTTLS, DIGEST-MD5", .security = SmtpSecurity::kStartTls, .mechanism = "DIGEST-MD5"},
        {.name = "dotted address",
         .security = SmtpSecurity::kDirectTls,
         .mechanism = "LOGIN",
         .host = QStringLiteral("127.0.0.1")},
        {.name = "CRAM-MD5 with a password longer than a block",
         .security = SmtpSecurity::kDirectTls,
         .mechanism = "CRAM-MD5",
         .password = kLongPassword},
        {.name = "DIGEST-MD5 without realm",
         .security = SmtpSecurity::kStartTls,
         .mechanism = "DIGEST-MD5",
         .realm = QString()},
    };
    // The line break set in the subject below must be gone here, or it would split the header. The
    // "\n" inside the first message line arrives as CR LF. The line with a lone dot must arrive as
    // text, although on the wire such a line ends the message, and the line that begins with a dot
    // must keep exactly one.
    const QByteArray expected =
        Cp1250::Encode(QStringLiteral("From: Operační středisko <os@zyr.example>\r\n"
                                      "X-Priority: 3 (Normal)\r\n"
                                      "To: Velitel Novák<velitel@zyr.example>,<hasic@zyr.example>\r\n"
                                      "Subject: Aktivace – povodeň\r\n"
                                      "MIME-Version: 1.0\r\n"
                                      "Content-type: text/plain; charset=\"Windows-1250\"\r\n"
                                      "Content-Transfer-Encoding: 7bit\r\n"
                                      "\r\n"
                                      "Úkoly pro jednotku\r\n"
                                      "Druhý řádek\r\n"
                                      ".\r\n"
                                      ".tečka na začátku\r\n"
                                      "Konec\r\n"
                                      "\r\n"));
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString tls =
            c.security == SmtpSecurity::kDirectTls ? QStringLiteral("direct") : QStringLiteral("starttls");
        // A new server for each case keeps its mail and settings apart from those of the case
        // before.
        CSmtpTestServer server;
        ASSERT_TRUE(server.Start(ServerConfig(tls, QString::fromLatin1(c.mechanism), c.password, c.realm)))
            << server.Error().toStdString();
        // The capture must be in place before the client connects, or the checks below would miss
        // part of the dialogue.
        const CSmtpTraceCapture trace;
        try {
            CMailSmtp mail;
            Configure(mail, c.host, server.Port(), c.security, c.password);
            mail.SetSenderName(QStringLiteral("Operační středisko"));
            mail.SetSenderMail(QStringLiteral("os@zyr.example"));
            mail.AddRecipient(QStringLiteral("velitel@zyr.example"), QStringLiteral("Velitel Novák"));
            mail.AddRecipient(QStringLiteral("hasic@zyr.example"));
            mail.SetSubject(QStringLiteral("Aktivace –\r\n povodeň"));
            mail.AddMsgLine(QStringLiteral("Úkoly pro jednotku\nDruhý řádek"));
            mail.AddMsgLine(QStringLiteral("."));
            mail.AddMsgLine(QStringLiteral(".tečka na začátku"));
            mail.AddMsgLine(QStringLiteral("Konec"));
            mail.Send();
            mail.Close();
        } catch (const ECSmtp& error) {
            ADD_FAILURE() << error.what();
            // The remaining cases still run after a failed one; there is no mail to compare for
            // this one.
            continue;
        }
        const auto [date, rest] = SplitDate(server.Mail(1));
        EXPECT_TRUE(kDateLine.match(QString::fromLatin1(date)).hasMatch()) << date.constData();
        EXPECT_EQ(rest, expected);
        // The bytes e8 and ed are č and í in Windows-1250. They are written out here because the
        // expected text comes from Cp1250::Encode, whose own mistakes the comparison above might
        // not reveal.
        EXPECT_TRUE(rest.contains("Opera\xe8n\xed")) << "the display name in Windows-1250";
        const QStringList& messages = CSmtpTraceCapture::Messages();
        // These two lines show that the trace was really recorded; with an empty list the search
        // for credentials would pass without having checked anything.
        EXPECT_TRUE(messages.contains(QStringLiteral("C: MAIL FROM:<os@zyr.example>")));
        EXPECT_TRUE(messages.contains(QStringLiteral("S: 221 Bye")));
        ExpectNoCredentials(messages, c.password);
    }
}

// Sends with no sender name, subject or text, to pin down what stands in their place.
TEST_F(MailSmtpDeliveryTest, EmptyMessageGetsItsBlankLines)
{
    CSmtpTestServer server;
    ASSERT_TRUE(server.Start(
        ServerConfig(QStringLiteral("direct"), QStringLiteral("LOGIN"), kPassword, QStringLiteral("localhost"))))
        << server.Error().toStdString();
    try {
        CMailSmtp mail;
        Configure(mail, QStringLiteral("localhost"), server.Port(), SmtpSecurity::kDirectTls, kPassword);
        mail.SetSenderMail(QStringLiteral("os@zyr.example"));
        mail.AddRecipient(QStringLiteral("hasic@zyr.example"));
        mail.Send();
        mail.Close();
    } catch (const ECSmtp& error) {
        // Fatal, so the test ends here and does not go on to look for a mail that was not
        // delivered.
        FAIL() << error.what();
    }
    const auto [date, rest] = SplitDate(server.Mail(1));
    EXPECT_TRUE(kDateLine.match(QString::fromLatin1(date)).hasMatch()) << date.constData();
    // The blank before the sender's address remains although no name precedes it. The empty
    // subject and the empty text each become a single blank, and the usual empty line still closes
    // the message. The text is pure ASCII, so it needs no conversion to Windows-1250.
    EXPECT_EQ(rest, "From:  <os@zyr.example>\r\n"
                    "X-Priority: 3 (Normal)\r\n"
                    "To: <hasic@zyr.example>\r\n"
                    "Subject:  \r\n"
                    "MIME-Version: 1.0\r\n"
                    "Content-type: text/plain; charset=\"Windows-1250\"\r\n"
                    "Content-Transfer-Encoding: 7bit\r\n"
                    "\r\n"
                    " \r\n"
                    "\r\n");
}

} // namespace ZYR_UNITY_ID
} // namespace
