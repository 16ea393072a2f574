#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A failure of the mail client: one numbered code, whose English text the caller shows.
class ECSmtp : public std::exception
{
public:
    enum Code : int
    {
        kNoError = 0,
        kSendFailed = 102,
        kRecvFailed = 103,
        kConnectFailed = 104,
        kUnknownHost = 105,
        kNoSocket = 106,
        kHostNameFailed = 107,
        kNonBlockingFailed = 108,
        kWaitFailed = 109,
        kNoSender = 201,
        kNoRecipient = 203,
        kNoLogin = 204,
        kNoPassword = 205,
        kBadDigestChallenge = 207,
        kNoServerAddress = 208,
        kNoRecipientAddress = 209,
        kMailFromRefused = 300,
        kEhloRefused = 301,
        kAuthPlainRefused = 302,
        kAuthLoginRefused = 303,
        kAuthCramMd5Refused = 304,
        kAuthDigestMd5Refused = 305,
        kDigestResponseRefused = 306,
        kDataRefused = 307,
        kQuitRefused = 308,
        kRcptToRefused = 309,
        kBodyRefused = 310,
        kConnectionClosed = 400,
        kNotResponding = 402,
        kConnectTimedOut = 403,
        kBadLogin = 406,
        kLoginNameRefused = 407,
        kNoMemory = 408,
        kNoTime = 409,
        kStartTlsRefused = 413,
        kTlsFailed = 414,
        kNoStartTls = 416,
        kNoKnownMechanism = 417,
    };

    explicit ECSmtp(int code);

    int GetErrorCode() const { return m_code; }
    static QString GetErrorText(int code);
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_code;
    QByteArray m_what;
};
