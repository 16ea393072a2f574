#include "risk/evaluation/TrRizHodn.h"

#include "framework/util/NumberText.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "risk/testkit/RiskTestProgress.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The bands of the own node 1 above 0 (A), 1 (B) and 40 (C), and another node's band above 0
// that no evaluation uses. Threat 1 (frequency 0.4) of place 1 has impacts 1 and 100 and one
// without an impact; threat 2 of place 1 has no frequency; threat 3 has no place and a frequency
// code of 2 while its copy says 1. Place 2 has no threat.
class TrRizHodnTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (
            const QString& sql : {
                u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (2, 'G-U-2', 'Cizí')"_s,
                u"INSERT INTO RizHodn (nRizHodn, gRizHodn, nUzlu, UrovRizRokVetsi, IndexRiz) VALUES "
                "(1, 'G-H-1', 1, 0, 1), (2, 'G-H-2', 1, 1, 2), (3, 'G-H-3', 1, 40, 3), (4, 'G-H-4', 2, 0, 9)"_s,
                u"INSERT INTO MnoRok (nMnoRok, gMnoRok, nUzlu, NazMnoRok, MnoRok) VALUES (1, 'G-M-1', 1, 'Dvakrát', 2)"_s,
                u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (1, 'G-D-1', 1, 'Škody'), "
                "(2, 'G-D-2', 1, 'Ztráty'), (3, 'G-D-3', 1, 'Oběti')"_s,
                u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista) VALUES (1, 'G-R-1', 1, 'Chemička'), "
                "(2, 'G-R-2', 1, 'Pole')"_s,
                u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, MnoRok, nMnoRok, nRizMista) VALUES "
                "(1, 'G-T-1', 1, 'Únik', 0.4, NULL, 1), (2, 'G-T-2', 1, 'Požár', NULL, NULL, 1), "
                "(3, 'G-T-3', 1, 'Výbuch', 1, 1, NULL)"_s,
                u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, Dopad, DopadVyp) VALUES "
                "(11, 'G-OD-11', 1, 1, 1, 1, 1), (12, 'G-OD-12', 1, 1, 2, 100, 100), "
                "(13, 'G-OD-13', 1, 1, 3, NULL, NULL), (21, 'G-OD-21', 1, 2, 1, 5, 5), "
                "(31, 'G-OD-31', 1, 3, 1, 3, 3)"_s,
            })
            Exec(sql);
    }
    // The rows of the query with the decimals as every database gives them back.
    QStringList Figures(const QString& sql)
    {
        QStringList rows = Rows(sql);
        for (QString& row : rows) {
            QStringList cells = row.split(u'|');
            for (QString& cell : cells) {
                if (cell.contains(u'.'))
                    StripTrailingZeros(cell);
            }
            row = cells.join(u'|');
        }
        return rows;
    }
    QStringList Consequences()
    {
        return Figures(u"SELECT nOhrozDusl, UrovRizRok, UrovRizDen, nRizHodn FROM OhrozDusl ORDER BY nOhrozDusl"_s);
    }
    QStringList Threats()
    {
        return Figures(u"SELECT nOhrozeni, UrovRizRokSum, UrovRizDenSum, DopadSum, nRizHodnSum, MnoRok FROM Ohrozeni "
                       "ORDER BY nOhrozeni"_s);
    }
    QStringList Places()
    {
        return Figures(u"SELECT nRizMista, UrovRizRokSum, UrovRizDenSum, DopadSum, nRizHodnSum FROM RizMista "
                       "ORDER BY nRizMista"_s);
    }
    // Every stored figure of the evaluation, as the database gives it back.
    QStringList All() { return Consequences() + Threats() + Places(); }
    QStringList Shown() { return Product().m_messages.Texts(); }

    const QStringList kEvaluatedConsequences{u"11|0|0.001|1"_s, u"12|40|0.11|2"_s, u"13|<NULL>|<NULL>|<NULL>"_s,
                                             u"21|<NULL>|<NULL>|<NULL>"_s, u"31|6|0.016|2"_s};
    const QStringList kEvaluatedThreats{u"1|40|0.111|101|2|0.4"_s, u"2|<NULL>|<NULL>|5|<NULL>|<NULL>"_s,
                                        u"3|6|0.016|3|2|2"_s};
    const QStringList kEvaluatedPlaces{u"1|40|0.111|106|2"_s, u"2|<NULL>|<NULL>|<NULL>|<NULL>"_s};
};

