/*
 * Carries the bytes of the mail dialogue over a non-blocking socket, plain or under TLS. Connect
 * opens the socket; for TLS, CreateTlsContext must have run before TlsHandshake, and from then on
 * a non-null m_ssl sends ReadBlock and WriteBlock down their TLS paths. Blocking happens in Wait,
 * which polls the socket until it is ready or the time is up, and the callers then try the system
 * or OpenSSL call again. Close drops the session and the socket but keeps the context, which
 * Release frees as well.
 */
#include "notify/smtp/SmtpChannel.h"

#include "notify/smtp/ECSmtp.h"
#include "notify/smtp/SmtpTrace.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What one receive takes at most: the reply buffer less its terminator.
constexpr int kBlockLimit = 10239;
constexpr int kTlsChunk = 1024;
constexpr quint16 kDefaultMailPort = 25;

// OpenSSL writes to the socket with write(), which raises SIGPIPE when the server has gone; while the guard
// lives the signal is held back and a SIGPIPE it caused is taken away again, so the failure comes back as an
// error of the call.
class CSigpipeGuard
{
public:
    // The mask belongs to the calling thread, so a guard must end in the thread that created it.
    CSigpipeGuard()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was pending before the guard is not its own and must still be delivered,
        // so the destructor then takes none away.
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~CSigpipeGuard()
    {
        if (!m_wasPending) {
            const timespec now{};
            // The zero time-out makes this a look without waiting. It must come before the mask is
            // restored, or the pending signal would strike at that moment and by default end the
            // process.
            while (sigtimedwait(&m_pipe, nullptr, &now) > 0) {
            }
        }
        // The saved mask is put back instead of unblocking SIGPIPE, so a caller that had blocked
        // the signal itself keeps it blocked.
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    // A copy would restore the mask a second time.
    CSigpipeGuard(const CSigpipeGuard&) = delete;
    CSigpipeGuard& operator=(const CSigpipeGuard&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

// Accepts the full form of four decimal numbers; a false result means that the text is treated as
// a host name.
bool IsDottedAddress(const QByteArray& host, in_addr* address)
{
    return inet_pton(AF_INET, host.constData(), address) == 1;
}

quint16 MailServicePort()
{
    const servent* service = getservbyname("mail", "tcp");
    // The services database holds the port in network order; it is turned to host order here
    // because ConnectSocket applies htons itself.
    return service ? ntohs(static_cast<quint16>(service->s_port)) : kDefaultMailPort;
}

// Poll takes an int of milliseconds: 300 s becomes 300000, and a wait too large for int is cut to
// its maximum instead of wrapping to a negative number, which would mean waiting for ever.
int PollTimeout(std::chrono::milliseconds wait)
{
    return static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait.count(), std::numeric_limits<int>::max()));
}

} // namespace

CSmtpChannel::~CSmtpChannel()
{
    Release();
}

void CSmtpChannel::Release()
{
    Close();
    SSL_CTX_free(m_context);
    m_context = nullptr;
}

// Expects no open socket, since m_socket is overwritten. Port 0 stands for the port of the mail
// service. The time-out covers the connection only; the name lookup before it blocks for as long
// as the resolver takes.
void CSmtpChannel::Connect(const QString& host, quint16 port, std::chrono::milliseconds wait)
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        throw ECSmtp(ECSmtp::kNoSocket);
    try {
        const QByteArray name = host.toUtf8();
        in_addr address{};
        if (!IsDottedAddress(name, &address)) {
            addrinfo hints{};
            hints.ai_family = AF_INET;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo* found = nullptr;
            if (getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || !found)
                throw ECSmtp(ECSmtp::kUnknownHost);
            // The first address found is the only one tried. It is copied out before the list is
            // freed.
            address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
            freeaddrinfo(found);
        }
        // The socket must be non-blocking before the connection starts, or connect would block
        // past the time-out.
        const int flags = fcntl(m_socket, F_GETFL, 0);
        if (flags < 0 || fcntl(m_socket, F_SETFL, flags | O_NONBLOCK) < 0)
            throw ECSmtp(ECSmtp::kNonBlockingFailed);
        ConnectSocket(address.s_addr, port ? port : MailServicePort(), wait);
    } catch (const ECSmtp&) {
        // A failed attempt leaves no half-open socket behind, so IsOpen is false again when the
        // caller gets the error.
        Close();
        throw;
    }
}

// The address comes in network order as inet_pton and getaddrinfo deliver it, the port in host
// order.
void CSmtpChannel::ConnectSocket(quint32 address, quint16 port, std::chrono::milliseconds wait)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return;
    // EINPROGRESS is the normal course on a non-blocking socket: the connection goes on in the
    // background, and the socket becomes writable once it is decided either way.
    if (errno != EINPROGRESS)
        throw ECSmtp(ECSmtp::kConnectFailed);
    Wait(Await::kWrite, wait, ECSmtp::kConnectTimedOut);
    int error = 0;
    socklen_t size = sizeof error;
    // Writable does not yet mean connected; the outcome of the background connect has to be
    // fetched from SO_ERROR.
    if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        throw ECSmtp(ECSmtp::kWaitFailed);
}

