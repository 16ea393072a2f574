#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrWritersLock.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/transaction/ZyrTransactionScope.h"

#include <QFile>
#include <QThread>
#include <chrono>
#include <future>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The kinds of unique rule that no index holds, which the save's own check alone keeps.
enum class EKind
{
    Conditional,  // counted only for a row of one state
    SeveralTexts, // two texts in one alternative
    Decimal,      // a number kept as decimal text
    Date,         // a day
    KeyOnly,      // two keys, an empty one matching an empty one
    Numbered,     // an identifier the save numbers where none was typed
};

// One table for every kind; the kind chooses the recordset's unique key.
class CRsChecked : public CZyrDynCreate<CRsChecked>
{
public:
    explicit CRsChecked(CZyrDatabase* pDatabase, EKind kind = EKind::Numbered) : CZyrDynCreate(pDatabase), m_eKind(kind)
    {
        SetDefaultSQL(u"Checked"_s);
        SetGenerateKey();
        SetCheckUnique(true);
        AddKeyColumn(u"nChecked"_s, &m_nChecked);
        AddColumn(u"nUzlu"_s, &m_nUzlu);
        AddColumn(u"Stav"_s, &m_strStav, 1);
        AddColumn(u"IdeChecked"_s, &m_strIde, 10);
        AddColumn(u"NazChecked"_s, &m_strNaz, 40);
        AddColumn(u"KodChecked"_s, &m_strKod, 10);
        AddNumericColumn(u"Castka"_s, &m_strCastka, 12, 2);
        AddColumn(u"Den"_s, &m_den);
        AddColumn(u"nA"_s, &m_nA);
        AddColumn(u"nB"_s, &m_nB);
        SetColumnCaption(u"IdeChecked"_s, u"Ident."_s);
    }
    void DefineUniqueKey() override
    {
        if (m_eKind == EKind::Conditional && m_strStav != u"A"_s)
            return;
        CZyrUniqFilter unique(this);
        // Every rule but the keys' is one of the node.
        if (m_eKind != EKind::KeyOnly)
            unique.AddKey(&m_nUzlu, u"nUzlu"_s, true);
        switch (m_eKind) {
        case EKind::Conditional:
        case EKind::Numbered:
            unique.AddText(&m_strIde, u"IdeChecked"_s);
            break;
        case EKind::SeveralTexts:
            unique.AddText(&m_strNaz, u"NazChecked"_s);
            unique.AddText(&m_strKod, u"KodChecked"_s);
            break;
        case EKind::Decimal:
            unique.AddValue(&m_strCastka, u"Castka"_s);
            break;
        case EKind::Date:
            unique.AddDate(&m_den, u"Den"_s);
            break;
        case EKind::KeyOnly:
            unique.AddKey(&m_nA, u"nA"_s);
            unique.AddKey(&m_nB, u"nB"_s);
            break;
        }
        AddUniqueFilter(unique);
    }
    // A new row of node 1 with the case's values and, where given, its key; the refusal's text, empty when saved.
    QString Save(const std::function<void(CRsChecked&)>& fill, long key = 0)
    {
        if (!IsOpen() && !OpenEmpty())
            return u"not opened"_s;
        AddNew();
        m_nUzlu = 1;
        fill(*this);
        if (key > 0)
            m_nChecked = key;
        try {
            return Update() ? QString() : u"not saved"_s;
        } catch (const CDBException& e) {
            return e.m_strError;
        }
    }

    EKind m_eKind;
    long m_nChecked = 0;
    long m_nUzlu = 0;
    QString m_strStav;
    QString m_strIde;
    QString m_strNaz;
    QString m_strKod;
    QString m_strCastka;
    CZyrDateTime m_den;
    long m_nA = kPseudoNullLong;
    long m_nB = kPseudoNullLong;

protected:
    bool BeforeSave() override
    {
        if (!CZyrRecordset::BeforeSave())
            return false;
        if (m_eKind == EKind::Numbered && m_strIde.isEmpty())
            m_strIde = AutoIdentifierWithin(u"nUzlu = %1"_s.arg(m_nUzlu), u"IdeChecked"_s, 3);
        return true;
    }
};

constexpr const char* kOneWriterAtATime =
    "the embedded file takes one writer at a time: the second writer's transaction waits for the first one's commit";

const QString kDuplicate = u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s;

struct SKindCase
{
    const char* name;
    EKind kind;
    std::function<void(CRsChecked&)> fill;
    // The rows that the rule counts: none of them may be there twice.
    const char* broken;
    // The second save is numbered anew rather than refused.
    bool secondStored = false;
};

