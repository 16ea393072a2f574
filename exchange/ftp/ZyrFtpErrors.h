#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// A failed check of the FTP transfer (missing file, file already on the server, cancel): its text is
// meant for the user as it stands.
class CZyrFtpCheckError : public std::logic_error
{
public:
    explicit CZyrFtpCheckError(const QString& text) : std::logic_error(text.toStdString()) {}
    QString Text() const { return QString::fromUtf8(what()); }
};

// A failure of the FTP client, or of a transfer as a whole: the main message, and the server's
// failure replies ("Odpověď serveru: ...") of the failed command as further messages.
class CZyrFtpError : public std::runtime_error
{
public:
    explicit CZyrFtpError(const QString& text, QStringList moreMessages = {})
        : std::runtime_error(text.toStdString()), m_moreMessages(std::move(moreMessages))
    {
    }
    QString Text() const { return QString::fromUtf8(what()); }
    const QStringList& MoreMessages() const { return m_moreMessages; }

private:
    QStringList m_moreMessages;
};
