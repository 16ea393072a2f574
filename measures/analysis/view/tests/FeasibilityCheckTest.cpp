/*
 * Runs the feasibility computation on a small set of database rows and compares the stored counts,
 * the messages and the typed document with values worked out by hand. The fixture seeds one
 * variant with two measures and their petrol stock; the tests then change limits and kind by
 * direct updates, run a new CTrAnOpaPro and read the results back. Stocks, consumption and order
 * of the measures are chosen so that the first measure leaves too little for the second in the
 * basic case, which makes the carried-on stock visible in every expected number.
 */
#include "framework/document/ZyrDocStyles.h"
#include "framework/office/ZyrMsWord.h"
#include "measures/RsAnPrj.h"
#include "measures/analysis/view/TrAnOpaPro.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Variant 50 "Zásobování" ('V1') with the measures 60 "Evakuace" ('O1', consuming 3 l of petrol per
// execution) and 61 "Varování" ('O2', 2 l) attached in that order, both summed. The petrol of the
// plan's resource 40 is stocked in "Sklad B" (6 l at most, 4 l now) and "Sklad A" (4 l, 1 l), and
// 100 l lie in a stock item outside any warehouse, which do not count.
class FeasibilityCheckTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base set-up returns just from that function, so without
        // this test the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_strNode = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Alfa')"_s.arg(m_strNode));
        Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg) VALUES (20, 'G-B-20', %1, 'Areál', 10)"_s
                 .arg(m_strNode));
        // Sklad B gets the lower key and is inserted first, so the order A, B in the reports comes
        // from the names and not from the keys.
        Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy) VALUES "
             "(31, 'G-S-31', %1, 'Sklad B', 20), (32, 'G-S-32', %1, 'Sklad A', 20)"_s.arg(m_strNode));
        // The petrol is measured in l, the executions of a measure in x; the latter is the unit
        // after the count in the reports.
        Exec(
            u"INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ) VALUES (7, 'G-MJ-7', 'l', 'litr'), (8, 'G-MJ-8', 'x', 'krát')"_s);
        Exec(
            u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (5, 'G-PR-5', %1, 'Benzín', 7)"_s.arg(
                m_strNode));
        // Item 40 is the resource the tasks refer to and has no quantity itself. Items 41 to 43
        // stock the same means, as maximal and current quantity: 6 + 4 = 10 l at most and 4 + 1 =
        // 5 l now. If the 100 l of item 43 were counted, O1 could run 36 times instead of 3. Item
        // 44 has no means at all and serves the refusal test.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nSkladu, MnoDod, "
             "MnoStav) VALUES (40, 'G-40', %1, 1, 'Z40', 5, NULL, NULL, NULL), (41, 'G-41', %1, 1, 'Z41', 5, 31, '6', "
             "'4'), (42, 'G-42', %1, 1, 'Z42', 5, 32, '4', '1'), (43, 'G-43', %1, 1, 'Z43', 5, NULL, '100', '100'), "
             "(44, 'G-44', %1, 0, 'Z44', NULL, NULL, NULL, NULL)"_s.arg(m_strNode));
        // The keys fix the node keys used further on: 100 and 101 for the variant, 120 and 121 for
        // O1, 122 and 123 for O2.
        Project(50, CRsAnPrj::kFeasibilityGuid, "V1", "Zásobování");
        Project(60, CRsAnPrj::kPlanMeasureGuid, "O1", "Evakuace");
        Project(61, CRsAnPrj::kPlanMeasureGuid, "O2", "Varování");
        Attach(60, 1);
        Attach(61, 2);
        // One task for each measure, from its start node to its end node; the consumption is
        // attached to these edges.
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt) VALUES "
             "(800, 'H800', %1, 60, 120, 121, 0, 3600), (810, 'H810', %1, 61, 122, 123, 0, 3600)"_s.arg(m_strNode));
        Consume(900, 800, 40, "3");
        Consume(910, 810, 40, "2");
        // The opener just reports success, so finishing a report opens nothing outside the test.
        m_word.SetOpener([](const QString&) { return true; });
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }
    // Project p with the nodes 2p and 2p + 1.
    void Project(long key, const QString& type, const char* identifier, const char* name)
    {
        // Project 50 gets the nodes 100 and 101. The nodes go in first because the project row
        // refers to them.
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (%1, 'U%1', %3), (%2, 'U%2', %3)"_s.arg(2 * key)
                 .arg(2 * key + 1)
                 .arg(m_strNode));
        // Each arg call fills the lowest number left, so the order of the calls has to follow the
        // numbers. Identifier and name go in together in one call. The kind of computation starts
        // as 0 and is changed through Kind.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, "
             "MnoIntPrj, KodCalc) VALUES (%1, 'G-AP-%1', %2, %3, '%4', '%5', %6, %7, 1, 0)"_s.arg(key)
                 .arg(m_strNode)
                 .arg(TypeKey(type))
                 .arg(QString::fromUtf8(identifier), QString::fromUtf8(name))
                 .arg(2 * key)
                 .arg(2 * key + 1));
    }
    // The measure under the variant with its two structure links.
    void Attach(long measure, long position)
    {
        // The structure row carries the limits and receives the count. It starts as summed, in the
        // unit x; the row of measure 60 has the key 5060.
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru, "
             "JeSumCalc, nMJ) VALUES (%1, 'S%1', %2, %3, 50, %4, 1, 'A', 8)"_s.arg(5000 + measure)
                 .arg(m_strNode)
                 .arg(measure)
                 .arg(position));
        // The links lead from the variant's start node to the measure's and from the measure's end
        // node back to the variant's. For measure 60 these are edge 1060 from 100 to 120 and edge
        // 2060 from 121 to 101.
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany) "
             "VALUES (%1, 'H%1', %2, 50, %3, 100, %4, 2), (%5, 'H%5', %2, 50, %3, %6, 101, 2)"_s.arg(1000 + measure)
                 .arg(m_strNode)
                 .arg(measure)
                 .arg(2 * measure)
                 .arg(2000 + measure)
                 .arg(2 * measure + 1));
    }
    void Consume(long key, long edge, long resource, const char* quantity)
    {
        // The requirement is of kind 2, a one-shot change of the stock. The refusal test switches
        // all of them to 1 to get the message that none was found.
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) "
             "VALUES (%1, 'G-%1', %2, %3, %4, 2, '%5')"_s.arg(key)
                 .arg(m_strNode)
                 .arg(edge)
                 .arg(resource)
                 .arg(QString::fromLatin1(quantity)));
    }
    // The assignments are put into the statement as they are, so one call can set several columns,
    // separated by commas. It must not be called with an empty text, which would leave the SET
    // without a column.
    void Limits(long measure, const QString& assignments)
    {
        Exec(u"UPDATE AnPrjStru SET %1 WHERE nAnPrj = %2"_s.arg(assignments).arg(measure));
    }
    // 0 is the total of the maximal stock, 1 the maximal stock per warehouse, 2 the total of the
    // current stock, 3 the current stock per warehouse.
    void Kind(int kind) { Exec(u"UPDATE AnPrj SET KodCalc = %1 WHERE nAnPrj = 50"_s.arg(kind)); }
    // The counts of the measures in order, then the variant's sum.
    QStringList Counts()
    {
        // Ordered by position, so the list reads O1, O2, sum. The values are compared as stored
        // text with three decimals, such as 3.000.
        return Rows(u"SELECT MnoCalc FROM AnPrjStru WHERE nAnPrjVys = 50 ORDER BY PorPrjStru"_s)
               << Rows(u"SELECT MnoCalc FROM AnPrj WHERE nAnPrj = 50"_s);
    }
    bool Run(CTrAnOpaPro& check)
    {
        const bool ok = check.Execute();
        // Kept after a success too, so that a failed assertion can print it once the check object
        // is out of reach.
        m_strError = check.GetErrorText();
        return ok;
    }

    static QString CellText(const CZyrDocCell& cell)
    {
        // A cell of several paragraphs would show a slash. The line break in the consumption
        // header stays within one paragraph and is compared as a \v character.
        QStringList paragraphs;
        for (const CZyrDocParagraph& paragraph : cell.paragraphs)
            paragraphs << paragraph.Text();
        return paragraphs.join(u'/');
    }
    // Every table of the document, each row's cells joined by "|".
    std::vector<QStringList> Tables()
    {
        // Tables come in document order, over all sections, so an expected list also fixes the
        // order in which the report wrote them.
        std::vector<QStringList> tables;
        for (const CZyrDocSection& section : m_word.GetActiveDocument().model.m_sections)
            for (const CZyrDocBlock& block : section.body)
                if (const auto* table = std::get_if<CZyrDocTable>(&block)) {
                    QStringList rows;
                    for (const CZyrDocRow& row : table->rows) {
                        QStringList cells;
                        for (const CZyrDocCell& cell : row.cells)
                            cells << CellText(cell);
                        rows << cells.join(u'|');
                    }
                    tables.push_back(rows);
                }
        return tables;
    }
    QStringList Paragraphs()
    {
        // Takes paragraphs directly in the body, so the text of table cells is not repeated here.
        // Empty ones are dropped, and a heading of any level is marked by a leading #.
        QStringList texts;
        for (const CZyrDocSection& section : m_word.GetActiveDocument().model.m_sections)
            for (const CZyrDocBlock& block : section.body)
                if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&block))
                    if (!paragraph->Text().isEmpty())
                        texts << (paragraph->strStyle.startsWith(QString::fromUtf8(kZyrStyleHeadingPrefix))
                                      ? u"# "_s + paragraph->Text()
                                      : paragraph->Text());
        return texts;
    }

    QString m_strNode;
    QString m_strError;
    // The check gets a pointer to this object and does not own it, so it has to outlive each
    // check. Every test has its own fixture and thus its own document.
    CZyrMsWord m_word;
};