// Frequency 0.4 and impact 1 give the whole-number yearly level 0, the daily 0.001 and the band
// of 0.4 (A); a level equal to a threshold (40) falls into the band below it (B); an impact
// without a frequency still counts in the impact sum; the frequency code's value rules and is
// copied onto the threat.
TEST_P(TrRizHodnTest, EachScopeWritesTheLevelsBandsAndSumsOfItsRows)
{
    const struct
    {
        const char* scope;
        std::function<bool()> run;
        QStringList consequences;
        QStringList threats;
        QStringList places;
    } cases[] = {
        {"threat 3",
         [] { return CTrRizHodnOhrozeni(3, nullptr).Execute(); },
         {u"11|<NULL>|<NULL>|<NULL>"_s, u"12|<NULL>|<NULL>|<NULL>"_s, u"13|<NULL>|<NULL>|<NULL>"_s,
          u"21|<NULL>|<NULL>|<NULL>"_s, u"31|6|0.016|2"_s},
         {u"1|<NULL>|<NULL>|<NULL>|<NULL>|0.4"_s, u"2|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s, u"3|6|0.016|3|2|2"_s},
         {u"1|<NULL>|<NULL>|<NULL>|<NULL>"_s, u"2|<NULL>|<NULL>|<NULL>|<NULL>"_s}},
        {"place 1",
         [] { return CTrRizHodnRizMista(1, nullptr).Execute(); },
         {kEvaluatedConsequences.mid(0, 4) + QStringList{u"31|<NULL>|<NULL>|<NULL>"_s}},
         {kEvaluatedThreats.mid(0, 2) + QStringList{u"3|<NULL>|<NULL>|<NULL>|<NULL>|1"_s}},
         {kEvaluatedPlaces}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scope);
        Exec(u"UPDATE OhrozDusl SET UrovRizRok = NULL, UrovRizDen = NULL, nRizHodn = NULL"_s);
        Exec(u"UPDATE Ohrozeni SET UrovRizRokSum = NULL, UrovRizDenSum = NULL, DopadSum = NULL, nRizHodnSum = NULL, "
             "MnoRok = CASE nOhrozeni WHEN 1 THEN 0.4 WHEN 3 THEN 1 END"_s);
        Exec(u"UPDATE RizMista SET UrovRizRokSum = NULL, UrovRizDenSum = NULL, DopadSum = NULL, nRizHodnSum = NULL"_s);
        ASSERT_TRUE(c.run()) << Shown().join(u'\n').toStdString();
        EXPECT_EQ(Consequences(), c.consequences);
        EXPECT_EQ(Threats(), c.threats);
        EXPECT_EQ(Places(), c.places);
    }
}

TEST_P(TrRizHodnTest, TheThreatScopeRecomputesTheImpactsFirst)
{
    Exec(u"UPDATE OhrozDusl SET DopadVyp = NULL"_s);
    ASSERT_TRUE(CTrRizHodnOhrozeni(1, nullptr).Execute()) << Shown().join(u'\n').toStdString();
    EXPECT_EQ(Consequences().mid(0, 3), kEvaluatedConsequences.mid(0, 3));
    EXPECT_EQ(Threats().value(0), kEvaluatedThreats.value(0));
}

// The node run asks with the count of threats and places, evaluates the threats and then the
// places, and a second run writes no row; another node's bands are not used.
TEST_P(TrRizHodnTest, TheNodeRunAsksEvaluatesEverythingAndASecondRunWritesNothing)
{
    RiskTestProgress progress;
    Product().m_messages.m_answers = {true};
    ASSERT_TRUE(CTrRizHodnUzle(1, nullptr).Execute()) << Shown().join(u'\n').toStdString();
    EXPECT_EQ(Product().m_messages.m_questions,
              QStringList{u"Přejete si vyhodnotit všechna rizika ohrožení v uzlu ? (5)"_s});
    EXPECT_EQ(progress.m_captions, QStringList{u"Vyhodnocení ohrožení v uzlu"_s});
    EXPECT_EQ(progress.m_texts.value(0), u"Probíhá vyhodnocení ohrožení v uzlu ... "_s);
    EXPECT_EQ(progress.m_texts.value(5), u"Probíhá vyhodnocení ohrožení v uzlu ... (5/5)"_s);
    EXPECT_EQ(Consequences(), kEvaluatedConsequences);
    EXPECT_EQ(Threats(), kEvaluatedThreats);
    EXPECT_EQ(Places(), kEvaluatedPlaces);

    for (const char* table : {"OhrozDusl", "Ohrozeni", "RizMista"})
        Exec(u"UPDATE %1 SET w_osoupd = 'nikdo'"_s.arg(QLatin1String(table)));
    Product().m_messages.m_answers = {true};
    ASSERT_TRUE(CTrRizHodnUzle(1, nullptr).Execute());
    for (const char* table : {"OhrozDusl", "Ohrozeni", "RizMista"})
        EXPECT_EQ(Rows(u"SELECT DISTINCT w_osoupd FROM %1"_s.arg(QLatin1String(table))), QStringList{u"nikdo"_s})
            << table;
}

TEST_P(TrRizHodnTest, ANodeRunThatFindsNothingOrIsRefusedOrCancelledLeavesEveryRow)
{
    const QStringList before = All();
    const struct
    {
        const char* name;
        long node;
        std::deque<bool> answers;
        int cancelAfter;
        QString shown;
    } cases[] = {
        {"empty node", 2, {true}, -1, u"V uzlu nebylo nalezeno žádné ohrožení pro vyhodnocení !"_s},
        {"No", 1, {false}, -1, u"Vyhodnocení bylo zrušeno uživatelem !"_s},
        {"cancel", 1, {true}, 2, u"Předčasné ukončení uživatelem !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RiskTestProgress progress(c.cancelAfter);
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_answers = c.answers;
        EXPECT_FALSE(CTrRizHodnUzle(c.node, nullptr).Execute());
        EXPECT_EQ(Shown(), QStringList{c.shown});
        EXPECT_EQ(All(), before);
    }
}

// A node without bands of its own is evaluated without index and text, and the user is told which
// list to fill and where; with bands nothing more is said.
TEST_P(TrRizHodnTest, AnEvaluationWithoutBandsOfTheOwnNodeNamesTheListToFill)
{
    const QString hint = u"Nebylo nalezeno žádné hodnocení rizika vlastního uzlu, index a hodnocení rizika proto "
                         "zůstávají prázdné!\n\nVyplňte číselník \"Hodnocení rizik\" (Datová základna uzlu - Rizika - "
                         "Hodnocení rizik)."_s;
    const struct
    {
        const char* name;
        const char* bands;
        std::function<bool()> run;
        QStringList shown;
    } cases[] = {
        {"threat with bands", "1", [] { return CTrRizHodnOhrozeni(3, nullptr).Execute(); }, {}},
        {"threat without bands", "2", [] { return CTrRizHodnOhrozeni(3, nullptr).Execute(); }, {hint}},
        {"place without bands", "2", [] { return CTrRizHodnRizMista(1, nullptr).Execute(); }, {hint}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"UPDATE RizHodn SET nUzlu = %1 WHERE nRizHodn < 4"_s.arg(QLatin1String(c.bands)));
        Product().m_messages.m_messages.clear();
        ASSERT_TRUE(c.run());
        EXPECT_EQ(Shown(), c.shown);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrRizHodnTest);

} // namespace ZYR_UNITY_ID
} // namespace
