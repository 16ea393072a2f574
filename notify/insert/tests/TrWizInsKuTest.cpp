#include "notify/insert/TrWizInsKu.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "measures/RsAnPrj.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The own node's organisation "Hasiči" with its solver "Odbor KŘ" (91), and the solver "Cizí štáb" (92) of an
// organisation of another node.
class TrWizInsKuTest : public RegisterRecordsetTest
{
protected:
    TrWizInsKuTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nOwn = QelGetParam()->GetOwnNode();
        ASSERT_GT(m_nOwn, 0);
        ASSERT_NE(m_nOwn, kOtherNode);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (71, 'G-ORG-71', %1, 'Hasiči'), "
             "(72, 'G-ORG-72', %2, 'Cizí')"_s.arg(m_nOwn)
                 .arg(kOtherNode));
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (91, 'G-RES-91', %1, 71, 'Odbor KŘ'), "
             "(92, 'G-RES-92', %2, 72, 'Cizí štáb')"_s.arg(m_nOwn)
                 .arg(kOtherNode));
    }
    // Runs the command with the wizard's answer (none: the user cancels); the command's keys afterwards.
    bool Run(CTrWizInsKu& command, const std::optional<SKuInsert>& answer)
    {
        command.SetWizard([&](SKuInsert& insert) {
            m_shown = insert;
            if (answer)
                insert = *answer;
            return answer.has_value();
        });
        Product().m_messages.m_messages.clear();
        const bool ok = command.Execute();
        EXPECT_EQ(ok, command.GetNewMeasureKey() > 0);
        return ok;
    }
    // The measures with their kind's type, solver, organisation and network nodes, and their events.
    QStringList Measures()
    {
        return Rows(u"SELECT a.KodReseni, t.gTypu, o.NazOrg, r.NazRes, r.nUzlu, a.NazAnPrj, a.nUzlu, "
                    "CASE WHEN a.nAnUzluOd IS NULL OR a.nAnUzluDo IS NULL THEN 'bez uzlů' ELSE 'uzly' END, "
                    "u.IdeEvidUdal, u.nUzlu, u.KodReseni FROM AnPrj a JOIN Typy t ON t.nTypu = a.nTypuAnPrj "
                    "JOIN Res r ON r.nRes = a.nRes JOIN Org o ON o.nOrg = r.nOrg LEFT OUTER JOIN Udal u ON "
                    "u.nAnPrj = a.nAnPrj ORDER BY a.nAnPrj"_s);
    }
    QStringList Counts()
    {
        return Rows(u"SELECT (SELECT COUNT(*) FROM AnPrj), (SELECT COUNT(*) FROM Udal), (SELECT COUNT(*) FROM Res), "
                    "(SELECT COUNT(*) FROM Org), (SELECT COUNT(*) FROM AnUzly), (SELECT COUNT(*) FROM AnHrany)"_s);
    }
    static SKuInsert Answer(long kind, const QString& organisation, const QString& solver)
    {
        return SKuInsert{.organisation = organisation,
                         .solver = solver,
                         .kind = kind,
                         .name = u"Povodeň na Labi"_s,
                         .start = CZyrDateTime(2026, 3, 15, 10, 20, 0),
                         .evidence = u"E-2026-1"_s};
    }

    long m_nOwn = 0;
    SKuInsert m_shown;
};