TEST_P(FeasibilityCheckTest, EachMeasureIsComputedFromWhatTheOnesBeforeLeft)
{
    // Empty limits mean that none are set. The counts are those of O1 and O2 and the variant's
    // sum, in the order Counts returns them.
    const struct
    {
        const char* name;
        int kind;
        const char* limits60;
        const char* limits61;
        QStringList counts;
    } cases[] = {
        // 10 l at most: 3 executions of O1 leave 1 l, too little for O2.
        {"total of the maximal stock", 0, "", "", {u"3.000"_s, u"0.000"_s, u"3.000"_s}},
        // Half of the 10 l lets O1 run once; O2 has the 7 l left.
        {"half usable for O1", 0, "ProcVyuz = 50", "", {u"1.000"_s, u"3.000"_s, u"4.000"_s}},
        {"O1 at most twice", 0, "MnoMax = '2'", "", {u"2.000"_s, u"2.000"_s, u"4.000"_s}},
        // 5 l now: O1 once (2 l left), O2 once.
        {"total of the current stock", 2, "", "", {u"1.000"_s, u"1.000"_s, u"2.000"_s}},
        // A: 4 l, B: 6 l, at most one execution from each: O1 2, then O2 0 from A's 1 l and 1 from B's 3 l.
        {"per warehouse, one from each", 1, "MnoMaxSkladu = '1'", "", {u"2.000"_s, u"1.000"_s, u"3.000"_s}},
        // A: 1 l, B: 4 l now: O1 once from B, leaving 1 l in each, too little for O2.
        {"per warehouse, current stock", 3, "", "", {u"1.000"_s, u"0.000"_s, u"1.000"_s}},
        // O2's 2 l count as 3: from the 1 l left nothing; an O2 not summed leaves the sum.
        {"coefficient, not summed",
         0,
         "",
         "KoefSpoCit = 3, KoefSpoJmen = 2, JeSumCalc = 'N'",
         {u"3.000"_s, u"0.000"_s, u"3.000"_s}},
        // A measure of the total stock may come after one per warehouse, not the other way round.
        {"per warehouse then total", 0, "MnoMaxSkladu = '5'", "", {u"3.000"_s, u"0.000"_s, u"3.000"_s}},
    };
    for (const auto& c : cases) {
        // Clears what the case before set. The counts are emptied as well, so a run that wrote
        // nothing could not pass on the values of an earlier one.
        Exec(u"UPDATE AnPrjStru SET ProcVyuz = NULL, MnoMax = NULL, MnoMaxSkladu = NULL, KoefSpoCit = NULL, "
             "KoefSpoJmen = NULL, JeSumCalc = 'A', MnoCalc = NULL"_s);
        Kind(c.kind);
        if (*c.limits60)
            Limits(60, QString::fromUtf8(c.limits60));
        if (*c.limits61)
            Limits(61, QString::fromUtf8(c.limits61));
        // Without an office object no report is asked for, so a successful run ends with the
        // message checked after the loop.
        CTrAnOpaPro check(50, nullptr);
        ASSERT_TRUE(Run(check)) << c.name << ": " << m_strError.toStdString();
        EXPECT_EQ(Counts(), c.counts) << c.name;
    }
    EXPECT_EQ(Product().m_messages.Texts().last(), u"Výpočet proveditelnosti opatření proběhl úspěšně !"_s);
    // The variant's resource plan is written again on every run.
    EXPECT_EQ(Keys(u"SELECT nAnZdroje FROM AnVystZdroje WHERE nAnPrjHlv = 50"_s), QList<long>{40});
}