// Returns once the socket is ready, and throws the caller's timeoutError when the time runs out.
// Readiness is only a hint, so callers must still cope with a call that would block.
void CSmtpChannel::Wait(Await await, std::chrono::milliseconds wait, int timeoutError) const
{
    pollfd watched{
        .fd = m_socket, .events = static_cast<short>(await == Await::kRead ? POLLIN : POLLOUT), .revents = 0};
    // The deadline is fixed once, so signals that interrupt the poll cannot stretch the wait: with
    // 20 s given and an interruption after 5 s, the next poll gets about 15 s.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A deadline already passed gives 0, a last look without waiting; a negative value would
        // make poll wait without limit.
        const int ready = ::poll(&watched, 1, PollTimeout(std::max(left, std::chrono::milliseconds(0))));
        if (ready > 0)
            break;
        if (ready == 0)
            throw ECSmtp(timeoutError);
        if (errno != EINTR)
            throw ECSmtp(ECSmtp::kWaitFailed);
    }
    // An error on a socket that is not being read is a failed wait; a read finds a hang-up itself.
    if (await == Await::kWrite && (watched.revents & (POLLERR | POLLNVAL)))
        throw ECSmtp(ECSmtp::kWaitFailed);
}

void CSmtpChannel::CreateTlsContext(const QString& caFile)
{
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    // An earlier context is freed first, so the method may be called again; freeing null does
    // nothing.
    SSL_CTX_free(m_context);
    m_context = SSL_CTX_new(TLS_client_method());
    if (!m_context)
        ThrowTlsFailure();
    // Without this a client's handshake would succeed even with a certificate that fails
    // verification.
    SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
    // A server that drops the connection without closing TLS has closed it all the same.
    SSL_CTX_set_options(m_context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    if (SSL_CTX_set_default_verify_paths(m_context) != 1)
        ThrowTlsFailure();
    // The file adds to the system's trust store and does not replace it; an empty name leaves the
    // system's store alone.
    if (!caFile.isEmpty() && SSL_CTX_load_verify_locations(m_context, caFile.toLocal8Bit().constData(), nullptr) != 1)
        ThrowTlsFailure();
}

// Needs an open socket and a TLS context. On failure m_ssl stays set until Close, so the socket
// must not be used for plain traffic in between.
void CSmtpChannel::TlsHandshake(const QString& host, std::chrono::milliseconds wait)
{
    m_ssl = SSL_new(m_context);
    if (!m_ssl || SSL_set_fd(m_ssl, m_socket) != 1)
        ThrowTlsFailure();
    SSL_set_mode(m_ssl, SSL_MODE_AUTO_RETRY);
    const QByteArray name = host.toUtf8();
    in_addr address{};
    // An address is compared with the IP addresses in the certificate and is not sent as server
    // name, because that TLS extension carries only DNS names. A host name is both sent and
    // checked.
    if (IsDottedAddress(name, &address)) {
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), name.constData()) != 1)
            ThrowTlsFailure();
    } else if (SSL_set_tlsext_host_name(m_ssl, name.constData()) != 1 || SSL_set1_host(m_ssl, name.constData()) != 1) {
        ThrowTlsFailure();
    }
    const CSigpipeGuard guard;
    for (;;) {
        // SSL_get_error also looks at the thread's error queue; an entry left by an earlier call
        // would turn a mere wish to wait into a failure. The same holds before each SSL_read and
        // SSL_write below.
        ERR_clear_error();
        const int done = SSL_connect(m_ssl);
        if (done == 1)
            return;
        switch (SSL_get_error(m_ssl, done)) {
        case SSL_ERROR_WANT_READ:
            // Each round gets the full time-out again, so the handshake as a whole may last longer
            // than wait.
            Wait(Await::kRead, wait, ECSmtp::kNotResponding);
            break;
        case SSL_ERROR_WANT_WRITE:
            Wait(Await::kWrite, wait, ECSmtp::kNotResponding);
            break;
        default:
            ThrowTlsFailure();
        }
    }
}

QByteArray CSmtpChannel::ReadBlock(std::chrono::milliseconds wait)
{
    if (m_ssl)
        return ReadTlsBlock(wait);
    for (;;) {
        Wait(Await::kRead, wait, ECSmtp::kNotResponding);
        // The buffer is created at full size and cut to the bytes received; the block may end in
        // the middle of a line.
        QByteArray block(kBlockLimit, '\0');
        const ssize_t received = ::recv(m_socket, block.data(), kBlockLimit, 0);
        if (received > 0)
            return block.left(received);
        if (received == 0)
            throw ECSmtp(ECSmtp::kConnectionClosed);
        // The socket can turn out not to be ready after all, or a signal can interrupt the call;
        // both lead back to the wait.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            throw ECSmtp(ECSmtp::kRecvFailed);
    }
}

