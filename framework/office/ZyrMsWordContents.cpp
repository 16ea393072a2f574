#include "framework/document/ZyrDocStyles.h"
#include "framework/office/ZyrMsWord.h"

#include <algorithm>
#include <array>

namespace {

// The indent of a contents entry per level below the first: 0.5 cm.
constexpr double kIndentPerLevel = 0.5 * kZyrPointsPerCm;

// The heading level of a paragraph's style, 0 for another style.
int HeadingLevel(const CZyrDocParagraph& paragraph)
{
    const QLatin1String prefix(kZyrStyleHeadingPrefix);
    if (!paragraph.strStyle.startsWith(prefix))
        return 0;
    bool ok = false;
    const int level = paragraph.strStyle.mid(prefix.size()).toInt(&ok);
    return ok && level >= 1 && level <= kZyrHeadingLevels ? level : 0;
}

// The bookmark that a contents entry leads to: the heading's own "_Toc" mark, added when missing.
QString HeadingMark(CZyrDocParagraph& heading, int number)
{
    for (const CZyrDocInline& item : heading.inlines) {
        if (item.eKind == CZyrDocInline::EKind::BookmarkStart && item.strText.startsWith(QLatin1String("_Toc")))
            return item.strText;
    }
    const QString mark = QStringLiteral("_Toc%1").arg(number, 9, 10, QLatin1Char('0'));
    heading.inlines.insert(heading.inlines.begin(),
                           CZyrDocInline{.eKind = CZyrDocInline::EKind::BookmarkStart, .strText = mark});
    heading.inlines.push_back(CZyrDocInline{.eKind = CZyrDocInline::EKind::BookmarkEnd, .strText = mark});
    return mark;
}

} // namespace

void CZyrMsWord::AddTableOfContents()
{
    CZyrDocModel& model = EditDocument();
    if (model.m_active.eStory != EZyrDocStory::Body || model.m_active.nRow >= 0)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Obsah lze vložit jen do textu dokumentu."));
    struct SEntry
    {
        int level;
        QString text;
        QString mark;
    };
    std::vector<SEntry> entries;
    // The outline numbers as the template's numbering gives them: the ninth level also serves the tenth.
    std::array<int, 9> counters{};
    for (CZyrDocSection& section : model.m_sections) {
        for (CZyrDocBlock& block : section.body) {
            auto* paragraph = std::get_if<CZyrDocParagraph>(&block);
            const int level = paragraph ? HeadingLevel(*paragraph) : 0;
            if (!level || paragraph->Text().trimmed().isEmpty())
                continue;
            const int depth = std::min<int>(level, static_cast<int>(counters.size()));
            // A level without a heading above it counts as its first, as the numbering shows it.
            for (int k = 0; k + 1 < depth; ++k)
                counters[static_cast<size_t>(k)] = std::max(counters[static_cast<size_t>(k)], 1);
            ++counters[static_cast<size_t>(depth - 1)];
            std::fill(counters.begin() + depth, counters.end(), 0);
            QString number;
            if (model.m_bNumberedHeadings) {
                for (int k = 0; k < depth; ++k)
                    number += (k ? QStringLiteral(".") : QString()) + QString::number(counters[static_cast<size_t>(k)]);
                number += u' ';
            }
            entries.push_back(
                {level, number + paragraph->Text(), HeadingMark(*paragraph, static_cast<int>(entries.size()) + 1)});
        }
    }
    for (const SEntry& entry : entries) {
        CZyrDocParagraph& here = model.ParagraphAt(model.m_active);
        here.strStyle = QString::fromUtf8(kZyrStyleContentsPrefix) + QString::number(std::min(entry.level, 9));
        here.format.dLeftIndent = (entry.level - 1) * kIndentPerLevel;
        model.InsertText(entry.text, CZyrDocCharFormat{}, u'#' + entry.mark);
        model.InsertParagraph();
        model.ParagraphAt(model.m_active).strStyle = QString::fromUtf8(kZyrStyleNormal);
    }
}
