/*
 * Checks how measures are selected for chapter kinds 54 (cards), 55 (overview) and 56 (catalogue
 * sheets), and what tables those kinds write. SetUp creates the measures and groups; AddStructure
 * adds steps, notes, norms and a contact person for the tests that need them. The selection test
 * calls QelSetNsrkSelection on a recordset and then opens it, while the layout tests add chapter
 * rows, run Preview and read the resulting tables. Expected rows depend on the flags, names and
 * IdeNcrs values in SetUp, so those must change together with the expectations.
 */
#include "measures/RsAnPrj.h"
#include "plan/generation/view/tests/KwTestSupport.h"
#include "plan/generation/view/word/NsrkSelection.h"

namespace {
namespace ZYR_UNITY_ID {

// Must differ from m_nOwnNode, otherwise the groups of the two nodes could not be told apart.
constexpr long kForeignNode = 900;

// Measure groups "Povodně" of the own and of a foreign node, "Požáry" of the foreign node alone and "O'Hara" of the
// own node. Measures of processor 30 by their flags (card, sheet), group, performer and cooperators:
//   101 N-02 "Evakuace"  card       Povodně  "HZS kraje"   "Obec"
//   102 N-01 "Varování"  card sheet -        "Policie ČR"  "HZS"
//   103 N-03 "Ubytování"      sheet Povodně  "Obec"        "Policie"
//   105 N-05 "Malá"      card "a"   -        "hzs"         -
//   106 N-04 "Spojení"   card       O'Hara   "O'Neill"     "d'Artagnan"
// and 104 "Cizí" of processor 31 with both flags.
class NsrkWritersTest : public KwTest
{
protected:
    void SetUp() override
    {
        KwTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-U-FOREIGN', 'Cizí')"_s.arg(kForeignNode));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (31, 'G-Z-31', %1, 10, 'Odbor B')"_s.arg(own));
        // Groups 7 and 8 share a name across two nodes, so a lookup by name alone would be
        // ambiguous; the selection is expected to settle on 7.
        Exec(u"INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, nUzlu, NazAnPrjSkup) VALUES (7, 'G-APS-7', %1, "
             "'Povodně'), (8, 'G-APS-8', %2, 'Povodně'), (9, 'G-APS-9', %2, 'Požáry'), (10, 'G-APS-10', %1, "
             "'O''Hara')"_s.arg(own)
                 .arg(kForeignNode));
        const long goal = StoreDocument("{\\rtf1\\ansi Ochr\\'e1nit obyvatele\\par}");
        // IdeNcrs runs against the keys: 102 has N-01 and 101 has N-02, so rows in key order would
        // fail. Measure 105 matches a search for "hzs" by its performer, yet its lower-case flag
        // keeps it out of every expected result.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nZpr, IdeNcrs, NazAnPrj, JeKartaNsrk, JeKatList, nAnPrjSkup, "
             "Provadi, Spolupr, nDocAnPrjPop) VALUES "
             "(101, 'G-AP-101', %1, 30, 'N-02', 'Evakuace', 'A', 'N', 7, 'HZS kraje', 'Obec', %2), "
             "(102, 'G-AP-102', %1, 30, 'N-01', 'Varování', 'A', 'A', NULL, 'Policie ČR', 'HZS', NULL), "
             "(103, 'G-AP-103', %1, 30, 'N-03', 'Ubytování', 'N', 'A', 7, 'Obec', 'Policie', NULL), "
             "(104, 'G-AP-104', %1, 31, 'N-00', 'Cizí', 'A', 'A', NULL, 'HZS', NULL, NULL), "
             "(105, 'G-AP-105', %1, 30, 'N-05', 'Malá', 'a', 'N', NULL, 'hzs', NULL, NULL), "
             "(106, 'G-AP-106', %1, 30, 'N-04', 'Spojení', 'A', 'N', 10, 'O''Neill', 'd''Artagnan', NULL)"_s.arg(own)
                 .arg(goal));
    }

