/*
 * Runs chapter 71 through the document writer and compares the tables left in the office object,
 * cell by cell, with the expected measure cards. A test sets the chapter's flags, runs it and
 * reads the tables back as text rows in which each cell's text is followed by its width in
 * centimetres. The layout is pinned down first, then the optional description and note lines, and
 * last the error text when the office object has no document to write into. The order within a
 * test matters, because the options must be stored before the run that reads them.
 */
#include "plan/generation/view/tests/MeasureWritersTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using MeasureCardWriterTest = MeasureWritersTest;

TEST_P(MeasureCardWriterTest, EachLinkedMeasureGetsItsCardWithStepsAndSubSteps)
{
    // The last two arguments are the description and note flags, as the cases of the next test
    // pass them. With "N" in both, the cells below hold bare names.
    SetOptions(71, u"N"_s, u"N"_s, u"N"_s);
    ASSERT_TRUE(RunChapter(71)) << m_strError.toStdString();
    const std::vector<const CZyrDocTable*> tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(m_tableSections, (std::vector<int>{0, 1}));
    // These two rows open both cards. The widths in each row add up to 19.42, for example 14.90 +
    // 4.52 here and 1.20 + 10.50 + 2.50 + 2.50 + 2.72 in a step, so a change to one column needs a
    // matching change in another.
    const std::vector<std::string> head = {
        "KARTA OPATŘENÍ 19.42",
        "Opatření 14.90 | Označení opatření 4.52",
    };
    std::vector<std::string> first = head;
    first.insert(first.end(), {
                                  "Evakuace 14.90 | OP-1 4.52",
                                  "Nařizuje/(schvaluje) 2.15 | Hejtman 4.00 | Provádí 2.05 | Krajský úřad 4.00 | "
                                  "Spolupracuje 2.70 | Obce 4.52",
                                  "Související právní předpisy 19.42",
                                  "Zákon 239/2000 Sb. 19.42",
                                  "Věcné zdroje, další mimořádné zdroje, síly a prostředky 19.42",
                                  "Autobusy 19.42",
                                  "Další potřebné informace související s plněním opatření 19.42",
                                  "Sraz u radnice 19.42",
                                  "Popis činností k realizaci opatření 19.42",
                                  "P. č. 1.20 | Vyrozumění 10.50 | Nařizuje 2.50 | Provádí 2.50 | Spolupracuje 2.72",
                                  "1. 1.20 | Svolání 10.50 | Starosta 2.50 | Tajemník 2.50 | Hasiči 2.72",
                                  "2. 1.20 | Odvoz 10.50 |  2.50 | Dopravce 2.50 |  2.72",
                                  // A step without sub-steps: its header row alone.
                                  "P. č. 1.20 | Doprava 10.50 | Nařizuje 2.50 | Provádí 2.50 | Spolupracuje 2.72",
                              });
    EXPECT_EQ(RowsOf(*tables[0]), first);
    // A measure without steps ends with the caption of the activities.
    std::vector<std::string> second = head;
    // Empty values still get their cell or row: the list has a lone width wherever the text is
    // missing, so the card keeps its captions and its column widths.
    second.insert(second.end(),
                  {
                      "Ukrytí 14.90 | OP-2 4.52",
                      "Nařizuje/(schvaluje) 2.15 |  4.00 | Provádí 2.05 |  4.00 | Spolupracuje 2.70 |  4.52",
                      "Související právní předpisy 19.42",
                      " 19.42",
                      "Věcné zdroje, další mimořádné zdroje, síly a prostředky 19.42",
                      " 19.42",
                      "Další potřebné informace související s plněním opatření 19.42",
                      " 19.42",
                      "Popis činností k realizaci opatření 19.42",
                  });
    EXPECT_EQ(RowsOf(*tables[1]), second);

    // The card's box of 3 pt, thin lines inside, 3 pt between its parts and 1.5 pt above each step.
    EXPECT_EQ(BordersOf(*tables[0]), (std::vector<std::string>{
                                         "24/24",
                                         "24/24 24/24",
                                         "6/24 6/24",
                                         "24/24 24/6 24/24 24/6 24/24 24/6",
                                         "24/24",
                                         "6/24",
                                         "24/24",
                                         "6/24",
                                         "24/24",
                                         "6/24",
                                         "24/24",
                                         "12/6 12/6 12/6 12/6 12/6",
                                         "12/6 12/6 12/6 12/6 12/6",
                                         "6/6 6/6 6/6 6/6 6/6",
                                         "12/6 12/6 12/6 12/6 12/6",
                                     }));
    // The indent is stored in points and compared in centimetres. Being negative, it puts the
    // table's left edge outside the text margin.
    EXPECT_NEAR(tables[0]->dLeftIndent / kZyrPointsPerCm, -1.46, 1e-9);
}

