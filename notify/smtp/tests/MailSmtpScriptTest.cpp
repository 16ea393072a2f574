#include "SmtpTestServer.h"
#include "notify/smtp/ECSmtp.h"
#include "notify/smtp/MailSmtp.h"
#include "notify/smtp/SmtpSteps.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace std::chrono_literals;

const QString kGreeting = QStringLiteral("220 zyr.example ESMTP\r\n");
const QString kOk = QStringLiteral("250 OK\r\n");

// The rest of a conversation after the EHLO reply: one recipient, the message and its acceptance.
QList<QStringList> MessageSteps()
{
    return {{"recv"}, {"send", kOk},
            {"recv"}, {"send", kOk},
            {"recv"}, {"send", QStringLiteral("354 Go on\r\n")},
            {"data"}, {"send", QStringLiteral("250 Queued\r\n")}};
}

struct ConversationCase
{
    const char* name;
    QList<QStringList> opening;
    QString login = QString();
    // The client's lines from the first after EHLO up to MAIL FROM.
    QByteArray expected;
};

TEST(MailSmtpScriptTest, RepliesAreReadToTheirFinalLine)
{
    const ConversationCase cases[] = {
        {.name = "greeting over two blocks, EHLO reply ending in a bare code",
         .opening = {{"send", QStringLiteral("220-zyr.example first part\r\n")},
                     {"pause", "200"},
                     {"send", QStringLiteral("220 ready\r\n")},
                     {"recv"},
                     {"send", QStringLiteral("250-zyr.example\r\n250-SIZE 1000000\r\n")},
                     {"pause", "200"},
                     {"send", QStringLiteral("250\r\n")}},
         .expected = "MAIL FROM:<os@zyr.example>\r\n"},
        {.name = "final line split inside the line",
         .opening = {{"send", QStringLiteral("22")},
                     {"pause", "200"},
                     {"send", QStringLiteral("0 ready\r")},
                     {"pause", "200"},
                     {"send", QStringLiteral("\n")},
                     {"recv"},
                     {"send", QStringLiteral("250 zyr.example\r\n")}},
         .expected = "MAIL FROM:<os@zyr.example>\r\n"},
        {.name = "LOGIN is taken before CRAM-MD5",
         .opening = {{"send", kGreeting},
                     {"recv"},
                     {"send", QStringLiteral("250-zyr.example\r\n250 AUTH CRAM-MD5 LOGIN\r\n")},
                     {"recv"},
                     {"send", QStringLiteral("334 VXNlcm5hbWU6\r\n")},
                     {"recv"},
                     {"send", QStringLiteral("334 UGFzc3dvcmQ6\r\n")},
                     {"recv"},
                     {"send", QStringLiteral("235 2.7.0 Accepted\r\n")}},
         .login = QStringLiteral("dispecer"),
         .expected = "AUTH LOGIN\r\nZGlzcGVjZXI=\r\nxaFwYXRuw6k=\r\nMAIL FROM:<os@zyr.example>\r\n"},
    };
    for (const ConversationCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSmtpTestServer server;
        ASSERT_TRUE(server.Start(SmtpScript(c.opening + MessageSteps()))) << server.Error().toStdString();
        try {
            CMailSmtp mail;
            mail.SetServer(QStringLiteral("127.0.0.1"), server.Port(), true);
            mail.SetLogin(c.login);
            mail.SetPassword(QStringLiteral("špatné"));
            mail.SetSenderMail(QStringLiteral("os@zyr.example"));
            mail.AddRecipient(QStringLiteral("hasic@zyr.example"));
            mail.SetStepTable(SmtpStepsWaiting(20s));
            mail.Send();
            mail.Close();
        } catch (const ECSmtp& error) {
            ADD_FAILURE() << error.what();
        }
        ASSERT_TRUE(server.WaitForConnectionEnd());
        const QByteArray transcript = server.Transcript();
        const qsizetype afterEhlo = transcript.indexOf("\r\n") + 2;
        EXPECT_TRUE(transcript.startsWith("EHLO ")) << transcript.constData();
        EXPECT_EQ(transcript.mid(afterEhlo, c.expected.size()), c.expected);
        EXPECT_TRUE(transcript.endsWith("QUIT\r\n")) << transcript.constData();
    }
}

TEST(MailSmtpScriptTest, LongReplyIsCutButItsCodeStillCounts)
{
    const QString line = QStringLiteral("250-") + QString(96, u'x') + QStringLiteral("\r\n");
    CSmtpTestServer server;
    ASSERT_TRUE(server.Start(
        SmtpScript({{"send", kGreeting}, {"recv"}, {"send", line.repeated(120) + QStringLiteral("554 No\r\n")}})))
        << server.Error().toStdString();
    CMailSmtp mail;
    mail.SetServer(QStringLiteral("127.0.0.1"), server.Port(), true);
    mail.SetSenderMail(QStringLiteral("os@zyr.example"));
    mail.AddRecipient(QStringLiteral("hasic@zyr.example"));
    mail.SetStepTable(SmtpStepsWaiting(20s));
    int code = 0;
    try {
        mail.Send();
    } catch (const ECSmtp& error) {
        code = error.GetErrorCode();
    }
    EXPECT_EQ(code, 301);
    EXPECT_EQ(mail.GetReply().size(), 10239);
    EXPECT_TRUE(mail.GetReply().startsWith(line.toLatin1()));
}

} // namespace ZYR_UNITY_ID
} // namespace
