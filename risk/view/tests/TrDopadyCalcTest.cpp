/*
 * Runs the recalculation of stored consequence impacts against a real database and checks what it
 * writes, asks and shows. The fixture inserts a small set of rows with stale impacts. The first
 * test confirms the question and compares the new values, and the second takes the paths that must
 * end without a change. Both read the table back through one helper and the messages from the
 * shared product object, so that state is reset before each case.
 */
#include "risk/evaluation/TrDopadyCalc.h"

#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "risk/testkit/RiskTestProgress.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Threat 1 of processor 31 has a consequence row of the own node and one of the other node;
// threat 2 of processor 32 one of the own node. Every stored computed impact is out of date.
class TrDopadyCalcTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // A return inside the base SetUp does not end this one, so a skip or fatal failure there
        // has to be checked before the inserts run.
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows that refer to others come after them. In each statement # becomes the own node and
        // @ the other node; the loop variable is a copy because replace changes the string in
        // place.
        for (QString sql : {
                 u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (31, 'G-Z-31', #, 'Hasiči'), "
                 "(32, 'G-Z-32', #, 'Policie')"_s,
                 u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni) VALUES "
                 "(1, 'G-T-1', #, 31, 'Únik'), (2, 'G-T-2', #, 32, 'Požár')"_s,
                 u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (1, 'G-D-1', #, 'Škody')"_s,
                 u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, Dopad, DopadVyp) VALUES "
                 "(1, 'G-OD-1', #, 1, 1, 4, 999), (2, 'G-OD-2', @, 1, 1, 5, 999), (3, 'G-OD-3', #, 2, 1, 6, 999)"_s,
             })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
    }
    QStringList Impacts()
    {
        QStringList rows;
        // Strips the zero decimals, so 1|4.000 and 1|4 both compare as 1|4.
        for (const QString& row : Rows(u"SELECT nOhrozDusl, DopadVyp FROM OhrozDusl ORDER BY nOhrozDusl"_s))
            rows << QString(row).replace(u".000"_s, QString());
        return rows;
    }
    QStringList Shown() { return Product().m_messages.Texts(); }
};

// The node scope takes the rows of the node, the processor scope the rows of its threats in any
// node (another node's row is counted, but like every row of another node never written here);
// each asks with the count and says when it is done.
TEST_P(TrDopadyCalcTest, EachScopeRecomputesItsRowsAfterTheQuestion)
{
    const struct
    {
        const char* name;
        std::function<bool()> run;
        // Both scopes count two rows but write different ones: the node takes rows 1 and 3 (999
        // becomes 4 and 6), the processor counts rows 1 and 2 and writes only row 1.
        QStringList impacts;
        QString done;
    } cases[] = {
        {"node",
         [this] { return CTrDopadyCalc(m_nOwnNode, nullptr).Execute(); },
         {u"1|4"_s, u"2|999"_s, u"3|6"_s},
         u"Důsledky dopadů v uzlu byly úspěšně přepočítány."_s},
        {"processor",
         [] { return CTrDopadyCalcZpr(31, nullptr).Execute(); },
         {u"1|4"_s, u"2|999"_s, u"3|999"_s},
         u"Důsledky dopadů pro zpracovatele byly úspěšně přepočítány."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes all rows stale again; otherwise row 3 would keep the 6 from the node case and the
        // processor case would fail.
        Db().ExecuteSQL(u"UPDATE OhrozDusl SET DopadVyp = 999"_s);
        RiskTestProgress progress;
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_answers = {true};
        ASSERT_TRUE(c.run()) << Shown().join(u'\n').toStdString();
        EXPECT_EQ(Product().m_messages.m_questions, QStringList{u"Přejete si přepočítat důsledky dopadů ? (2)"_s});
        EXPECT_EQ(Impacts(), c.impacts);
        EXPECT_EQ(Shown(), QStringList{c.done});
        // value(1) is the second progress text, and yields an empty string instead of asserting if
        // there are fewer.
        EXPECT_EQ(progress.m_texts.value(1), u"Důsledek: 2 / 2"_s);
    }
}

TEST_P(TrDopadyCalcTest, NothingFoundANoOrACancelLeavesEveryImpact)
{
    const QStringList before = Impacts();
    const struct
    {
        const char* name;
        std::function<bool()> run;
        std::deque<bool> answers;
        // -1 in the cases that do not cancel.
        int cancelAfter;
        QStringList shown;
    } cases[] = {
        {"nothing in the node",
         [] { return CTrDopadyCalc(99, nullptr).Execute(); },
         {true},
         -1,
         {u"Nebyl nalezen žádný důsledek pro přepočet !"_s}},
        {"nothing of the processor",
         [] { return CTrDopadyCalcZpr(77, nullptr).Execute(); },
         {true},
         -1,
         {u"Nebyl nalezen žádný důsledek pro přepočet !"_s}},
        {"No", [this] { return CTrDopadyCalc(m_nOwnNode, nullptr).Execute(); }, {false}, -1, {}},
        {"cancel in the node",
         [this] { return CTrDopadyCalc(m_nOwnNode, nullptr).Execute(); },
         {true},
         1,
         {u"Předčasné ukončení !"_s}},
        {"cancel for the processor",
         [] { return CTrDopadyCalcZpr(31, nullptr).Execute(); },
         {true},
         1,
         {u"Předčasné ukončení !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RiskTestProgress progress(c.cancelAfter);
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_answers = c.answers;
        EXPECT_FALSE(c.run());
        EXPECT_EQ(Shown(), c.shown);
        // Compares all rows, so a partial write before the cancel would also fail here.
        EXPECT_EQ(Impacts(), before);
    }
}

// A TEST_P body runs only once its suite is instantiated.
ZYR_INSTANTIATE_DATABASE_TESTS(TrDopadyCalcTest);

} // namespace ZYR_UNITY_ID
} // namespace