// The same chapter is written once per flag combination. Within a cell the order is name,
// description, note, with "/" between paragraphs, and the note carries the prefix "Pozn: ". Only
// an upper-case "A" switches a part on.
TEST_P(MeasureCardWriterTest, DescriptionsAndNotesAreAddedOnlyWhenAskedAndSet)
{
    const struct
    {
        const char* name;
        QString descriptions;
        QString notes;
        std::string measure;
        std::string subStep;
    } cases[] = {
        {"both asked", u"A"_s, u"A"_s, "Evakuace/Popis z dokumentu/Pozn: Pozor na děti 14.90 | OP-1 4.52",
         "1. 1.20 | Svolání/Popis z dokumentu/Pozn: Ráno 10.50 | Starosta 2.50 | Tajemník 2.50 | Hasiči 2.72"},
        {"descriptions alone", u"A"_s, u"N"_s, "Evakuace/Popis z dokumentu 14.90 | OP-1 4.52",
         "1. 1.20 | Svolání/Popis z dokumentu 10.50 | Starosta 2.50 | Tajemník 2.50 | Hasiči 2.72"},
        {"notes alone", u"N"_s, u"A"_s, "Evakuace/Pozn: Pozor na děti 14.90 | OP-1 4.52",
         "1. 1.20 | Svolání/Pozn: Ráno 10.50 | Starosta 2.50 | Tajemník 2.50 | Hasiči 2.72"},
        {"lower case is off", u"a"_s, u"a"_s, "Evakuace 14.90 | OP-1 4.52",
         "1. 1.20 | Svolání 10.50 | Starosta 2.50 | Tajemník 2.50 | Hasiči 2.72"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Quitting first drops the document of the previous case, so the count of two tables below
        // is that of this run alone.
        m_word.word.Quit();
        SetOptions(71, u"N"_s, c.descriptions, c.notes);
        ASSERT_TRUE(RunChapter(71)) << m_strError.toStdString();
        const std::vector<const CZyrDocTable*> tables = Tables();
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(RowsOf(*tables[0]).at(2), c.measure);
        // Row 12 is the first sub-step: rows 0 and 1 are the head, 2 to 10 the measure's data and
        // captions, and 11 the header of the first step.
        EXPECT_EQ(RowsOf(*tables[0]).at(12), c.subStep);
        // The step's header keeps its name alone; a measure without description and note adds nothing.
        EXPECT_EQ(RowsOf(*tables[0]).at(11),
                  "P. č. 1.20 | Vyrozumění 10.50 | Nařizuje 2.50 | Provádí 2.50 | Spolupracuje 2.72");
        EXPECT_EQ(RowsOf(*tables[1]).at(2), "Ukrytí 14.90 | OP-2 4.52");
    }
}

TEST_P(MeasureCardWriterTest, AFailingOfficeCallEndsTheChapterWithTheWritersMessage)
{
    // The messages are compared exactly, and they differ in more than wording: the one for chapter
    // 70 has a space before the exclamation mark, the one for 71 has none.
    const struct
    {
        long chapter;
        QString message;
    } cases[] = {
        {70, u"Nepodařilo se vložit katalogové listy !"_s},
        {71, u"Nepodařilo se vložit karty opatření!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        EXPECT_EQ(WriteWithoutDocument(c.chapter), c.message);
    }
}

// Parameterized tests run only for the parameters they are instantiated with, so this line is what
// makes the tests above run.
ZYR_INSTANTIATE_DATABASE_TESTS(MeasureCardWriterTest);

} // namespace ZYR_UNITY_ID
} // namespace
