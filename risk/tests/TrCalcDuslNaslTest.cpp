#include "risk/consequences/TrCalcDuslNasl.h"

#include "product/core/testkit/RegisterRecordsetTest.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/threats/RsOhrozDusl.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The causes and consequences of node 1:
// - A is a cause of threat 1 (probability 0.5) and of threat 2 (1), both have the consequence B,
//   threat 2 also C with the impact 5; B is a cause of threat 3 (1), whose consequence C has the
//   impact 10 and the threat's multiplier 2: B = 1 × 20 = 20, A = 0.5 × 20 + 1 × (20 + 5) = 35,
//   B reached in both branches of the diamond;
// - X is a cause of threat 4 with the consequence Y, Y a cause of threat 5 with the consequence X;
// - P is a cause of threat 6 without a probability; Lone is a cause of nothing;
// - Avg has an average impact and is a cause of threat 4, so it is never followed.
// Threat 7 has the consequences A, Lone and Avg marked for propagation.
class TrCalcDuslNaslTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char* sql : {
                 "INSERT INTO KoefDopad (nKoefDopad, gKoefDopad, NazKoefDopad, KodKoefDopad, KoefDopad, nUzlu) "
                 "VALUES (1, 'K1', 'Dvojnásobek', 0, 2, 1)",
                 "INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku, DopadPrum) VALUES "
                 "(1, 'D1', 1, 'A', NULL), (2, 'D2', 1, 'B', NULL), (3, 'D3', 1, 'C', NULL), (4, 'D4', 1, 'X', NULL), "
                 "(5, 'D5', 1, 'Y', NULL), (6, 'D6', 1, 'P', NULL), (7, 'D7', 1, 'Lone', NULL), "
                 "(8, 'D8', 1, 'Avg', 40)",
                 "INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES (1, 'P1', 1, 'A'), "
                 "(2, 'P2', 1, 'B'), (4, 'P4', 1, 'X'), (5, 'P5', 1, 'Y'), (6, 'P6', 1, 'P'), (8, 'P8', 1, 'Avg')",
                 "INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nKoefDopadNas) VALUES "
                 "(1, 'T1', 1, 'T1', NULL), (2, 'T2', 1, 'T2', NULL), (3, 'T3', 1, 'T3', 1), (4, 'T4', 1, 'T4', NULL), "
                 "(5, 'T5', 1, 'T5', NULL), (6, 'T6', 1, 'T6', NULL), (7, 'T7', 1, 'T7', NULL)",
                 "INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nPriciny, PravdPriciny) VALUES "
                 "(1, 'OP1', 1, 1, 1, 0.5), (2, 'OP2', 1, 2, 1, 1), (3, 'OP3', 1, 3, 2, 1), (4, 'OP4', 1, 4, 4, 1), "
                 "(5, 'OP5', 1, 5, 5, 1), (6, 'OP6', 1, 6, 6, NULL), (7, 'OP7', 1, 4, 8, 1)",
                 "INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, Dopad, JeCalcDuslNasl) "
                 "VALUES (1, 'OD1', 1, 1, 2, NULL, 'N'), (2, 'OD2', 1, 2, 2, NULL, 'N'), (3, 'OD3', 1, 2, 3, 5, 'N'), "
                 "(4, 'OD4', 1, 3, 3, 10, 'N'), (5, 'OD5', 1, 4, 5, NULL, 'N'), (6, 'OD6', 1, 5, 4, NULL, 'N'), "
                 "(7, 'OD7', 1, 6, 3, 5, 'N'), (8, 'OD8', 1, 7, 1, 3, 'A'), (9, 'OD9', 1, 7, 7, 3, 'A'), "
                 "(10, 'OD10', 1, 7, 8, 3, 'A')",
             })
            Exec(QString::fromUtf8(sql));
    }
};

TEST_P(TrCalcDuslNaslTest, TheImpactFlowsThroughTheCausesOfTheConsequencesName)
{
    const struct
    {
        long consequence;
        QString name;
        bool executed;
        QString result;
        QString message;
    } cases[] = {
        {1, u"A"_s, true, u"35.000"_s, QString()},
        {2, u"B"_s, true, u"20.000"_s, QString()},
        {7, u"Lone"_s, true, u"0.000"_s, QString()},
        {6, u"P"_s, true, QString(), QString()},
        {4, u"X"_s, false, QString(), u"Zjištěna cyklická souvislost příčin a následků pro důsledek:\n'X' !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Product().m_messages.m_messages.clear();
        CTrCalcDuslNasl propagation(1, c.consequence, c.name, &ZyrDb());
        EXPECT_EQ(propagation.Execute(), c.executed);
        if (c.executed) {
            EXPECT_EQ(propagation.GetResult(), c.result);
        }
        EXPECT_EQ(Product().m_messages.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// Writes the consequences of threat 7 with their recomputed impacts.
bool RecalcThreat(CZyrDatabase* pDatabase)
{
    CRsOhrozDusl rows(pDatabase);
    rows.UseImpactLookups();
    rows.SetFilter(u"OhrozDusl.nOhrozeni = 7"_s);
    if (!rows.Open())
        return false;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        rows.Edit();
        rows.RecalcImpact();
        if (!rows.Update())
            return false;
    }
    return true;
}

// A command that recomputes the impacts of threat 7 in its transaction.
class CTrRecalcThreat : public CZyrTransaction
{
public:
    bool Exec() override { return RecalcThreat(GetDatabase()); }
};

// Inside a running command the propagation joins its transaction; on the form it is a command
// of its own. Either way the impact comes through, "0" when none flows; an average impact wins.
TEST_P(TrCalcDuslNaslTest, AConsequenceMarkedForPropagationTakesThePropagatedImpact)
{
    const QStringList expected = {u"1|35.000|35.000|N"_s, u"7|0.000|0.000|N"_s, u"8|40.000|40.000|A"_s};
    for (const bool inCommand : {true, false}) {
        SCOPED_TRACE(inCommand);
        Exec(u"UPDATE OhrozDusl SET Dopad = 3, DopadVyp = NULL WHERE nOhrozeni = 7"_s);
        if (inCommand) {
            CTrRecalcThreat command;
            ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        } else {
            ASSERT_TRUE(RecalcThreat(&ZyrDb()));
        }
        EXPECT_TRUE(Product().m_messages.Texts().isEmpty()) << Product().m_messages.Texts().join(u'\n').toStdString();
        QStringList stored;
        for (const QString& row : Rows(u"SELECT nDusledku, Dopad, DopadVyp, JeDopadPrum FROM OhrozDusl "
                                       "WHERE nOhrozeni = 7 ORDER BY nDusledku"_s))
            stored << row;
        EXPECT_EQ(stored.size(), 3);
        for (qsizetype i = 0; i < stored.size() && i < expected.size(); ++i) {
            const QStringList got = stored[i].split(u'|');
            const QStringList want = expected[i].split(u'|');
            EXPECT_EQ(got.value(0), want[0]);
            EXPECT_DOUBLE_EQ(got.value(1).toDouble(), want[1].toDouble()) << want[0].toStdString();
            EXPECT_DOUBLE_EQ(got.value(2).toDouble(), want[2].toDouble()) << want[0].toStdString();
            EXPECT_EQ(got.value(3), want[3]);
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrCalcDuslNaslTest);

} // namespace ZYR_UNITY_ID
} // namespace
