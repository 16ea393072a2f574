#pragma once

#include <QString>

// An error of the installer: its Czech message, shown and logged by whoever catches it. An empty
// message stops the run without a word.
class CZyrSetException
{
public:
    explicit CZyrSetException(QString message) : m_strMessage(std::move(message)) {}
    const QString& GetMessage() const { return m_strMessage; }

private:
    QString m_strMessage;
};
