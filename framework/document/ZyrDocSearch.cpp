/*
 * Keeps bookmarks as pairs of marker items among a paragraph's inlines, searches for underlined
 * text, and deletes backwards from the caret. The searches list a story's paragraphs as positions
 * through StoryParagraphs, find their starting place with IndexOf and walk the list from there.
 * Matches never cross a paragraph, and Select stores a hit as the document's selection, with the
 * active end last. Character offsets, the paragraph's Text() and the flags from Underlined must
 * count characters alike, since one index is used for all three.
 */
#include "framework/document/ZyrDocSearch.h"

#include <vector>

namespace {

// The paragraphs of the story of a position, in order, each with its position at offset 0; the
// main text runs through every section.
std::vector<CZyrDocPosition> StoryParagraphs(CZyrDocModel& document, const CZyrDocPosition& at)
{
    // For the body the section of the given position plays no part, and the list starts at section
    // 0. For a header or footer the list covers one story, and StoryAt may create it if no section
    // up to this one has its own.
    std::vector<CZyrDocPosition> result;
    auto collect = [&](int section, const CZyrDocStory& story) {
        for (int b = 0; b < static_cast<int>(story.size()); ++b) {
            CZyrDocPosition position{.nSection = section, .eStory = at.eStory, .nBlock = b};
            if (std::holds_alternative<CZyrDocParagraph>(story[b])) {
                result.push_back(position);
                continue;
            }
            const CZyrDocTable& table = std::get<CZyrDocTable>(story[b]);
            for (int r = 0; r < static_cast<int>(table.rows.size()); ++r)
                for (int c = 0; c < static_cast<int>(table.rows[r].cells.size()); ++c)
                    for (int p = 0; p < static_cast<int>(table.rows[r].cells[c].paragraphs.size()); ++p) {
                        position.nRow = r;
                        position.nCell = c;
                        position.nCellParagraph = p;
                        result.push_back(position);
                    }
        }
    };
    if (at.eStory == EZyrDocStory::Body) {
        for (int s = 0; s < static_cast<int>(document.m_sections.size()); ++s)
            collect(s, document.m_sections[s].body);
    } else {
        collect(at.nSection, document.StoryAt(at));
    }
    return result;
}

// Compares everything but the offset, so any place in a paragraph finds its entry. The result is
// -1 for a place that is no listed paragraph, such as the one behind the last cell of a row.
int IndexOf(const std::vector<CZyrDocPosition>& paragraphs, CZyrDocPosition position)
{
    position.nOffset = 0;
    for (int i = 0; i < static_cast<int>(paragraphs.size()); ++i)
        if (paragraphs[i] == position)
            return i;
    return -1;
}

// One flag per character of the paragraph's text: single underline.
std::vector<bool> Underlined(const CZyrDocParagraph& paragraph)
{
    std::vector<bool> flags;
    for (const CZyrDocInline& item : paragraph.inlines) {
        // Items other than text still add flags for their length, all false, which keeps the flags
        // in step with the offsets. An unset underline counts as none.
        const bool on = item.eKind == CZyrDocInline::EKind::Text && item.format.nUnderline.value_or(0) == 1;
        flags.insert(flags.end(), static_cast<std::size_t>(item.Length()), on);
    }
    return flags;
}

void Select(CZyrDocModel& document, CZyrDocPosition paragraph, int from, int to)
{
    paragraph.nOffset = from;
    document.m_anchor = paragraph;
    paragraph.nOffset = to;
    document.m_active = paragraph;
}

} // namespace

void ZyrDocAddBookmark(CZyrDocModel& document, const QString& name)
{
    // Has to come before the insertion: it removes markers by name and would take the new pair
    // too. It also keeps the name unique.
    ZyrDocDeleteBookmark(document, name);
    const CZyrDocPosition caret = document.m_active;
    document.Collapse();
    CZyrDocParagraph& paragraph = document.ParagraphAt(document.m_active);
    const int index = paragraph.SplitAt(document.m_active.nOffset);
    // The start and end markers go in side by side at the active end, so the bookmark encloses no
    // text.
    paragraph.inlines.insert(paragraph.inlines.begin() + index,
                             {CZyrDocInline{.eKind = CZyrDocInline::EKind::BookmarkStart, .strText = name},
                              CZyrDocInline{.eKind = CZyrDocInline::EKind::BookmarkEnd, .strText = name}});
    document.SetCaret(caret);
}

