/*
 * Checks that deleting a node removes its rows from every table, or nothing at all when it is
 * refused or fails. The fixture fills three nodes with rows in linked tables, and two small
 * recordset classes register test tables so that the deletion finds them as it finds the product's
 * own. Fill must run before each case, since it restores the rows, takes the snapshot used for
 * comparison and marks where the log stood. The tests then run the command, or delete the node row
 * through its recordset, and compare snapshots, error text, questions and log.
 */
#include "exchange/nodes/TrDelUzel.h"

#include "exchange/view/ExchangeModule.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsUzle.h"
#include "measures/RsAnPrj.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Rows of a node in a table of its own.
class CRsTstZaznam : public CZyrDynCreate<CRsTstZaznam, CRsBase>
{
public:
    // Binds only the key and the GUID; the table's nUzlu column, which the fixture fills, is not
    // bound here.
    explicit CRsTstZaznam(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"TstZaznam"_s);
        AddKeyColumn(u"nTstZaznam"_s, &m_nKey);
        AddGuidColumn(u"gTstZaznam"_s, &m_gKey);
    }
    long m_nKey = 0;
    QString m_gKey;
};

// A row of a node that may refer to a project of another node.
class CRsTstOdkaz : public CZyrDynCreate<CRsTstOdkaz, CRsBase>
{
public:
    explicit CRsTstOdkaz(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"TstOdkaz"_s);
        AddKeyColumn(u"nTstOdkaz"_s, &m_nKey);
        AddGuidColumn(u"gTstOdkaz"_s, &m_gKey);
        AddColumn(u"nAnPrj"_s, &m_nProject);
        // Ties the project number to the project recordset. That makes a reference that can cross
        // nodes, which the foreign key case relies on.
        AddLookup(&m_nProject, u"nAnPrj"_s, std::make_unique<CRsAnPrj>(pDatabase, false));
    }
    long m_nKey = 0;
    long m_nProject = 0;
    QString m_gKey;
};

// The initialiser runs during static initialisation, so both tables are registered before the
// first test starts.
const bool kRegistered = [] {
    QelRegisterTable(ZyrRecordsetClassOf<CRsTstZaznam>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTstOdkaz>());
    return true;
}();

const QString kOwnGuid = u"11111111-2222-3333-4444-555555555555"_s;
const QString kForeignGuid = u"66666666-7777-8888-9999-AAAAAAAAAAAA"_s;
// No fixture node carries this GUID.
const QString kUnknownGuid = u"00000000-0000-0000-0000-000000000000"_s;

