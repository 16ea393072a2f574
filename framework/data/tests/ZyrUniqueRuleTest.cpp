#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/transaction/ZyrTransactionScope.h"

#include <QFile>
#include <QThread>
#include <future>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A register named and numbered within its node: the name and the identifier are each unique
// there without regard to case, and a new row's identifier is the node's next.
class CRsRuled : public CZyrDynCreate<CRsRuled>
{
public:
    explicit CRsRuled(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Ruled"_s);
        SetGenerateKey();
        SetCheckUnique(true);
        AddKeyColumn(u"nRuled"_s, &m_nRuled);
        AddColumn(u"nUzlu"_s, &m_nUzlu);
        AddColumn(u"NazRuled"_s, &m_strNazRuled, 40);
        AddColumn(u"IdeRuled"_s, &m_strIdeRuled, 6);
        DeclareUniqueRule(u"nUzlu"_s, u"IdeRuled"_s);
        DeclareUniqueRule(u"nUzlu"_s, u"NazRuled"_s);
        SetColumnCaption(u"NazRuled"_s, u"Název"_s);
        SetColumnCaption(u"IdeRuled"_s, u"Zkratka"_s);
    }
    // A new row of the node with the name; the refusal's text, empty when it was saved.
    QString Save(const QString& name, long node = 1)
    {
        if (!IsOpen() && !OpenEmpty())
            return u"not opened"_s;
        AddNew();
        m_nUzlu = node;
        m_strNazRuled = name;
        try {
            return Update() ? QString() : u"not saved"_s;
        } catch (const CDBException& e) {
            CancelUpdate();
            return e.m_strError;
        }
    }

    long m_nRuled = 0;
    long m_nUzlu = 0;
    QString m_strNazRuled;
    QString m_strIdeRuled;

protected:
    bool BeforeSave() override
    {
        if (!CZyrRecordset::BeforeSave())
            return false;
        if (m_strIdeRuled.isEmpty())
            m_strIdeRuled = AutoIdentifierWithin(u"nUzlu = %1"_s.arg(m_nUzlu), u"IdeRuled"_s, 3);
        return true;
    }
};

// The same table as a build before the rules were held: no unique index.
class CRsRuledBefore : public CZyrDynCreate<CRsRuledBefore>
{
public:
    explicit CRsRuledBefore(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Ruled"_s);
        AddKeyColumn(u"nRuled"_s, &m_nRuled);
        AddColumn(u"nUzlu"_s, &m_nUzlu);
        AddColumn(u"NazRuled"_s, &m_strNazRuled, 40);
        AddColumn(u"IdeRuled"_s, &m_strIdeRuled, 6);
    }
    long m_nRuled = 0;
    long m_nUzlu = 0;
    QString m_strNazRuled;
    QString m_strIdeRuled;
};

class CRuledDb : public CZyrDatabase
{
public:
    void RegisterTables() override
    {
        CZyrDatabase::RegisterTables();
        RegisterTable(ZyrRecordsetClassOf<CRsRuled>());
    }
};

const QString kDuplicate = u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s;

class ZyrUniqueRuleTest : public ZyrDataTest
{
protected:
    // The table with its indexes as a new database has it, and two rows of node 1.
    void CreateRuled()
    {
        CRsRuled ruled(&ZyrDb());
        const CZyrTableSchema schema = TableSchemaOf(ruled);
        Exec(CreateTableStatement(schema, Dialect()));
        for (const CZyrIndex& index : schema.Indexes())
            Exec(CreateIndexStatement(schema.table, index));
        Exec(u"INSERT INTO Ruled VALUES (1, 1, 'Alfa', '001')"_s);
        Exec(u"INSERT INTO Ruled VALUES (2, 1, 'Beta', '002')"_s);
    }
    // Every row as "key|node|name|identifier".
    QStringList All() { return Rows(u"SELECT nRuled, nUzlu, NazRuled, IdeRuled FROM Ruled ORDER BY nRuled"_s); }
    // The groups of rows that break a rule: none is the answer.
    QStringList Broken()
    {
        return Rows(u"SELECT nUzlu, UPPER(NazRuled) FROM Ruled GROUP BY nUzlu, UPPER(NazRuled) HAVING COUNT(*) > 1"_s) +
               Rows(u"SELECT nUzlu, UPPER(IdeRuled) FROM Ruled GROUP BY nUzlu, UPPER(IdeRuled) HAVING COUNT(*) > 1"_s);
    }
};

