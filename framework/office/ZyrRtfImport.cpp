/*
 * Turns RTF bytes into story paragraphs by way of a temporary QTextDocument. The reader fills that
 * document, then each of its text blocks becomes a paragraph and the block's fragments become
 * formatted runs appended in order. The story is cleared after the read has succeeded, so bytes
 * that can't be read leave the caller's content as it was.
 */
#include "framework/office/ZyrRtfImport.h"

#include "framework/document/ZyrDocStyles.h"
#include "framework/ui/richtext/ZyrRtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

CZyrDocCharFormat FormatOf(const QTextCharFormat& source)
{
    CZyrDocCharFormat format;
    // Weights below Bold, such as DemiBold, count as regular.
    if (source.fontWeight() >= QFont::Bold)
        format.bBold = true;
    if (source.fontItalic())
        format.bItalic = true;
    if (source.fontUnderline())
        format.nUnderline = 1;
    if (source.fontStrikeOut())
        format.bStrike = true;
    const QStringList families = source.fontFamilies().toStringList();
    if (!families.isEmpty())
        format.strFont = families.front();
    // The size is 0 when the source sets none in points; the default of the format then stays.
    if (source.fontPointSize() > 0)
        format.dSize = source.fontPointSize();
    return format;
}

CZyrDocParaFormat ParagraphFormatOf(const QTextBlockFormat& source)
{
    CZyrDocParaFormat format;
    const Qt::Alignment alignment = source.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        format.nAlignment = 1;
    else if (alignment & Qt::AlignRight)
        format.nAlignment = 2;
    else if (alignment & Qt::AlignJustify)
        format.nAlignment = 3;
    // The reader measures in pixels at 96 dpi.
    if (source.leftMargin() > 0)
        format.dLeftIndent = source.leftMargin() * 0.75;
    // A negative value is a hanging indent and is kept; -24 pixels become -18 points.
    if (source.textIndent() != 0)
        format.dFirstLineIndent = source.textIndent() * 0.75;
    return format;
}

} // namespace

bool ZyrRtfToStory(const QByteArray& rtf, CZyrDocStory& story)
{
    QTextDocument document;
    if (!CZyrRtfReader::Read(rtf, document))
        return false;
    story.clear();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        CZyrDocParagraph paragraph{.strStyle = QString::fromUtf8(kZyrStyleNormal),
                                   .format = ParagraphFormatOf(block.blockFormat())};
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QLatin1Char('\v'));
            // Embedded objects stand in the text as this character, so a fragment may be empty
            // once it is gone.
            text.remove(QChar::ObjectReplacementCharacter);
            if (!text.isEmpty())
                paragraph.Insert(paragraph.Length(),
                                 CZyrDocInline{.strText = text, .format = FormatOf(fragment.charFormat())});
        }
        story.emplace_back(std::move(paragraph));
    }
    ZyrDocEnsureFinalParagraph(story);
    return true;
}
