#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>

struct SmtpStepTable;

// Throwaway certificates, made once per test program with the openssl tool: one for localhost and 127.0.0.1,
// one for another name, and a file that trusts both.
struct SmtpTestCertificates
{
    QString localCert;
    QString localKey;
    QString otherCert;
    QString otherKey;
    QString bothCerts;
    QString error;

    static const SmtpTestCertificates& Get();
};

// The client's step table with every wait cut to the one given, so that a server that hangs fails a test soon.
SmtpStepTable SmtpStepsWaiting(std::chrono::milliseconds wait);

// A scripted server's configuration: each step a list such as {"send", "220 ready\r\n"} or {"recv"}.
QJsonObject SmtpScript(const QList<QStringList>& steps);

// The test mail server (smtp_server.py) in a process of its own, on 127.0.0.1 and a free port.
class CSmtpTestServer
{
public:
    CSmtpTestServer();
    ~CSmtpTestServer();

    // Starts the server with the configuration, the mail folder and the transcript file filled in; false with
    // Error() when it does not report its port.
    [[nodiscard]] bool Start(QJsonObject config);
    quint16 Port() const { return m_port; }
    const QString& Error() const { return m_error; }

    // Waits until the scripted server reports that a connection has ended.
    [[nodiscard]] bool WaitForConnectionEnd();
    // The lines the clients sent to the scripted server.
    QByteArray Transcript() const;
    // The raw bytes of the n-th message received (from 1), empty when there is none.
    QByteArray Mail(int number) const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

// Switches the client's trace on and collects its messages while it lives.
class CSmtpTraceCapture
{
public:
    CSmtpTraceCapture();
    ~CSmtpTraceCapture();
    CSmtpTraceCapture(const CSmtpTraceCapture&) = delete;
    CSmtpTraceCapture& operator=(const CSmtpTraceCapture&) = delete;

    static const QStringList& Messages();
};
