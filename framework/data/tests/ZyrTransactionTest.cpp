/*
 * Runs commands that do their work inside a database transaction and checks what remains
 * afterwards: rows, messages, log lines and the state of the connection. A scripted command takes
 * its preparation and its work from lambdas, so a test can write, fail, throw or start a nested
 * command at a chosen point. Execute goes from the right check to the preparation, then the work,
 * then the commit or the undoing, and a failure at one stage keeps the later ones from running.
 * Most tests walk a table of cases over the same tables, message list and log, so a pass clears
 * what the one before it may have left. Faults are injected by the text of a statement, which ties
 * the case tables to the SQL that the helpers build.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/testkit/CapturedStandardError.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"
#include "framework/data/transaction/ZyrTransactionCopy.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/platform/db/DbFaultInjection.h"

#include <QFile>
#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A command whose steps the test gives: each writes through the command's database.
class CTrTest : public CZyrTransaction
{
public:
    using CZyrTransaction::CZyrTransaction;

    // Counts the call before running the hook, so that a count of 0 proves the preparation was not
    // reached. Without a hook the preparation passes.
    bool DoPrepare() override
    {
        ++m_nPrepares;
        return m_prepare ? m_prepare() : true;
    }
    // The hook gets the command itself, so one lambda can serve several commands and still write
    // through the right one. Without a hook the work succeeds having written nothing.
    bool Exec() override { return m_exec ? m_exec(*this) : true; }
    void OnFinished() override { ++m_nFinished; }

    // Key 9 gives the text "VALUES (9, 1)", which the injected faults look for as "VALUES (9,"; a
    // change to this format would leave them without a match. The database has to be open, so this
    // is called from within the work.
    void Insert(long key)
    {
        GetDatabase()->ExecuteSQL(QStringLiteral("INSERT INTO Spoje (nSpoje, nOsoby) VALUES (%1, 1)").arg(key));
    }

    std::function<bool()> m_prepare;
    std::function<bool(CTrTest&)> m_exec;
    int m_nPrepares = 0;
    // Expected to be 1 once the command got past the right check, whether its work was kept or
    // undone, and 0 after a refusal.
    int m_nFinished = 0;
};

class ZyrTransactionTest : public ZyrFixtureTest
{
protected:
    // The fixture's own contacts have the keys 1 to 3, so the rows above 3 are those a test added.
    QStringList AddedContacts()
    {
        return Rows(QStringLiteral("SELECT nSpoje FROM Spoje WHERE nSpoje > 3 ORDER BY nSpoje"));
    }
    // A command works on the application's open connection on the embedded file; elsewhere its
    // own connection opens only when its work starts.
    bool OpenedNoConnection(const CZyrTransaction& command)
    {
        return IsSqlite() ? command.GetDatabase() == &ZyrDb() : !command.GetDatabase()->IsOpen();
    }
    // A log that cannot be opened reads as empty, so a test that looks for a sentence in it fails
    // on that check.
    QString Log()
    {
        QFile log(App().LogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

TEST_P(ZyrTransactionTest, CommandsWithinACommandShareItsConnectionAndKeepOrUndoTheirOwnWork)
{
    // The outer command writes 4, runs inner command A (5, 6) and, unless it stops at A's failure,
    // inner command B (8, 9), then writes 7. An injected fault fails one statement.
    enum class EInner
    {
        UnderParent, // built with the outer command as its parent
        Own,         // built for a database of its own while the outer command runs
    };
    // A fault hits one statement: with "VALUES (9," inner command B has already written 8 when it
    // fails, so both 8 and 9 must be missing afterwards while 5 and 6 from A stay.
    struct Case
    {
        const char* title;
        bool outerTransaction;
        EInner inner;
        // The comma ends the key, so that "VALUES (9," cannot match a longer number such as 90.
        // Null injects nothing.
        const char* failing; // the text of the failing statement, or nothing
        // Read only when an inner command fails, so it makes no difference in the cases without a
        // fault or where the outer command's own insert of 7 fails.
        bool goOnAfterFailure;
        bool result;
        QStringList rows;
    };
    // In the last case there is no outer transaction: 4 is written on its own, A commits 5 and 6,
    // B loses 8 and 9, and the outer command returns false before writing 7. Its failure has
    // nothing left to undo, so 4, 5 and 6 stay.
    const std::vector<Case> cases = {
        {"all commit together", true, EInner::UnderParent, nullptr, true, true, {"4", "5", "6", "7", "8", "9"}},
        {"a command of its own joins as well", true, EInner::Own, nullptr, true, true, {"4", "5", "6", "7", "8", "9"}},
        {"a failed inner command is undone and the outer goes on",
         true,
         EInner::UnderParent,
         "VALUES (9,",
         true,
         true,
         {"4", "5", "6", "7"}},
        {"the same for a command of its own", true, EInner::Own, "VALUES (9,", true, true, {"4", "5", "6", "7"}},
        {"the outer command stops at the failure and keeps nothing",
         true,
         EInner::UnderParent,
         "VALUES (6,",
         false,
         false,
         {}},
        {"the outer command fails after its inner ones", true, EInner::Own, "VALUES (7,", true, false, {}},
        {"without an outer transaction each inner command commits its own",
         false,
         EInner::UnderParent,
         "VALUES (9,",
         true,
         true,
         {"4", "5", "6", "7"}},
        {"and a later failure keeps the earlier ones", false, EInner::Own, "VALUES (9,", false, false, {"4", "5", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A case that commits leaves its rows behind, and the next pass inserts the same keys
        // again.
        Exec(QStringLiteral("DELETE FROM Spoje WHERE nSpoje > 3"));
        // Declared inside the loop so that the fault lasts for this pass alone.
        std::optional<CDbFaultInjection> fault;
        if (c.failing)
            fault.emplace(QString::fromLatin1(c.failing), QStringLiteral("40001"));
        CTrTest outer;
        outer.SetUseTransaction(c.outerTransaction);
        outer.m_exec = [&](CTrTest& self) {
            CZyrDatabase* database = self.GetDatabase();
            self.Insert(4);
            for (const std::vector<long>& keys : {std::vector<long>{5, 6}, std::vector<long>{8, 9}}) {
                // The outer command holds its transaction, or none, between its inner commands.
                EXPECT_EQ(database->InTransaction(), c.outerTransaction);
                // A command built without a parent must still find the running outer command's
                // connection, which the comparison below checks before any work starts.
                std::unique_ptr<CTrTest> inner =
                    c.inner == EInner::UnderParent ? std::make_unique<CTrTest>(&self) : std::make_unique<CTrTest>();
                EXPECT_EQ(inner->GetDatabase(), database);
                inner->m_exec = [&](CTrTest& step) {
                    // Holds even when the outer command uses no transaction, since the inner one
                    // then opens its own. That is why B's 8 can be undone there.
                    EXPECT_TRUE(database->InTransaction());
                    for (long key : keys)
                        step.Insert(key);
                    return true;
                };
                // The failed statement surfaces here as a false result, not as an exception, so
                // the outer command is free to choose whether to go on.
                if (!inner->Execute()) {
                    EXPECT_FALSE(inner->GetErrorText().isEmpty()); // the outer command learns why
                    // Returning false fails the outer command too: with a transaction of its own
                    // it also loses 4 and whatever A had written.
                    if (!c.goOnAfterFailure)
                        return false;
                }
            }
            self.Insert(7);
            return true;
        };
        EXPECT_EQ(outer.Execute(), c.result);
        EXPECT_EQ(outer.m_nFinished, 1);
        EXPECT_FALSE(outer.GetDatabase()->InTransaction());
        // A fault that matched no statement would let the case pass for the wrong reason, so it
        // has to have fired exactly where one was asked for.
        EXPECT_EQ(fault.has_value() && fault->HasFired(), c.failing != nullptr);
        EXPECT_EQ(AddedContacts(), c.rows);
    }
}

// A command that refers only to rows it has read writes without the embedded database's foreign
// key checks, and only within its own transaction: a step of another command is checked as that
// command is, and the connection checks again once the command has ended, kept or undone.
TEST_P(ZyrTransactionTest, OnlyACommandOfItsOwnThatRefersToRowsReadSkipsTheForeignKeyChecks)
{
    struct Case
    {
        const char* title;
        bool refersToRowsRead;
        bool underParent; // a step of an outer command that checks
        // What the work returns after its insert. It counts only where the insert was let through;
        // a refused one throws first.
        bool succeeds;    // the step's own outcome
        bool keptOnSqlite;
    };
    // The row stays in the second case alone. In the third the insert is accepted, but the work
    // returns false and is rolled back; in the fourth the step asks to go unchecked, yet its outer
    // command is checked, so the insert is refused.
    const Case cases[] = {
        {"checked", false, false, true, false},
        {"unchecked", true, false, true, true},
        {"unchecked, but the work fails", true, false, false, false},
        {"a step of a checked command", true, true, true, false},
    };
    // Contact 4 of a person who does not exist.
    const QString dangling = QStringLiteral("INSERT INTO Spoje (nSpoje, nOsoby) VALUES (4, 99)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Exec(QStringLiteral("DELETE FROM Spoje WHERE nSpoje > 3"));
        const auto write = [&](CTrTest& self) {
            self.GetDatabase()->ExecuteSQL(dangling);
            return c.succeeds;
        };
        CTrTest outer;
        // Noted from inside the work so that the very same connection can be tried again after the
        // command has ended. The outer command is still in scope then.
        CZyrDatabase* connection = nullptr;
        // This work serves the case with a step under a parent; for the others it is replaced
        // below by one that writes directly.
        outer.m_exec = [&](CTrTest& self) {
            CTrTest step(&self);
            if (c.refersToRowsRead)
                step.SetRefersOnlyToRowsRead();
            step.m_exec = write;
            connection = self.GetDatabase();
            return step.Execute();
        };
        if (!c.underParent) {
            if (c.refersToRowsRead)
                outer.SetRefersOnlyToRowsRead();
            outer.m_exec = [&](CTrTest& self) {
                connection = self.GetDatabase();
                return write(self);
            };
        }
        // Off the embedded database the foreign key is enforced whatever the command asked for, so
        // no case keeps the row there.
        const bool kept = IsSqlite() && c.keptOnSqlite;
        EXPECT_EQ(outer.Execute(), kept);
        EXPECT_EQ(AddedContacts(), kept ? QStringList{QStringLiteral("4")} : QStringList());
        ASSERT_NE(connection, nullptr);
        // A kept contact 4 has to go first, or the next insert could fail over its repeated key
        // and say nothing about the foreign key checks.
        Exec(QStringLiteral("DELETE FROM Spoje WHERE nSpoje > 3"));
        // Shows that the checks are back on this connection after a kept, an undone and a refused
        // command alike.
        EXPECT_THROW(connection->ExecuteSQL(dangling), CDBException);
        EXPECT_TRUE(AddedContacts().isEmpty());
    }
}

TEST_P(ZyrTransactionTest, AFailedCommitOrAFailureOutsideTheDatabaseLeavesNoTransactionAndOneMessage)
{
    struct Case
    {
        const char* title;
        bool underOuter; // the failing command runs under a savepoint of an outer command
        bool throws;     // its work throws a failure of a deeper layer, else its commit fails
        QString message; // the start of the one message shown
    };
    const QString deeper = QStringLiteral("[CTrTest::Exec]:\nPřevod hodnoty selhal !");
    // The third case throws inside an inner command: its 5 is undone, the outer command's 4 is
    // committed, and still just one message may appear.
    const std::vector<Case> cases = {
        {"the commit fails", false, false, ZyrLoadString(kStrDatabaseBusy)},
        {"a deeper layer throws", false, true, QStringLiteral("[CZyrTransaction::Execute]:\n") + deeper},
        {"a deeper layer throws under a savepoint", true, true,
         QStringLiteral("[CZyrTransaction::Execute]:\n") + deeper},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Exec(QStringLiteral("DELETE FROM Spoje WHERE nSpoje > 3"));
        App().m_messages.m_messages.clear();
        std::optional<CDbFaultInjection> fault;
        // The fault is aimed at the COMMIT statement, so the insert succeeds and the failure comes
        // only when the finished work is to be kept.
        if (!c.throws)
            fault.emplace(QStringLiteral("COMMIT"), QStringLiteral("40001"));
        // Inserts 5 before failing, so that there is something to undo.
        auto failing = [&](CTrTest& self) {
            self.Insert(5);
            // Not a database exception, so it tests the handling of foreign failures. The text
            // travels as UTF-8 and must come back with its Czech letters intact to match the
            // expected message.
            if (c.throws)
                throw std::runtime_error(deeper.toStdString());
            return true;
        };
        CTrTest outer;
        bool innerResult = true;
        outer.m_exec = [&](CTrTest& self) {
            self.Insert(4);
            if (!c.underOuter)
                return true;
            CTrTest inner(&self);
            inner.m_exec = failing;
            innerResult = inner.Execute();
            EXPECT_TRUE(self.GetDatabase()->InTransaction()) << "the outer command keeps its transaction";
            return true;
        };
        // Without an outer command the failing work becomes the outer command's own.
        if (!c.underOuter)
            outer.m_exec = [&](CTrTest& self) { return failing(self); };
        const bool result = outer.Execute();
        EXPECT_EQ(result, c.underOuter) << "an outer command goes on after its step's failure";
        EXPECT_FALSE(c.underOuter ? innerResult : result);
        EXPECT_FALSE(outer.GetDatabase()->InTransaction());
        EXPECT_EQ(AddedContacts(), c.underOuter ? QStringList({"4"}) : QStringList());
        // Two messages here would mean that one failure was reported twice, for example by the
        // inner and the outer command.
        ASSERT_EQ(App().m_messages.m_messages.size(), 1u);
        EXPECT_TRUE(App().m_messages.m_messages[0].second.startsWith(c.message))
            << App().m_messages.m_messages[0].second.toStdString();
    }
}

TEST_P(ZyrTransactionTest, ACommandStartedWhileTheApplicationsConnectionHoldsATransactionJoinsIt)
{
    for (bool applicationTransaction : {false, true}) {
        SCOPED_TRACE(applicationTransaction);
        Exec(QStringLiteral("DELETE FROM Spoje WHERE nSpoje > 3"));
        if (applicationTransaction) {
            ASSERT_TRUE(ZyrDb().BeginTrans());
        }
        // Built after BeginTrans, because an open transaction on the application's connection
        // decides which connection the command gets.
        CTrTest command;
        // The embedded file has one writer: a command never stands beside the application's connection.
        EXPECT_EQ(command.GetDatabase() == &ZyrDb(), applicationTransaction || IsSqlite());
        command.m_exec = [](CTrTest& self) {
            self.Insert(4);
            return true;
        };
        EXPECT_TRUE(command.Execute());
        EXPECT_EQ(ZyrDb().InTransaction(), applicationTransaction); // the command ended none of its caller's
        if (applicationTransaction) {
            // Rolling back the caller's transaction must take contact 4 with it. Had the command
            // committed by itself, the row would survive this.
            ASSERT_TRUE(ZyrDb().Rollback());
        }
        EXPECT_EQ(AddedContacts(), applicationTransaction ? QStringList() : QStringList({"4"}));
    }
}

TEST_P(ZyrTransactionTest, AMissingRightRefusesBeforeAnythingRuns)
{
    App().TestCore().m_strUserName = QStringLiteral("novak");
    // Right 7 is the one the commands in the loop ask for; the last command asks for 8 and gets
    // through.
    App().m_nDeniedRight = 7;
    for (bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine);
        App().m_bCommandLine = commandLine;
        App().m_messages.m_messages.clear();
        CTrTest command;
        command.SetMessages(kStrRecordCopied, kStrRecordNotCopied);
        command.SetRight(7, 12);
        // Would add contact 4 if it ever ran, so the empty table after the loop proves that it did
        // not.
        command.m_exec = [](CTrTest& self) {
            self.Insert(4);
            return true;
        };
        EXPECT_FALSE(command.Execute());
        const QString refusal = QStringLiteral("Uživatel 'novak' nemá k této funkci přístupové právo!");
        EXPECT_EQ(command.GetErrorText(), refusal);
        EXPECT_EQ(command.m_nPrepares, 0);
        // A refusal skips this call as well, unlike a failure during the work.
        EXPECT_EQ(command.m_nFinished, 0);
        EXPECT_TRUE(OpenedNoConnection(command));
        // A command line run has nobody to show a message to, so the same sentence goes to the log
        // instead.
        if (commandLine) {
            EXPECT_TRUE(App().m_messages.m_messages.empty());
            EXPECT_TRUE(Log().contains(refusal)) << Log().toStdString();
        } else {
            EXPECT_EQ(App().m_messages.Texts(), QStringList({refusal}));
        }
    }
    EXPECT_TRUE(AddedContacts().isEmpty());

    // Another right passes; a command without a calling window asks for none.
    CTrTest allowed;
    EXPECT_EQ(allowed.GetRightCode(), -1);
    EXPECT_EQ(allowed.GetRightRecord(), -1);
    allowed.SetRight(8, -1);
    EXPECT_TRUE(allowed.Execute());
}

TEST_P(ZyrTransactionTest, ACancelledOrFailedPreparationShowsTheFailureAndTheResultText)
{
    struct Case
    {
        const char* title;
        std::function<bool()> prepare;
        QStringList messages;
        std::vector<EZyrMessage> kinds;
    };
    // An exception adds its own text in front; the command's failure sentence and the result text
    // follow as they do after a plain cancel. All of them carry the error kind.
    const std::vector<Case> cases = {
        {"cancelled",
         [] { return false; },
         {"Záznam nebyl zkopírován !", "Zrušeno."},
         {EZyrMessage::Error, EZyrMessage::Error}},
        {"a database error",
         []() -> bool {
             throw CDBException(SqlReturn::Error, QStringLiteral("HY000"), 0, QStringLiteral("Chyba přípravy"));
         },
         {"Chyba přípravy", "Záznam nebyl zkopírován !", "Zrušeno."},
         {EZyrMessage::Error, EZyrMessage::Error, EZyrMessage::Error}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        App().m_messages.m_messages.clear();
        CTrTest command;
        command.SetMessages(kStrRecordCopied, kStrRecordNotCopied);
        command.SetResultText(QStringLiteral("Zrušeno."));
        command.m_prepare = c.prepare;
        bool worked = false;
        // The single equals sign is meant: it records that the work ran and returns true.
        command.m_exec = [&](CTrTest&) { return worked = true; };
        EXPECT_FALSE(command.Execute());
        EXPECT_FALSE(worked);
        EXPECT_FALSE(command.GetPrepareResult());
        EXPECT_TRUE(OpenedNoConnection(command));
        EXPECT_EQ(App().m_messages.Texts(), c.messages);
        std::vector<EZyrMessage> kinds;
        for (const auto& message : App().m_messages.m_messages)
            kinds.push_back(message.first);
        EXPECT_EQ(kinds, c.kinds);
    }
}

// A command's question shows the question icon, whichever button it makes the default.
TEST_P(ZyrTransactionTest, AQuestionCarriesTheQuestionIcon)
{
    CTrTest command;
    // The answer is no for both questions, even with Yes as the default button; what matters here
    // is the kind recorded for them.
    EXPECT_FALSE(command.AskYesNo(QStringLiteral("Pokračovat?")));
    EXPECT_FALSE(command.AskYesNo(QStringLiteral("Smazat?"), EZyrDefaultButton::Yes));
    EXPECT_EQ(App().m_messages.m_questionKinds, (std::vector{EZyrMessage::Question, EZyrMessage::Question}));
}

TEST_P(ZyrTransactionTest, OnACommandLineRunTheOutcomeGoesToTheLog)
{
    App().m_bCommandLine = true;
    CTrTest command;
    command.SetMessages(kStrRecordCopied, kStrRecordNotCopied);
    command.SetResultText(QStringLiteral("Hotovo."));
    // On a command line the question is not put to anyone: it counts as answered with no, and its
    // text is logged.
    EXPECT_FALSE(command.AskYesNo(QStringLiteral("Pokračovat?")));
    EXPECT_TRUE(command.Execute());
    EXPECT_TRUE(App().m_messages.m_messages.empty());
    EXPECT_TRUE(App().m_messages.m_questions.isEmpty());
    const QString log = Log();
    // The leading space and the line end pin the text as the tail of a log line, whatever stands
    // before it.
    EXPECT_TRUE(log.contains(QStringLiteral(" Pokračovat?\r\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" Záznam byl zkopírován !\r\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" Hotovo.\r\n"))) << log.toStdString();
}

// Whoever started the command reads why it failed in the program's words, on standard error; the log has the failure
// once, the sentence first and the database's text after it.
TEST_P(ZyrTransactionTest, AFailedCommandLineRunTellsItsSentenceOnStandardErrorAndLogsItOnce)
{
    App().m_bCommandLine = true;
    struct Case
    {
        const char* title;
        QString sentence;
        QString databaseText;
        std::function<void(CTrTest&)> work;
        std::optional<std::pair<QString, QString>> fault; // the statement that fails, with its SQLSTATE
    };
    const std::vector<Case> cases = {
        {"the disk is full", u"Databázi nelze zapsat, na disku není dost místa !"_s, u"database or disk is full"_s,
         [this](CTrTest& self) {
             // The file may not grow past the pages it has.
             const QString pages = Rows(u"PRAGMA page_count"_s).value(0);
             self.GetDatabase()->ExecuteSQL(u"PRAGMA max_page_count = "_s + pages);
             self.GetDatabase()->ExecuteSQL(u"INSERT INTO Spoje (nSpoje, nOsoby, TextSpoje) VALUES (8, 1, '"_s +
                                            QString(200000, u'x') + u"')"_s);
         },
         std::nullopt},
        {"the commit finds the database locked", ZyrLoadString(kStrDatabaseBusy), u"Vložená chyba (40001)"_s,
         [](CTrTest& self) { self.Insert(9); }, std::pair{u"COMMIT"_s, u"40001"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The server's disk is not the test's to fill.
        if (!IsSqlite() && !c.fault)
            continue;
        // The counts below expect one occurrence, so the log must hold this run only.
        QFile::remove(App().LogPath());
        CTrTest command;
        command.m_exec = [&](CTrTest& self) {
            c.work(self);
            return true;
        };
        std::optional<CDbFaultInjection> fault;
        if (c.fault)
            fault.emplace(c.fault->first, c.fault->second);
        // Starts right before Execute, so that output from the setup is not captured.
        CCapturedStandardError captured(App().LogPath() + u".stderr"_s);
        EXPECT_FALSE(command.Execute());
        // The command worked on the application's own connection, where the page limit would
        // otherwise still hold and block writes in the next case.
        if (IsSqlite())
            Exec(u"PRAGMA max_page_count = 1073741823"_s);
        // Compared as a whole: the database's own text must not reach standard error, only the
        // log.
        EXPECT_EQ(captured.Text(), c.sentence + u"\n"_s);
        const QString log = Log();
        EXPECT_EQ(log.count(c.sentence), 1) << log.toStdString();
        EXPECT_EQ(log.count(c.databaseText), 1) << log.toStdString();
        EXPECT_LT(log.indexOf(c.sentence), log.indexOf(c.databaseText)) << log.toStdString();
        EXPECT_EQ(AddedContacts(), QStringList());
    }
}

// Contacts with generated keys, and a variant whose save never writes its row.
class CRsSpojeCopied : public CZyrDynCreate<CRsSpojeCopied, CRsFixSpoje>
{
public:
    explicit CRsSpojeCopied(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        // With contacts 1 to 3 in the table, the first copy is expected to get key 4.
        SetGenerateKey();
        SetCheckUnique(true);
    }
    // The code and the text are unique within a person.
    void DefineUniqueKey() override
    {
        CZyrUniqFilter contact(this);
        contact.AddText(&m_strKodSpoje, QStringLiteral("KodSpoje"));
        contact.AddText(&m_strTextSpoje, QStringLiteral("TextSpoje"));
        contact.AddKey(&m_nOsoby, QStringLiteral("nOsoby"), true);
        AddUniqueFilter(contact);
    }
    // Static because the copy command is handed a recordset class and creates the object itself,
    // leaving the test no instance to set. Its value outlives a pass, so the loop assigns it each
    // time.
    static inline bool s_bUnique = false;

protected:
    bool PrepareCopy() override
    {
        // A copy that differs from its source in its text, unless the test wants a duplicate.
        if (!s_bUnique)
            m_strTextSpoje += QStringLiteral(" (kopie)");
        return CRsFixSpoje::PrepareCopy();
    }
};

// Stands for a save that is turned down without an error, which the copy must not take for
// success.
class CRsSpojeNeverSaved : public CZyrDynCreate<CRsSpojeNeverSaved, CRsSpojeCopied>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

protected:
    bool BeforeSave() override { return false; }
};

TEST_P(ZyrTransactionTest, ACopySucceedsOnlyWhenTheNewRowWasWritten)
{
    struct Case
    {
        const char* title;
        const CZyrRecordsetClass* recordsetClass;
        long key;
        bool unique;
        bool result;
        QStringList rows;
        QString message;
    };
    // Copying contact 2 gives the same code and person with " (kopie)" added to the text, so the
    // unique key differs. With the unique flag set the text stays the same and the copy is refused
    // as a duplicate.
    const std::vector<Case> cases = {
        {"a copy",
         ZyrRecordsetClassOf<CRsSpojeCopied>(),
         2,
         false,
         true,
         {"4|G|1|MAIL|jan.novak@example.cz (kopie)"},
         "Záznam byl zkopírován !"},
        {"a key that is not there",
         ZyrRecordsetClassOf<CRsSpojeCopied>(),
         9,
         false,
         false,
         {},
         "Záznam nebyl zkopírován !"},
        {"a save that writes nothing",
         ZyrRecordsetClassOf<CRsSpojeNeverSaved>(),
         2,
         false,
         false,
         {},
         "Záznam nebyl zkopírován !"},
        {"a duplicate of the unique key",
         ZyrRecordsetClassOf<CRsSpojeCopied>(),
         2,
         true,
         false,
         {},
         "Záznam nebyl zkopírován !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        App().m_messages.m_messages.clear();
        CRsSpojeCopied::s_bUnique = c.unique;
        CZyrTransactionCopy copy(static_cast<QObject*>(nullptr), c.recordsetClass, c.key);
        EXPECT_EQ(copy.Execute(), c.result);
        EXPECT_EQ(copy.IsCopied(), c.result);
        // The new key means something only after a copy that wrote its row.
        if (c.result) {
            EXPECT_EQ(copy.GetNewKey(), 4);
        }
        QStringList rows;
        for (const QString& row :
             Rows(QStringLiteral("SELECT nSpoje, gSpoje, nOsoby, KodSpoje, TextSpoje FROM Spoje WHERE nSpoje > 3"))) {
            QStringList fields = row.split(QLatin1Char('|'));
            EXPECT_EQ(fields[1].size(), 36); // a new GUID, not the source's
            // The GUID changes from run to run, so once its length is checked a fixed letter takes
            // its place and the whole row can be compared.
            fields[1] = QStringLiteral("G");
            rows << fields.join(QLatin1Char('|'));
        }
        EXPECT_EQ(rows, c.rows);
        // Stops here on an empty list, as back() on the next line would be undefined.
        ASSERT_FALSE(App().m_messages.m_messages.empty());
        EXPECT_EQ(App().m_messages.m_messages.back().second, c.message);
        // Frees key 4 again, which the next case needs if its copy is to get the expected key or
        // its row list is to be empty.
        Exec(QStringLiteral("DELETE FROM Spoje WHERE nSpoje > 3"));
    }
}

TEST_P(ZyrTransactionTest, DeletingAKeyThatIsNotThereFailsQuietly)
{
    // A missing row gives a false result with neither an error text nor a message, so a caller
    // learns of it from the return value alone.
    CZyrTransactionDelete command(ZyrRecordsetClassOf<CRsFixSpoje>(), 99);
    EXPECT_FALSE(command.Execute());
    EXPECT_TRUE(command.GetErrorText().isEmpty());
    EXPECT_TRUE(App().m_messages.m_messages.empty());

    // The counterpart: a key that exists is deleted, and contacts 1 and 2 must stay untouched.
    CZyrTransactionDelete existing(ZyrRecordsetClassOf<CRsFixSpoje>(), 3);
    EXPECT_TRUE(existing.Execute());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nSpoje FROM Spoje ORDER BY nSpoje")), QStringList({"1", "2"}));
}

// The tests above are parameterized and run only for the databases this line instantiates them
// with.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrTransactionTest);

} // namespace ZYR_UNITY_ID
} // namespace
