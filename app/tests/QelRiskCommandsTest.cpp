#include "app/QelDocManager.h"
#include "app/seed/QelModules.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "risk/view/RiskCommandIds.h"

#include <deque>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The risk commands by their ids on a seeded database of every module: building 1 at address 1,
// where person 10 lives, threatened by threat 1 of risk place 1; building 2 without an address.
class QelRiskCommandsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The risk tables join the seeded database and the risk view installs its progress window.
        QelRegisterModules();
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (QString sql : {
                 u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
                 "(1, 'G-A-1', #, 'Brno', '60200', 'Husova 5')"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy, MnoOsobDalsi) VALUES "
                 "(1, 'G-B-1', #, 'Škola', 1, '2'), (2, 'G-B-2', #, 'Kůlna', NULL, NULL)"_s,
                 u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nAdresyTrv) VALUES "
                 "(10, 'G-P-10', #, 'Novák', 1)"_s,
                 u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista) VALUES (1, 'G-R-1', #, 'Areál')"_s,
                 u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nRizMista) VALUES "
                 "(1, 'G-T-1', #, 'Únik', 1)"_s,
                 u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES "
                 "(1, 'G-OB-1', #, 1, 1)"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
    }
    bool Run(int commandId, const QString& filter)
    {
        CZyrParamCreate request;
        request.m_pCallerView = &m_caller;
        request.m_strFilter = filter;
        return m_manager.OpenTemplate(commandId, &request);
    }
    // The counts as whole numbers, NULL for none: of the buildings, the threat and the place.
    QStringList Counts()
    {
        QStringList rows = Rows(u"SELECT nBudovy, MnoOsobBydl, MnoOsobMax FROM Budovy ORDER BY nBudovy"_s) +
                           Rows(u"SELECT MnoOsobBydl, MnoOsobMax, MnoBudovy FROM Ohrozeni"_s) +
                           Rows(u"SELECT MnoOsobBydl, MnoOsobMax, MnoBudovy FROM RizMista"_s);
        for (QString& row : rows)
            row.replace(u".000000"_s, QString()).replace(u".0"_s, QString());
        return rows;
    }
    QString NodeFilter() const { return u"Uzle.nUzlu = "_s + QString::number(m_nOwnNode); }

    CQelZyrDocManager m_manager;
    QWidget m_caller;
};

// The building form's and the node form's recounts reach their command objects through the
// recount's id with the record of their request; a No to each question writes and says nothing.
TEST_P(QelRiskCommandsTest, TheRecountsRunForTheBuildingOrTheNodeOfTheRequest)
{
    const QStringList untouched{u"1|<NULL>|<NULL>"_s, u"2|<NULL>|<NULL>"_s, u"<NULL>|<NULL>|<NULL>"_s,
                                u"<NULL>|<NULL>|<NULL>"_s};
    const QStringList nodeDone{u"Počty osob v budovách byly úspěšně přepočítány !"_s,
                               u"Počty ohrožených osob v budovách byly úspěšně přepočítány !"_s,
                               u"Počty ohrožených osob v místech vzniku událostí byly úspěšně přepočítány !"_s};
    const struct
    {
        const char* name;
        QString filter;
        std::deque<bool> answers;
        bool done;
        QStringList counts;
        QStringList boxes;
    } cases[] = {
        // The building form says its own success.
        {"building", u"Budovy.nBudovy = 1"_s, {}, true, QStringList{u"1|1|3"_s} + untouched.mid(1), {}},
        {"node",
         NodeFilter(),
         {true, true, true},
         true,
         {u"1|1|3"_s, u"2|<NULL>|<NULL>"_s, u"1|3|1"_s, u"1|3|1"_s},
         nodeDone},
        {"node, No to each", NodeFilter(), {false, false, false}, false, untouched, {}},
        {"another filter", u"Budovy.nBudovy = 1 OR 1 = 1"_s, {}, false, untouched, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db().ExecuteSQL(u"UPDATE Budovy SET MnoOsobBydl = NULL, MnoOsobPrac = NULL, MnoOsobMax = NULL"_s);
        Db().ExecuteSQL(u"UPDATE Ohrozeni SET MnoOsobBydl = NULL, MnoOsobMax = NULL, MnoBudovy = NULL"_s);
        Db().ExecuteSQL(u"UPDATE RizMista SET MnoOsobBydl = NULL, MnoOsobMax = NULL, MnoBudovy = NULL"_s);
        Product().m_messages.m_answers = c.answers;
        m_boxes.m_texts.clear();
        EXPECT_EQ(Run(kCmdRecountBuildingPersons, c.filter), c.done);
        EXPECT_EQ(Counts(), c.counts);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
    }
}

// The node form's evaluation and impact recalculation run for the node of the request.
TEST_P(QelRiskCommandsTest, TheNodeEvaluationAndImpactRecalculationRunForTheNodeOfTheRequest)
{
    Db().ExecuteSQL(
        u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (1, 'G-D-1', %1, 'Škoda')"_s.arg(
            m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, UrovRizRok) VALUES "
                    "(1, 'G-OD-1', %1, 1, 1, 7)"_s.arg(m_nOwnNode));
    Product().m_messages.m_answers = {false};
    EXPECT_FALSE(Run(kCmdEvaluateNodeRisks, NodeFilter()));
    EXPECT_EQ(Rows(u"SELECT UrovRizRok FROM OhrozDusl"_s).value(0).toDouble(), 7.0) << "No writes nothing";

    Product().m_messages.m_answers = {true};
    m_boxes.m_texts.clear();
    EXPECT_TRUE(Run(kCmdEvaluateNodeRisks, NodeFilter()));
    // Without an impact the consequence has no risk any more.
    EXPECT_EQ(Rows(u"SELECT UrovRizRok FROM OhrozDusl"_s), QStringList{u"<NULL>"_s});
    // The fixture's node has no risk bands of its own, which the evaluation says before its success.
    EXPECT_EQ(m_boxes.m_texts,
              (QStringList{u"Nebylo nalezeno žádné hodnocení rizika vlastního uzlu, index a hodnocení rizika proto "
                           u"zůstávají prázdné!\n\n"
                           "Vyplňte číselník \"Hodnocení rizik\" (Datová základna uzlu - Rizika - Hodnocení rizik)."_s,
                           u"Všechna rizika v uzlu byla vyhodnocena !"_s}));

    Product().m_messages.m_messages.clear();
    Product().m_messages.m_questions.clear();
    Product().m_messages.m_answers = {false};
    EXPECT_FALSE(Run(kCmdRecalcNodeImpacts, NodeFilter()));
    EXPECT_EQ(Product().m_messages.m_questions, QStringList{u"Přejete si přepočítat důsledky dopadů ? (1)"_s});
    EXPECT_EQ(Product().m_messages.Texts(), QStringList());
    EXPECT_FALSE(Run(kCmdRecalcNodeImpacts, u"Uzle.nUzlu = 999"_s));
    EXPECT_EQ(Product().m_messages.Texts(), QStringList{u"Nebyl nalezen žádný důsledek pro přepočet !"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelRiskCommandsTest);

} // namespace ZYR_UNITY_ID
} // namespace
