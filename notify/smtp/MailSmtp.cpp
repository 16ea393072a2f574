#include "notify/smtp/MailSmtp.h"

#include "framework/platform/values/Cp1250.h"
#include "notify/smtp/ECSmtp.h"
#include "notify/smtp/MailBase64.h"
#include "notify/smtp/SmtpAuth.h"
#include "notify/smtp/SmtpDigest.h"
#include "notify/smtp/SmtpReply.h"
#include "notify/smtp/SmtpTrace.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <ctime>
#include <unistd.h>

namespace {

// The reply text kept for the caller: the reply buffer less its terminator.
constexpr qsizetype kReplyLimit = 10239;
constexpr int kHostNameSize = 256;
constexpr int kCnonceBytes = 16;
const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kCharset = QByteArrayLiteral("Windows-1250");
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A text for a command or a header line: without CR and LF, in the mail's code page.
QByteArray HeaderText(const QString& text)
{
    QString clean = text;
    clean.remove(u'\r').remove(u'\n');
    return Cp1250::Encode(clean);
}

// One body line as its data block: every line break inside it is a CR LF of its own, and a dot that starts a
// line gets a second one, so that no line ends the data early.
QByteArray BodyBlock(const QString& line)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QByteArray block;
    for (const QString& part : line.split(breaks)) {
        if (part.startsWith(u'.'))
            block += '.';
        block += Cp1250::Encode(part) + kCrLf;
    }
    return block;
}

QString TraceText(const QByteArray& bytes)
{
    QByteArray shown = bytes;
    while (shown.endsWith(kCrLf))
        shown.chop(kCrLf.size());
    return Cp1250::Decode(shown);
}

} // namespace

CMailSmtp::CMailSmtp()
{
    char name[kHostNameSize] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        throw ECSmtp(ECSmtp::kHostNameFailed);
    m_localHost = QString::fromLocal8Bit(name);
}

CMailSmtp::~CMailSmtp() = default;

void CMailSmtp::SetServer(const QString& host, quint16 port, bool authenticate)
{
    m_host = host;
    m_port = port;
    m_authenticate = authenticate;
}

void CMailSmtp::AddRecipient(const QString& address, const QString& name)
{
    if (address.isEmpty())
        throw ECSmtp(ECSmtp::kNoRecipientAddress);
    m_recipients.append({.name = name, .address = address});
}

void CMailSmtp::Connect()
{
    try {
        m_channel.Connect(m_host, m_port, m_steps.connectWait);
        if (m_security != SmtpSecurity::kNone)
            m_channel.CreateTlsContext(m_caFile);
        if (m_security == SmtpSecurity::kDirectTls)
            m_channel.TlsHandshake(m_host, m_steps.handshakeWait);
        ReadReply(SmtpStep::kGreeting);
        SendEhlo();
        if (m_security == SmtpSecurity::kStartTls)
            UpgradeToTls();
        Authenticate();
    } catch (const ECSmtp&) {
        // A server that refuses with 530 takes no further command, QUIT included.
        if (m_reply.startsWith("530"))
            m_established = false;
        Disconnect();
        throw;
    }
}

void CMailSmtp::SendEhlo()
{
    Command(SmtpStep::kEhlo, "EHLO " + HeaderText(m_localHost) + kCrLf);
    m_established = true;
}

void CMailSmtp::UpgradeToTls()
{
    if (!HasSmtpKeyword(m_reply, "STARTTLS"))
        throw ECSmtp(ECSmtp::kNoStartTls);
    Command(SmtpStep::kStartTls, "STARTTLS\r\n");
    m_channel.TlsHandshake(m_host, m_steps.handshakeWait);
    SendEhlo();
}

void CMailSmtp::Authenticate()
{
    if (!m_authenticate || !HasSmtpKeyword(m_reply, "AUTH"))
        return;
    if (m_login.isEmpty())
        throw ECSmtp(ECSmtp::kNoLogin);
    if (m_password.isEmpty())
        throw ECSmtp(ECSmtp::kNoPassword);
    const std::pair<const char*, void (CMailSmtp::*)()> mechanisms[] = {
        {"LOGIN", &CMailSmtp::AuthLogin},
        {"PLAIN", &CMailSmtp::AuthPlain},
        {"CRAM-MD5", &CMailSmtp::AuthCramMd5},
        {"DIGEST-MD5", &CMailSmtp::AuthDigestMd5},
    };
    for (const auto& [name, exchange] : mechanisms) {
        if (HasSmtpKeyword(m_reply, name)) {
            (this->*exchange)();
            return;
        }
    }
    throw ECSmtp(ECSmtp::kNoKnownMechanism);
}

void CMailSmtp::AuthLogin()
{
    Command(SmtpStep::kAuthLogin, "AUTH LOGIN\r\n", Trace::kHidden);
    Command(SmtpStep::kLoginUser, MailBase64Encode(m_login.toUtf8()) + kCrLf, Trace::kHidden);
    Command(SmtpStep::kAuthClosing, MailBase64Encode(m_password.toUtf8()) + kCrLf, Trace::kHidden);
}

void CMailSmtp::AuthPlain()
{
    const QByteArray credentials = SmtpPlainCredentials(m_login.toUtf8(), m_password.toUtf8());
    Command(SmtpStep::kAuthPlain, "AUTH PLAIN " + MailBase64Encode(credentials) + kCrLf, Trace::kHidden);
}

