#include "exchange/ftp/ZyrFtpClient.h"

#include "exchange/ftp/ZyrFtpErrors.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>

namespace {

bool g_bStarted = false;

constexpr long kResponseTimeoutSeconds = 120;
const QString kReplyPrefix = QStringLiteral("Odpověď serveru: ");

// The client's failures that have texts of the program's own; the others keep the client's text.
struct SFailureText
{
    CURLcode code;
    const char16_t* text;
};

constexpr SFailureText kFailureTexts[] = {
    {.code = CURLE_COULDNT_RESOLVE_HOST, .text = u"Chyba spojení."},
    {.code = CURLE_COULDNT_RESOLVE_PROXY, .text = u"Chyba spojení."},
    {.code = CURLE_COULDNT_CONNECT, .text = u"Chyba spojení."},
    {.code = CURLE_LOGIN_DENIED, .text = u"Chyba přihlášení."},
    {.code = CURLE_READ_ERROR, .text = u"Chyba! V čtení. (%d)"},
    {.code = CURLE_WRITE_ERROR, .text = u"Chyba! Při zápisu. (%d)"},
};

QString FailureText(CURLcode code, const char* errorBuffer)
{
    for (const SFailureText& row : kFailureTexts) {
        if (row.code == code)
            return QString::fromUtf16(row.text).replace(QStringLiteral("%d"), QString::number(code));
    }
    return QString::fromUtf8(errorBuffer && *errorBuffer ? errorBuffer : curl_easy_strerror(code));
}

} // namespace

void StartFtpClient()
{
    if (g_bStarted)
        return;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw CZyrFtpError(QStringLiteral("Nepodařilo se spustit FTP klienta !"));
    g_bStarted = true;
}

void StopFtpClient()
{
    if (!g_bStarted)
        return;
    curl_global_cleanup();
    g_bStarted = false;
}

struct CZyrFtpSession::SHandle
{
    CURL* curl = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* quote = nullptr;
    const ProgressHandler* progress = nullptr;
    bool stopped = false;
    QFile* source = nullptr;
    QSaveFile* target = nullptr;
    // The bytes a download may write; none: any.
    qint64 limit = -1;
    bool overLimit = false;

    ~SHandle()
    {
        curl_slist_free_all(quote);
        if (curl)
            curl_easy_cleanup(curl);
    }
};

// The client library's calls back into the session.
struct SZyrFtpCallbacks
{
    static int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* session);
    static int OnProgress(void* handle, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow);
    static size_t OnRead(char* buffer, size_t size, size_t count, void* handle);
    static size_t OnWrite(char* buffer, size_t size, size_t count, void* handle);
};

// One request on the session's connection: the options of one command, reset afterwards so that
// the next command starts from the session's own.
class CZyrFtpSession::CPerform
{
public:
    CPerform(CZyrFtpSession& session, const QString& remoteName) : m_session(session), m_handle(HandleOf(session))
    {
        m_session.m_failureReplies.clear();
        m_handle.errorBuffer[0] = 0;
        m_handle.stopped = false;
        curl_easy_setopt(m_handle.curl, CURLOPT_URL, session.Url(remoteName).constData());
    }
    ~CPerform()
    {
        CURL* curl = m_handle.curl;
        curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(curl, CURLOPT_FILETIME, 0L);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
        curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
        curl_slist_free_all(m_handle.quote);
        m_handle.quote = nullptr;
        m_handle.progress = nullptr;
        m_handle.source = nullptr;
        m_handle.target = nullptr;
        m_handle.limit = -1;
        m_handle.overLimit = false;
    }
    CPerform(const CPerform&) = delete;
    CPerform& operator=(const CPerform&) = delete;

    void WithProgress(const ProgressHandler& progress)
    {
        m_handle.progress = &progress;
        curl_easy_setopt(m_handle.curl, CURLOPT_NOPROGRESS, 0L);
    }

