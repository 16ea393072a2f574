/*
 * Replays typing, font, style and paragraph calls on a CZyrMsWord and compares the resulting
 * document model with the expected one. Runs flattens the body of the first section into SRun
 * values, so the table-driven test can state an outcome as a short list of runs. The other tests
 * read paragraphs of the model directly or ask the word object about its selection. A new
 * COfficeTestWord with a new document is made for each case, so no formatting carries over from
 * one to the next.
 */
#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocStyles.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

// A run of the document's first paragraphs: its text and what it shows.
struct SRun
{
    QString text;
    bool bold = false;
    bool italic = false;
    int underline = 0;
    int color = 0;
    QString font{};

    // Compares all the fields, so a field added here takes part in EXPECT_EQ by itself; operator<<
    // has to be extended by hand to show it.
    bool operator==(const SRun&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SRun;
// without it a failed comparison prints raw bytes.
std::ostream& operator<<(std::ostream& out, const SRun& run)
{
    return out << '"' << run.text.toStdString() << "\" b" << run.bold << " i" << run.italic << " u" << run.underline
               << " c" << run.color << ' ' << run.font.toStdString();
}

// Gives one entry per inline with text and does not merge neighbours, so an expected run such as
// "np" also demands that the model keeps both letters in one inline. Paragraph ends are not
// recorded.
std::vector<SRun> Runs(const CZyrDocModel& model)
{
    std::vector<SRun> runs;
    for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(model.m_sections.front().body))
        for (const CZyrDocInline& item : paragraph->inlines) {
            // An inline without text would add an entry with an empty string and upset the
            // comparison.
            if (item.strText.isEmpty())
                continue;
            // An inline may leave attributes unset, so its format is combined with that of the
            // paragraph's style before it is read.
            const CZyrDocCharFormat f = item.format.Over(model.ResolvedCharFormat(paragraph->strStyle));
            // Attributes still unset after that count as off: a run that says nothing about bold
            // equals one with bold switched off.
            runs.push_back({.text = item.strText,
                            .bold = f.bBold.value_or(false),
                            .italic = f.bItalic.value_or(false),
                            .underline = f.nUnderline.value_or(0),
                            .color = f.nColorIndex,
                            .font = f.strFont});
        }
    return runs;
}

TEST(ZyrMsWordFormat, TypingLeavesTheFontAsTheWritersExpect)
{
    struct SCase
    {
        const char* name;
        std::function<void(CZyrMsWord&)> type;
        std::vector<SRun> runs;
    };
    const QString tnr = QStringLiteral("Times New Roman");
    const std::vector<SCase> cases{
        {.name = "bold off before bold text",
         .type =
             [](CZyrMsWord& w) {
                 w.TypeBoldText(QStringLiteral("B"));
                 w.TypeText(QStringLiteral("p"));
             },
         .runs = {{.text = "B", .bold = true, .font = tnr}, {.text = "p", .font = tnr}}},
        {.name = "bold on before bold text",
         .type =
             [](CZyrMsWord& w) {
                 // Bold is already on here, yet the "p" must come out plain: TypeBoldText ends
                 // with bold off instead of going back to the state before it.
                 w.SetBold(true);
                 w.TypeBoldText(QStringLiteral("B"));
                 w.TypeText(QStringLiteral("p"));
             },
         .runs = {{.text = "B", .bold = true, .font = tnr}, {.text = "p", .font = tnr}}},
        {.name = "normal text after bold and italic",
         .type =
             [](CZyrMsWord& w) {
                 w.SetBold(true);
                 w.SetItalic(true);
                 // Clears both attributes for good, so the "p" typed next has the same format and
                 // joins the "n" in one run.
                 w.TypeNormalText(QStringLiteral("n"));
                 w.TypeText(QStringLiteral("p"));
             },
         .runs = {{.text = "np", .font = tnr}}},
        {.name = "bold italic text",
         .type =
             [](CZyrMsWord& w) {
                 w.TypeBoldItalicText(QStringLiteral("X"));
                 w.TypeText(QStringLiteral("p"));
             },
         .runs = {{.text = "X", .bold = true, .italic = true, .font = tnr}, {.text = "p", .font = tnr}}},
        {.name = "underlined text ends without underline",
         .type =
             [](CZyrMsWord& w) {
                 w.TypeUnderlinedText(QStringLiteral("u"));
                 w.TypeText(QStringLiteral("p"));
             },
         .runs = {{.text = "u", .underline = 1, .font = tnr}, {.text = "p", .font = tnr}}},
        {.name = "double underline kept when on is asked",
         .type =
             [](CZyrMsWord& w) {
                 w.TypeText(QStringLiteral("dd"));
                 // Selects both letters, so the underline and bold calls below act on existing
                 // text and not on what is typed next.
                 w.MoveLeftChars(EZyrExtend::Extend, 2);
                 // Puts underline 3 straight into the model, in the inline that holds "dd".
                 // SetUnderline(true) must then leave the 3 alone and not replace it with the 1
                 // that TypeUnderlinedText gives.
                 w.EditDocument().ParagraphAt(w.EditDocument().m_active).inlines.front().format.nUnderline = 3;
                 w.SetUnderline(true);
                 w.SetBold(true);
             },
         .runs = {{.text = "dd", .bold = true, .underline = 3, .font = tnr}}},
        {.name = "grey is automatic, red index 6, CE fonts are base fonts",
         .type =
             [](CZyrMsWord& w) {
                 // Red sits in the lowest byte of the colour value, so 0x0000FF below is red and
                 // is stored as index 6, while this grey is stored as 0.
                 w.SetColor(0x808080);
                 w.TypeText(QStringLiteral("g"));
                 w.SetColor(0x0000FF);
                 w.SetFont(QStringLiteral("Arial CE"), 9);
                 w.TypeText(QStringLiteral("r"));
             },
         .runs = {{.text = "g", .font = tnr}, {.text = "r", .color = 6, .font = QStringLiteral("Arial")}}},
        {.name = "a selection is not replaced by typing",
         .type =
             [](CZyrMsWord& w) {
                 w.TypeText(QStringLiteral("ab"));
                 // Selects the "b" only. After ToggleBold the "c" is typed behind the selection
                 // and takes over its bold, which gives "a" plain and "bc" bold.
                 w.MoveLeftChars(EZyrExtend::Extend, 1);
                 w.ToggleBold();
                 w.TypeText(QStringLiteral("c"));
             },
         .runs = {{.text = "a", .font = tnr}, {.text = "bc", .bold = true, .font = tnr}}},
        {.name = "bold survives a new paragraph",
         .type =
             [](CZyrMsWord& w) {
                 w.SetBold(true);
                 // The paragraph left behind is empty and gives no entry in Runs, so only the "x"
                 // is expected.
                 w.TypeParagraph();
                 w.TypeText(QStringLiteral("x"));
             },
         .runs = {{.text = "x", .bold = true, .font = tnr}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        COfficeTestWord t;
        // A failed ASSERT leaves the whole test, so later cases do not run; the EXPECT below lets
        // the loop go on.
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        c.type(t.word);
        EXPECT_EQ(Runs(t.word.GetActiveDocument().model), c.runs);
    }
}

TEST(ZyrMsWordFormat, ReadsMixedAttributesAndTogglesThem)
{
    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    t.word.TypeBoldText(QStringLiteral("B"));
    t.word.TypeText(QStringLiteral("p"));
    // With nothing selected the answer is for the text typed next, which is plain since
    // TypeBoldText ended.
    EXPECT_EQ(t.word.GetBold(), kZyrFontOff);
    // Goes back over "p" and "B", one plain and one bold, hence the mixed answer.
    t.word.MoveLeftChars(EZyrExtend::Extend, 2);
    EXPECT_EQ(t.word.GetBold(), kZyrFontMixed);
    // A mixed selection becomes bold as a whole; only the next toggle switches bold off.
    t.word.ToggleBold();
    EXPECT_EQ(t.word.GetBold(), kZyrFontOn);
    t.word.ToggleBold();
    EXPECT_EQ(t.word.GetBold(), kZyrFontOff);
}

TEST(ZyrMsWordFormat, StylesAndParagraphFormats)
{
    struct SCase
    {
        int level;
        const char* style;
    };
    // Level 12 has no style of its own in the expectation and ends at "Nadpis 10", whereas level 0
    // throws, as the end of the test shows.
    for (const SCase c : {SCase{.level = 3, .style = "Nadpis 3"}, SCase{.level = 12, .style = "Nadpis 10"}}) {
        SCOPED_TRACE(c.level);
        COfficeTestWord t;
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        t.word.SetHeadingStyle(c.level);
        t.word.TypeText(QStringLiteral("Kapitola"));
        // The paragraph begun after a heading goes back to "Normální", and the three format calls
        // below apply to it, not to the heading.
        t.word.TypeParagraph();
        t.word.SetLeftIndent(1.0);
        t.word.AlignRight();
        t.word.SetSpaceAfter(6);
        const CZyrDocStory& body = t.word.GetActiveDocument().model.m_sections.front().body;
        ASSERT_EQ(body.size(), 2u);
        EXPECT_EQ(std::get<CZyrDocParagraph>(body[0]).strStyle, QString::fromUtf8(c.style));
        const auto& next = std::get<CZyrDocParagraph>(body[1]);
        EXPECT_EQ(next.strStyle, QStringLiteral("Normální"));
        EXPECT_EQ(next.format.nAlignment, 2);
        // The indent is given in centimetres and kept in points: 1.0 * 72 / 2.54 = 28.346, hence
        // the tolerance.
        EXPECT_NEAR(next.format.dLeftIndent.value_or(0), 28.35, 0.01);
        EXPECT_EQ(next.format.dSpaceAfter, 6.0);
    }
    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    EXPECT_THROW(t.word.SetHeadingStyle(0), CZyrComError);
}

// A heading after text typed plain or bold takes the heading's own font; a style given to a paragraph that has text
// keeps the font typed there (bold typed, then plain again).
TEST(ZyrMsWordFormat, AStyleGivenToAnEmptyParagraphDropsTheFontTypedBefore)
{
    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    t.word.TypeBoldText(QStringLiteral("Tučně"));
    // Leaves bold explicitly off for further typing, which is the state the heading must not
    // inherit.
    t.word.TypeNormalText(QStringLiteral(" obyčejně"));
    t.word.TypeParagraph();
    t.word.SetHeadingStyle(1);
    t.word.TypeText(QStringLiteral("Nadpis"));
    t.word.TypeParagraph();
    t.word.TypeBoldText(QStringLiteral("Text"));
    // This paragraph already holds "Text", so the style must not drop the typed font, unlike in
    // the empty paragraph above.
    t.word.SetHeadingStyle(2);
    t.word.TypeText(QStringLiteral(" dál"));
    const CZyrDocStory& body = t.word.GetActiveDocument().model.m_sections.front().body;
    ASSERT_EQ(body.size(), 3u);
    const auto& heading = std::get<CZyrDocParagraph>(body[1]);
    ASSERT_EQ(heading.inlines.size(), 1u);
    // Unset differs from false here: only an unset attribute lets the heading style decide about
    // bold.
    EXPECT_EQ(heading.inlines.front().format.bBold, std::nullopt);
    const auto& styled = std::get<CZyrDocParagraph>(body[2]);
    ASSERT_FALSE(styled.inlines.empty());
    EXPECT_EQ(styled.inlines.front().format.bBold, std::optional<bool>(true));
    // The text typed after the style was given still carries the explicit "off" that followed the
    // bold "Text".
    EXPECT_EQ(styled.inlines.back().format.bBold, std::optional<bool>(false));
}

} // namespace ZYR_UNITY_ID
} // namespace
