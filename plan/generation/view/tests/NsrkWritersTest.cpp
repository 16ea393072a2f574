#include "measures/RsAnPrj.h"
#include "plan/generation/view/tests/KwTestSupport.h"
#include "plan/generation/view/word/NsrkSelection.h"

namespace {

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
        Exec(u"INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, nUzlu, NazAnPrjSkup) VALUES (7, 'G-APS-7', %1, "
             "'Povodně'), (8, 'G-APS-8', %2, 'Povodně'), (9, 'G-APS-9', %2, 'Požáry'), (10, 'G-APS-10', %1, "
             "'O''Hara')"_s.arg(own)
                 .arg(kForeignNode));
        const long goal = StoreDocument("{\\rtf1\\ansi Ochr\\'e1nit obyvatele\\par}");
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

    // The chapter's row as the writers read it.
    std::unique_ptr<CRsKpObj> ReadChapter(long key)
    {
        auto chapter = std::make_unique<CRsKpObj>();
        chapter->InitializeWithoutLookups();
        chapter->SetKeyFilter(key);
        EXPECT_TRUE(chapter->Open());
        return chapter;
    }
};

TEST_P(NsrkWritersTest, TheSelectionTakesTheProcessorsFlaggedMeasuresOfTheGroupAndThePeopleAsked)
{
    const QString upperProvadi = u"{fn UCASE(Provadi)} LIKE "_s;
    const QString upperSpolupr = u"{fn UCASE(Spolupr)} LIKE "_s;
    const QString escape = u" {escape '\\'}"_s;
    const struct
    {
        const char* name;
        const char* flag;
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
        chapter->m_strChar[0] = c.performers;
        chapter->m_strChar[1] = c.cooperators;
        chapter->m_strChar[2] = c.group;
        CRsAnPrj measures;
        measures.InitializeWithoutLookups();
        QelSetNsrkSelection(measures, *chapter, c.flag);
        EXPECT_EQ(measures.GetFilter(), c.filter);
        EXPECT_EQ(measures.GetOrderBy(), u"IdeNcrs, NazAnPrj"_s);
        ASSERT_TRUE(measures.Open());
        QStringList rows;
        for (; !measures.IsEOF(); measures.MoveNextRow())
            rows << QString::number(measures.m_nAnPrj);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_P(NsrkWritersTest, TheOverviewHasTheColumnsThatHaveAWidth)
{
    AddChapter(80, 55, u"Int001 = 0, Int002 = 15, Int003 = 0, Int004 = 18, Int005 = 28"_s);
    AddChapter(81, 55, u"Int001 = 20, Int002 = 0, Int003 = 40, Int004 = NULL, Int005 = -1"_s);
    AddChapter(82, 55, u"Int001 = 0, Int002 = 0, Int003 = 0, Int004 = 0, Int005 = 0"_s);

    Preview(80);
    ASSERT_EQ(Tables().size(), 1u);
    const CZyrDocTable& table = *Tables().front();
    EXPECT_EQ(Rows(table), (QStringList{u"Název opatření|Gestor|Spolupracuje"_s, u"Varování|Policie ČR|HZS"_s,
                                        u"Evakuace|HZS kraje|Obec"_s, u"Spojení|O'Neill|d'Artagnan"_s}));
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

ZYR_INSTANTIATE_DATABASE_TESTS(NsrkWritersTest);

} // namespace
