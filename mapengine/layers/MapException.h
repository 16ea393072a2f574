#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The failure of a map layer or of the map view's work with its layers, with the Czech text the
// view shows in a warning box. Thrown and caught by value; a failure that escapes the maps reaches
// the command that ran it as any other std::exception, with its text.
class CMapException : public std::exception
{
public:
    explicit CMapException(QString text) : m_strText(std::move(text)), m_what(m_strText.toUtf8()) {}
    const QString& GetText() const { return m_strText; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_strText;
    QByteArray m_what;
};