    // Measure 101 gets steps 111 "Příprava" (with the sub-step 121 "Svolat štáb") and 112 "Odsun" and notes of two
    // lines; 102 gets the contact person 40, the steps 113 "Varovat" and 114 "Informovat", norms and attachments.
    void AddStructure()
    {
        const QString own = QString::number(m_nOwnNode);
        const long prepare = StoreDocument("{\\rtf1\\ansi P\\'f8ipravit odsun\\par}");
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj, nDocAnPrjPop) VALUES "
             "(111, 'G-AP-111', %1, 'Příprava', %2), (112, 'G-AP-112', %1, 'Odsun', NULL), "
             "(113, 'G-AP-113', %1, 'Varovat', NULL), (114, 'G-AP-114', %1, 'Informovat', NULL), "
             "(121, 'G-AP-121', %1, 'Svolat štáb', NULL)"_s.arg(own)
                 .arg(prepare));
        // Step 112 is inserted before 111 but has the higher PorPrjStru, so the expected order a,
        // b comes from that column and not from the row keys. Sub-step 121 hangs below both 111
        // and 113 and thus serves the card as well as the sheet.
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru) VALUES "
             "(1, 'G-S-1', %1, 112, 101, 2), (2, 'G-S-2', %1, 111, 101, 1), (3, 'G-S-3', %1, 121, 111, 1), "
             "(4, 'G-S-4', %1, 113, 102, 1), (5, 'G-S-5', %1, 114, 102, 2), (6, 'G-S-6', %1, 121, 113, 1)"_s.arg(own));
        // The line breaks matter: each line of a stored text becomes an entry of its own, numbered
        // on a card and led by a dash on a sheet. Both measures share this text, which the card
        // shows as notes and the sheet as attachments.
        const long notes = StoreText(u"Platí celý rok\r\nViz plán"_s);
        const long norms = StoreText(u"Zákon 240/2000 Sb.\r\nVyhláška 328/2001 Sb."_s);
        Exec(u"INSERT INTO AnPrjRoz (nAnPrjRoz, gAnPrjRoz, nUzlu, nTxtPozn, nTxtNormy) VALUES (61, 'G-R-61', %1, %2, "
             "NULL), (62, 'G-R-62', %1, %2, %3)"_s.arg(own)
                 .arg(notes)
                 .arg(norms));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, TitulPred, TitulZa) VALUES "
             "(40, 'G-OS-40', %1, 'Jan', 'Novák', 'Ing.', 'Ph.D.')"_s.arg(own));
        // The measures exist since SetUp without these links, so a test that does not call
        // AddStructure sees them without notes, norms or contact person.
        Exec(u"UPDATE AnPrj SET nAnPrjRoz = 61 WHERE nAnPrj = 101"_s);
        Exec(u"UPDATE AnPrj SET nAnPrjRoz = 62, nOsoby = 40 WHERE nAnPrj = 102"_s);
    }

    // The chapter's row as the writers read it.
    std::unique_ptr<CRsKpObj> ReadChapter(long key)
    {
        auto chapter = std::make_unique<CRsKpObj>();
        chapter->InitializeWithoutLookups();
        chapter->SetKeyFilter(key);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a pointer. After a failed Open the caller still gets the object.
        EXPECT_TRUE(chapter->Open());
        return chapter;
    }
};