// Three nodes, the own node 1 and the foreign nodes 2 and 3, each with rows in every table,
// the foreign node 2 with two analysis projects and their outputs.
class TrDelUzelTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        // A skip or a fatal failure in the base SetUp does not end this function by itself;
        // without the return, Fill would run against a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(kRegistered);
        QelRegisterExchangeModule();
        // The GUID and the number must both match the first row that Fill inserts into Uzle, as
        // they tell the code which node is its own.
        Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnGuid;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        Fill();
    }

    // The fixture rows again, the messages and questions forgotten.
    void Fill()
    {
        // Referring tables are emptied first: TstOdkaz and AnVystPrj before AnPrj, and Uzle last.
        // The other way round a foreign key could stop the cleaning.
        for (const char* table : {"TstOdkaz", "AnVystPrj", "AnPrj", "TstZaznam", "ZyrEvent", "Uzle"})
            Exec(u"DELETE FROM "_s + QLatin1String(table));
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (1, '%1', 'Krajský úřad'), (2, '%2', 'Obec Lhota'), "
             "(3, 'U3', 'Obec Dub')"_s.arg(kOwnGuid, kForeignGuid));
        // Z5 belongs to no node at all and must survive the deletion of node 2, as must Z1 and Z4.
        Exec(u"INSERT INTO TstZaznam (nTstZaznam, gTstZaznam, nUzlu) VALUES (1, 'Z1', 1), (2, 'Z2', 2), (3, 'Z3', 2), "
             "(4, 'Z4', 3), (5, 'Z5', NULL)"_s);
        Exec(
            u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu) VALUES (1, 'P1', 1), (2, 'P2', 2), (3, 'P3', 2), (4, 'P4', 3)"_s);
        // The outputs name no node here and belong to one only through their project: V2 and V3
        // hang on projects 2 and 3, so they go with node 2.
        Exec(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv) VALUES (1, 'V1', 1), (2, 'V2', 2), "
             "(3, 'V3', 3), (4, 'V4', 4)"_s);
        // R2 belongs to node 2 and refers to project 3 of the same node, so the deletion has to
        // cope with references among the rows it removes.
        Exec(u"INSERT INTO TstOdkaz (nTstOdkaz, gTstOdkaz, nUzlu, nAnPrj) VALUES (1, 'R1', 1, 1), (2, 'R2', 2, 3), "
             "(3, 'R3', 3, 4)"_s);
        // The event mentions node 2 only in its text and must stay.
        Exec(u"INSERT INTO ZyrEvent (nZyrEvent, TypEvent, TextEvent) VALUES (1, 'I', 'Uzel 2')"_s);
        // Taken after the inserts and before a case changes anything, so it is the state that a
        // refused deletion must leave.
        m_before = Snapshot();
        Product().m_messages = CRecordingMessages();
        // Counted in characters of the decoded text, as Log() cuts the same decoded text and not
        // the file's bytes.
        m_nLogStart = LogText().size();
    }

    // The keys of every table a deletion may touch, table by table.
    QStringList Snapshot()
    {
        QStringList rows;
        // The order of this list fixes the indices that WithoutNode2 replaces; a new table belongs
        // at the end or the indices there must follow.
        for (const auto& [table, key] : std::vector<std::pair<QString, QString>>{{u"Uzle"_s, u"nUzlu"_s},
                                                                                 {u"TstZaznam"_s, u"nTstZaznam"_s},
                                                                                 {u"AnPrj"_s, u"nAnPrj"_s},
                                                                                 {u"AnVystPrj"_s, u"nAnVystPrj"_s},
                                                                                 {u"TstOdkaz"_s, u"nTstOdkaz"_s},
                                                                                 {u"ZyrEvent"_s, u"nZyrEvent"_s},
                                                                                 {u"ZyrSys"_s, u"nZyrSys"_s}}) {
            QStringList keys;
            for (long k : Keys(u"SELECT %1 FROM %2"_s.arg(key, table)))
                keys << QString::number(k);
            // One line per table, for example "AnPrj: 1 2 3 4" for the untouched fixture.
            rows << table + u": "_s + keys.join(u' ');
        }
        return rows;
    }
    // The fixture's snapshot without the rows of node 2.
    QStringList WithoutNode2() const
    {
        // Starts from the full snapshot, so the entries for ZyrEvent and ZyrSys, indices 5 and 6,
        // are expected unchanged.
        QStringList rows = m_before;
        rows[0] = u"Uzle: 1 3"_s;
        rows[1] = u"TstZaznam: 1 4 5"_s;
        rows[2] = u"AnPrj: 1 4"_s;
        rows[3] = u"AnVystPrj: 1 4"_s;
        rows[4] = u"TstOdkaz: 1 3"_s;
        return rows;
    }
    QString LogText()
    {
        QFile file(Product().LogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // What the log received since the fixture rows were filled.
    QString Log() { return LogText().mid(m_nLogStart); }
    // The text of the database exception that deleting the node row raised; "none" without one.
    QString DeleteRow(long node)
    {
        // Goes through the recordset's own Delete and not through CTrDelUzel, the way a list
        // deletes a row.
        auto nodes = Opened<CRsUzle>(u"nUzlu = "_s + QString::number(node));
        try {
            nodes->Delete();
        } catch (const CDBException& e) {
            // The text can be empty, which means a declined deletion; that is why a deletion
            // without an exception returns "none" and not an empty text.
            return e.m_strError;
        }
        return u"none"_s;
    }

    QStringList m_before;
    qsizetype m_nLogStart = 0;
};

TEST_P(TrDelUzelTest, TheNodeGoesWithEveryRowItOwnsAndNothingElse)
{
    struct Case
    {
        const char* name;
        bool commandLine;
        bool useTransaction;
    };
    for (const Case& c : {Case{"command line", true, true}, Case{"command line without transaction", true, false},
                          Case{"interactive, confirmed", false, true}}) {
        SCOPED_TRACE(c.name);
        // Each pass deletes node 2, so the rows must be put back before the next one.
        Fill();
        Product().m_bCommandLine = c.commandLine;
        // The answer is supplied in command line mode too, where the check below expects that no
        // question is asked.
        Product().m_messages.m_answers = {true};
        CTrDelUzel command(kForeignGuid);
        command.SetUseTransaction(c.useTransaction);
        EXPECT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        EXPECT_EQ(Snapshot(), WithoutNode2());
        // The success message is expected in the log only in command line mode; the interactive
        // run is told apart by its one question.
        EXPECT_EQ(Log().contains(u"Uzel 'Obec Lhota', '%1', byl úspěšně smazán !"_s.arg(kForeignGuid)), c.commandLine);
        EXPECT_EQ(Product().m_messages.m_questions,
                  c.commandLine ? QStringList() : QStringList{u"Přejete si opravdu smazat uzel '2, Obec Lhota' ?"_s});
    }
}

TEST_P(TrDelUzelTest, ARefusedOrFailedDeletionLeavesEveryTableAsItWas)
{
    struct Case
    {
        const char* name;
        QString guid;
        bool missingIsError;
        // A statement that makes the deletion fail on the way.
        QString fault;
        // The error text; for a fault, a text that it contains.
        QString error;
    };
    // The dropped table comes last: it stays dropped.
    const std::vector<Case> cases = {
        {"own node", kOwnGuid, true, QString(), u"Vlastní uzel nelze smazat !"_s},
        {"unknown node", kUnknownGuid, true, QString(), u"Nepodařilo se nalézt uzel %1 !"_s.arg(kUnknownGuid)},
        {"unknown node, not an error", kUnknownGuid, false, QString(), QString()},
        {"a row of another node refers to the node's project", kForeignGuid, true,
         u"UPDATE TstOdkaz SET nAnPrj = 2 WHERE nTstOdkaz = 1"_s, u"foreign key"_s},
        {"a table cannot be deleted from", kForeignGuid, true, u"DROP TABLE TstZaznam"_s, u"tstzaznam"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        Product().m_bCommandLine = true;
        // Runs after Fill, so m_before does not contain the fault. In the foreign key case R1 of
        // node 1 then points to project 2 of node 2; R1 stays, so project 2 cannot go and the
        // whole deletion must be undone.
        if (!c.fault.isEmpty())
            Exec(c.fault);
        CTrDelUzel command(c.guid);
        command.SetMissingIsError(c.missingIsError);
        // Execute returns false even where a missing node is not an error; that case differs only
        // in its empty error text.
        EXPECT_FALSE(command.Execute());
        // Fault cases cannot be compared with m_before as a whole, since the snapshot also reads
        // TstZaznam, which one of them drops. They check the remaining tables one by one.
        if (c.fault.isEmpty()) {
            EXPECT_EQ(command.GetErrorText(), c.error);
            EXPECT_EQ(Snapshot(), m_before);
        } else {
            // The text comes from the database, so only a fragment is compared, and without regard
            // to case.
            EXPECT_TRUE(command.GetErrorText().contains(c.error, Qt::CaseInsensitive))
                << command.GetErrorText().toStdString();
            // Every row of node 2 is still there.
            EXPECT_EQ(Keys(u"SELECT nAnPrj FROM AnPrj"_s), (QList<long>{1, 2, 3, 4}));
            EXPECT_EQ(Keys(u"SELECT nAnVystPrj FROM AnVystPrj"_s), (QList<long>{1, 2, 3, 4}));
            EXPECT_EQ(Keys(u"SELECT nTstOdkaz FROM TstOdkaz"_s), (QList<long>{1, 2, 3}));
            EXPECT_EQ(Keys(u"SELECT nUzlu FROM Uzle"_s), (QList<long>{1, 2, 3}));
        }
        EXPECT_FALSE(Log().contains(u"byl úspěšně smazán"_s));
        EXPECT_TRUE(Log().contains(ZyrTextOf(command.GetErrorText()))) << Log().toStdString();
    }
}

TEST_P(TrDelUzelTest, DeletingANodeRowAsksAndADeclinedDeletionFailsWithAnEmptyText)
{
    // "No" comes first and must leave everything as it was; "yes" then deletes the node from
    // freshly filled rows.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        Fill();
        Product().m_messages.m_answers = {yes};
        // An empty text stands for the exception of a declined deletion, "none" for no exception
        // at all.
        EXPECT_EQ(DeleteRow(2), yes ? u"none"_s : QString());
        EXPECT_EQ(Snapshot(), yes ? WithoutNode2() : m_before);
        EXPECT_EQ(Product().m_messages.m_questions, QStringList{u"Přejete si opravdu smazat uzel '2, Obec Lhota' ?"_s});
        // The caller shows what went wrong.
        EXPECT_TRUE(Product().m_messages.Texts().isEmpty()) << Product().m_messages.Texts().join(u'\n').toStdString();
    }
    // Runs on what the "yes" pass left, so nodes 1 and 3 are expected and not all three.
    EXPECT_EQ(DeleteRow(1), u"Vlastní uzel nelze smazat !"_s);
    EXPECT_EQ(Keys(u"SELECT nUzlu FROM Uzle"_s), (QList<long>{1, 3}));
}

// Parameterised tests run only when instantiated; this line supplies the databases they run
// against.
ZYR_INSTANTIATE_DATABASE_TESTS(TrDelUzelTest);

} // namespace ZYR_UNITY_ID
} // namespace
