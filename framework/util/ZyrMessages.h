#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One piece of a protocol: its text, whether it starts a new paragraph, and its character
// style (bold, size in half-points).
class CZyrMessage
{
public:
    static constexpr int kDefaultFontSize = 24;

    CZyrMessage() = default;
    explicit CZyrMessage(const QString& text, int newParagraph = 1) : m_strText(text), m_nNewParagraph(newParagraph) {}

    QString m_strText;
    int m_nNewParagraph = 1;
    bool m_bBold = false;
    int m_nFontSize = kDefaultFontSize;
};

// The ordered messages of an import, check or audit, with a running count of the numbered
// and counted entries ("1. ", "2. " ...).
class CZyrMessages
{
public:
    void Add(const QString& text);
    void AddUncounted(const QString& text);
    void Append(const QString& text);
    void AddEmptyLine();
    void AddNumbered(const QString& text);
    void AddNumberedBold(const QString& text);
    void AddMessage(const CZyrMessage& message);
    void AppendMessage(const CZyrMessage& message);
    void ResetCount() { m_nCount = 0; }

    int GetCount() const { return m_nCount; }
    qsizetype GetSize() const { return static_cast<qsizetype>(m_messages.size()); }
    const CZyrMessage& operator[](qsizetype index) const { return m_messages[static_cast<size_t>(index)]; }
    // The paragraphs as plain text, each with the pieces that continue it.
    QStringList Paragraphs() const;

private:
    void Push(CZyrMessage message);

    std::vector<CZyrMessage> m_messages;
    int m_nCount = 0;
};