// Gathers what OpenSSL has already decrypted into one block. A record of 3000 bytes is read as
// 1024, 1024 and 952 bytes and returned whole.
QByteArray CSmtpChannel::ReadTlsBlock(std::chrono::milliseconds wait)
{
    QByteArray block;
    Await await = Await::kRead;
    for (;;) {
        Wait(await, wait, ECSmtp::kNotResponding);
        for (;;) {
            char chunk[kTlsChunk];
            ERR_clear_error();
            const int read = SSL_read(m_ssl, chunk, kTlsChunk);
            if (read > 0) {
                // Nine full chunks make 9216 bytes; a tenth would make 10240, one over the limit,
                // and is refused.
                if (block.size() + read > kBlockLimit)
                    throw ECSmtp(ECSmtp::kNoMemory);
                block.append(chunk, read);
                // Decrypted bytes held by OpenSSL are invisible to poll, so they must be drained
                // now; otherwise the next call could wait for data that is already here.
                if (SSL_pending(m_ssl) > 0)
                    continue;
                return block;
            }
            const int error = SSL_get_error(m_ssl, read);
            if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
                // TLS may have to send before it can go on reading, so the next wait follows what
                // OpenSSL asks for and not the direction of the call.
                await = error == SSL_ERROR_WANT_READ ? Await::kRead : Await::kWrite;
                break;
            }
            if (error != SSL_ERROR_ZERO_RETURN)
                ThrowTlsFailure();
            // Bytes gathered before the server closed TLS are handed over first; the closing is
            // reported only when there are none.
            if (block.isEmpty())
                throw ECSmtp(ECSmtp::kConnectionClosed);
            return block;
        }
    }
}

void CSmtpChannel::WriteBlock(const QByteArray& bytes, std::chrono::milliseconds wait)
{
    if (m_ssl)
        return WriteTlsBlock(bytes, wait);
    for (qsizetype sent = 0; sent < bytes.size();) {
        Wait(Await::kWrite, wait, ECSmtp::kNotResponding);
        const ssize_t written =
            ::send(m_socket, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (written > 0)
            sent += written;
        else if (written == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            throw ECSmtp(ECSmtp::kSendFailed);
    }
}

void CSmtpChannel::WriteTlsBlock(const QByteArray& bytes, std::chrono::milliseconds wait)
{
    const CSigpipeGuard guard;
    Await await = Await::kWrite;
    for (qsizetype sent = 0; sent < bytes.size();) {
        Wait(await, wait, ECSmtp::kNotResponding);
        ERR_clear_error();
        // When OpenSSL asks to wait, the call must be repeated with the same buffer and length;
        // sent does not change in that case, so the arguments stay the same.
        const int written = SSL_write(m_ssl, bytes.constData() + sent, static_cast<int>(bytes.size() - sent));
        if (written > 0) {
            sent += written;
            await = Await::kWrite;
            continue;
        }
        const int error = SSL_get_error(m_ssl, written);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            ThrowTlsFailure();
        await = error == SSL_ERROR_WANT_READ ? Await::kRead : Await::kWrite;
    }
}

QByteArray CSmtpChannel::PeerAddress() const
{
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    char text[INET_ADDRSTRLEN] = {};
    if (getpeername(m_socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET ||
        !inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text))
        throw ECSmtp(ECSmtp::kNoServerAddress);
    return QByteArray(text);
}

// May be called at any time and repeatedly, since both members are reset. TLS ends first because
// its closing message still needs the socket.
void CSmtpChannel::Close()
{
    if (m_ssl) {
        // Only a TLS session that still stands is closed in its own protocol; after a fatal error it is just freed.
        if (SSL_is_init_finished(m_ssl) && !(SSL_get_shutdown(m_ssl) & SSL_SENT_SHUTDOWN)) {
            const CSigpipeGuard guard;
            // Called once only: it sends the client's closing message and does not wait for the
            // server's.
            SSL_shutdown(m_ssl);
        }
        ERR_clear_error();
        // This leaves the descriptor open, because SSL_set_fd does not hand over its ownership; it
        // is closed below.
        SSL_free(m_ssl);
        m_ssl = nullptr;
    }
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

void CSmtpChannel::ThrowTlsFailure() const
{
    // The reason goes to the trace only: the user sees the one code, the administrator finds out why.
    if (m_ssl && SSL_get_verify_result(m_ssl) != X509_V_OK)
        qCDebug(lcSmtp).noquote() << "TLS: certificate refused:"
                                  << X509_verify_cert_error_string(SSL_get_verify_result(m_ssl));
    char reason[256] = {};
    // Takes the oldest entry of the queue; the rest is cleared so that it cannot disturb a later
    // call.
    ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
    ERR_clear_error();
    qCDebug(lcSmtp).noquote() << "TLS:" << reason;
    throw ECSmtp(ECSmtp::kTlsFailed);
}
