#include "framework/data/recordset/ZyrBulkWriter.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <malloc.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kRows = 100'000;
constexpr int kRowset = 100;
// Every row's note is this long, so that the table's rows take some 25 MB in memory.
constexpr int kNoteLength = 200;

class CRsPolozky : public CZyrDynCreate<CRsPolozky>
{
public:
    explicit CRsPolozky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Polozky"));
        AddKeyColumn(QStringLiteral("nPolozky"), &m_nPolozky);
        AddColumn(QStringLiteral("NazPolozky"), &m_strNazPolozky, 100);
        AddColumn(QStringLiteral("PoznPolozky"), &m_strPoznPolozky, 255);
    }

    long m_nPolozky = 0;
    QString m_strNazPolozky;
    QString m_strPoznPolozky;
};

// The bytes the process has taken from the heap and not given back, mapped blocks included.
qint64 HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}

// A list of a large table stands on its first rowset while a form of the same connection saves two
// of its rows, one just past the rowset and one far on. The save does not take the list's rows
// into memory, and reading the whole table keeps it out of memory: read on, the list gives every
// row once, and read again from its start it shows both saved rows.
class ZyrRecordsetLargeListTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!IsSqlite())
            GTEST_SKIP() << "PostgreSQL reads a list through a cursor of the server";
        CreateTable(CRsPolozky(&ZyrDb()));
        ASSERT_TRUE(ZyrDb().BeginTrans());
        CZyrBulkWriter writer(
            ZyrDb(), QStringLiteral("Polozky"),
            {QStringLiteral("nPolozky"), QStringLiteral("NazPolozky"), QStringLiteral("PoznPolozky")});
        const QString note(kNoteLength, u'p');
        for (int key = 1; key <= kRows; ++key) {
            writer << key << QStringLiteral("položka %1").arg(key) << note;
            writer.EndRow();
        }
        writer.Flush();
        ASSERT_TRUE(ZyrDb().CommitTrans());
    }

    void Save(long key, bool inTransaction)
    {
        if (inTransaction) {
            ASSERT_TRUE(ZyrDb().BeginTrans());
        }
        CRsPolozky form(&ZyrDb());
        form.SetKeyFilter(key);
        ASSERT_TRUE(form.Open() && !form.IsEOF());
        form.Edit();
        form.m_strNazPolozky = QStringLiteral("uloženo %1").arg(key);
        ASSERT_TRUE(form.Update());
        form.Close();
        if (inTransaction) {
            ASSERT_TRUE(ZyrDb().CommitTrans());
        }
    }
};

TEST_P(ZyrRecordsetLargeListTest, AFormSavingBesideTheListKeepsItsRowsOutOfMemoryAndCurrent)
{
    // Holding the list's rows would take far more than this; the page cache and one rowset less.
    constexpr qint64 kMostGrowth = 4 << 20;
    const struct
    {
        const char* name;
        bool inTransaction;
    } cases[] = {{"a save without a transaction", false}, {"a save in a transaction", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("UPDATE Polozky SET NazPolozky = 'položka ' || nPolozky"));
        CRsPolozky list(&ZyrDb());
        list.InitializeWithoutLookups();
        list.SetMultiFetch(kRowset, QStringLiteral("NazPolozky,PoznPolozky"));
        ASSERT_TRUE(list.Open() && !list.IsEOF());
        const qint64 before = HeapInUse();

        const long nextToRowset = kRowset + 1;
        const long farOn = kRows - 10;
        ASSERT_NO_FATAL_FAILURE(Save(nextToRowset, c.inTransaction));
        ASSERT_NO_FATAL_FAILURE(Save(farOn, c.inTransaction));
        EXPECT_LT(HeapInUse() - before, kMostGrowth);

        // Read on, the list gives every row once, in its order; read again, it shows the saved rows.
        const auto readAll = [&list](long& rows, QStringList& saved) {
            rows = 0;
            bool inOrder = true;
            for (; !list.IsEOF(); list.MoveNextRow()) {
                inOrder = inOrder && CZyrRecordset::TextToLong(list.GetFieldText(0, true)) == ++rows;
                const QString name = list.GetFieldText(1, true);
                if (name.startsWith(QStringLiteral("uloženo")))
                    saved << name;
            }
            return inOrder;
        };
        long rows = 0;
        QStringList saved;
        EXPECT_TRUE(readAll(rows, saved));
        EXPECT_EQ(rows, kRows);
        EXPECT_LT(HeapInUse() - before, kMostGrowth);

        saved.clear();
        list.MoveFirstRow();
        EXPECT_TRUE(readAll(rows, saved));
        EXPECT_EQ(rows, kRows);
        EXPECT_EQ(saved, (QStringList{QStringLiteral("uloženo %1").arg(nextToRowset),
                                      QStringLiteral("uloženo %1").arg(farOn)}));
        EXPECT_LT(HeapInUse() - before, kMostGrowth);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRecordsetLargeListTest);

} // namespace ZYR_UNITY_ID
} // namespace
