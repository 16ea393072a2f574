#pragma once

#include "notify/smtp/SmtpChannel.h"
#include "notify/smtp/SmtpSteps.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// How the connection is protected: not at all, upgraded with STARTTLS after the first EHLO, or TLS from the
// first byte.
enum class SmtpSecurity
{
    kNone = 0,
    kStartTls = 1,
    kDirectTls = 2,
};

// Delivers one plain-text message (To recipients, subject and lines in Windows-1250) to an SMTP server, with
// LOGIN, PLAIN, CRAM-MD5 or DIGEST-MD5 authentication. Every failure is an ECSmtp. The caller ends the connection
// with Close(), whose QUIT may fail like Send(); the destructor only releases the socket and TLS objects.
class CMailSmtp
{
public:
    CMailSmtp();
    CMailSmtp(const CMailSmtp&) = delete;
    CMailSmtp& operator=(const CMailSmtp&) = delete;
    ~CMailSmtp();

    // Port 0 is the "mail" port of the services database, or 25.
    void SetServer(const QString& host, quint16 port = 0, bool authenticate = true);
    void SetSecurity(SmtpSecurity security) { m_security = security; }
    // A PEM file of certificates trusted beside the system's store.
    void SetCaFile(const QString& path) { m_caFile = path; }
    void SetLogin(const QString& login) { m_login = login; }
    void SetPassword(const QString& password) { m_password = password; }
    void SetSenderName(const QString& name) { m_senderName = name; }
    void SetSenderMail(const QString& address) { m_senderMail = address; }
    void SetSubject(const QString& subject) { m_subject = subject; }
    // Throws 209 without an address.
    void AddRecipient(const QString& address, const QString& name = QString());
    void AddMsgLine(const QString& line) { m_lines.append(line); }
    void SetStepTable(const SmtpStepTable& steps) { m_steps = steps; }

    // Connects when there is no connection yet and sends the message; on failure the connection is closed.
    void Send();
    // Sends QUIT on an established connection and closes the socket in every case.
    void Disconnect();
    // Disconnect() and the release of the TLS objects: how a caller discards the client.
    void Close();

    // The last reply of the server, all its lines, cut to the reply buffer.
    const QByteArray& GetReply() const { return m_reply; }

private:
    struct Recipient
    {
        QString name;
        QString address;
    };
    // Lines of the authentication exchange are kept out of the trace.
    enum class Trace
    {
        kShown,
        kHidden,
    };

    void Connect();
    void SendEhlo();
    void UpgradeToTls();
    void Authenticate();
    void AuthLogin();
    void AuthPlain();
    void AuthCramMd5();
    void AuthDigestMd5();
    void SendQuit();
    QByteArray ComposeHeader() const;

    // Sends the command and reads its reply.
    void Command(SmtpStep step, const QByteArray& command, Trace trace = Trace::kShown);
    void Write(SmtpStep step, const QByteArray& bytes, Trace trace = Trace::kShown);
    void ReadReply(SmtpStep step, Trace trace = Trace::kShown);

    QString m_localHost;
    QString m_host;
    quint16 m_port = 0;
    bool m_authenticate = true;
    SmtpSecurity m_security = SmtpSecurity::kNone;
    QString m_caFile;
    QString m_login;
    QString m_password;
    QString m_senderName;
    QString m_senderMail;
    QString m_subject;
    QList<Recipient> m_recipients;
    QStringList m_lines;
    SmtpStepTable m_steps = SmtpStepTable::Default();
    QByteArray m_reply;
    bool m_established = false;
    CSmtpChannel m_channel;
};
