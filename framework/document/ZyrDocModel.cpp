/*
 * Resolves inherited styles, turns positions into stories and paragraphs, and edits the text at
 * the document's single selection. Insertions collapse the selection to its active end, reach the
 * paragraph through StoryAt and ParagraphAt, change it and set both ends to the new caret. The
 * paragraph, section and block insertions all split through CutTail. Inserting into the vectors
 * can invalidate references to their elements, so places are kept as index positions. Deleting and
 * linking need both ends in one paragraph and throw std::logic_error otherwise.
 */
#include "framework/document/ZyrDocModel.h"

#include <algorithm>
#include <stdexcept>

const CZyrDocStyle* CZyrDocModel::FindStyle(const QString& name) const
{
    for (const CZyrDocStyle& style : m_styles)
        if (style.strName == name)
            return &style;
    return nullptr;
}

// Collects the style and its bases, then applies them from the farthest base on, so a style's own
// settings go over the inherited ones. With A based on B the chain is [A, B], and the reverse loop
// applies B, then A. An unknown name leaves the chain empty and gives the defaults.
CZyrDocCharFormat CZyrDocModel::ResolvedCharFormat(const QString& styleName) const
{
    std::vector<const CZyrDocStyle*> chain;
    // The limit of 16 ends the walk when styles are based on each other in a circle.
    for (const CZyrDocStyle* style = FindStyle(styleName); style && chain.size() < 16;
         style = FindStyle(style->strBasedOn))
        chain.push_back(style);
    CZyrDocCharFormat result;
    result.strFont = QStringLiteral("Times New Roman");
    result.dSize = 12;
    result.bBold = result.bItalic = result.bStrike = false;
    result.nUnderline = 0;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        result = (*it)->character.Over(result);
    return result;
}

// If sections 0 and 2 have their own header, section 3 gives 2 and section 1 gives 0. The result
// is also 0 when no section up to this one has one, so the caller must still check that the story
// exists.
int CZyrDocModel::OwnerSection(int section, EZyrDocStory story) const
{
    for (int s = section; s >= 0; --s) {
        const CZyrDocSection& candidate = m_sections.at(s);
        if ((story == EZyrDocStory::Header ? candidate.header : candidate.footer).has_value())
            return s;
    }
    return 0;
}

CZyrDocStory& CZyrDocModel::StoryAt(const CZyrDocPosition& position)
{
    if (position.eStory == EZyrDocStory::Body)
        return m_sections.at(position.nSection).body;
    CZyrDocSection& owner = m_sections.at(OwnerSection(position.nSection, position.eStory));
    std::optional<CZyrDocStory>& story = position.eStory == EZyrDocStory::Header ? owner.header : owner.footer;
    // Even a lookup can change the document here: a missing story is created with one empty
    // paragraph, so that block 0 exists.
    if (!story)
        story = CZyrDocStory{CZyrDocParagraph{}};
    return *story;
}

// The row must agree with the kind of block, below 0 for a paragraph and from 0 up for a table,
// because std::get throws on the wrong kind.
CZyrDocParagraph& CZyrDocModel::ParagraphAt(const CZyrDocPosition& position)
{
    CZyrDocBlock& block = StoryAt(position).at(position.nBlock);
    if (position.nRow < 0)
        return std::get<CZyrDocParagraph>(block);
    return std::get<CZyrDocTable>(block)
        .rows.at(position.nRow)
        .cells.at(position.nCell)
        .paragraphs.at(position.nCellParagraph);
}

CZyrDocPosition CZyrDocModel::EndOfStory(const CZyrDocPosition& position)
{
    CZyrDocStory& story = StoryAt(position);
    CZyrDocPosition end{.nSection = position.nSection, .eStory = position.eStory};
    if (position.eStory == EZyrDocStory::Body)
        end.nSection = static_cast<int>(m_sections.size()) - 1;
    CZyrDocStory& last = position.eStory == EZyrDocStory::Body ? m_sections.back().body : story;
    end.nBlock = static_cast<int>(last.size()) - 1;
    // The story has to end with a paragraph; std::get throws if the last block is a table.
    end.nOffset = std::get<CZyrDocParagraph>(last.back()).Length();
    return end;
}

CZyrDocPosition CZyrDocModel::StartOfStory(const CZyrDocPosition& position)
{
    CZyrDocPosition start{.nSection = position.eStory == EZyrDocStory::Body ? 0 : position.nSection,
                          .eStory = position.eStory};
    if (std::holds_alternative<CZyrDocTable>(StoryAt(start).front())) {
        start.nRow = 0;
        start.nCell = 0;
    }
    return start;
}