    // CURLE_OK, or what the caller takes for an answer; any other failure raises the client's error.
    CURLcode Run(std::initializer_list<CURLcode> answers = {})
    {
        const CURLcode code = curl_easy_perform(m_handle.curl);
        if (code == CURLE_OK || std::find(answers.begin(), answers.end(), code) != answers.end())
            return code;
        if (code == CURLE_ABORTED_BY_CALLBACK && m_handle.stopped)
            return code;
        throw CZyrFtpError(FailureText(code, m_handle.errorBuffer), m_session.m_failureReplies);
    }

private:
    static SHandle& HandleOf(const CZyrFtpSession& session)
    {
        if (!session.m_pHandle)
            throw CZyrFtpError(QStringLiteral("Nepodařilo se navázat spojení s FTP serverem !"));
        return *session.m_pHandle;
    }

    CZyrFtpSession& m_session;
    SHandle& m_handle;
};

CZyrFtpSession::CZyrFtpSession() = default;

CZyrFtpSession::~CZyrFtpSession() = default;

QByteArray CZyrFtpSession::Url(const QString& remoteName) const
{
    QString host = m_settings.host;
    if (host.contains(u':') && !host.startsWith(u'['))
        host = u'[' + host + u']';
    QByteArray url = (m_settings.tls == EZyrFtpTls::Implicit ? QByteArray("ftps://") : QByteArray("ftp://")) +
                     QUrl::toPercentEncoding(host, "[]:") + '/';
    // Each segment escaped, so that blanks, Czech letters and "#" or "?" reach the server as they are.
    QStringList segments = remoteName.split(u'/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0)
            url += '/';
        url += QUrl::toPercentEncoding(segments[i]);
    }
    return url;
}

void CZyrFtpSession::KeepReplies(const QByteArray& data)
{
    for (const QByteArray& raw : data.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'4') || line.startsWith(u'5'))
            m_failureReplies.append(kReplyPrefix + line);
    }
}

void CZyrFtpSession::Open()
{
    Close();
    m_pHandle = std::make_unique<SHandle>();
    CURL* curl = curl_easy_init();
    if (!curl)
        throw CZyrFtpError(QStringLiteral("Nepodařilo se spustit FTP klienta !"));
    m_pHandle->curl = curl;
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_pHandle->errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PORT, long(m_settings.port));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kResponseTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    if (!m_settings.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_settings.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_settings.password.toUtf8().constData());
    }
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     m_settings.tls == EZyrFtpTls::None ? long(CURLUSESSL_NONE) : long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, m_settings.verifyCertificate ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, m_settings.verifyCertificate ? 2L : 0L);
    if (!m_settings.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(m_settings.caFile).constData());
    // An empty proxy also keeps the environment's ftp_proxy out of the connection.
    curl_easy_setopt(curl, CURLOPT_PROXY, m_settings.proxyHost.toUtf8().constData());
    if (!m_settings.proxyHost.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(m_settings.proxyPort));
        curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
        if (!m_settings.proxyUser.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, m_settings.proxyUser.toUtf8().constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, m_settings.proxyPassword.toUtf8().constData());
        }
    }
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, SZyrFtpCallbacks::OnDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, SZyrFtpCallbacks::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, m_pHandle.get());
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, SZyrFtpCallbacks::OnRead);
    curl_easy_setopt(curl, CURLOPT_READDATA, m_pHandle.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, SZyrFtpCallbacks::OnWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, m_pHandle.get());

    // Connects, secures the channel and logs in without touching a file.
    CPerform perform(*this, QString());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    perform.Run();
    m_bActive = true;
}

bool CZyrFtpSession::FileExists(const QString& name)
{
    CPerform perform(*this, name);
    curl_easy_setopt(m_pHandle->curl, CURLOPT_NOBODY, 1L);
    // The modification time is asked for too, because the server answers that question for files only.
    curl_easy_setopt(m_pHandle->curl, CURLOPT_FILETIME, 1L);
    return perform.Run({CURLE_REMOTE_FILE_NOT_FOUND}) == CURLE_OK;
}

