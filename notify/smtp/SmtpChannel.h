#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

struct ssl_ctx_st;
struct ssl_st;

// The connection of one mail client: a non-blocking IPv4 socket, optionally under TLS. Every wait is bounded by
// the time-out given; every failure is an ECSmtp.
class CSmtpChannel
{
public:
    CSmtpChannel() = default;
    CSmtpChannel(const CSmtpChannel&) = delete;
    CSmtpChannel& operator=(const CSmtpChannel&) = delete;
    ~CSmtpChannel();

    bool IsOpen() const { return m_socket >= 0; }
    bool IsTls() const { return m_ssl != nullptr; }

    // Connects to the host (dotted address or name) and port.
    void Connect(const QString& host, quint16 port, std::chrono::milliseconds wait);
    // The TLS context; the server's certificate must lead to the system's trust store or to the PEM file given.
    void CreateTlsContext(const QString& caFile);
    // Puts TLS on the open socket; the certificate must name the host.
    void TlsHandshake(const QString& host, std::chrono::milliseconds wait);

    // One block of what the server sent; throws 400 when the server closed the connection.
    QByteArray ReadBlock(std::chrono::milliseconds wait);
    // Sends all the bytes.
    void WriteBlock(const QByteArray& bytes, std::chrono::milliseconds wait);
    // The server's address in dotted form.
    QByteArray PeerAddress() const;

    // Closes the socket and ends TLS on it; the TLS context stays for a later connection.
    void Close();
    // Closes and frees the TLS context too.
    void Release();

private:
    enum class Await
    {
        kRead,
        kWrite,
    };
    void Wait(Await await, std::chrono::milliseconds wait, int timeoutError) const;
    void ConnectSocket(quint32 address, quint16 port, std::chrono::milliseconds wait);
    QByteArray ReadTlsBlock(std::chrono::milliseconds wait);
    void WriteTlsBlock(const QByteArray& bytes, std::chrono::milliseconds wait);
    [[noreturn]] void ThrowTlsFailure() const;

    int m_socket = -1;
    ssl_ctx_st* m_context = nullptr;
    ssl_st* m_ssl = nullptr;
};
