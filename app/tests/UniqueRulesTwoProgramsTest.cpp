#include "app/tests/AppTestSupport.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "product/core/QelParam.h"
#include "registers/persons/RsOsoby.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <future>
#include <memory>
#include <utility>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two copies of the built program importing organisations' sheets ("QelZyr imp <file>") into one database while
// another writer's save is open. The other writer is the case's own connection: its uncommitted row holds the first
// program inside its transaction until the case has seen every program wait on a lock, so the overlap is certain.
class UniqueRulesTwoProgramsTest : public AppDatabaseTest
{
protected:
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (IsSqlite())
            GTEST_SKIP() << "the embedded file takes one writer at a time: a second writer waits for the first "
                            "one's commit, so no two transactions are open at once";
        ASSERT_NE(Start(), nullptr);
        m_nOwn = QelGetParam()->GetOwnNode();
        // The programs under test are the only ones of the program on the database while they run.
        m_pApp.reset();
        const QString built = QCoreApplication::applicationDirPath() + u"/QelZyr"_s;
        // Each program in its own folder, so that its settings and its log beside it are its own.
        for (const QString& name : {u"a"_s, u"b"_s}) {
            const QString folder = m_folder.filePath(name);
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(QFile::copy(built, folder + u"/QelZyr"_s)) << built.toStdString();
            WriteSettings(folder + u"/QelZyr.INI"_s, DatabaseEntries(ConnectString()));
        }
    }

    // The organisations' sheet of the names, saved in the case's folder.
    QString Workbook(const QString& name, const QStringList& names)
    {
        QList<QStringList> rows;
        for (const QString& one : names)
            rows << QStringList{one};
        return Workbook(name, u"QelOrgHlavni"_s, {u"Název organizace"_s}, rows);
    }
    // A sheet of the headers and rows, saved in the case's folder.
    QString Workbook(const QString& name, const QString& sheetName, const QStringList& headers,
                     const QList<QStringList>& rows)
    {
        CZyrWorkbook book;
        book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(sheetName));
        CZyrWorksheet& sheet = *book.m_sheets.back();
        for (qsizetype column = 0; column < headers.size(); ++column)
            sheet.Enter(1, int(column) + 1, headers[column]);
        for (qsizetype row = 0; row < rows.size(); ++row) {
            for (qsizetype column = 0; column < rows[row].size(); ++column)
                sheet.Enter(int(row) + 2, int(column) + 1, rows[row][column]);
        }
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(CZyrWorkbookXlsx::Write(book, path));
        return path;
    }
    static QStringList Names(const QString& prefix, int first, int last)
    {
        QStringList names;
        for (int n = first; n <= last; ++n)
            names << prefix + u' ' + QString::number(n).rightJustified(4, u'0');
        return names;
    }

    void Launch(QProcess& program, const QString& name, const QString& workbook)
    {
        // The log tells this run alone.
        QFile::remove(m_folder.filePath(name) + u"/QelZyr.log"_s);
        PrepareProgramProcess(program, m_folder);
        program.start(m_folder.filePath(name) + u"/QelZyr"_s, {u"imp"_s, workbook});
        ASSERT_TRUE(program.waitForStarted());
    }
    // Waits until this many sessions of the database wait on a lock; false when a program ended first.
    bool WaitForLockWaiters(int count, const std::vector<QProcess*>& programs)
    {
        const QString sql = u"SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                            "wait_event_type = 'Lock'"_s;
        for (int round = 0; round < 1200; ++round) {
            if (Rows(sql).value(0).toInt() >= count)
                return true;
            for (QProcess* program : programs)
                if (program->waitForFinished(50))
                    return false;
        }
        return false;
    }
    struct SRun
    {
        int exitCode = -1;
        QString log;
    };
    SRun Finish(QProcess& program, const QString& name)
    {
        SRun run;
        if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << name.toStdString() << " did not end: " << program.readAll().toStdString();
            program.kill();
            program.waitForFinished();
            return run;
        }
        run.exitCode = program.exitCode();
        QFile log(m_folder.filePath(name) + u"/QelZyr.log"_s);
        if (log.open(QIODevice::ReadOnly))
            run.log = QString::fromUtf8(log.readAll());
        return run;
    }

    // The first program is held part-way through its sheet by the writer's open row on the key it takes at the row:
    // its rows before are uncommitted until the case commits the row, after it saw the other writers waiting.
    void HoldSheetAt(CDatabase& writer, const QString& table, const QString& keyColumn, int row, const QString& heldRow)
    {
        const long maxKey = Rows(u"SELECT COALESCE(MAX(%1), 0) FROM %2"_s.arg(keyColumn, table)).value(0).toLong();
        ASSERT_TRUE(writer.OpenEx(ConnectString()));
        ASSERT_TRUE(writer.BeginTrans());
        writer.ExecuteSQL(heldRow.arg(maxKey + row).arg(m_nOwn));
    }

    long m_nOwn = 0;
};