TEST_P(FeasibilityCheckTest, RefusalsUndoEverything)
{
    // A resource without any stocked means (a force) stops O2, not O1.
    Consume(911, 810, 44, "1");
    // This run also stores the counts 3.000 and 0.000 that the refused runs below have to leave
    // untouched.
    CTrAnOpaPro forces(50, nullptr);
    ASSERT_TRUE(Run(forces)) << m_strError.toStdString();
    EXPECT_EQ(Counts(), (QStringList{u"3.000"_s, u"0.000"_s, u"3.000"_s}));

    // The cases build on one another, since no change is taken back. The limit on O2 is still set
    // when the missing requirement is tested, and both still hold when nothing is attached, so the
    // expected errors also fix which condition is reported first. The last case moves the
    // structure rows under 61 rather than deleting them, which keeps their counts readable for the
    // final comparison.
    const struct
    {
        const char* name;
        long variant;
        std::function<void()> prepare;
        QString error;
    } cases[] = {
        {"no such variant", 77, [] {}, u"Není žádná varianta !"_s},
        {"total after per warehouse", 50, [this] { Limits(61, u"MnoMaxSkladu = '1'"_s); },
         u"Není možné počítat s max. počtem ze skladu po výpočtu celkem !\n(O2 Varování)"_s},
        {"no one-shot requirement", 50, [this] { Exec(u"UPDATE AnHranyPoz SET KodAnHranyPoz = 1"_s); },
         u"Nebyl nalezen žádný požadavek na změnu stavu zdroje nebo požadavek není na materiál, doplňte potřeby "
         "zdrojů !"_s},
        {"nothing attached", 50, [this] { Exec(u"UPDATE AnPrjStru SET nAnPrjVys = 61 WHERE nAnPrjVys = 50"_s); },
         u"Není připojeno žádné opatření !"_s},
    };
    for (const auto& c : cases) {
        // Has to run before the check is executed, as its changes are what makes the run fail.
        c.prepare();
        CTrAnOpaPro check(c.variant, nullptr);
        EXPECT_FALSE(Run(check)) << c.name;
        EXPECT_EQ(m_strError, c.error) << c.name;
    }
    // The counts of the run before stay, also those the failing run had written for O1.
    EXPECT_EQ(Rows(u"SELECT MnoCalc FROM AnPrjStru ORDER BY nAnPrjStru"_s), (QStringList{u"3.000"_s, u"0.000"_s}));
}