CZyrDocCharFormat CZyrDocModel::FormatAtCaret()
{
    const CZyrDocParagraph& paragraph = ParagraphAt(m_active);
    if (paragraph.Length() == 0)
        return paragraph.markFormat;
    int start = 0;
    const CZyrDocInline* before = nullptr;
    for (const CZyrDocInline& item : paragraph.inlines) {
        // An item counts only if it starts before the caret. With items of 3 and 4 characters and
        // the caret at 3, the second starts at 3, so the first one's format is taken.
        if (item.eKind == CZyrDocInline::EKind::Text && item.Length() > 0 && start < m_active.nOffset)
            before = &item;
        start += item.Length();
    }
    if (before)
        return before->format;
    for (const CZyrDocInline& item : paragraph.inlines)
        if (item.eKind == CZyrDocInline::EKind::Text)
            return item.format;
    return CZyrDocCharFormat{};
}

CZyrDocCharFormat CZyrDocModel::TypingFormat()
{
    // The stored font is ignored, though not cleared, once the caret has moved or text is
    // selected.
    if (m_caretFormat && m_caretFormatAt == m_active && m_anchor == m_active)
        return *m_caretFormat;
    return FormatAtCaret();
}

void CZyrDocModel::InsertItem(CZyrDocInline item)
{
    Collapse();
    m_active.nOffset = ParagraphAt(m_active).Insert(m_active.nOffset, std::move(item));
    m_anchor = m_active;
}

void CZyrDocModel::InsertText(const QString& text, const CZyrDocCharFormat& format, const QString& hyperlink)
{
    QString pending;
    auto flush = [&] {
        if (pending.isEmpty())
            return;
        InsertItem(CZyrDocInline{.strText = pending, .format = format, .strHyperlink = hyperlink});
        pending.clear();
    };
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            // The gathered text must go in before the split, or it would land in the new
            // paragraph.
            flush();
            InsertParagraph();
        } else {
            pending += c;
        }
    }
    flush();
}

namespace {

// The part of the paragraph from the offset on, removed from it.
CZyrDocParagraph CutTail(CZyrDocParagraph& paragraph, int offset)
{
    CZyrDocParagraph tail{
        .strStyle = paragraph.strStyle, .format = paragraph.format, .inlines = {}, .markFormat = paragraph.markFormat};
    // SplitAt makes an item boundary at the offset; the items from that index on go to the tail,
    // which has the same style and formats as the part that stays.
    const int index = paragraph.SplitAt(offset);
    tail.inlines.assign(paragraph.inlines.begin() + index, paragraph.inlines.end());
    paragraph.inlines.erase(paragraph.inlines.begin() + index, paragraph.inlines.end());
    return tail;
}

} // namespace

void CZyrDocModel::InsertParagraph()
{
    Collapse();
    CZyrDocParagraph tail = CutTail(ParagraphAt(m_active), m_active.nOffset);
    if (m_active.nRow >= 0) {
        auto& cell = std::get<CZyrDocTable>(StoryAt(m_active).at(m_active.nBlock))
                         .rows.at(m_active.nRow)
                         .cells.at(m_active.nCell);
        cell.paragraphs.insert(cell.paragraphs.begin() + m_active.nCellParagraph + 1, std::move(tail));
        ++m_active.nCellParagraph;
    } else {
        CZyrDocStory& story = StoryAt(m_active);
        story.insert(story.begin() + m_active.nBlock + 1, std::move(tail));
        ++m_active.nBlock;
    }
    m_active.nOffset = 0;
    m_anchor = m_active;
}

void CZyrDocModel::InsertSectionBreak()
{
    Collapse();
    if (m_active.eStory != EZyrDocStory::Body || m_active.nRow >= 0)
        throw std::logic_error("section break outside the main text");
    CZyrDocSection& current = m_sections.at(m_active.nSection);
    CZyrDocParagraph tail = CutTail(ParagraphAt(m_active), m_active.nOffset);
    CZyrDocSection next{.page = current.page, .header = std::nullopt, .footer = std::nullopt, .body = {}};
    next.body.push_back(std::move(tail));
    // With five blocks and the caret in block 1, the old section keeps blocks 0 and 1, and the new
    // one gets the tail and blocks 2 to 4. The moved-from blocks are still in the old body until
    // the erase below.
    next.body.insert(next.body.end(), std::make_move_iterator(current.body.begin() + m_active.nBlock + 1),
                     std::make_move_iterator(current.body.end()));
    current.body.erase(current.body.begin() + m_active.nBlock + 1, current.body.end());
    // This insertion can reallocate the sections, so the reference current must not be used after
    // it.
    m_sections.insert(m_sections.begin() + m_active.nSection + 1, std::move(next));
    m_active = CZyrDocPosition{.nSection = m_active.nSection + 1};
    m_anchor = m_active;
}