TEST_P(NsrkWritersTest, TheSelectionTakesTheProcessorsFlaggedMeasuresOfTheGroupAndThePeopleAsked)
{
    const QString upperProvadi = u"{fn UCASE(Provadi)} LIKE "_s;
    const QString upperSpolupr = u"{fn UCASE(Spolupr)} LIKE "_s;
    // A backslash is declared as the escape character in each LIKE condition, so the expected
    // filter has to repeat it after every pattern.
    const QString escape = u" {escape '\\'}"_s;
    const struct
    {
        const char* name;
        const char* flag;
        // Performers and cooperators may hold several terms separated by semicolons. "hzs;policie"
        // becomes two upper-case patterns joined by OR, with a pair of brackets of their own
        // inside the outer pair.
        QString group, performers, cooperators;
        QString filter;
        QStringList rows;
    } cases[] = {
        {"the cards of the processor",
         kNsrkCardFlag,
         {},
         {},
         {},
         u"nZpr = 30 AND JeKartaNsrk = 'A'"_s,
         {u"102"_s, u"101"_s, u"106"_s}},
        {"the catalogue sheets of the processor",
         kCatalogueSheetFlag,
         {},
         {},
         {},
         u"nZpr = 30 AND JeKatList = 'A'"_s,
         {u"102"_s, u"103"_s}},
        {"a group of the own node, not the foreign one of the same name",
         kNsrkCardFlag,
         u"Povodně"_s,
         {},
         {},
         u"nZpr = 30 AND JeKartaNsrk = 'A' AND nAnPrjSkup = 7"_s,
         {u"101"_s}},
        {"a group only another node has restricts nothing",
         kNsrkCardFlag,
         u"Požáry"_s,
         {},
         {},
         u"nZpr = 30 AND JeKartaNsrk = 'A'"_s,
         {u"102"_s, u"101"_s, u"106"_s}},
        {"two performers in any letter case",
         kNsrkCardFlag,
         {},
         u"hzs;policie"_s,
         {},
         u"nZpr = 30 AND JeKartaNsrk = 'A' AND ((%1'%HZS%'%2 OR %1'%POLICIE%'%2))"_s.arg(upperProvadi, escape),
         {u"102"_s, u"101"_s}},
        {"cooperators alone, without a leading OR",
         kNsrkCardFlag,
         {},
         {},
         u"hzs"_s,
         u"nZpr = 30 AND JeKartaNsrk = 'A' AND (%1'%HZS%'%2)"_s.arg(upperSpolupr, escape),
         {u"102"_s}},
        {"an apostrophe in each text",
         kNsrkCardFlag,
         u"O'Hara"_s,
         u"o'neill"_s,
         u"d'art"_s,
         u"nZpr = 30 AND JeKartaNsrk = 'A' AND nAnPrjSkup = 10 AND (%1'%O''NEILL%'%3 OR %2'%D''ART%'%3)"_s.arg(
             upperProvadi, upperSpolupr, escape),
         {u"106"_s}},
    };
    AddChapter(80, 54);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chapter = ReadChapter(80);
        // The values are set in memory and not stored, so chapter 80 can serve every case. These
        // are the places that the chapters further down fill through Char001, Char002 and Char003.
        chapter->m_strChar[0] = c.performers;
        chapter->m_strChar[1] = c.cooperators;
        chapter->m_strChar[2] = c.group;
        CRsAnPrj measures;
        measures.InitializeWithoutLookups();
        // Filter and sort order must be set before Open, which then reads the rows by them.
        // Comparing the filter text first shows whether a wrong result stems from the condition or
        // from the data.
        QelSetNsrkSelection(measures, *chapter, c.flag);
        EXPECT_EQ(measures.GetFilter(), c.filter);
        EXPECT_EQ(measures.GetOrderBy(), u"IdeNcrs, NazAnPrj"_s);
        ASSERT_TRUE(measures.Open());
        QStringList rows;
        for (; !measures.IsEOF(); measures.MoveNextRow())
            rows << QString::number(measures.m_nAnPrj);
        // The order counts too: the cards come as 102, 101, 106 because their designations are
        // N-01, N-02 and N-04.
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_P(NsrkWritersTest, TheOverviewHasTheColumnsThatHaveAWidth)
{
    // The five numbers are the widths of designation, name, goal, performer and cooperators, in
    // that order. Here the second, fourth and fifth are positive, which leaves three columns.
    AddChapter(80, 55, u"Int001 = 0, Int002 = 15, Int003 = 0, Int004 = 18, Int005 = 28"_s);
    // NULL and a negative width drop a column just as zero does, so only designation and goal
    // remain.
    AddChapter(81, 55, u"Int001 = 20, Int002 = 0, Int003 = 40, Int004 = NULL, Int005 = -1"_s);
    AddChapter(82, 55, u"Int001 = 0, Int002 = 0, Int003 = 0, Int004 = 0, Int005 = 0"_s);

    Preview(80);
    ASSERT_EQ(Tables().size(), 1u);
    const CZyrDocTable& table = *Tables().front();
    EXPECT_EQ(Rows(table), (QStringList{u"Název opatření|Gestor|Spolupracuje"_s, u"Varování|Policie ČR|HZS"_s,
                                        u"Evakuace|HZS kraje|Obec"_s, u"Spojení|O'Neill|d'Artagnan"_s}));
    // The widths are a hundred times the chapter's numbers: 15, 18 and 28 give 1500, 1800 and
    // 2800.
    EXPECT_EQ(Widths(table.rows.front()), (std::vector<int>{1500, 1800, 2800}));

    Preview(81);
    ASSERT_EQ(Tables().size(), 1u);
    EXPECT_EQ(Rows(*Tables().front()),
              (QStringList{u"NCRS|Cíl"_s, u"N-01|"_s, u"N-02|Ochránit obyvatele"_s, u"N-04|"_s}))
        << "the goal is the text of the description";
    EXPECT_EQ(Widths(Tables().front()->rows.front()), (std::vector<int>{2000, 4000}));

    Preview(82);
    EXPECT_TRUE(Tables().empty()) << "no width, no column, no table";
}

TEST_P(NsrkWritersTest, CardsAndSheetsWriteOneBlockPerMeasureOrSayThatThereIsNone)
{
    AddStructure();
    // Log002 asks for the sub-steps. Chapter 81 leaves it unset, and there the same measure 101 is
    // expected without "- Svolat štáb".
    AddChapter(80, 54, u"Char003 = 'Povodně', Log002 = 'A'"_s);
    AddChapter(81, 54);
    // Only performers are searched, so 102 "Policie ČR" is found, while 103 is not, although
    // "Policie" is its cooperator.
    AddChapter(82, 56, u"Char001 = 'policie', Log002 = 'A'"_s);
    AddChapter(83, 56, u"Char003 = 'Povodně'"_s);
    // No group has this name, so it restricts nothing; the performer alone empties the selection.
    // The message still has to name both filters.
    AddChapter(84, 54, u"Char001 = 'nikdo', Char003 = 'Žádná'"_s);
    AddChapter(85, 56, u"Char002 = 'armáda'"_s);
    // On a card a step shows its description: 111 gives "Připravit odsun" and 112, which has none,
    // leaves "b. " empty. The sub-step shows its name. A sheet differs by printing the names of
    // the steps as well.
    const QStringList evacuationCard = {u"N-02|N-02"_s,
                                        u"Evakuace"_s,
                                        u"Cíl: Ochránit obyvatele"_s,
                                        u"Gestor: HZS kraje|Spolupracuje: Obec"_s,
                                        u"Obsah opatření: /a. Připravit odsun/- Svolat štáb/b. "_s,
                                        u"Poznámky: /1. Platí celý rok/2. Viz plán"_s};
    const struct
    {
        const char* name;
        long chapter;
        std::vector<QStringList> tables;
        // The text after the chapter's heading when no table is written.
        QString text;
    } cases[] = {
        {"a card with its steps, the sub-steps asked for, and its notes", 80, {evacuationCard}, {}},
        {"three cards in their order, sub-steps not asked for, a card without texts",
         81,
         {{u"N-01|N-01"_s, u"Varování"_s, u"Cíl: "_s, u"Gestor: Policie ČR|Spolupracuje: HZS"_s,
           u"Obsah opatření: /a. /b. "_s, u"Poznámky: /1. Platí celý rok/2. Viz plán"_s},
          {u"N-02|N-02"_s, u"Evakuace"_s, u"Cíl: Ochránit obyvatele"_s, u"Gestor: HZS kraje|Spolupracuje: Obec"_s,
           u"Obsah opatření: /a. Připravit odsun/b. "_s, u"Poznámky: /1. Platí celý rok/2. Viz plán"_s},
          {u"N-04|N-04"_s, u"Spojení"_s, u"Cíl: "_s, u"Gestor: O'Neill|Spolupracuje: d'Artagnan"_s,
           u"Obsah opatření: /"_s, u"Poznámky: /"_s}},
         {}},
        {"a sheet with norms, steps and sub-steps, contact person and attachments",
         82,
         {{u"Označení opatření:|N-01"_s, u"Název opatření:|Varování"_s, u"Gestor:|Policie ČR"_s,
           u"Spolupracující subjekty:|HZS"_s,
           u"Právní a prováděcí předpisy, interní směrnice a další dokumentace:|- Zákon 240/2000 Sb./- Vyhláška "
           "328/2001 Sb."_s,
           u"Postup při realizaci opatření:/1.\tVarovat/-\tSvolat štáb/2.\tInformovat"_s,
           u"Další potřebné informace:|Kontaktní osoby: Ing. Jan Novák, Ph.D./Přílohy: /- Platí celý rok/- Viz plán"_s}},
         {}},
        {"a sheet of a measure without anything to show prints dashes",
         83,
         {{u"Označení opatření:|N-03"_s, u"Název opatření:|Ubytování"_s, u"Gestor:|Obec"_s,
           u"Spolupracující subjekty:|Policie"_s,
           u"Právní a prováděcí předpisy, interní směrnice a další dokumentace:|-"_s,
           u"Postup při realizaci opatření:/-"_s, u"Další potřebné informace:|Kontaktní osoby: -/Přílohy: -"_s}},
         {}},
        {"no card: the kind and the filters set",
         84,
         {},
         u"Pro nastavení kapitoly nebylo nalezeno žádné opatření!|Typ opatření: 'Karta opatření NSRK'|"
         "Název skupiny opatření: 'Žádná'|Provádí: 'nikdo'||"_s},
        {"no sheet",
         85,
         {},
         u"Pro nastavení kapitoly nebylo nalezeno žádné opatření!|Typ opatření: 'Katalogový list'|"
         "Spolupracuje: 'armáda'||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Preview(c.chapter);
        std::vector<QStringList> tables;
        for (const CZyrDocTable* table : Tables())
            tables.push_back(Rows(*table));
        EXPECT_EQ(tables, c.tables);
        // Every block after the first starts a section of its own.
        EXPECT_EQ(SectionCount(), std::max<int>(1, static_cast<int>(c.tables.size())));
        if (c.tables.empty()) {
            EXPECT_EQ(Text().replace(u'\r', u'|'), u"Kapitola %1|"_s.arg(c.chapter) + c.text);
        }
    }
}

TEST_P(NsrkWritersTest, TheCardShowsTheDesignationAtBothEndsAndItsCaptionsInBold)
{
    AddStructure();
    AddChapter(80, 54, u"Char003 = 'Povodně'"_s);
    Preview(80);
    ASSERT_EQ(Tables().size(), 1u);
    const CZyrDocTable& card = *Tables().front();
    ASSERT_EQ(card.rows.front().cells.size(), 2u);
    const CZyrDocParagraph& left = card.rows[0].cells[0].paragraphs.front();
    const CZyrDocParagraph& right = card.rows[0].cells[1].paragraphs.front();
    // An alignment that was never set counts as left here. On the right half the same default
    // makes a missing alignment fail, since 2 is expected.
    EXPECT_EQ(left.format.nAlignment.value_or(0), 0);
    EXPECT_EQ(right.format.nAlignment.value_or(0), 2);
    for (const CZyrDocParagraph* designation : {&left, &right}) {
        ASSERT_FALSE(designation->inlines.empty());
        EXPECT_TRUE(designation->inlines.front().format.bBold.value_or(false));
        EXPECT_EQ(designation->inlines.front().format.dSize, 18);
    }
    // Zero has to be set explicitly: an absent value becomes -1 and fails, because the table's own
    // border would then apply.
    EXPECT_EQ(card.rows[0].cells[0].borders.nRight.value_or(-1), 0) << "the two halves stand without a line between";
    // 0.99 cm is about 28.06 points; the tolerance covers rounding in the conversion.
    EXPECT_NEAR(card.rows[1].dHeight, CZyrMsWord::CentimetersToPoints(0.99), 0.01);
    const CZyrDocParagraph& goal = card.rows[2].cells[0].paragraphs.front();
    // Caption and text must be separate runs, because bold is a property of a run and only the
    // caption has it.
    ASSERT_EQ(goal.inlines.size(), 2u);
    EXPECT_TRUE(goal.inlines[0].format.bBold.value_or(false));
    EXPECT_FALSE(goal.inlines[1].format.bBold.value_or(false));
    // Paragraph 0 of this cell is the caption "Obsah opatření: ", so the first step is at index 1.
    const CZyrDocParagraph& step = card.rows[4].cells[0].paragraphs.at(1);
    ASSERT_FALSE(step.inlines.empty());
    EXPECT_TRUE(step.inlines.front().format.bBold.value_or(false) &&
                step.inlines.front().format.bItalic.value_or(false))
        << "the step letter in bold italic";
}

TEST_P(NsrkWritersTest, AFailingOfficeProgramEndsTheChapterWithItsMessage)
{
    AddChapter(80, 54);
    // One positive width is needed: with none the overview writes no table, as the test of the
    // columns shows, and the table part would have nothing to fail on.
    AddChapter(81, 55, u"Int002 = 30"_s);
    AddChapter(82, 56);
    // None of the three chapters has a filter, so each finds measures. The messages differ by
    // kind, which shows that each writer reports its own failure.
    EXPECT_EQ(FailingWrite(80), u"Nepodařilo se vložit karty opatření NSRK!"_s);
    EXPECT_EQ(FailingWrite(81), u"Nepodařilo se vložit přehled opatření NSRK!"_s);
    EXPECT_EQ(FailingWrite(82), u"Nepodařilo se vložit katalogové listy!"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(NsrkWritersTest);

} // namespace ZYR_UNITY_ID
} // namespace
