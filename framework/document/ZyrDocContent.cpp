/*
 * Implements the operations on a document's content: laying one character format over another,
 * addressing and editing a paragraph by text offset, and walking a story's paragraphs. Offsets
 * rest on CZyrDocInline::Length, and Text gives exactly as many characters as Length counts, so a
 * position found in the text can be passed to SplitAt or Insert.
 */
#include "framework/document/ZyrDocContent.h"

CZyrDocCharFormat CZyrDocCharFormat::Over(const CZyrDocCharFormat& base) const
{
    CZyrDocCharFormat result = base;
    // The test asks whether a value is set, not whether it is true: a set false turns off the
    // base's bold. For the size and the colours 0 means unset, so the base's value stays.
    if (bBold)
        result.bBold = bBold;
    if (bItalic)
        result.bItalic = bItalic;
    if (bStrike)
        result.bStrike = bStrike;
    if (nUnderline)
        result.nUnderline = nUnderline;
    if (!strFont.isEmpty())
        result.strFont = strFont;
    if (dSize > 0)
        result.dSize = dSize;
    if (nColorIndex != 0)
        result.nColorIndex = nColorIndex;
    if (nHighlight != 0)
        result.nHighlight = nHighlight;
    return result;
}

int CZyrDocInline::Length() const
{
    switch (eKind) {
    case EKind::Text:
        return static_cast<int>(strText.size());
    case EKind::Field:
    case EKind::Picture:
        return 1;
    case EKind::BookmarkStart:
    case EKind::BookmarkEnd:
        return 0;
    }
    return 0;
}

QString CZyrDocParagraph::Text() const
{
    QString text;
    for (const CZyrDocInline& item : inlines) {
        // Text is tested first, so that a run of one character is not taken for a field or a
        // picture; bookmark marks have length 0 and add nothing.
        if (item.eKind == CZyrDocInline::EKind::Text)
            text += item.strText;
        else if (item.Length() == 1)
            text += QChar(item.eKind == CZyrDocInline::EKind::Picture ? u'\x01' : u'\x13');
    }
    return text;
}

int CZyrDocParagraph::Length() const
{
    int length = 0;
    for (const CZyrDocInline& item : inlines)
        length += item.Length();
    return length;
}

int CZyrDocParagraph::SplitAt(int offset)
{
    int start = 0;
    for (int i = 0; i < static_cast<int>(inlines.size()); ++i) {
        const int length = inlines[i].Length();
        // Marks of length 0 at the offset are passed over, so an inserted item lands after them.
        if (start == offset && length > 0)
            return i;
        // Only a text run can be longer than 1 and be cut inside. Offset 3 in "Hello" leaves
        // "Hel", puts "lo" after it with the same format and hyperlink, and returns the index of
        // "lo".
        if (offset > start && offset < start + length) {
            CZyrDocInline tail = inlines[i];
            tail.strText = inlines[i].strText.mid(offset - start);
            inlines[i].strText.truncate(offset - start);
            inlines.insert(inlines.begin() + i + 1, std::move(tail));
            return i + 1;
        }
        start += length;
    }
    return static_cast<int>(inlines.size());
}

namespace {

bool Joins(const CZyrDocInline& a, const CZyrDocInline& b)
{
    return a.eKind == CZyrDocInline::EKind::Text && b.eKind == CZyrDocInline::EKind::Text && a.format == b.format &&
           a.strHyperlink == b.strHyperlink;
}

} // namespace

int CZyrDocParagraph::Insert(int offset, CZyrDocInline item)
{
    // Taken before the item is moved from. Inserting "X" at 3 into "Hello" with an equal format
    // gives the runs "HelX" and "lo" and returns 4; only the run before the offset is joined.
    const int length = item.Length();
    const int index = SplitAt(offset);
    if (index > 0 && Joins(inlines[index - 1], item))
        inlines[index - 1].strText += item.strText;
    else
        inlines.insert(inlines.begin() + index, std::move(item));
    return offset + length;
}

void ZyrDocEnsureFinalParagraph(CZyrDocStory& story)
{
    if (story.empty() || !std::holds_alternative<CZyrDocParagraph>(story.back()))
        story.emplace_back(CZyrDocParagraph{});
}

namespace {

// One template serves the const and the changeable story. The pointers lead into the story itself,
// so adding or removing blocks, rows, cells or paragraphs can make them invalid.
template <typename Story, typename Paragraph> std::vector<Paragraph*> CollectParagraphs(Story& story)
{
    std::vector<Paragraph*> result;
    for (auto& block : story) {
        if (auto* paragraph = std::get_if<CZyrDocParagraph>(&block)) {
            result.push_back(paragraph);
            continue;
        }
        for (auto& row : std::get<CZyrDocTable>(block).rows)
            for (auto& cell : row.cells)
                for (auto& paragraph : cell.paragraphs)
                    result.push_back(&paragraph);
    }
    return result;
}

} // namespace

std::vector<const CZyrDocParagraph*> ZyrDocParagraphs(const CZyrDocStory& story)
{
    return CollectParagraphs<const CZyrDocStory, const CZyrDocParagraph>(story);
}

std::vector<CZyrDocParagraph*> ZyrDocParagraphs(CZyrDocStory& story)
{
    return CollectParagraphs<CZyrDocStory, CZyrDocParagraph>(story);
}

QString ZyrDocStoryText(const CZyrDocStory& story)
{
    QString text;
    for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(story))
        text += paragraph->Text() + QLatin1Char('\r');
    return text;
}