TEST_P(FeasibilityCheckTest, TheFullReportShowsEveryMeasureAndTheSummary)
{
    // Per warehouse from the maximal stock: Sklad A has 4 l, enough for one O1, and keeps 1 l;
    // Sklad B has 6 l, enough for two, and keeps none. O2 needs 2 l and finds them in neither, so
    // its count is 0.
    Kind(1);
    CTrAnOpaPro check(50, nullptr, &m_word);
    // A document handed in must be open before the run, because the report creates one just when
    // it has no office object.
    ASSERT_TRUE(m_word.NewDocument(QString(), QString(), true, false, false));
    ASSERT_TRUE(Run(check)) << m_strError.toStdString();
    EXPECT_TRUE(Product().m_messages.Texts().isEmpty()) << "a report replaces the success message";
    // No line on the usable share of the resources appears, as no percentage is set for either
    // measure. The summary's count has no unit.
    EXPECT_EQ(Paragraphs(), (QStringList{u"# Zásobování č.: V1"_s,
                                         u"Typ výpočtu:\tPo skladech z maximálního množství"_s,
                                         u"# Opatření O1"_s,
                                         u"Evakuace"_s,
                                         u"Vypočítaný počet:\t3 x"_s,
                                         u"Sklady"_s,
                                         u"Sklad:\tSklad A"_s,
                                         u"Počet ze skladu:\t1"_s,
                                         u"Sklad:\tSklad B"_s,
                                         u"Počet ze skladu:\t2"_s,
                                         u"Prostředky"_s,
                                         u"# Opatření O2"_s,
                                         u"Varování"_s,
                                         u"Vypočítaný počet:\t0 x"_s,
                                         u"Sklady"_s,
                                         u"Sklad:\tSklad A"_s,
                                         u"Počet ze skladu:\t0"_s,
                                         u"Sklad:\tSklad B"_s,
                                         u"Počet ze skladu:\t0"_s,
                                         u"Prostředky"_s,
                                         u"# Celkem"_s,
                                         u"Vypočítaný počet:\t3"_s,
                                         u"Sklady celkem"_s,
                                         u"Sklad:\tSklad A"_s,
                                         u"Sklad:\tSklad B"_s,
                                         u"Prostředky celkem"_s}));
    const std::vector<QStringList> tables = Tables();
    // The number in brackets is the count of the table's own computation, so it differs between
    // the warehouses and the total of the same measure.
    const QString header = u"Název prostředku|MJ|Stav dostupný|Spotřeba (jeden)|Spotřeba \v(%1)|Stav konečný"_s;
    const QString summary = u"Název prostředku|MJ|Stav počáteční|Spotřeba|Stav konečný"_s;
    // Three tables for each measure (Sklad A, Sklad B, total) and three for the summary. A wrong
    // number stops the test here, before the indexing below could run past the end.
    ASSERT_EQ(tables.size(), size_t(9));
    EXPECT_EQ(tables[0], (QStringList{header.arg(1), u"Benzín|l|4|3|3|1"_s}));
    EXPECT_EQ(tables[1], (QStringList{header.arg(2), u"Benzín|l|6|3|6|0"_s}));
    // The total of O1 adds both warehouses: 4 + 6 = 10 l available, 3 + 6 = 9 l consumed, 1 l
    // left.
    EXPECT_EQ(tables[2], (QStringList{header.arg(3), u"Benzín|l|10|3|9|1"_s}));
    EXPECT_EQ(tables[3], (QStringList{header.arg(0), u"Benzín|l|1|2|0|1"_s}));
    // Sklad B is used up by O1, yet the petrol keeps its row, with the 2 l that one execution of
    // O2 would need.
    EXPECT_EQ(tables[4], (QStringList{header.arg(0), u"Benzín|l|0|2|0|0"_s}));
    EXPECT_EQ(tables[5], (QStringList{header.arg(0), u"Benzín|l|1|2|0|1"_s}));
    EXPECT_EQ(tables[6], (QStringList{summary, u"Benzín|l|4|3|1"_s, u"Celkem:||4|3|1"_s}));
    EXPECT_EQ(tables[7], (QStringList{summary, u"Benzín|l|6|6|0"_s, u"Celkem:||6|6|0"_s}));
    // The summary runs over both measures, and with petrol as the sole means the bold total
    // repeats its figures.
    EXPECT_EQ(tables[8], (QStringList{summary, u"Benzín|l|10|9|1"_s, u"Celkem:||10|9|1"_s}));
}

