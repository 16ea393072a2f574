#pragma once

#include <QString>

// The failure of a map layer or of the map view's work with its layers, with the Czech text the
// view shows in a warning box. Thrown and caught by value.
class CMapException
{
public:
    explicit CMapException(QString text) : m_strText(std::move(text)) {}
    const QString& GetText() const { return m_strText; }

private:
    QString m_strText;
};
