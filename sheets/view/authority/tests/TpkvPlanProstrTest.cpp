/*
 * Imports and exports the TPKV_PLANPROSTR sheet and checks the stored rows of EvidPlanProstr, the
 * questions asked on the way and the list opened at the end. PlanRow builds sheet lines under
 * kPlanHeader, ImportAnswered queues the replies before it starts the import, and Means reads the
 * table back. CSeenDocManager stands in for the document manager between SetUp and TearDown and
 * notes the row count and current node at the moment a list opens. That ties the opening to the
 * commit.
 */
#include "framework/office/tests/ExcelTestSupport.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "product/core/QelParam.h"
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"
#include "stock/view/StockTemplateIds.h"

#include <deque>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// PlanRow fills its 22 cells and Means selects its 22 columns in this same order, so a head that
// is moved or added needs the same change in both.
const QStringList kPlanHeader = {u"Typ mat."_s,
                                 u"GUID z ZEPO"_s,
                                 u"SKP1 ZEPO"_s,
                                 u"SKP2 ZEPO"_s,
                                 u"C.index"_s,
                                 u"ID spec. ZEPO"_s,
                                 u"Název prostředku"_s,
                                 u"MJ"_s,
                                 u"Inventurní skupina"_s,
                                 u"Podpol."_s,
                                 u"Partie"_s,
                                 u"Šarže"_s,
                                 u"Kód CND"_s,
                                 u"Nomenklatura"_s,
                                 u"CZ-CPA"_s,
                                 u"SKP"_s,
                                 u"JKPOV"_s,
                                 u"MJ Man"_s,
                                 u"MJ Pom"_s,
                                 u"Koef.Man"_s,
                                 u"Koef.Pom"_s,
                                 u"Kód PKW"_s};

// A plan row of the type, first code, price index, name and the two coefficients; the rest fixed.
QStringList PlanRow(const QString& type, const QString& skp1, const QString& index, const QString& name,
                    const QString& handling, const QString& auxiliary)
{
    // The first code also makes the GUID cell, S1 giving GID-S1. The second code S2 and the
    // specification 3 are the same in every row, so two rows differ in their register key only by
    // first code or price index.
    return {type,         u"GID-"_s + skp1, skp1,    u"S2"_s,  index,     u"3"_s,   name,      u"ks"_s,
            u"01. PKW"_s, u"P1"_s,          u"PA"_s, u"SA"_s,  u"CND1"_s, u"NOM"_s, u"CPA1"_s, u"SKP9"_s,
            u"123456"_s,  u"bal"_s,         u"kg"_s, handling, auxiliary, u"PKW1"_s};
}

// Records the lists opened, each with what the test's own connection sees at that moment.
class CSeenDocManager : public CZyrDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate*) override
    {
        // The state is queried inside the call, not after the import, because afterwards the rows
        // would be visible whether the list had opened before or after the commit. m_seen has to
        // be set by then, since calling an empty std::function throws.
        m_opened << QString::number(nTemplateId) + u": "_s + m_seen();
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }

    std::function<QString()> m_seen;
    QStringList m_opened;
};