TEST_P(FeasibilityCheckTest, TheCompactReportShadesTheSummedCounts)
{
    // Makes O2 the unsummed measure, so both backgrounds of a count occur below.
    Limits(61, u"JeSumCalc = 'N'"_s);
    ASSERT_TRUE(m_word.NewDocument(QString(), QString(), true, false, false));
    // Both kinds are written into the same document, one after the other.
    for (const int kind : {0, 1}) {
        Kind(kind);
        CTrAnOpaPro check(50, nullptr, &m_word);
        check.SetReportMode(CTrAnOpaPro::kCompactReport);
        check.SetHighlightKind(true);
        check.SetShadeSummed(true);
        ASSERT_TRUE(Run(check)) << m_strError.toStdString();
    }
    // The first two tables come from kind 0, with both measures in one table; the other five from
    // kind 1, with two tables for each measure and one for the variant.
    EXPECT_EQ(Tables(), (std::vector<QStringList>{
                            {u"Název|MJ|Počet"_s, u"Evakuace|x|3"_s, u"Varování|x|0"_s},
                            {u"Varianta|Počet"_s, u"Zásobování|3"_s},
                            {u"Název|MJ|Počet"_s, u"Evakuace|x|3"_s},
                            {u"Sklad|MJ|Počet"_s, u"Sklad A|x|1"_s, u"Sklad B|x|2"_s},
                            {u"Název|MJ|Počet"_s, u"Varování|x|0"_s},
                            {u"Sklad|MJ|Počet"_s, u"Sklad A|x|0"_s, u"Sklad B|x|0"_s},
                            {u"Varianta|Počet"_s, u"Zásobování|3"_s},
                        }));
    // Only the count of the summed O1 and the variant's sum are red; the unsummed O2 below O1 is white again.
    std::vector<int> shaded;
    // Reads the background of the last cell of each row, which is the column of counts. The first
    // five values belong to kind 0: header, O1, O2, then header and sum of the variant.
    for (const CZyrDocSection& section : m_word.GetActiveDocument().model.m_sections)
        for (const CZyrDocBlock& block : section.body)
            if (const auto* table = std::get_if<CZyrDocTable>(&block))
                for (const CZyrDocRow& row : table->rows)
                    shaded.push_back(row.cells.back().nBackgroundColorIndex);
    EXPECT_EQ(shaded, (std::vector<int>{0, 6, 8, 0, 6, 0, 6, 0, 8, 8, 0, 8, 0, 8, 8, 0, 6}));
    // With only one measure the total kind writes no table of measures.
    Exec(u"DELETE FROM AnPrjStru WHERE nAnPrj = 61"_s);
    // The two links of O2 in the variant go along with its structure row, so that just O1 remains
    // attached.
    Exec(u"DELETE FROM AnHrany WHERE nAnPrjNiz = 61"_s);
    Kind(0);
    // The document still holds the tables of the runs above, so the new ones are counted from
    // here.
    const size_t before = Tables().size();
    CTrAnOpaPro single(50, nullptr, &m_word);
    single.SetReportMode(CTrAnOpaPro::kCompactReport);
    ASSERT_TRUE(Run(single)) << m_strError.toStdString();
    ASSERT_EQ(Tables().size(), before + 1);
    EXPECT_EQ(Tables().back(), (QStringList{u"Varianta|Počet"_s, u"Zásobování|3"_s}));
}

// The tests are parameterised and would have no instances to run without this line.
ZYR_INSTANTIATE_DATABASE_TESTS(FeasibilityCheckTest);

} // namespace ZYR_UNITY_ID
} // namespace
