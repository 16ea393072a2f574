/*
 * Builds a list of text pieces that Paragraphs later joins into plain paragraphs. The count is
 * kept apart from the list's size: it grows only for non-empty pieces added through Add or
 * AddMessage, and it supplies the next number.
 */
#include "framework/util/ZyrMessages.h"

namespace {

QString NumberPrefix(int number)
{
    return QString::number(number) + QStringLiteral(". ");
}

} // namespace

// Takes the message by value, so that an element of this very list is copied before the
// storage grows.
void CZyrMessages::Push(CZyrMessage message)
{
    m_messages.push_back(std::move(message));
}

void CZyrMessages::Add(const QString& text)
{
    Push(CZyrMessage(text));
    if (!text.isEmpty())
        ++m_nCount;
}

void CZyrMessages::AddUncounted(const QString& text)
{
    Push(CZyrMessage(text));
}

void CZyrMessages::Append(const QString& text)
{
    Push(CZyrMessage(text, 0));
}

void CZyrMessages::AddEmptyLine()
{
    Add(QString());
}

void CZyrMessages::AddNumbered(const QString& text)
{
    Add(NumberPrefix(m_nCount + 1) + text);
}

void CZyrMessages::AddNumberedBold(const QString& text)
{
    CZyrMessage number(NumberPrefix(m_nCount + 1));
    number.m_bBold = true;
    // With a count of 2 this adds a bold "3. " and raises the count to 3; the text then continues
    // the paragraph uncounted and in the default style.
    AddMessage(number);
    Append(text);
}

void CZyrMessages::AddMessage(const CZyrMessage& message)
{
    // Read before Push, because the message may be an element of this list, whose storage can move
    // as it grows.
    const bool counted = !message.m_strText.isEmpty();
    Push(message);
    if (counted)
        ++m_nCount;
}

void CZyrMessages::AppendMessage(const CZyrMessage& message)
{
    CZyrMessage continued = message;
    continued.m_nNewParagraph = 0;
    Push(std::move(continued));
}

QStringList CZyrMessages::Paragraphs() const
{
    QStringList paragraphs;
    for (const CZyrMessage& piece : m_messages) {
        // A continuing piece with nothing before it starts the first paragraph.
        if (piece.m_nNewParagraph == 0 && !paragraphs.isEmpty())
            paragraphs.back() += piece.m_strText;
        else
            paragraphs << piece.m_strText;
    }
    return paragraphs;
}