// Searches the body first, then the headers, then the footers, and returns the place of the first
// start marker with exactly this name.
std::optional<CZyrDocPosition> ZyrDocFindBookmark(CZyrDocModel& document, const QString& name)
{
    for (const EZyrDocStory story : {EZyrDocStory::Body, EZyrDocStory::Header, EZyrDocStory::Footer}) {
        // One pass is enough for the body, because StoryParagraphs already runs through all its
        // sections.
        const int sections = story == EZyrDocStory::Body ? 1 : static_cast<int>(document.m_sections.size());
        for (int s = 0; s < sections; ++s) {
            // Linked headers and footers are skipped: their story is searched at the section that
            // owns it, and asking StoryAt for a missing one would create it.
            if (story != EZyrDocStory::Body &&
                !(story == EZyrDocStory::Header ? document.m_sections[s].header : document.m_sections[s].footer))
                continue;
            for (CZyrDocPosition position :
                 StoryParagraphs(document, CZyrDocPosition{.nSection = s, .eStory = story})) {
                int offset = 0;
                for (const CZyrDocInline& item : document.ParagraphAt(position).inlines) {
                    if (item.eKind == CZyrDocInline::EKind::BookmarkStart && item.strText == name) {
                        position.nOffset = offset;
                        return position;
                    }
                    offset += item.Length();
                }
            }
        }
    }
    return std::nullopt;
}

void ZyrDocDeleteBookmark(CZyrDocModel& document, const QString& name)
{
    // Both markers are matched by kind and name, so text items that happen to hold the name stay.
    auto drop = [&](CZyrDocStory& story) {
        for (CZyrDocParagraph* paragraph : ZyrDocParagraphs(story))
            std::erase_if(paragraph->inlines, [&](const CZyrDocInline& item) {
                return (item.eKind == CZyrDocInline::EKind::BookmarkStart ||
                        item.eKind == CZyrDocInline::EKind::BookmarkEnd) &&
                       item.strText == name;
            });
    };
    for (CZyrDocSection& section : document.m_sections) {
        drop(section.body);
        if (section.header)
            drop(*section.header);
        if (section.footer)
            drop(*section.footer);
    }
}

// Only the paragraph of the position is cut at the offset. With paragraphs "abc" and "de" and
// offset 1 in the first, the result is "bc", '\r', "de", '\r'. In the body the text runs on
// through the later sections.
QString ZyrDocTextFrom(CZyrDocModel& document, const CZyrDocPosition& from)
{
    const std::vector<CZyrDocPosition> paragraphs = StoryParagraphs(document, from);
    QString text;
    for (int i = std::max(0, IndexOf(paragraphs, from)); i < static_cast<int>(paragraphs.size()); ++i) {
        const QString paragraph = document.ParagraphAt(paragraphs[i]).Text();
        text += (paragraphs[i] == CZyrDocPosition{from.nSection, from.eStory, from.nBlock, from.nRow, from.nCell,
                                                  from.nCellParagraph, 0}
                     ? paragraph.mid(from.nOffset)
                     : paragraph) +
                QLatin1Char('\r');
    }
    return text;
}

