/*
 * Runs the take-over command once per case on the same seven resources and compares its result,
 * question, messages and the stored persons. The cases share one database without a reset, so the
 * one that succeeds stands last; those before it must leave the rows as they were.
 */
#include "framework/platform/db/DbFaultInjection.h"
#include "registers/persons/TrChangeFunkceOso.h"
#include "registers/persons/testkit/PersonTests.h"

#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The person 30 takes over the function 40 from the person 31.
TEST_P(PersonRecordsetTest, TakingOverAFunctionWritesThePersonOnlyIntoForcesThisNodeMayChange)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni) VALUES "
         "(30, 'G-P-30', 1, 10, 'Novák'), (31, 'G-P-31', 1, 10, 'Starý')"_s);
    // Function 42 is deliberately not inserted; the case of a function without forces uses that
    // key.
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce) VALUES (40, 'G-F-40', 1, 'Velitel'), "
         "(41, 'G-F-41', 1, 'Řidič')"_s);
    // Forces of this node, of none and of another node; a means and a mobile resource of the
    // function; a force that has the new person already; a force of another function.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nFunkce, nOsoby) "
         "VALUES (80, 'Z80', 1, 0, 'S1', 'Hlídka', 40, 31), (81, 'Z81', NULL, 0, 'S2', 'Štáb', 40, 31), "
         "(82, 'Z82', 2, 0, 'S3', 'Cizí', 40, 31), (83, 'Z83', 1, 1, 'P1', 'Vůz', 40, 31), "
         "(84, 'Z84', 1, 4, 'M1', 'Mobil', 40, 31), (85, 'Z85', 1, 0, 'S4', 'Spoj', 40, 30), "
         "(86, 'Z86', 1, 0, 'S5', 'Jiná', 41, 31)"_s);
    // Reads all resources, not just those of function 40, so that a write into a row that should
    // be left alone shows up too.
    const QString resources = u"SELECT nAnZdroje, nOsoby FROM AnZdroje ORDER BY nAnZdroje"_s;
    const QStringList before = Rows(resources);
    const QString question = u"Ve všech zdrojích sil, ve kterých se vyskytuje vybraná funkce osoby, bude stávající "
                             "osoba nahražena aktuální osobou.\n\nPřejete si pokračovat ?"_s;
    const struct
    {
        const char* name;
        long function;
        bool yes;
        // Handed to the fault injection as the statement to fail; null runs the case without a
        // fault.
        const char* failing;
        bool ok;
        QStringList messages;
        // Expected rows as resource|person. In the last case 80, 81 and 85 are the forces of
        // function 40 in node 1 or in none. The message counts 3 although just two rows change,
        // because 85 already has person 30 and is counted as well.
        QStringList rows;
    } cases[] = {
        {"the user's No", 40, false, nullptr, false, {}, before},
        {"a function without forces",
         42,
         true,
         nullptr,
         false,
         {u"Pro funkci se nepodařilo najít žádný zdroj síly!"_s},
         before},
        {"an update that fails", 40, true, "update AnZdroje", false, {}, before},
        {"the function's forces of this node and of none",
         40,
         true,
         nullptr,
         true,
         {u"Počet zdrojů sil, do kterých byla osoba zapsána: 3"_s},
         {u"80|30"_s, u"81|30"_s, u"82|31"_s, u"83|31"_s, u"84|31"_s, u"85|30"_s, u"86|31"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message log outlives a case, so questions and texts of the case before would
        // otherwise be compared again.
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_answers = {c.yes};
        // Declared outside the if so that the fault is still in place during Execute; it ends with
        // the loop step and does not reach the next case.
        std::unique_ptr<CDbFaultInjection> fault;
        if (c.failing)
            fault = std::make_unique<CDbFaultInjection>(QString::fromLatin1(c.failing), u"HY000"_s);
        CTrChangeFunkceOso command(c.function, 30, nullptr);
        EXPECT_EQ(command.Execute(), c.ok);
        // The question is expected in all cases, even for function 42, so it is asked before the
        // command reports that there are no forces.
        EXPECT_EQ(Product().m_messages.m_questions, QStringList{question});
        if (fault) {
            EXPECT_TRUE(fault->HasFired());
            // The statement's own error reaches the user.
            ASSERT_EQ(Product().m_messages.Texts().size(), 1);
            // With a fault, the expected text is this prefix and not c.messages, which is empty
            // for that case.
            EXPECT_TRUE(Product().m_messages.Texts().front().startsWith(u"[QelZyr] Vložená chyba (HY000)"_s))
                << Product().m_messages.Texts().front().toStdString();
            EXPECT_EQ(command.GetErrorText(), Product().m_messages.Texts().front());
        } else {
            EXPECT_EQ(Product().m_messages.Texts(), c.messages);
        }
        // After a No, a missing force or a failed update this equals the rows read at the start.
        EXPECT_EQ(Rows(resources), c.rows);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