// Each case: the other writer's open save (a key the first sheet takes later, or a name one of the sheets holds),
// the first sheet started and seen waiting on that save, then the second sheet (if any) started and seen waiting on
// the first; the save is committed. Afterwards no two organisations of the node share a name or an abbreviation,
// every name of the sheets and of the save is there once but a row's at fault of its own, each program ends with 0
// and its summary counts the rows it stored, only the faulty row is refused and in the register's words, and no
// program logged the server's text.
TEST_P(UniqueRulesTwoProgramsTest, SheetsAndASaveAtOnceKeepTheUniqueRulesAndEveryRow)
{
    struct Case
    {
        const char* what;
        QStringList first;
        QStringList second;
        // The key of the other writer's row, counted from the largest key before the case.
        long savedKey;
        QString savedName;
        // The first sheet's row (from 1) whose name is too long for the column, refused for its own fault; 0: none.
        int faultyRow = 0;
    };
    const Case cases[] = {
        {"a save of a later row's name during a sheet", Names(u"Souběh"_s, 1, 200), {}, 5000, u"SOUBĚH 0150"_s},
        {"a key the sheet takes next taken by another writer", Names(u"Klíč"_s, 1, 200), {}, 100, u"Cizí klíč"_s},
        {"two different sheets at once", Names(u"První"_s, 1, 300), Names(u"Druhý"_s, 1, 200), 5000, u"PRVNÍ 0300"_s},
        {"the same sheet twice", Names(u"Stejný"_s, 1, 200), Names(u"Stejný"_s, 1, 200), 5000, u"Stejný 0200"_s},
        {"two saves of one name at once", {u"Jediný název"_s, u"Brána"_s}, {u"JEDINÝ NÁZEV"_s}, 5000, u"brána"_s},
        {"a row at fault of its own in a sheet beside another writer",
         Names(u"Vadný"_s, 1, 200),
         {},
         5000,
         u"vadný 0150"_s,
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long maxKey = Rows(u"SELECT COALESCE(MAX(nOrg), 0) FROM Org"_s).value(0).toLong();
        QStringList firstNames = c.first;
        if (c.faultyRow > 0)
            firstNames[c.faultyRow - 1] = QString(300, u'x');
        const QString first = Workbook(u"first.xlsx"_s, firstNames);
        const QString second = c.second.isEmpty() ? QString() : Workbook(u"second.xlsx"_s, c.second);
        CDatabase writer;
        ASSERT_TRUE(writer.OpenEx(ConnectString()));
        ASSERT_TRUE(writer.BeginTrans());
        const long savedKey = maxKey + c.savedKey;
        writer.ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (%1, 'G-O-SAVE-%1', %2, '%3', "
                          "'S%1')"_s.arg(savedKey)
                              .arg(m_nOwn)
                              .arg(c.savedName));
        QProcess a;
        QProcess b;
        Launch(a, u"a"_s, first);
        ASSERT_TRUE(WaitForLockWaiters(1, {&a})) << a.readAll().toStdString();
        if (!second.isEmpty()) {
            Launch(b, u"b"_s, second);
            ASSERT_TRUE(WaitForLockWaiters(2, {&a, &b})) << b.readAll().toStdString();
        }
        ASSERT_TRUE(writer.CommitTrans());
        writer.Close();
        struct SExpected
        {
            SRun run;
            qsizetype rows;
            bool faulty;
        };
        std::vector<SExpected> runs{{Finish(a, u"a"_s), c.first.size(), c.faultyRow > 0}};
        if (!second.isEmpty())
            runs.push_back({Finish(b, u"b"_s), c.second.size(), false});
        for (const auto& [run, rows, faulty] : runs) {
            // A row refused for its own fault is told in the summary and does not fail the run, as in a transfer
            // import.
            EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
            EXPECT_TRUE(run.log.contains(
                u"List: 'QelOrgHlavni' počet řádků: %1 z %2"_s.arg(faulty ? rows - 1 : rows).arg(rows)))
                << run.log.toStdString();
            EXPECT_EQ(run.log.count(u"Při zpracování řádku"_s), faulty ? 1 : 0) << run.log.toStdString();
            if (faulty) {
                // The sheet's row is the data row after the header.
                EXPECT_TRUE(run.log.contains(u"Při zpracování řádku '%1' listu 'QelOrgHlavni'"_s.arg(c.faultyRow + 1)))
                    << run.log.toStdString();
                EXPECT_TRUE(run.log.contains(u"smí být maximálně 255 znaků !"_s)) << run.log.toStdString();
            }
            EXPECT_FALSE(run.log.contains(u"duplicate"_s)) << run.log.toStdString();
            EXPECT_FALSE(run.log.contains(u"ERROR"_s)) << run.log.toStdString();
        }
        const QString node = QString::number(m_nOwn);
        EXPECT_EQ(Rows(u"SELECT UPPER(NazOrg) FROM Org WHERE nUzlu = %1 GROUP BY UPPER(NazOrg) "
                       "HAVING COUNT(*) > 1"_s.arg(node)),
                  QStringList());
        EXPECT_EQ(Rows(u"SELECT IdeOrg FROM Org WHERE nUzlu = %1 AND IdeOrg IS NOT NULL GROUP BY IdeOrg "
                       "HAVING COUNT(*) > 1"_s.arg(node)),
                  QStringList());
        QStringList expected;
        QStringList kept = c.first;
        if (c.faultyRow > 0)
            kept.removeAt(c.faultyRow - 1);
        for (const QString& name : kept + c.second + QStringList{c.savedName})
            expected << name.toUpper();
        expected.removeDuplicates();
        expected.sort();
        QStringList stored =
            Rows(u"SELECT UPPER(NazOrg) FROM Org WHERE nUzlu = %1 AND nOrg > %2"_s.arg(node).arg(maxKey));
        stored.sort();
        EXPECT_EQ(stored, expected);
        Exec(u"DELETE FROM Org WHERE nOrg > %1"_s.arg(maxKey));
    }
}

// Two programs import means' sheets that add the same new units of measure, at once: the second one starts while
// the first one's units are uncommitted. Every means of both sheets is stored with its unit, each unit once, and
// each program ends with 0 and the true summary.
TEST_P(UniqueRulesTwoProgramsTest, TwoMeansSheetsAtOnceSharingNewUnitsStoreEveryRowAndEachUnitOnce)
{
    const QString kind = Rows(u"SELECT k.NazTypu FROM Typy k JOIN Typy r ON r.nTypu = k.nTypuVys "
                              "WHERE r.gTypu = '5C37F183-C02A-4585-89A5-9CF98C552ABB' ORDER BY k.NazTypu"_s)
                             .value(0);
    ASSERT_FALSE(kind.isEmpty());
    const QStringList units = {u"pal"_s, u"bal"_s, u"krt"_s};
    const QStringList headers = {u"Typ prostředku"_s, u"Název prostředku"_s, u"MJ"_s};
    QList<QStringList> sheets[2];
    QStringList expected;
    for (int n = 1; n <= 60; ++n) {
        for (int sheet = 0; sheet < 2; ++sheet) {
            const QString name = u"%1 %2"_s.arg(sheet == 0 ? u"A"_s : u"B"_s).arg(n);
            sheets[sheet] << QStringList{kind, name, units[n % units.size()]};
            expected << name + u'|' + units[n % units.size()];
        }
    }
    expected.sort();
    const QString first = Workbook(u"first.xlsx"_s, u"QelProstr"_s, headers, sheets[0]);
    const QString second = Workbook(u"second.xlsx"_s, u"QelProstr"_s, headers, sheets[1]);
    CDatabase writer;
    ASSERT_NO_FATAL_FAILURE(
        HoldSheetAt(writer, u"Prostr"_s, u"nProstr"_s, 30,
                    u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (%1, 'G-M-HELD', %2, "
                    "'Držený')"_s));
    QProcess a;
    QProcess b;
    Launch(a, u"a"_s, first);
    ASSERT_TRUE(WaitForLockWaiters(1, {&a})) << a.readAll().toStdString();
    Launch(b, u"b"_s, second);
    ASSERT_TRUE(WaitForLockWaiters(2, {&a, &b})) << b.readAll().toStdString();
    ASSERT_TRUE(writer.CommitTrans());
    writer.Close();
    for (const auto& [program, name] : {std::pair{&a, u"a"_s}, std::pair{&b, u"b"_s}}) {
        const SRun run = Finish(*program, name);
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(u"List: 'QelProstr' počet řádků: 60 z 60"_s)) << run.log.toStdString();
        EXPECT_FALSE(run.log.contains(u"Při zpracování řádku"_s)) << run.log.toStdString();
    }
    EXPECT_EQ(
        Rows(u"SELECT UPPER(IdeMJ) FROM MJ WHERE nUzlu = %1 GROUP BY UPPER(IdeMJ) HAVING COUNT(*) > 1"_s.arg(m_nOwn)),
        QStringList());
    // In the program's order: the server's collation sorts otherwise.
    QStringList stored = Rows(u"SELECT p.NazProstr, m.IdeMJ FROM Prostr p JOIN MJ m ON m.nMJ = p.nMJ "
                              "WHERE p.NazProstr <> 'Držený'"_s);
    stored.sort();
    EXPECT_EQ(stored, expected);
}

// A user saves a person in a window while the persons' sheet of another program is part-way through, with an
// identifier of a row the sheet stored already (uncommitted): the save waits for the sheet's commit and is then
// refused in the register's words; the sheet stores every row, and no two persons of the organisation share an
// identifier. The rule is the save's own check only: no index holds it.
TEST_P(UniqueRulesTwoProgramsTest, AWindowSaveBesideAPersonsSheetIsRefusedForAnIdentifierTheSheetHolds)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (90001, 'G-O-90001', %1, 'Hasiči souběhu', "
         "'HS')"_s.arg(m_nOwn));
    QList<QStringList> persons;
    for (int n = 1; n <= 200; ++n)
        persons << QStringList{u"Hasiči souběhu"_s, u"P%1"_s.arg(n, 3, 10, QChar(u'0')), u"První %1"_s.arg(n)};
    const QString sheet = Workbook(u"persons.xlsx"_s, u"QelOsobyHlavni"_s,
                                   {u"Název organizace"_s, u"Ident.os."_s, u"Příjmení"_s}, persons);
    CDatabase writer;
    ASSERT_NO_FATAL_FAILURE(
        HoldSheetAt(writer, u"Osoby"_s, u"nOsoby"_s, 100,
                    u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (%1, 'G-P-HELD', %2, "
                    "'Držená')"_s));
    QProcess a;
    Launch(a, u"a"_s, sheet);
    ASSERT_TRUE(WaitForLockWaiters(1, {&a})) << a.readAll().toStdString();
    // The window's program, on a connection of its own.
    ASSERT_NE(Start(), nullptr);
    std::future<QString> save = std::async(std::launch::async, [this] {
        CRsOsoby person(m_pApp->GetDatabase());
        if (!person.OpenEmpty())
            return u"not opened"_s;
        person.AddNew();
        person.m_nOrg = 90001;
        person.m_strIdeOsoby = u"P050"_s;
        person.m_strPrijmeni = u"Okno"_s;
        try {
            return person.Update() ? QString() : u"not saved"_s;
        } catch (const CDBException& e) {
            return e.m_strError;
        }
    });
    EXPECT_TRUE(WaitForLockWaiters(2, {&a}));
    ASSERT_TRUE(writer.CommitTrans());
    writer.Close();
    const SRun run = Finish(a, u"a"_s);
    const QString refusal = save.get();
    m_pApp.reset();
    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_TRUE(run.log.contains(u"List: 'QelOsobyHlavni' počet řádků: 200 z 200"_s)) << run.log.toStdString();
    EXPECT_TRUE(refusal.startsWith(u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s))
        << refusal.toStdString();
    EXPECT_EQ(Rows(u"SELECT UPPER(IdeOsoby) FROM Osoby WHERE nOrg = 90001 GROUP BY UPPER(IdeOsoby) "
                   "HAVING COUNT(*) > 1"_s),
              QStringList());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE nOrg = 90001"_s), QStringList{u"200"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(UniqueRulesTwoProgramsTest);

} // namespace ZYR_UNITY_ID
} // namespace