bool ZyrDocFindUnderlinedForward(CZyrDocModel& document, const QString& text)
{
    if (text.isEmpty())
        return false;
    // For a selection within one paragraph, the larger offset is its end, so a match that is still
    // selected is not found again.
    const CZyrDocPosition start =
        document.m_active.nOffset >= document.m_anchor.nOffset ? document.m_active : document.m_anchor;
    const std::vector<CZyrDocPosition> paragraphs = StoryParagraphs(document, start);
    for (int i = std::max(0, IndexOf(paragraphs, start)); i < static_cast<int>(paragraphs.size()); ++i) {
        const CZyrDocParagraph& paragraph = document.ParagraphAt(paragraphs[i]);
        const QString content = paragraph.Text();
        const std::vector<bool> underlined = Underlined(paragraph);
        // The offset applies in the starting paragraph only; later ones are searched from their
        // beginning.
        qsizetype at = i == IndexOf(paragraphs, start) ? start.nOffset : 0;
        while ((at = content.indexOf(text, at)) >= 0) {
            bool all = true;
            for (qsizetype k = at; k < at + text.size(); ++k)
                all = all && underlined[static_cast<std::size_t>(k)];
            if (all) {
                Select(document, paragraphs[i], static_cast<int>(at), static_cast<int>(at + text.size()));
                return true;
            }
            // Moves on by one character, not by the length of the text, so that overlapping
            // matches are tried. Looking for "aa" in "aaa" with the first letter not underlined
            // fails at 0 and succeeds at 1.
            ++at;
        }
    }
    return false;
}

// Walks back from the active end to the nearest underlined character, then on to the start of its
// run. With only characters 1 and 2 of four underlined and the caret at 4, end drops to 3 and from
// to 1, which selects 1 to 3. A run that contains the caret is selected only up to it.
bool ZyrDocSelectUnderlinedBefore(CZyrDocModel& document)
{
    const CZyrDocPosition start = document.m_active;
    const std::vector<CZyrDocPosition> paragraphs = StoryParagraphs(document, start);
    for (int i = IndexOf(paragraphs, start); i >= 0; --i) {
        const std::vector<bool> underlined = Underlined(document.ParagraphAt(paragraphs[i]));
        int end = i == IndexOf(paragraphs, start) ? std::min(start.nOffset, static_cast<int>(underlined.size()))
                                                  : static_cast<int>(underlined.size());
        while (end > 0 && !underlined[static_cast<std::size_t>(end - 1)])
            --end;
        // No underlined character is left before this point in the paragraph, so the search goes
        // on in the one before it.
        if (end == 0)
            continue;
        int from = end;
        while (from > 0 && underlined[static_cast<std::size_t>(from - 1)])
            --from;
        Select(document, paragraphs[i], from, end);
        return true;
    }
    return false;
}

void ZyrDocBackspace(CZyrDocModel& document)
{
    document.Collapse();
    CZyrDocPosition& caret = document.m_active;
    if (caret.nOffset > 0) {
        // Selects the one character before the caret and leaves its removal to DeleteSelection.
        document.m_anchor.nOffset = caret.nOffset - 1;
        document.DeleteSelection();
        return;
    }
    const std::vector<CZyrDocPosition> paragraphs = StoryParagraphs(document, caret);
    const int index = IndexOf(paragraphs, caret);
    if (index <= 0)
        return;
    const CZyrDocPosition previous = paragraphs[index - 1];
    // Paragraphs join only within one story part: not across a table, a cell or a section.
    const bool joinable = previous.nSection == caret.nSection && previous.nRow == caret.nRow &&
                          previous.nCell == caret.nCell &&
                          (caret.nRow >= 0 ? previous.nBlock == caret.nBlock : previous.nBlock + 1 == caret.nBlock);
    if (!joinable)
        return;
    CZyrDocParagraph& target = document.ParagraphAt(previous);
    // Taken before the items are added, because the caret has to end at the seam between the two
    // texts.
    const int length = target.Length();
    CZyrDocParagraph moved = std::move(document.ParagraphAt(caret));
    // Only the items move over; the style and formats of the joined paragraph go when it is erased
    // below.
    target.inlines.insert(target.inlines.end(), moved.inlines.begin(), moved.inlines.end());
    if (caret.nRow >= 0) {
        auto& cell =
            std::get<CZyrDocTable>(document.StoryAt(caret).at(caret.nBlock)).rows.at(caret.nRow).cells.at(caret.nCell);
        cell.paragraphs.erase(cell.paragraphs.begin() + caret.nCellParagraph);
    } else {
        CZyrDocStory& story = document.StoryAt(caret);
        story.erase(story.begin() + caret.nBlock);
    }
    CZyrDocPosition joined = previous;
    joined.nOffset = length;
    document.SetCaret(joined);
}
