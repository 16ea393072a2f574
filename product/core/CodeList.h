#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

// The Czech texts of a code column whose meaning the program fixes: the stored code is the
// 0-based position of the text. Every enumeration is a table of texts on this base.
class CCodeList
{
public:
    // The code of the text by exact comparison (case and accents count); the pseudo-null long
    // when no text matches.
    long CodeListIndexOf(const QString& text) const;
    // The text of the code; empty for the pseudo-null, a negative code or one past the end.
    QString CodeListTextAt(long code) const;
    const QStringList& GetTexts() const { return m_texts; }
    long GetCount() const { return long(m_texts.size()); }

protected:
    CCodeList() = default;
    CCodeList(std::initializer_list<const char*> texts);

    QStringList m_texts;
};