std::vector<SKindCase> KindCases()
{
    return {
        {"a rule of one state", EKind::Conditional,
         [](CRsChecked& r) {
             r.m_strStav = u"A"_s;
             r.m_strIde = u"W-9"_s;
         },
         "SELECT IdeChecked FROM Checked WHERE Stav = 'A' GROUP BY IdeChecked HAVING COUNT(*) > 1"},
        {"two texts in one alternative", EKind::SeveralTexts,
         [](CRsChecked& r) {
             r.m_strNaz = u"Cisterna"_s;
             r.m_strKod = u"C1"_s;
         },
         "SELECT NazChecked FROM Checked GROUP BY NazChecked, KodChecked HAVING COUNT(*) > 1"},
        {"a decimal", EKind::Decimal, [](CRsChecked& r) { r.m_strCastka = u"12.5"_s; },
         "SELECT Castka FROM Checked GROUP BY Castka HAVING COUNT(*) > 1"},
        {"a day", EKind::Date, [](CRsChecked& r) { r.m_den = CZyrDateTime(2026, 12, 24, 0, 0, 0); },
         "SELECT Den FROM Checked GROUP BY Den HAVING COUNT(*) > 1"},
        {"two keys, one of them empty", EKind::KeyOnly, [](CRsChecked& r) { r.m_nA = 7; },
         "SELECT nA FROM Checked GROUP BY nA, nB HAVING COUNT(*) > 1"},
        {"an identifier the save numbers", EKind::Numbered, [](CRsChecked&) {},
         "SELECT IdeChecked FROM Checked GROUP BY IdeChecked HAVING COUNT(*) > 1", true},
    };
}

