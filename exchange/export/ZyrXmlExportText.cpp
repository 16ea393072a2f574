#include "exchange/export/ZyrXmlExportText.h"

#include "framework/platform/values/Cp1250.h"

namespace {

// Every column is read into a buffer of 256 bytes in block mode: at most 255 characters.
constexpr qsizetype kBlockTextLength = 255;

bool IsBlockWhiteSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

} // namespace

QString ZyrTransferXmlText(QString text)
{
    // Most values need no reference: they go on as they are, without a copy.
    const auto stays = [](QChar c) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            return u != u'&' && u != u'<' && u != u'>' && u != u'\r';
        return !c.isSurrogate() && Cp1250::CanEncodeCharacter(u);
    };
    qsizetype first = 0;
    while (first < text.size() && stays(text[first]))
        ++first;
    if (first == text.size())
        return text;
    QString markup;
    markup.reserve(text.size() + text.size() / 8);
    markup += QStringView(text).left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            markup += QStringLiteral("&amp;");
            continue;
        case u'<':
            markup += QStringLiteral("&lt;");
            continue;
        case u'>':
            markup += QStringLiteral("&gt;");
            continue;
        case u'\r':
            // A reader would turn a bare CR or CR LF into LF.
            markup += QStringLiteral("&#13;");
            continue;
        default:
            break;
        }
        if (c.unicode() < 0x80) {
            markup += c;
            continue;
        }
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (!pair && Cp1250::CanEncodeCharacter(c.unicode())) {
            markup += c;
            continue;
        }
        // A surrogate without its partner is no character: the replacement character stands for it.
        const char32_t code = pair              ? QChar::surrogateToUcs4(c, text[i + 1])
                              : c.isSurrogate() ? char32_t(QChar::ReplacementCharacter)
                                                : char32_t(c.unicode());
        markup += QStringLiteral("&#") + QString::number(code) + u';';
        if (pair)
            ++i;
    }
    return markup;
}

void ZyrCutBlockText(QString& text)
{
    qsizetype end = std::min(text.size(), kBlockTextLength);
    while (end > 0 && IsBlockWhiteSpace(text[end - 1]))
        --end;
    text.truncate(end);
}