bool CZyrFtpSession::Upload(const QString& localPath, const QString& remoteName, const ProgressHandler& progress)
{
    QFile source(localPath);
    if (!source.open(QIODevice::ReadOnly))
        throw CZyrFtpError(FailureText(CURLE_READ_ERROR, nullptr) + u' ' + source.errorString());
    CPerform perform(*this, remoteName);
    m_pHandle->source = &source;
    curl_easy_setopt(m_pHandle->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_pHandle->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
    perform.WithProgress(progress);
    return perform.Run() == CURLE_OK;
}

void CZyrFtpSession::Rename(const QString& from, const QString& to)
{
    CPerform perform(*this, QString());
    m_pHandle->quote = curl_slist_append(m_pHandle->quote, ("RNFR " + from.toUtf8()).constData());
    m_pHandle->quote = curl_slist_append(m_pHandle->quote, ("RNTO " + to.toUtf8()).constData());
    curl_easy_setopt(m_pHandle->curl, CURLOPT_QUOTE, m_pHandle->quote);
    curl_easy_setopt(m_pHandle->curl, CURLOPT_NOBODY, 1L);
    perform.Run();
}

bool CZyrFtpSession::Download(const QString& remoteName, const QString& localPath, const ProgressHandler& progress,
                              qint64 limit)
{
    QSaveFile target(localPath);
    if (!target.open(QIODevice::WriteOnly))
        throw CZyrFtpError(FailureText(CURLE_WRITE_ERROR, nullptr) + u' ' + target.errorString());
    CPerform perform(*this, remoteName);
    m_pHandle->target = &target;
    m_pHandle->limit = limit;
    perform.WithProgress(progress);
    const CURLcode code = perform.Run({CURLE_WRITE_ERROR});
    if (code == CURLE_WRITE_ERROR && m_pHandle->overLimit)
        throw CZyrFtpError(QStringLiteral("Soubor '%1' na FTP serveru je větší než povolených %2 bajtů: nebyl stažen !")
                               .arg(remoteName)
                               .arg(limit));
    if (code == CURLE_WRITE_ERROR)
        throw CZyrFtpError(FailureText(code, m_pHandle->errorBuffer) + u' ' + target.errorString());
    if (code != CURLE_OK)
        return false;
    if (!target.commit())
        throw CZyrFtpError(FailureText(CURLE_WRITE_ERROR, nullptr) + u' ' + target.errorString());
    return true;
}

void CZyrFtpSession::Close()
{
    m_pHandle.reset();
    m_bActive = false;
}

int SZyrFtpCallbacks::OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* session)
{
    auto* self = static_cast<CZyrFtpSession*>(session);
    const QByteArray text(data, static_cast<qsizetype>(size));
    if (type == CURLINFO_HEADER_IN)
        self->KeepReplies(text);
    // The library says which protocol it negotiated only in its trace: "SSL connection using TLSv1.3 / ...".
    else if (type == CURLINFO_TEXT && text.startsWith("SSL connection using "))
        self->m_strSecurityProtocol = QString::fromUtf8(text.mid(21).split(' ').value(0)).trimmed();
    return 0;
}

int SZyrFtpCallbacks::OnProgress(void* handle, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                                 curl_off_t upNow)
{
    auto* self = static_cast<CZyrFtpSession::SHandle*>(handle);
    if (!self->progress)
        return 0;
    const bool upload = self->source != nullptr;
    const curl_off_t total = upload ? upTotal : downTotal;
    if ((*self->progress)(total > 0 ? qint64(total) : -1, qint64(upload ? upNow : downNow))) {
        self->stopped = true;
        return 1;
    }
    return 0;
}

size_t SZyrFtpCallbacks::OnRead(char* buffer, size_t size, size_t count, void* handle)
{
    auto* self = static_cast<CZyrFtpSession::SHandle*>(handle);
    if (!self->source)
        return 0;
    const qint64 read = self->source->read(buffer, static_cast<qint64>(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

size_t SZyrFtpCallbacks::OnWrite(char* buffer, size_t size, size_t count, void* handle)
{
    auto* self = static_cast<CZyrFtpSession::SHandle*>(handle);
    if (!self->target)
        return size * count;
    // Past its bound the file is not written on: the server offers more than a real one holds.
    if (self->limit >= 0 && self->target->pos() + static_cast<qint64>(size * count) > self->limit) {
        self->overLimit = true;
        return 0;
    }
    const qint64 written = self->target->write(buffer, static_cast<qint64>(size * count));
    return written < 0 ? 0 : static_cast<size_t>(written);
}