class ZyrCheckOnlyRuleTest : public ZyrDataTest
{
protected:
    void CreateChecked()
    {
        Exec(u"DROP TABLE IF EXISTS Checked"_s);
        CreateTable(CRsChecked(&ZyrDb()));
    }
    // The case's row saved on the other connection, in a thread of its own: it may wait for this one.
    static std::future<QString> SaveBeside(CZyrDatabase& other, const SKindCase& c)
    {
        return std::async(std::launch::async, [&other, &c] {
            CRsChecked rival(&other, c.kind);
            return rival.Save(c.fill);
        });
    }
    // Waits until a session of the database waits on a lock; false when none did within ten seconds.
    bool SomeoneWaits()
    {
        for (int round = 0; round < 200; ++round) {
            if (Rows(u"SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                     "wait_event_type = 'Lock'"_s)
                    .value(0)
                    .toInt() > 0)
                return true;
            QThread::msleep(50);
        }
        return false;
    }
};

// Another user saves a row that one rule of each kind counts as the same as a row of this connection, while this
// connection's transaction is open: a window's save that wrote its row (on a key far from the other one's, so that
// nothing but the rule makes them meet), or a run of rows (a sheet's) that holds its table from its start and saves
// the row after the other user checked. The other user waits for the commit, then is refused in the register's words
// (or numbers its identifier after this one's); the table never holds two rows the rule counts as one, and nothing
// but the refused row is lost.
TEST_P(ZyrCheckOnlyRuleTest, ASaveBesideAnotherWritersSaveOrRunOfEachKindKeepsOneRowOfTheRule)
{
    if (IsSqlite())
        GTEST_SKIP() << kOneWriterAtATime;
    for (const bool run : {false, true}) {
        for (const SKindCase& c : KindCases()) {
            SCOPED_TRACE(std::string(run ? "a run: " : "a save: ") + c.name);
            CreateChecked();
            std::unique_ptr<CZyrDatabase> other = OtherConnection();
            std::future<QString> second;
            {
                CZyrTransactionScope first(ZyrDb(), {.rowSavepoints = run});
                CRsChecked rows(&ZyrDb(), c.kind);
                CZyrTableMemo memo(rows);
                std::optional<CZyrWritersLock> writers;
                if (run) {
                    writers.emplace(ZyrDb(), u"Checked"_s, CZyrWritersLock::EWait::AsLongAsNeeded);
                    rows.SetTableMemo(&memo);
                    second = SaveBeside(*other, c);
                    EXPECT_TRUE(SomeoneWaits());
                }
                CZyrTransactionScope row(ZyrDb());
                ASSERT_EQ(rows.Save(c.fill, run ? 0 : 1000), QString());
                row.Commit();
                if (!run) {
                    second = SaveBeside(*other, c);
                    EXPECT_TRUE(SomeoneWaits());
                }
                first.Commit();
            }
            const QString refusal = second.get();
            if (c.secondStored) {
                EXPECT_EQ(refusal, QString());
                EXPECT_EQ(Rows(u"SELECT IdeChecked FROM Checked ORDER BY IdeChecked"_s),
                          QStringList({u"001"_s, u"002"_s}));
            } else {
                EXPECT_TRUE(refusal.startsWith(kDuplicate)) << refusal.toStdString();
                EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Checked"_s), QStringList{u"1"_s});
            }
            EXPECT_EQ(Rows(QString::fromUtf8(c.broken)), QStringList());
        }
    }
}

// A row written past the program (no lock taken) with the key the save numbers next and the value the rule counts,
// committed while the save waits for that key: the save's next try, on a key free then, asks the rule again and is
// refused.
TEST_P(ZyrCheckOnlyRuleTest, ASaveRetriedOnANewKeyAsksTheRuleAgain)
{
    if (IsSqlite())
        GTEST_SKIP() << kOneWriterAtATime;
    CreateChecked();
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    ASSERT_TRUE(other->BeginTrans());
    other->ExecuteSQL(u"INSERT INTO Checked (nChecked, nUzlu, Stav, IdeChecked) VALUES (1, 1, 'A', 'W-9')"_s);
    std::unique_ptr<CZyrDatabase> saving = OtherConnection();
    std::future<QString> save = std::async(std::launch::async, [&saving] {
        CRsChecked form(saving.get(), EKind::Conditional);
        return form.Save([](CRsChecked& r) {
            r.m_strStav = u"A"_s;
            r.m_strIde = u"W-9"_s;
        });
    });
    EXPECT_TRUE(SomeoneWaits());
    ASSERT_TRUE(other->CommitTrans());
    const QString refusal = save.get();
    EXPECT_TRUE(refusal.startsWith(kDuplicate)) << refusal.toStdString();
    EXPECT_EQ(Rows(u"SELECT nChecked, IdeChecked FROM Checked"_s), QStringList{u"1|W-9"_s});
}

// A save refused by the rule, while another user stores a row with the key the refused save had taken: once the
// field is mended, the same record saves, on a key free then.
TEST_P(ZyrCheckOnlyRuleTest, ARefusedSaveGivesBackItsKeyAndSavesOnceMended)
{
    CreateChecked();
    Exec(u"INSERT INTO Checked (nChecked, nUzlu, IdeChecked) VALUES (1, 1, 'W-9')"_s);
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    CRsChecked form(&ZyrDb(), EKind::Numbered);
    const QString refusal = form.Save([](CRsChecked& r) { r.m_strIde = u"W-9"_s; });
    EXPECT_TRUE(refusal.startsWith(kDuplicate)) << refusal.toStdString();
    other->ExecuteSQL(u"INSERT INTO Checked (nChecked, nUzlu, IdeChecked) VALUES (2, 1, 'X-1')"_s);
    form.m_strIde = u"Q-1"_s;
    QString again;
    try {
        EXPECT_TRUE(form.Update());
    } catch (const CDBException& e) {
        again = e.m_strError;
    }
    EXPECT_EQ(again, QString());
    EXPECT_EQ(Rows(u"SELECT nChecked, IdeChecked FROM Checked ORDER BY nChecked"_s),
              QStringList({u"1|W-9"_s, u"2|X-1"_s, u"3|Q-1"_s}));
}

// Another user holds the table past the connection's query timeout: the wait is told as it begins, and the save ends
// with the database's lock message, told as a lock, not as a failure of no known kind.
TEST_P(ZyrCheckOnlyRuleTest, AWaitBeyondTheTimeoutEndsWithTheLockMessage)
{
    if (IsSqlite())
        GTEST_SKIP() << "the embedded file's writer waits in its own busy handler";
    CreateChecked();
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    ASSERT_TRUE(other->BeginTrans());
    const CZyrWritersLock holding(*other, u"Checked"_s);
    ZyrDb().SetQueryTimeout(1);
    CRsChecked form(&ZyrDb(), EKind::Numbered);
    ASSERT_TRUE(form.OpenEmpty());
    form.AddNew();
    form.m_nUzlu = 1;
    form.m_strIde = u"L-1"_s;
    std::optional<CDBException> refusal;
    try {
        form.Update();
    } catch (const CDBException& e) {
        refusal = e;
    }
    ZyrDb().SetQueryTimeout(15);
    ASSERT_TRUE(other->Rollback());
    // The wait was told as it began: a run without windows has its log.
    QFile log(App().LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(u"Čeká se, až jiný uživatel dokončí ukládání do registru „Checked“ …"_s));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(ZyrDbFailureOf(*refusal), EZyrDbFailure::Busy) << refusal->m_strError.toStdString();
    EXPECT_TRUE(ZyrDbErrorText(*refusal).startsWith(ZyrLoadString(kStrDatabaseBusy)))
        << ZyrDbErrorText(*refusal).toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Checked"_s), QStringList{u"0"_s});
    // The lock given up, the same record saves.
    EXPECT_TRUE(form.Update());
    EXPECT_EQ(Rows(u"SELECT IdeChecked FROM Checked"_s), QStringList{u"L-1"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrCheckOnlyRuleTest);

} // namespace ZYR_UNITY_ID
} // namespace
