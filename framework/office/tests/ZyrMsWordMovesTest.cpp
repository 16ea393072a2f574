/*
 * Checks how caret moves, deletions and links act on a document that CZyrMsWord builds in memory.
 * TypeFixture types the same eight paragraphs, four of them in table cells, for both tests and
 * leaves the caret behind the last one. The first test runs a list of moves, with a fresh document
 * per case, and compares the caret through Place. The second takes one document through a chain of
 * edits, where a step relies on the caret the step before it left, and then looks at the resulting
 * paragraphs.
 */
#include "OfficeTestSupport.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

// Where the caret is after the steps, as "paragraph ordinal:offset" with the selected text.
struct SPlace
{
    int line = 0;
    int offset = 0;
    // Row and column count from 1 inside a table and are both 0 outside it.
    int row = 0;
    int column = 0;

    bool operator==(const SPlace&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup when it prints a failed comparison,
// so it has to stay in the namespace of SPlace.
std::ostream& operator<<(std::ostream& out, const SPlace& place)
{
    return out << "line " << place.line << " offset " << place.offset << " row " << place.row << " column "
               << place.column;
}

// Three paragraphs, a table of two rows of two cells, a paragraph after it.
void TypeFixture(CZyrMsWord& w)
{
    w.TypeText(QStringLiteral("jedna dva\r\ntři\r\nčtyři pět"));
    w.TypeParagraph();
    w.InsertTable(3.0, 0);
    w.TypeText(QStringLiteral("A1"));
    // Takes the caret past the end of A1; the column inserted from there comes to the right, and
    // B1 is typed into it.
    w.MoveRightWords(EZyrExtend::Move, 1);
    w.InsertTableColumn(3.0);
    w.TypeText(QStringLiteral("B1"));
    // The table has a single row up to here, so this move past B1 is what adds the second row.
    w.MoveRightCells(EZyrExtend::Move, 1);
    w.TypeText(QStringLiteral("A2"));
    w.MoveRightCells(EZyrExtend::Move, 1);
    w.TypeText(QStringLiteral("B2"));
    w.EndOfDocument();
    w.TypeText(QStringLiteral("konec"));
}

SPlace Place(CZyrMsWord& w)
{
    // The offset is that of the active end of the selection. The other end is not compared, so a
    // case can't tell a selection from a bare caret.
    const CZyrDocModel& model = w.GetActiveDocument().model;
    return {.line = w.GetLineNumber(),
            .offset = model.m_active.nOffset,
            .row = w.GetRowNumber(),
            .column = w.GetColumnNumber()};
}

TEST(ZyrMsWordMoves, TheCaretWalksParagraphsAndCells)
{
    struct SCase
    {
        const char* name;
        std::function<void(CZyrMsWord&)> move;
        SPlace place;
    };
    const auto home = [](CZyrMsWord& w) {
        w.SelectWholeStory();
        w.MoveLeftChars(EZyrExtend::Move, 1);
    };
    // The last two cases do without home and start where TypeFixture left the caret, behind
    // "konec". In the last one the offset 5 shrinks to 2 in the two-character cells and stays 2 in
    // "čtyři pět", though that paragraph has nine characters.
    const std::vector<SCase> cases{
        {.name = "a left move collapses a selection to its start",
         .move = home,
         .place = {.line = 1, .offset = 0, .row = 0, .column = 0}},
        {.name = "words right inside a paragraph, then over its end",
         .move =
             [&](CZyrMsWord& w) {
                 home(w);
                 w.MoveRightWords(EZyrExtend::Move, 3);
             },
         .place = {.line = 2, .offset = 0, .row = 0, .column = 0}},
        {.name = "down keeps the offset as far as the paragraph reaches",
         .move =
             [&](CZyrMsWord& w) {
                 home(w);
                 w.EndKey(EZyrExtend::Move);
                 w.MoveDownLines(EZyrExtend::Move, 1);
             },
         .place = {.line = 2, .offset = 3, .row = 0, .column = 0}},
        {.name = "down two lines moves once by two",
         .move =
             [&](CZyrMsWord& w) {
                 home(w);
                 w.MoveDownLines(EZyrExtend::Move, 2);
             },
         .place = {.line = 3, .offset = 0, .row = 0, .column = 0}},
        {.name = "down from the last paragraph before a table enters its first cell",
         .move =
             [&](CZyrMsWord& w) {
                 home(w);
                 w.MoveDownLines(EZyrExtend::Move, 3);
             },
         .place = {.line = 4, .offset = 0, .row = 1, .column = 1}},
        {.name = "right from the end of a cell's text enters the next cell",
         .move =
             [&](CZyrMsWord& w) {
                 home(w);
                 w.MoveDownLines(EZyrExtend::Move, 3);
                 w.EndKey(EZyrExtend::Move);
                 w.MoveRightChars(EZyrExtend::Move, 1);
             },
         .place = {.line = 5, .offset = 0, .row = 1, .column = 2}},
        {.name = "down from the second column keeps the column",
         .move =
             [&](CZyrMsWord& w) {
                 home(w);
                 w.MoveDownLines(EZyrExtend::Move, 3);
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 // The expected offset 2 shows that the cell move before this left the active end
                 // behind the text of B1, not in front of it.
                 w.MoveDownLines(EZyrExtend::Move, 1);
             },
         .place = {.line = 7, .offset = 2, .row = 2, .column = 2}},
        {.name = "past the row's end, then the next row",
         .move =
             [&](CZyrMsWord& w) {
                 home(w);
                 w.MoveDownLines(EZyrExtend::Move, 3);
                 w.MoveRightCells(EZyrExtend::Move, 1);
                 w.EndKey(EZyrExtend::Move);
                 // The first step goes from behind B1 to the end of the row, the second into A2.
                 w.MoveRightChars(EZyrExtend::Move, 2);
             },
         .place = {.line = 6, .offset = 0, .row = 2, .column = 1}},
        {.name = "down from the last row reaches the paragraph after the table",
         .move =
             [&](CZyrMsWord& w) {
                 home(w);
                 w.MoveDownLines(EZyrExtend::Move, 5);
             },
         .place = {.line = 8, .offset = 0, .row = 0, .column = 0}},
        {.name = "left from the paragraph after the table goes to the last cell's end",
         .move =
             [](CZyrMsWord& w) {
                 w.HomeKey(EZyrExtend::Move);
                 w.MoveLeftChars(EZyrExtend::Move, 2);
             },
         .place = {.line = 7, .offset = 2, .row = 2, .column = 2}},
        {.name = "up through the table clamps the offset in each paragraph",
         .move = [](CZyrMsWord& w) { w.MoveUpLines(EZyrExtend::Move, 3); },
         .place = {.line = 3, .offset = 2, .row = 0, .column = 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        TypeFixture(t.word);
        c.move(t.word);
        EXPECT_EQ(Place(t.word), c.place);
    }
}

TEST(ZyrMsWordMoves, DocumentEndDeletionAndLinks)
{
    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    TypeFixture(t.word);
    EXPECT_TRUE(t.word.IsAtDocumentEnd());
    EXPECT_EQ(t.word.GetLineNumber(), 8);
    t.word.MoveUpLines(EZyrExtend::Move, 4);
    EXPECT_FALSE(t.word.IsAtDocumentEnd());
    // A selected line loses its text; a collapsed selection one character after it.
    t.word.SelectWholeStory();
    t.word.MoveLeftChars(EZyrExtend::Move, 1);
    // Selects "jedna dva" without its paragraph mark, which is why body[0] is still there
    // afterwards as an empty paragraph.
    t.word.EndKey(EZyrExtend::Extend);
    t.word.DeleteSelection(1);
    t.word.MoveRightChars(EZyrExtend::Move, 1);
    // Nothing is selected now, so this takes the "t" of "tři" and leaves "ři" for the text typed
    // next.
    t.word.DeleteSelection(1);
    t.word.TypeText(QStringLiteral("www"));
    t.word.MakeHyperlink(QStringLiteral("http://example.org"), 0);
    t.word.MoveRightChars(EZyrExtend::Move, 1);
    t.word.TypeText(QStringLiteral("!"));
    // Puts the highlight on the "!" just typed between the linked "www" and "ři", which gives the
    // paragraph three inlines.
    t.word.HighlightLastText(QStringLiteral("!"), 7);
    t.word.TypeText(QStringLiteral("?"));
    const CZyrDocStory& body = t.word.GetActiveDocument().model.m_sections.front().body;
    EXPECT_EQ(std::get<CZyrDocParagraph>(body[0]).Text(), QString());
    const CZyrDocParagraph& second = std::get<CZyrDocParagraph>(body[1]);
    EXPECT_EQ(second.Text(), QStringLiteral("www!?ři"));
    // Stops the test here if the inlines were not split, since the checks below index into them.
    ASSERT_GE(second.inlines.size(), 3u);
    EXPECT_EQ(second.inlines[0].strHyperlink, QStringLiteral("http://example.org"));
    // Typing after the highlight goes on in its format, as it does after any formatted text.
    EXPECT_EQ(second.inlines[1].strText, QStringLiteral("!?"));
    EXPECT_EQ(second.inlines[1].format.nHighlight, 7);
    EXPECT_TRUE(second.inlines[1].strHyperlink.isEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
