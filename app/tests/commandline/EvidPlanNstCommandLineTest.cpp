/*
 * Fills three issue plans through a started window, then runs the verb twice against the same
 * database. The rows outlast a restart, so the second run meets the result of the first and has
 * nothing left to send.
 */
#include "app/tests/AppTestSupport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "product/core/QelParam.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using EvidPlanNstCommandLineTest = AppDatabaseTest;

// Without a display the verb sends the own node's issue plans marked for automatic sending and exits with 0; with none
// left it exits with 1 and changes nothing.
TEST_P(EvidPlanNstCommandLineTest, TheVerbSendsTheMarkedIssuePlansAndFailsWhenNoneIsLeft)
{
    ASSERT_NE(Start(), nullptr);
    CZyrDatabase& database = *App().GetDatabase();
    const long own = QelGetParam()->GetOwnNode();
    database.ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'U-12', 'Sklad 12U')"_s);
    // Only plan 1 qualifies: plan 2 has JeAutZasl 'N' and plan 3 has KodEvidPlan 0. Each of the
    // two differs from plan 1 in one condition, so a dropped condition would show as an extra sent
    // plan.
    database.ExecuteSQL(
        u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, GidUzlu, JeZasl, "
        "JeAutZasl) VALUES (1, 'G-P-1', %1, 'IP-1', 1, 'U-12', 'N', 'A'), (2, 'G-P-2', %1, 'IP-2', 1, "
        "'U-12', 'N', 'N'), (3, 'G-P-3', %1, 'IP-3', 0, 'U-12', 'N', 'A')"_s.arg(own));
    const QStringList arguments{u"evidplannstvyd"_s};
    EXPECT_EQ(Start({}, arguments), nullptr);
    EXPECT_EQ(App().GetExitCode(), 0) << App().Log().toStdString();
    const QStringList sent = Rows(u"SELECT IdeEvidPlan, JeZasl, NazNst FROM EvidPlan ORDER BY nEvidPlan"_s);
    ASSERT_EQ(sent.size(), 3);
    // Just the start of the name is compared, as the rest is not fixed here.
    EXPECT_TRUE(sent[0].startsWith(u"IP-1|A|UV_12U_"_s)) << sent[0].toStdString();
    EXPECT_EQ(sent.mid(1), (QStringList{u"IP-2|N|<NULL>"_s, u"IP-3|N|<NULL>"_s}));
    // Section 2 onward of 'IP-1|A|name' is the name, so the Nst row must carry the very name
    // stored in the plan.
    EXPECT_EQ(Rows(u"SELECT NazNst, GidUzlu, JeProAkt FROM Nst"_s),
              QStringList{sent[0].section(u'|', 2) + u"|U-12|A"_s});

    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Start({}, arguments), nullptr);
    EXPECT_EQ(App().GetExitCode(), 1);
    // Still the one row and the one sent plan of the first run.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Nst"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidPlan WHERE JeZasl = 'A'"_s), QStringList{u"1"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidPlanNstCommandLineTest);

} // namespace ZYR_UNITY_ID
} // namespace