void CMailSmtp::AuthCramMd5()
{
    Command(SmtpStep::kAuthCramMd5, "AUTH CRAM-MD5\r\n", Trace::kHidden);
    const QByteArray challenge = MailBase64Decode(m_reply.mid(4));
    const QByteArray answer = SmtpCramMd5Answer(m_login.toUtf8(), m_password.toUtf8(), challenge);
    Command(SmtpStep::kAuthClosing, MailBase64Encode(answer) + kCrLf, Trace::kHidden);
}

void CMailSmtp::AuthDigestMd5()
{
    Command(SmtpStep::kAuthDigestMd5, "AUTH DIGEST-MD5\r\n", Trace::kHidden);
    const SmtpDigestChallenge challenge = SmtpDigestChallenge::Parse(MailBase64Decode(m_reply.mid(4)));
    const QByteArray answer = SmtpDigestMd5Answer(m_login.toUtf8(), m_password.toUtf8(), challenge,
                                                  SmtpRandomHex(kCnonceBytes), "smtp/" + m_channel.PeerAddress());
    Command(SmtpStep::kDigestMd5Response, MailBase64Encode(answer) + kCrLf, Trace::kHidden);
    Command(SmtpStep::kAuthClosing, kCrLf, Trace::kHidden);
}

void CMailSmtp::Send()
{
    try {
        if (!m_channel.IsOpen())
            Connect();
        if (m_senderMail.isEmpty())
            throw ECSmtp(ECSmtp::kNoSender);
        Command(SmtpStep::kMailFrom, "MAIL FROM:<" + HeaderText(m_senderMail) + ">\r\n");
        if (m_recipients.isEmpty())
            throw ECSmtp(ECSmtp::kNoRecipient);
        for (const Recipient& recipient : std::as_const(m_recipients))
            Command(SmtpStep::kRcptTo, "RCPT TO:<" + HeaderText(recipient.address) + ">\r\n");
        Command(SmtpStep::kData, "DATA\r\n");
        Write(SmtpStep::kDataBlock, ComposeHeader());
        const QStringList lines = m_lines.isEmpty() ? QStringList{QStringLiteral(" ")} : m_lines;
        for (const QString& line : lines)
            Write(SmtpStep::kDataBlock, BodyBlock(line));
        Command(SmtpStep::kDataEnd, "\r\n.\r\n");
    } catch (const ECSmtp&) {
        // A failed QUIT here replaces the error: it is the last thing the server said.
        Disconnect();
        throw;
    }
}

void CMailSmtp::Disconnect()
{
    const auto close = qScopeGuard([this] {
        m_established = false;
        m_channel.Close();
    });
    if (m_established)
        SendQuit();
}

void CMailSmtp::Close()
{
    const auto release = qScopeGuard([this] { m_channel.Release(); });
    Disconnect();
}

void CMailSmtp::SendQuit()
{
    m_established = false;
    Command(SmtpStep::kQuit, "QUIT\r\n");
}

QByteArray CMailSmtp::ComposeHeader() const
{
    if (m_recipients.isEmpty())
        throw ECSmtp(ECSmtp::kNoRecipient);
    if (m_senderMail.isEmpty())
        throw ECSmtp(ECSmtp::kNoSender);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now <= 0 || !localtime_r(&now, &local))
        throw ECSmtp(ECSmtp::kNoTime);
    QByteArray header = QByteArrayLiteral("Date: ") + QByteArray::number(local.tm_mday) + ' ' + kMonths[local.tm_mon] +
                        ' ' + QByteArray::number(local.tm_year + 1900) + ' ' + QByteArray::number(local.tm_hour) + ':' +
                        QByteArray::number(local.tm_min) + ':' + QByteArray::number(local.tm_sec) + kCrLf;
    header += "From: " + HeaderText(m_senderName) + " <" + HeaderText(m_senderMail) + '>' + kCrLf;
    header += "X-Priority: 3 (Normal)\r\n";
    QList<QByteArray> to;
    for (const Recipient& recipient : m_recipients)
        to.append(HeaderText(recipient.name) + '<' + HeaderText(recipient.address) + '>');
    header += "To: " + to.join(',') + kCrLf;
    // An empty subject still gets a blank of its own, as the servers and readers of these mails have always seen it.
    const QByteArray subject = HeaderText(m_subject);
    header += "Subject: " + (subject.isEmpty() ? QByteArrayLiteral(" ") : subject) + kCrLf;
    header += "MIME-Version: 1.0\r\n";
    header += "Content-type: text/plain; charset=\"" + kCharset + '"' + kCrLf;
    header += "Content-Transfer-Encoding: 7bit\r\n";
    header += kCrLf;
    return header;
}

void CMailSmtp::Command(SmtpStep step, const QByteArray& command, Trace trace)
{
    Write(step, command, trace);
    ReadReply(step, trace);
}

void CMailSmtp::Write(SmtpStep step, const QByteArray& bytes, Trace trace)
{
    if (trace == Trace::kShown)
        qCDebug(lcSmtp).noquote() << "C:" << TraceText(bytes);
    m_channel.WriteBlock(bytes, m_steps.Row(step).sendWait);
}

void CMailSmtp::ReadReply(SmtpStep step, Trace trace)
{
    const SmtpStepRow& row = m_steps.Row(step);
    QByteArray collected;
    std::optional<int> code;
    while (!code) {
        collected += m_channel.ReadBlock(row.receiveWait);
        code = SmtpFinalReplyCode(collected);
    }
    m_reply = collected.left(kReplyLimit);
    if (trace == Trace::kShown)
        qCDebug(lcSmtp).noquote() << "S:" << TraceText(m_reply);
    else
        qCDebug(lcSmtp).noquote() << "S:" << *code << "(authentication)";
    if (*code != row.expected)
        throw ECSmtp(row.error);
}