class TpkvPlanProstrTest : public TpkvCodeListTest
{
protected:
    // The list opens in the product's context node.
    TpkvPlanProstrTest() { m_bProductContext = true; }
    void SetUp() override
    {
        TpkvCodeListTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The row count comes from the database and the node from the global parameters, so one
        // recorded text covers both, for example "1807: 3 rows, node 1".
        m_manager.m_seen = [this] {
            return QString::number(Means().size()) + u" rows, node "_s + QString::number(QelGetParam()->GetCurNode());
        };
        m_pPreviousManager = ZyrGetDocManager();
        ZyrSetDocManager(&m_manager);
    }
    void TearDown() override
    {
        // The manager set in SetUp is a member of this fixture, so the former one goes back before
        // the fixture is destroyed; otherwise a dangling pointer would be left behind.
        ZyrSetDocManager(m_pPreviousManager);
        TpkvCodeListTest::TearDown();
    }
    void Seed() override
    {
        // Clears the whole node instead of a key range, because imported rows get keys the test
        // doesn't choose and every case of the loop must start from the one seeded row.
        Exec(u"DELETE FROM EvidPlanProstr WHERE nUzlu = 1"_s);
        Exec(u"INSERT INTO EvidPlanProstr (nEvidPlanProstr, gEvidPlanProstr, nUzlu, Skp1Zepo, Skp2Zepo, CenIndex, "
             "SpecZepo, NazProstr) VALUES (950, 'G-EPP-950', 1, 'S0', 'S2', 7, 3, 'Stávající')"_s);
    }
    // The own node's planned means by first code; NULL as "-".
    QStringList Means()
    {
        // Casting to text lets one COALESCE form serve numbers and strings alike, and shows the
        // scale of the coefficients, such as 1.5000.
        QStringList columns;
        for (const char* column : {"TypMat",    "GidZepo",   "Skp1Zepo",          "Skp2Zepo",    "CenIndex", "SpecZepo",
                                   "NazProstr", "IdeMJ",     "NazEvidInventSkup", "Podpol",      "Partie",   "Sarze",
                                   "IdeNd",     "IdeNomen",  "IdeCzCpa",          "KodSkp",      "Jkpov",    "IdeMJMan",
                                   "IdeMJPom",  "KoefMJMan", "KoefMJPom",         "IdeUcelUziti"})
            columns << u"COALESCE(CAST(%1 AS VARCHAR(200)), '-')"_s.arg(QLatin1String(column));
        return Rows(u"SELECT "_s + columns.join(u", "_s) + u" FROM EvidPlanProstr WHERE nUzlu = 1 ORDER BY Skp1Zepo"_s);
    }
    QStringList ImportAnswered(const QString& file, std::deque<bool> answers)
    {
        // Replies are used up in the order of the questions: first one for each refused row, then
        // one for the offer to show the list.
        Product().m_messages.m_answers = std::move(answers);
        return Import(file);
    }

    CSeenDocManager m_manager;
    CZyrDocManager* m_pPreviousManager = nullptr;
};

TEST_P(TpkvPlanProstrTest, RowsBecomeNewMeansAndTheListOpensOnlyAfterTheCommit)
{
    // 300 characters are more than the name can take, which makes S5 the first refused row; the
    // repeated key S0 is the second.
    const QString tooLong(300, u'x');
    const QString file = SavedSheet(u"TPKV_PLANPROSTR"_s,
                                    {kPlanHeader, PlanRow(""_L1, u"S1"_s, u"10"_s, u"Deka"_s, u"2.123456"_s, ""_L1),
                                     PlanRow(u"1"_s, u"S5"_s, u"11"_s, tooLong, ""_L1, ""_L1),
                                     PlanRow(u"0"_s, u"S3"_s, u"12"_s, u"Stan"_s, u"1,5"_s, u"'0.25"_s),
                                     // The register key of the seeded means.
                                     PlanRow(u"2"_s, u"S0"_s, u"7"_s, u"Dvojník"_s, ""_L1, ""_L1)},
                                    u"plan.xlsx"_s);
    const QString seeded = u"-|-|S0|S2|7|3|Stávající|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-"_s;
    // The coefficient 2.123456 is stored rounded to four places as 2.1235, and the empty type and
    // auxiliary coefficient come back as NULL.
    const QString deka =
        u"-|GID-S1|S1|S2|10|3|Deka|ks|01. PKW|P1|PA|SA|CND1|NOM|CPA1|SKP9|123456|bal|kg|2.1235|-|PKW1"_s;
    // Both "1,5" with a decimal comma and "'0.25" with a leading apostrophe are read as numbers,
    // giving 1.5000 and 0.2500. Type "0" is stored as a value, unlike the empty type of the row
    // before.
    const QString stan =
        u"0|GID-S3|S3|S2|12|3|Stan|ks|01. PKW|P1|PA|SA|CND1|NOM|CPA1|SKP9|123456|bal|kg|1.5000|0.2500|PKW1"_s;
    // With three replies the first two pass the refused rows S5 and S0 and the third answers the
    // offer of the list. With the single reply false the run ends at S5, and even S1, read before
    // it, must not remain in the table.
    const struct
    {
        const char* name;
        std::deque<bool> answers;
        QStringList means;
        QStringList opened;
    } cases[] = {
        {"shown", {true, true, true}, {seeded, deka, stan}, {u"1807: 3 rows, node 1"_s}},
        {"not shown", {true, true, false}, {seeded, deka, stan}, {}},
        {"stopped at the faulty row", {false}, {seeded}, {}},
    };
    for (const auto& c : cases) {
        Seed();
        m_manager.m_opened.clear();
        // Node 2 is set beforehand so that "node 1" in the recorded text shows the current node
        // was switched by the time the list opened.
        QelGetParam()->SetCurNode(2);
        const QStringList shown = ImportAnswered(file, c.answers);
        const QString texts = shown.join(u'\n');
        EXPECT_EQ(Means(), c.means) << c.name << texts.toStdString();
        EXPECT_EQ(m_manager.m_opened, c.opened) << c.name;
        // Only the case that is stopped has a single reply, so the number of replies tells the
        // cases apart.
        const bool stopped = c.answers.size() == 1;
        EXPECT_EQ(texts.contains(u"Import předčasně ukončen uživatelem !"_s), stopped) << c.name;
        // The list is offered after every import of the sheet that ends, whatever its rows did.
        EXPECT_EQ(texts.contains(u"Přejete si zobrazit prostředky pro plán příjmů?"_s), !stopped) << c.name;
        // Asked in every case, because S5 is reached before any reply can end the run.
        EXPECT_TRUE(texts.contains(u"Pokračovat v importu záznamů ?"_s)) << c.name;
    }
}