// A run whose memo was read before another writer stored its row (the next key, the next
// identifier, a name of the run in other capitals): the run's row takes the next free key or
// identifier, or is refused in the register's words, and the rows after it are saved.
TEST_P(ZyrUniqueRuleTest, AnotherWritersRowCostsARetryOrTheRegistersRefusalNeverADuplicateOrTheRestOfTheRun)
{
    struct Case
    {
        const char* name;
        const char* other;
        QStringList refusals;
        QStringList rows;
    };
    const Case cases[] = {
        {"the next key",
         "INSERT INTO Ruled VALUES (4, 1, 'Jiný', '000')",
         {QString(), QString(), QString()},
         {u"1|1|Alfa|001"_s, u"2|1|Beta|002"_s, u"3|1|Gama|003"_s, u"4|1|Jiný|000"_s, u"5|1|Delta|004"_s,
          u"6|1|Epsilon|005"_s}},
        {"the next identifier",
         "INSERT INTO Ruled VALUES (10, 1, 'Jiný', '004')",
         {QString(), QString(), QString()},
         {u"1|1|Alfa|001"_s, u"2|1|Beta|002"_s, u"3|1|Gama|003"_s, u"4|1|Delta|005"_s, u"10|1|Jiný|004"_s,
          u"11|1|Epsilon|006"_s}},
        {"the same name in other capitals",
         "INSERT INTO Ruled VALUES (10, 1, 'DELTA', '000')",
         {QString(), u"Název = Delta"_s, QString()},
         {u"1|1|Alfa|001"_s, u"2|1|Beta|002"_s, u"3|1|Gama|003"_s, u"10|1|DELTA|000"_s, u"11|1|Epsilon|004"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"DROP TABLE IF EXISTS Ruled"_s);
        CreateRuled();
        std::unique_ptr<CZyrDatabase> other = OtherConnection();
        CRsRuled run(&ZyrDb());
        CZyrTableMemo memo(run);
        run.SetTableMemo(&memo);
        QStringList refusals;
        // The server's run is one transaction, as a sheet's; the embedded file's holds its lock
        // for the run, so the other writer writes between its rows there.
        std::optional<CZyrTransactionScope> whole;
        if (!IsSqlite())
            whole.emplace(ZyrDb());
        // Each row is a unit of its own, told to the memo once kept, as a sheet's rows are.
        const auto save = [&](const QString& name) {
            CZyrTransactionScope row(ZyrDb());
            const QString refusal = run.Save(name);
            if (refusal.isEmpty()) {
                row.Commit();
                memo.RowCommitted(run.m_nRuled);
            }
            refusals << refusal;
        };
        save(u"Gama"_s);
        other->ExecuteSQL(QString::fromUtf8(c.other));
        save(u"Delta"_s);
        save(u"Epsilon"_s);
        if (whole)
            whole->Commit();
        ASSERT_EQ(refusals.size(), c.refusals.size());
        for (qsizetype i = 0; i < refusals.size(); ++i) {
            if (c.refusals[i].isEmpty()) {
                EXPECT_EQ(refusals[i], QString()) << i;
                continue;
            }
            EXPECT_TRUE(refusals[i].startsWith(kDuplicate)) << refusals[i].toStdString();
            EXPECT_TRUE(refusals[i].contains(c.refusals[i])) << refusals[i].toStdString();
        }
        EXPECT_EQ(All(), c.rows);
        EXPECT_EQ(Broken(), QStringList());
    }
}

// Two users save the same name at once: the second one's check ran before the first committed,
// and the index refuses its row in the register's words, by what the user typed.
TEST_P(ZyrUniqueRuleTest, TwoSavesOfOneNameAtOnceKeepOneAndRefuseTheOtherInTheRegistersWords)
{
    CreateRuled();
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    CZyrTransactionScope first(ZyrDb());
    CRsRuled saving(&ZyrDb());
    ASSERT_EQ(saving.Save(u"Souběh"_s), QString());
    // The second save runs on its own connection while the first is open: its check cannot see the
    // first row, and its write waits for the first transaction's end.
    std::future<QString> second = std::async(std::launch::async, [&other] {
        CRsRuled rival(other.get());
        return rival.Save(u"SOUBĚH"_s);
    });
    const bool waiting = second.wait_for(std::chrono::milliseconds(300)) == std::future_status::timeout;
    first.Commit();
    const QString refusal = second.get();
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(refusal.startsWith(kDuplicate)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(u"Název = SOUBĚH"_s)) << refusal.toStdString();
    // The abbreviation the save numbered for the refused row is stored nowhere: the refusal does not name it.
    EXPECT_FALSE(refusal.contains(u"Zkratka"_s)) << refusal.toStdString();
    EXPECT_EQ(Rows(u"SELECT NazRuled FROM Ruled WHERE nRuled > 2"_s), QStringList{u"Souběh"_s});
    EXPECT_EQ(Broken(), QStringList());
}

// A database whose rows already break a rule opens all the same: the log names the index that
// could not be made and the duplicate values, the other rule's index is made, and the save's own
// check still refuses a further duplicate.
TEST_P(ZyrUniqueRuleTest, ADatabaseWithDuplicateNamesUpgradesNamesThemInTheLogAndGoesOnWorking)
{
    CreateTable(CRsRuledBefore(&ZyrDb()));
    Exec(u"INSERT INTO Ruled VALUES (1, 1, 'Nemocnice', '001')"_s);
    Exec(u"INSERT INTO Ruled VALUES (2, 1, 'NEMOCNICE', '002')"_s);
    Exec(u"INSERT INTO Ruled VALUES (3, 2, 'Nemocnice', '001')"_s);
    const QStringList before = All();
    std::unique_ptr<CTestDataApp> app = ProductApp([] { return std::make_unique<CRuledDb>(); });
    const auto open = [&] {
        EXPECT_TRUE(app->GetCore()->OpenDatabase()) << app->m_messages.Texts().join('\n').toStdString();
        QFile log(app->LogPath());
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        return QString::fromUtf8(log.readAll());
    };
    const QString log = open();
    EXPECT_TRUE(log.contains(u"V tabulce Ruled vytvořen index UX_Ruled_IdeRuled"_s)) << log.toStdString();
    const QString report =
        log.section(u"Jedinečný index UX_Ruled_NazRuled tabulky Ruled nelze vytvořit"_s, 1).section(u'\n', 0, 0);
    EXPECT_TRUE(report.startsWith(u", sloupec NazRuled obsahuje duplicitní hodnoty: „"_s)) << log.toStdString();
    EXPECT_TRUE(report.contains(u"“ 2× (nUzlu = 1). Duplicity hlídá jen kontrola při uložení záznamu."_s))
        << log.toStdString();
    EXPECT_FALSE(report.contains(u"nUzlu = 2"_s)) << log.toStdString();
    EXPECT_EQ(All(), before);
    CRsRuled rows(app->GetCore()->GetDatabase());
    const QString refusal = rows.Save(u"nemocnice"_s);
    EXPECT_TRUE(refusal.startsWith(kDuplicate)) << refusal.toStdString();
    EXPECT_EQ(rows.Save(u"Poliklinika"_s), QString());
    EXPECT_EQ(Rows(u"SELECT nUzlu, NazRuled, IdeRuled FROM Ruled WHERE nRuled > 3"_s),
              QStringList{u"1|Poliklinika|003"_s});
    // The identifier's index holds against a row written past the program.
    EXPECT_FALSE(DbRefusal([&] { Exec(u"INSERT INTO Ruled VALUES (9, 1, 'Jiná', '003')"_s); }).isEmpty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrUniqueRuleTest);

} // namespace ZYR_UNITY_ID
} // namespace