// Cuts the caret's paragraph in two and replaces it with the list built in joined. With the caret
// between "ab" and "cd", inserting the paragraphs "X" and "Y" gives "abX", "Y" and "cd"; the tail
// stays a paragraph of its own and the caret goes to its start.
void CZyrDocModel::InsertBlocks(const CZyrDocStory& blocks)
{
    Collapse();
    if (blocks.empty())
        return;
    CZyrDocParagraph& here = ParagraphAt(m_active);
    CZyrDocParagraph tail = CutTail(here, m_active.nOffset);
    CZyrDocParagraph head = std::move(here);
    std::vector<CZyrDocBlock> joined;
    bool first = true;
    for (const CZyrDocBlock& block : blocks) {
        if (first && std::holds_alternative<CZyrDocParagraph>(block)) {
            const auto& paragraph = std::get<CZyrDocParagraph>(block);
            CZyrDocParagraph merged{.strStyle = paragraph.strStyle,
                                    .format = paragraph.format,
                                    .inlines = std::move(head.inlines),
                                    .markFormat = paragraph.markFormat};
            merged.inlines.insert(merged.inlines.end(), paragraph.inlines.begin(), paragraph.inlines.end());
            joined.emplace_back(std::move(merged));
        } else {
            // A leading table cannot take in the text before the caret, so that text stays as a
            // paragraph ahead of it; a head without items is dropped.
            if (first && !head.inlines.empty())
                joined.emplace_back(std::move(head));
            joined.push_back(block);
        }
        first = false;
    }
    joined.emplace_back(std::move(tail));

    if (m_active.nRow >= 0) {
        // A cell holds paragraphs only: tables are laid out as their cells' paragraphs.
        std::vector<CZyrDocParagraph> paragraphs;
        for (const CZyrDocBlock& block : joined) {
            if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&block)) {
                paragraphs.push_back(*paragraph);
                continue;
            }
            for (const CZyrDocParagraph* inner : ZyrDocParagraphs(CZyrDocStory{block}))
                paragraphs.push_back(*inner);
        }
        auto& cell = std::get<CZyrDocTable>(StoryAt(m_active).at(m_active.nBlock))
                         .rows.at(m_active.nRow)
                         .cells.at(m_active.nCell);
        cell.paragraphs.erase(cell.paragraphs.begin() + m_active.nCellParagraph);
        cell.paragraphs.insert(cell.paragraphs.begin() + m_active.nCellParagraph, paragraphs.begin(), paragraphs.end());
        m_active.nCellParagraph += static_cast<int>(paragraphs.size()) - 1;
    } else {
        CZyrDocStory& story = StoryAt(m_active);
        story.erase(story.begin() + m_active.nBlock);
        story.insert(story.begin() + m_active.nBlock, joined.begin(), joined.end());
        m_active.nBlock += static_cast<int>(joined.size()) - 1;
    }
    m_active.nOffset = 0;
    m_anchor = m_active;
}

bool CZyrDocModel::SelectionInOneParagraph() const
{
    CZyrDocPosition a = m_anchor;
    CZyrDocPosition b = m_active;
    a.nOffset = b.nOffset = 0;
    return a == b;
}

void CZyrDocModel::DeleteSelection()
{
    if (!SelectionInOneParagraph())
        throw std::logic_error("selection over several paragraphs");
    const int from = std::min(m_anchor.nOffset, m_active.nOffset);
    const int to = std::max(m_anchor.nOffset, m_active.nOffset);
    CZyrDocParagraph& paragraph = ParagraphAt(m_active);
    // The lower offset is split first: the second split lies at or after it, so the index in first
    // stays valid.
    const int first = paragraph.SplitAt(from);
    const int last = paragraph.SplitAt(to);
    // Items of zero length between the two splits are kept.
    paragraph.inlines.erase(std::remove_if(paragraph.inlines.begin() + first, paragraph.inlines.begin() + last,
                                           [](const CZyrDocInline& item) { return item.Length() > 0; }),
                            paragraph.inlines.begin() + last);
    m_active.nOffset = from;
    m_anchor = m_active;
}

void CZyrDocModel::SetHyperlink(const QString& address)
{
    if (!SelectionInOneParagraph())
        throw std::logic_error("selection over several paragraphs");
    const int from = std::min(m_anchor.nOffset, m_active.nOffset);
    const int to = std::max(m_anchor.nOffset, m_active.nOffset);
    CZyrDocParagraph& paragraph = ParagraphAt(m_active);
    // After both splits no item with text crosses an edge of the selection. Selecting 2 to 5 in an
    // item of 9 characters gives 0-2, 2-5 and 5-9, and only the middle one gets the address. A
    // collapsed selection changes nothing.
    paragraph.SplitAt(from);
    paragraph.SplitAt(to);
    int start = 0;
    for (CZyrDocInline& item : paragraph.inlines) {
        if (start >= from && start + item.Length() <= to && item.Length() > 0)
            item.strHyperlink = address;
        start += item.Length();
    }
}