TEST_P(TpkvPlanProstrTest, TheExportWritesTheHeadsWithoutRows)
{
    const QStringList shown = Export(CExcelExchange::kTableTpkvPlanProstr);
    ASSERT_EQ(m_opened.size(), 1) << shown.join(u'\n').toStdString();
    QTemporaryDir work;
    // The whole list is compared, so one data row below the heads would fail the test. Joining
    // with commas works because no head contains one.
    const QStringList lines = SheetsAsCsv(m_opened.value(0), work.path()).value(u"TPKV_PLANPROSTR"_s);
    EXPECT_EQ(lines, QStringList{kPlanHeader.join(u',')});
    // The export asks nothing.
    EXPECT_FALSE(shown.join(u'\n').contains(u"Přejete si zobrazit prostředky pro plán příjmů?"_s));
    // m_manager.m_opened holds the lists opened, while the fixture's own m_opened holds the
    // exported workbook.
    EXPECT_EQ(m_manager.m_opened, QStringList());
}

// A later row is refused for the register key of an earlier row of the run, in other capitals too,
// and stored for the same codes with another price index.
TEST_P(TpkvPlanProstrTest, LaterRowsAreRefusedForTheKeysOfEarlierRowsOnly)
{
    // Traced by first code and index: S1/10 is stored, s1/10 refused, S1/11 stored, the second
    // S1/11 refused, and S0/8 stored beside the seeded S0/7.
    const QString file = SavedSheet(u"TPKV_PLANPROSTR"_s,
                                    {kPlanHeader, PlanRow(""_L1, u"S1"_s, u"10"_s, u"Deka"_s, ""_L1, ""_L1),
                                     PlanRow(""_L1, u"s1"_s, u"10"_s, u"Deka 2"_s, ""_L1, ""_L1),
                                     PlanRow(""_L1, u"S1"_s, u"11"_s, u"Stan"_s, ""_L1, ""_L1),
                                     PlanRow(""_L1, u"S1"_s, u"11"_s, u"Stan 2"_s, ""_L1, ""_L1),
                                     PlanRow(""_L1, u"S0"_s, u"8"_s, u"Vedle"_s, ""_L1, ""_L1)},
                                    u"klice.xlsx"_s);
    Seed();
    // Two replies carry the run past the two refused rows, and the last declines the list.
    const QStringList shown = ImportAnswered(file, {true, true, false});
    EXPECT_EQ(Rows(u"SELECT Skp1Zepo, CenIndex, NazProstr FROM EvidPlanProstr WHERE nUzlu = 1 "
                   "ORDER BY CenIndex"_s),
              (QStringList{u"S0|7|Stávající"_s, u"S0|8|Vedle"_s, u"S1|10|Deka"_s, u"S1|11|Stan"_s}))
        << shown.join(u'\n').toStdString();
    EXPECT_EQ(shown.join(u'\n').count(u"Pokračovat v importu záznamů ?"_s), 2);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvPlanProstrTest);

} // namespace ZYR_UNITY_ID
} // namespace