// The kind chosen decides the measure's class and solution code; the solver is the own node's of the names, or a
// new one; the event row carries the typed number; a cancel makes nothing.
TEST_P(TrWizInsKuTest, ANewEventMakesItsResolutionWithItsEventRowInTheOwnNode)
{
    const QString own = QString::number(m_nOwn);
    const struct
    {
        const char* name;
        std::optional<SKuInsert> answer;
        // The measure made and its event; the solver key expected (0: a new one).
        QString measure;
        long solver;
    } cases[] = {
        {"a simulated event of the known solver", Answer(0, u"Hasiči"_s, u"Odbor KŘ"_s),
         u"0|%1|Hasiči|Odbor KŘ|%2|Povodeň na Labi|%2|uzly|E-2026-1|%2|0"_s.arg(CRsAnPrj::kPlanMeasureGuid, own), 91},
        {"a real event of a new solver", Answer(1, u"Krajský úřad"_s, u"Krizový štáb"_s),
         u"1|%1|Krajský úřad|Krizový štáb|%2|Povodeň na Labi|%2|uzly|E-2026-1|%2|1"_s.arg(CRsAnPrj::kPlanMeasureGuid,
                                                                                          own),
         0},
        {"cancelled", std::nullopt, QString(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTrWizInsKu command(ZyrAppDatabase());
        EXPECT_EQ(Run(command, c.answer), c.answer.has_value());
        EXPECT_EQ(Measures(), c.measure.isEmpty() ? QStringList() : QStringList{c.measure});
        if (c.answer) {
            const QStringList start =
                Rows(u"SELECT nAnPrj, nRes FROM AnPrj WHERE DatZac = {ts '2026-03-15 10:20:00'}"_s);
            EXPECT_EQ(start, QStringList{u"%1|%2"_s.arg(command.GetNewMeasureKey()).arg(command.GetSolverKey())});
            if (c.solver)
                EXPECT_EQ(command.GetSolverKey(), c.solver);
            else
                EXPECT_GT(command.GetSolverKey(), 92);
            // The measure opens among the solutions of its kind.
            EXPECT_EQ(command.GetKind(), c.answer->kind);
        } else {
            EXPECT_EQ(Counts(), QStringList{u"0|0|2|2|0|0"_s});
        }
        for (const char* table : {"Udal", "AnHrany", "AnPrj", "AnUzly"})
            Exec(u"DELETE FROM %1"_s.arg(QLatin1String(table)));
        Exec(u"DELETE FROM Res WHERE nRes > 92"_s);
        Exec(u"DELETE FROM Org WHERE nOrg > 72"_s);
    }
}

// The context's solver starts the wizard on its names and the caller's kind; a user bound to one solver gets that
// one whatever the context; a solver of another node, or a user without the solvers' right, is refused before the
// wizard shows; a key of no row presets nothing.
TEST_P(TrWizInsKuTest, TheContextsSolverPresetsTheWizardOrRefusesAnotherNodes)
{
    const struct
    {
        const char* name;
        long context;
        long bound; // 0: a user without a bound solver
        long kind;
        const char* shown; // null: no wizard
        const char* message;
        long denied; // the right the user lacks, 0: none
    } cases[] = {
        {"own solver of a real event", 91, 0, 1, "Hasiči|Odbor KŘ|1", nullptr, 0},
        {"from the main menu", 0, 0, 0, "||0", nullptr, 0},
        {"no such solver", 99, 0, 0, "||0", nullptr, 0},
        {"another node's solver", 92, 0, 0, nullptr, "Nelze vkládat mimořádnou událost do cizího uzlu !", 0},
        {"bound to the own solver", 92, 91, 0, "Hasiči|Odbor KŘ|0", nullptr, 0},
        {"bound to another node's solver", 91, 92, 1, nullptr, "Nelze vkládat mimořádnou událost do cizího uzlu !", 0},
        {"without the solvers' right", 91, 0, 0, nullptr, "nemá k této funkci přístupové právo!", CZyrUser::kSolver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestShellUser user;
        if (c.bound)
            user.AddRight(CZyrUser::kSolver, c.bound);
        ZyrSetUser(&user);
        if (c.denied)
            Product().m_nDeniedRight = c.denied;
        CTrWizInsKu command(ZyrAppDatabase());
        command.SetStartValue(c.kind);
        command.SetUserDefault(c.context);
        m_shown = {};
        m_shown.organisation = u"-"_s;
        bool asked = false;
        command.SetWizard([&](SKuInsert& insert) {
            asked = true;
            m_shown = insert;
            return false;
        });
        Product().m_messages.m_messages.clear();
        EXPECT_FALSE(command.Execute());
        ZyrSetUser(nullptr);
        Product().m_nDeniedRight.reset();
        EXPECT_EQ(asked, c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(QStringList({m_shown.organisation, m_shown.solver, QString::number(m_shown.kind)}).join(u'|'),
                      QString::fromUtf8(c.shown));
        }
        const QStringList messages = Product().m_messages.Texts();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages.front().endsWith(QString::fromUtf8(c.message))) << messages.front().toStdString();
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        }
        EXPECT_EQ(Counts(), QStringList{u"0|0|2|2|0|0"_s});
    }
}

// A save refused by the database in the middle of the run, of the event row after the measure or of the measure
// after its new solver, leaves neither the measure, its network, its event nor the new solver, and says so once.
TEST_P(TrWizInsKuTest, ASaveThatFailsInTheMiddleLeavesNothing)
{
    for (const char* table : {"Udal", "AnPrj"}) {
        SCOPED_TRACE(table);
        const QString name = QLatin1String(table);
        if (IsSqlite()) {
            Exec(u"CREATE TRIGGER Odmitnout%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END"_s.arg(
                name));
        } else {
            Exec(u"CREATE FUNCTION Odmitnout%1() RETURNS trigger LANGUAGE plpgsql AS "
                 "'BEGIN RAISE EXCEPTION ''odmítnuto''; END'"_s.arg(name));
            Exec(u"CREATE TRIGGER Odmitnout%1 BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION Odmitnout%1()"_s.arg(
                name));
        }
        CTrWizInsKu command(ZyrAppDatabase());
        EXPECT_FALSE(Run(command, Answer(1, u"Krajský úřad"_s, u"Krizový štáb"_s)));
        EXPECT_EQ(command.GetSolverKey(), 0);
        EXPECT_EQ(Counts(), QStringList{u"0|0|2|2|0|0"_s});
        // The event's own save shows the database's refusal before the command says what failed.
        EXPECT_EQ(Product().m_messages.m_messages.size(), name == u"Udal" ? 2u : 1u)
            << Product().m_messages.Texts().join(u'\n').toStdString();
        Exec(u"DROP TRIGGER Odmitnout%1%2"_s.arg(name, IsSqlite() ? QString() : u" ON "_s + name));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizInsKuTest);

} // namespace ZYR_UNITY_ID
} // namespace
