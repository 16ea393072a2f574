#include "framework/data/recordset/ZyrTableMemo.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"
#include "framework/data/transaction/ZyrTransactionScope.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Named rows of nodes with identifiers; a name and an identifier are each unique within its node.
class CRsMemo : public CZyrDynCreate<CRsMemo>
{
public:
    explicit CRsMemo(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Memo"_s);
        AddKeyColumn(u"nMemo"_s, &m_nMemo);
        AddColumn(u"nUzlu"_s, &m_nUzlu);
        AddColumn(u"NazMemo"_s, &m_strNazMemo, 40);
        AddColumn(u"IdeMemo"_s, &m_strIdeMemo, 6);
    }
    void DefineUniqueKey() override
    {
        CZyrUniqFilter name(this);
        name.AddKey(&m_nUzlu, u"nUzlu"_s, true);
        name.AddText(&m_strNazMemo, u"NazMemo"_s);
        AddUniqueFilter(name);
        CZyrUniqFilter ident(this);
        ident.AddKey(&m_nUzlu, u"nUzlu"_s, true);
        ident.AddText(&m_strIdeMemo, u"IdeMemo"_s);
        AddUniqueFilter(ident);
    }
    long m_nMemo = 0;
    long m_nUzlu = 0;
    QString m_strNazMemo;
    QString m_strIdeMemo;
};

// The same rows, an identifier unique only among the rows of its name (or of none).
class CRsMemoPair : public CRsMemo
{
public:
    using CRsMemo::CRsMemo;
    void DefineUniqueKey() override
    {
        CZyrUniqFilter pair(this);
        pair.AddKey(&m_nUzlu, u"nUzlu"_s, true);
        pair.AddText(&m_strNazMemo, u"NazMemo"_s, true);
        pair.AddText(&m_strIdeMemo, u"IdeMemo"_s);
        AddUniqueFilter(pair);
    }
};

// Graded rows of nodes: a name is unique within its node and grade, a whole number, and within its
// weight, a column that holds decimals although the filter reads a whole number into it.
class CRsMemoGrade : public CZyrDynCreate<CRsMemoGrade>
{
public:
    explicit CRsMemoGrade(CZyrDatabase* pDatabase, bool byWeight = false)
        : CZyrDynCreate(pDatabase), m_bByWeight(byWeight)
    {
        SetDefaultSQL(u"MemoGrade"_s);
        AddKeyColumn(u"nMemoGrade"_s, &m_nMemoGrade);
        AddColumn(u"nUzlu"_s, &m_nUzlu);
        AddColumn(u"NazMemo"_s, &m_strNazMemo, 40);
        AddColumn(u"Trida"_s, &m_nTrida);
        AddColumn(u"Vaha"_s, &m_dVaha);
    }
    void DefineUniqueKey() override
    {
        CZyrUniqFilter graded(this);
        graded.AddKey(&m_nUzlu, u"nUzlu"_s, true);
        graded.AddText(&m_strNazMemo, u"NazMemo"_s);
        graded.AddLong(&m_nTrida, m_bByWeight ? u"Vaha"_s : u"Trida"_s);
        AddUniqueFilter(graded);
    }
    long m_nMemoGrade = 0;
    long m_nUzlu = 0;
    QString m_strNazMemo;
    long m_nTrida = 0;
    double m_dVaha = 0;
    bool m_bByWeight;
};

// The graded rows, a name unique within its node and weight, which the filter compares as the
// value's text: the table compares the decimals.
class CRsMemoWeight : public CRsMemoGrade
{
public:
    using CRsMemoGrade::CRsMemoGrade;
    void DefineUniqueKey() override
    {
        CZyrUniqFilter weighed(this);
        weighed.AddKey(&m_nUzlu, u"nUzlu"_s, true);
        weighed.AddText(&m_strNazMemo, u"NazMemo"_s, true);
        weighed.AddValue(&m_strVaha, u"Vaha"_s);
        AddUniqueFilter(weighed);
    }
    QString m_strVaha;
};

// A change of one row, committed and told to the memo.
struct SCommittedChange
{
    const char* what;
    QString sql;
    long key;
};

class ZyrTableMemoTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CreateTable(CRsMemo(&ZyrDb()));
        CreateTable(CRsMemoGrade(&ZyrDb()));
    }
    // Compares before the changes and after each of them.
    void CommitEach(CZyrTableMemo& memo, const std::vector<SCommittedChange>& changes,
                    const std::function<void()>& compare)
    {
        compare();
        for (const SCommittedChange& change : changes) {
            SCOPED_TRACE(change.what);
            ZyrDb().ExecuteSQL(change.sql);
            memo.RowCommitted(change.key);
            compare();
        }
    }
    void Insert(long key, long node, const QString& name, const QString& ident)
    {
        ZyrDb().ExecuteSQL(
            u"INSERT INTO Memo (nMemo, nUzlu, NazMemo, IdeMemo) VALUES (%1, %2, %3, %4)"_s.arg(key).arg(node).arg(
                SqlTextLiteral(name), SqlTextLiteral(ident)));
    }
};

// After every committed change the memo answers what the statements answer: the keys of a name in
// other capitals and of a number, a duplicate name, the largest identifier (also of one length), the largest key and
// the next number of a column.
TEST_P(ZyrTableMemoTest, TheMemoAnswersAsTheTableDoesAfterEveryCommittedChange)
{
    Insert(1, 1, u"Alfa"_s, u"A01"_s);
    Insert(2, 1, u"alfa"_s, u"A07"_s);
    Insert(3, 1, u"Žluťák"_s, u"A1000"_s);
    Insert(4, 2, u"Beta"_s, u"Z99"_s);
    CRsMemo table(&ZyrDb());
    CRsMemo memoised(&ZyrDb());
    CZyrTableMemo memo(memoised);
    memoised.SetTableMemo(&memo);
    CRsMemoPair pairs(&ZyrDb());
    CRsMemoPair memoisedPairs(&ZyrDb());
    memoisedPairs.SetTableMemo(&memo);
    table.SetBaseFilter(u"nUzlu = 1"_s);
    memoised.SetBaseFilter(u"nUzlu = 1"_s);
    const QStringList names = {u"ALFA"_s, u"žluťák"_s, u"ŽLUŤÁK"_s, u"Beta"_s, u"Gama"_s, u"Omega"_s};
    const QStringList lengths = {QString(), u"LENGTH(IdeMemo) = 3"_s, u"LENGTH(IdeMemo) = 5"_s};
    const auto compare = [&] {
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            QStringList keys;
            for (const long key : memo.KeysOf(u"nUzlu = 1"_s, u"NazMemo"_s, name))
                keys << QString::number(key);
            EXPECT_EQ(keys, Rows(u"SELECT nMemo FROM Memo WHERE nUzlu = 1 AND %1 ORDER BY nMemo"_s.arg(
                                SqlTextEquals(u"NazMemo"_s, name))));
            // The same condition and column spelt otherwise, and conditions apart only inside a literal.
            const std::pair<QString, QString> spellings[] = {
                {u"Memo.nUzlu=1"_s, u"Memo.NazMemo"_s},
                {u"nUzlu  =  1"_s, u" NazMemo"_s},
                {u"nUzlu = 1 AND IdeMemo <> 'A 01'"_s, u"NazMemo"_s},
                {u"nUzlu = 1 AND IdeMemo <> 'A01'"_s, u"NazMemo"_s},
                {u"IdeMemo <> 'Memo.A07'"_s, u"NazMemo"_s},
                {u"IdeMemo <> 'A07'"_s, u"NazMemo"_s},
            };
            for (const auto& [within, column] : spellings) {
                QStringList spelt;
                for (const long key : memo.KeysOf(within, column, name))
                    spelt << QString::number(key);
                EXPECT_EQ(spelt, Rows(u"SELECT nMemo FROM Memo WHERE %1 AND %2 ORDER BY nMemo"_s.arg(
                                     within, SqlTextEquals(column.trimmed(), name))))
                    << within.toStdString();
            }
            // Within a condition, of each parent's key (the node's here), from one read for every parent.
            for (const long node : {1L, 2L, 3L}) {
                QStringList ofParent;
                for (const long key :
                     memo.KeysOf(u"nMemo <> 4"_s, u"NazMemo"_s, name, CZyrParentKey{.column = u"nUzlu"_s, .key = node}))
                    ofParent << QString::number(key);
                EXPECT_EQ(ofParent,
                          Rows(u"SELECT nMemo FROM Memo WHERE nMemo <> 4 AND nUzlu = %1 AND %2 ORDER BY nMemo"_s.arg(
                              QString::number(node), SqlTextEquals(u"NazMemo"_s, name))))
                    << node;
            }
            // By the name alone, and by the name or an identifier of this row, of another row or of none.
            for (const long node : {1L, 2L}) {
                for (const QString& ident : {QString(), u"a01"_s, u"A08"_s, u"z99"_s, u"A77"_s}) {
                    table.m_nUzlu = memoised.m_nUzlu = node;
                    table.m_strNazMemo = memoised.m_strNazMemo = name;
                    table.m_strIdeMemo = memoised.m_strIdeMemo = ident;
                    table.m_nMemo = memoised.m_nMemo = 1;
                    EXPECT_EQ(memoised.HasDuplicate(), table.HasDuplicate()) << node << ident.toStdString();
                }
            }
        }
        for (const QString& name : names + QStringList{QString()}) {
            for (const QString& ident : {u"a01"_s, u"A08"_s, u"A02"_s}) {
                pairs.m_nUzlu = memoisedPairs.m_nUzlu = 1;
                pairs.m_strNazMemo = memoisedPairs.m_strNazMemo = name;
                pairs.m_strIdeMemo = memoisedPairs.m_strIdeMemo = ident;
                pairs.m_nMemo = memoisedPairs.m_nMemo = 5;
                EXPECT_EQ(memoisedPairs.HasDuplicate(), pairs.HasDuplicate())
                    << name.toStdString() << ' ' << ident.toStdString();
            }
        }
        // By a column of whole numbers, alone and within each parent's key.
        for (const long number : {1L, 2L, 3L, 5L, 9L}) {
            QStringList keys;
            for (const long key : memo.KeysOfNumber(u"nMemo <> 4"_s, u"nUzlu"_s, number))
                keys << QString::number(key);
            EXPECT_EQ(keys,
                      Rows(u"SELECT nMemo FROM Memo WHERE nMemo <> 4 AND nUzlu = %1 ORDER BY nMemo"_s.arg(number)))
                << number;
            for (const long node : {1L, 2L, 3L}) {
                QStringList ofParent;
                for (const long key :
                     memo.KeysOfNumber(QString(), u"nMemo"_s, number, CZyrParentKey{.column = u"nUzlu"_s, .key = node}))
                    ofParent << QString::number(key);
                EXPECT_EQ(ofParent,
                          Rows(u"SELECT nMemo FROM Memo WHERE nUzlu = %1 AND nMemo = %2"_s.arg(node).arg(number)))
                    << number << ' ' << node;
            }
        }
        EXPECT_EQ(memoised.SelectMaxText(u"IdeMemo"_s), table.SelectMaxText(u"IdeMemo"_s));
        EXPECT_EQ(memoised.SelectMaxKey(), table.SelectMaxKey());
        // The largest key of the node, of every row, of a node that had no row at first (and of more
        // nodes than the memo keeps), and of a text column, which the memo leaves to the table.
        EXPECT_EQ(memoised.NextNumber(u"nMemo"_s, 1), table.NextNumber(u"nMemo"_s, 1));
        EXPECT_EQ(memoised.NextNumberWithin(QString(), u"nMemo"_s, 1),
                  table.NextNumberWithin(QString(), u"nMemo"_s, 1));
        EXPECT_EQ(memoised.NextNumber(u"IdeMemo"_s, 1), table.NextNumber(u"IdeMemo"_s, 1));
        for (int node = 1; node <= 6; ++node) {
            const QString within = u"nUzlu = %1"_s.arg(node);
            EXPECT_EQ(memoised.NextNumberWithin(within, u"nMemo"_s, 1), table.NextNumberWithin(within, u"nMemo"_s, 1))
                << node;
        }
        for (const QString& length : lengths) {
            const QString where = SqlAnd(u"nUzlu = 1"_s, length);
            EXPECT_EQ(QStringList{memo.MaxText(where, u"IdeMemo"_s).value_or(u"<NULL>"_s)},
                      Rows(u"SELECT MAX(IdeMemo) FROM Memo WHERE "_s + where))
                << where.toStdString();
        }
        // The largest identifier of each parent's rows (the node's here, also of one length), from one
        // read for every parent, and the next identifier numbered from it within the parent.
        for (const QString& length : lengths) {
            const QString within = SqlAnd(u"nMemo <> 4"_s, length);
            for (const long node : {1L, 2L, 3L}) {
                const CZyrParentKey parent{.column = u"nUzlu"_s, .key = node};
                EXPECT_EQ(QStringList{memo.MaxText(within, u"IdeMemo"_s, parent).value_or(u"<NULL>"_s)},
                          Rows(u"SELECT MAX(IdeMemo) FROM Memo WHERE %1 AND nUzlu = %2"_s.arg(within).arg(node)))
                    << node << ' ' << length.toStdString();
            }
        }
        for (const long node : {1L, 2L, 3L}) {
            const CZyrParentKey parent{.column = u"nUzlu"_s, .key = node};
            EXPECT_EQ(memoised.AutoIdentifierWithin(u"nMemo <> 4"_s, parent, u"IdeMemo"_s, 2),
                      table.AutoIdentifierWithin(u"nMemo <> 4"_s, parent, u"IdeMemo"_s, 2))
                << node;
        }
    };
    const std::vector<SCommittedChange> steps = {
        {"a new row of the node", u"INSERT INTO Memo VALUES (5, 1, 'Gama', 'A08')"_s, 5},
        {"the holder of the largest told again", u"UPDATE Memo SET NazMemo = NazMemo WHERE nMemo = 3"_s, 3},
        {"a row renamed into other capitals", u"UPDATE Memo SET NazMemo = 'GAMA' WHERE nMemo = 5"_s, 5},
        {"the largest identifier made smaller", u"UPDATE Memo SET IdeMemo = 'A02' WHERE nMemo = 5"_s, 5},
        {"a row of another node", u"INSERT INTO Memo VALUES (6, 2, 'Omega', 'A99')"_s, 6},
        {"a row moved into the node", u"UPDATE Memo SET nUzlu = 1 WHERE nMemo = 6"_s, 6},
        {"a row moved out of the node", u"UPDATE Memo SET nUzlu = 2 WHERE nMemo = 2"_s, 2},
        {"a longer identifier", u"INSERT INTO Memo VALUES (7, 1, 'Delta', 'A1001')"_s, 7},
        {"the holder of the largest removed", u"DELETE FROM Memo WHERE nMemo = 6"_s, 6},
        {"a name emptied", u"UPDATE Memo SET NazMemo = NULL, IdeMemo = NULL WHERE nMemo = 3"_s, 3},
        {"the row of the largest key removed", u"DELETE FROM Memo WHERE nMemo = 7"_s, 7},
        {"a row of a node that had none", u"INSERT INTO Memo VALUES (8, 3, 'Eta', 'A03')"_s, 8},
        {"a row without a name", u"INSERT INTO Memo VALUES (9, 1, NULL, 'A08')"_s, 9},
    };
    CommitEach(memo, steps, compare);
}

// A name checked within its node and a whole number: the memo answers as the statement does after
// every committed change, the name found only with its number; a column of decimals is compared
// by the statement, as the memo does not hold its values by their digits.
TEST_P(ZyrTableMemoTest, ANameWithAWholeNumberIsAnsweredAsTheTableAnswersIt)
{
    const auto insert = [this](long key, long node, const QString& name, long grade, const QString& weight) {
        ZyrDb().ExecuteSQL(
            u"INSERT INTO MemoGrade (nMemoGrade, nUzlu, NazMemo, Trida, Vaha) VALUES (%1, %2, %3, %4, %5)"_s.arg(key)
                .arg(node)
                .arg(SqlTextLiteral(name))
                .arg(grade)
                .arg(weight));
    };
    struct Case
    {
        const char* what;
        bool byWeight;
    };
    for (const Case& kind : {Case{"by a whole number", false}, Case{"by a decimal column", true}}) {
        SCOPED_TRACE(kind.what);
        ZyrDb().ExecuteSQL(u"DELETE FROM MemoGrade"_s);
        insert(1, 1, u"Alfa"_s, 1, u"1"_s);
        insert(2, 1, u"Beta"_s, 2, u"2.5"_s);
        insert(3, 2, u"alfa"_s, 3, u"3"_s);
        CRsMemoGrade table(&ZyrDb(), kind.byWeight);
        CRsMemoGrade memoised(&ZyrDb(), kind.byWeight);
        CZyrTableMemo memo(memoised);
        memoised.SetTableMemo(&memo);
        const auto compare = [&] {
            for (const long node : {1L, 2L}) {
                for (const QString& name : {u"ALFA"_s, u"beta"_s, u"Gama"_s}) {
                    for (const long grade : {1L, 2L, 3L}) {
                        table.m_nUzlu = memoised.m_nUzlu = node;
                        table.m_strNazMemo = memoised.m_strNazMemo = name;
                        table.m_nTrida = memoised.m_nTrida = grade;
                        table.m_nMemoGrade = memoised.m_nMemoGrade = 9;
                        EXPECT_EQ(memoised.HasDuplicate(), table.HasDuplicate())
                            << node << ' ' << name.toStdString() << ' ' << grade;
                    }
                }
            }
        };
        const std::vector<SCommittedChange> steps = {
            {"a name of another grade", u"INSERT INTO MemoGrade VALUES (4, 1, 'Gama', 3, 3)"_s, 4},
            {"a row regraded", u"UPDATE MemoGrade SET Trida = 2, Vaha = 2 WHERE nMemoGrade = 1"_s, 1},
            {"a row moved to the node", u"UPDATE MemoGrade SET nUzlu = 1 WHERE nMemoGrade = 3"_s, 3},
            {"a grade emptied", u"UPDATE MemoGrade SET Trida = NULL, Vaha = NULL WHERE nMemoGrade = 2"_s, 2},
            {"a row removed", u"DELETE FROM MemoGrade WHERE nMemoGrade = 4"_s, 4},
        };
        CommitEach(memo, steps, compare);
    }
}

// A decimal the memo does not hold is compared by the table among the rows of the other terms: the
// answers are the table's, however the number is written, for none and after every commit.
TEST_P(ZyrTableMemoTest, ANameWithADecimalIsAnsweredAsTheTableAnswersIt)
{
    ZyrDb().ExecuteSQL(u"INSERT INTO MemoGrade (nMemoGrade, nUzlu, NazMemo, Trida, Vaha) VALUES "
                       "(1, 1, 'Alfa', 1, 12.5), (2, 1, 'Alfa', 1, 12.499999), (3, 1, 'beta', 1, 0), "
                       "(4, 1, 'Beta', 1, -3), (5, 1, 'Gama', 1, NULL), (6, 2, 'alfa', 1, 12.5)"_s);
    CRsMemoWeight table(&ZyrDb());
    CRsMemoWeight memoised(&ZyrDb());
    CZyrTableMemo memo(memoised);
    memoised.SetTableMemo(&memo);
    const auto compare = [&] {
        for (const long node : {1L, 2L}) {
            for (const QString& name : {u"ALFA"_s, u"beta"_s, u"gama"_s}) {
                for (const QString& weight : {u"12.5"_s, u"12.50"_s, u"12.499999"_s, u"0"_s, u"0.0"_s, u"-3"_s,
                                              u"-3.000"_s, u"7"_s, QString()}) {
                    table.m_nUzlu = memoised.m_nUzlu = node;
                    table.m_strNazMemo = memoised.m_strNazMemo = name;
                    table.m_strVaha = memoised.m_strVaha = weight;
                    table.m_nMemoGrade = memoised.m_nMemoGrade = 9;
                    EXPECT_EQ(memoised.HasDuplicate(), table.HasDuplicate())
                        << node << ' ' << name.toStdString() << ' ' << weight.toStdString();
                }
            }
        }
    };
    const std::vector<SCommittedChange> steps = {
        {"a weight of a name added", u"INSERT INTO MemoGrade VALUES (7, 1, 'GAMA', 1, 7)"_s, 7},
        {"a weight changed", u"UPDATE MemoGrade SET Vaha = 0 WHERE nMemoGrade = 1"_s, 1},
        {"a weight emptied", u"UPDATE MemoGrade SET Vaha = NULL WHERE nMemoGrade = 4"_s, 4},
        {"a row renamed", u"UPDATE MemoGrade SET NazMemo = 'Beta' WHERE nMemoGrade = 2"_s, 2},
        {"a row removed", u"DELETE FROM MemoGrade WHERE nMemoGrade = 3"_s, 3},
    };
    CommitEach(memo, steps, compare);
}

// A condition of a parent's key gives an entry per parent: past the entries the memo keeps, the
// questions of thousands of parents are answered as the table answers them, before and after a
// commit (a statement that read every entry back would take a column each, more than it may).
TEST_P(ZyrTableMemoTest, QuestionsOfMoreConditionsThanItKeepsAreAnsweredAsTheTableAnswersThem)
{
    Insert(1, 7, u"Alfa"_s, u"A01"_s);
    Insert(2, 2100, u"alfa"_s, u"A07"_s);
    CRsMemo set(&ZyrDb());
    CZyrTableMemo memo(set);
    const auto ask = [&memo](long node) {
        const QString within = u"nUzlu = %1"_s.arg(node);
        QStringList keys;
        for (const long key : memo.KeysOf(within, u"NazMemo"_s, u"ALFA"_s))
            keys << QString::number(key);
        return std::pair(keys, memo.MaxText(within, u"IdeMemo"_s).value_or(u"<NULL>"_s));
    };
    const auto table = [this](long node) {
        return std::pair(
            Rows(u"SELECT nMemo FROM Memo WHERE nUzlu = %1 AND %2 ORDER BY nMemo"_s.arg(node).arg(
                SqlTextEquals(u"NazMemo"_s, u"ALFA"_s))),
            Rows(u"SELECT COALESCE(MAX(IdeMemo), '<NULL>') FROM Memo WHERE nUzlu = %1"_s.arg(node)).value(0));
    };
    for (long node = 1; node <= 2100; ++node) {
        const auto answer = ask(node);
        if (node % 100 == 0 || node == 7) {
            EXPECT_EQ(answer, table(node)) << node;
        }
    }
    Insert(3, 2100, u"ALFA"_s, u"A09"_s);
    memo.RowCommitted(3);
    for (const long node : {1L, 7L, 2100L})
        EXPECT_EQ(ask(node), table(node)) << node;
}

// A run that numbers its rows from the memo hands out the identifiers that it hands out from the
// table, the warning of a longer identifier included.
TEST_P(ZyrTableMemoTest, IdentifiersNumberedFromTheMemoAreThoseOfTheTable)
{
    const std::vector<QStringList> stored = {
        {},
        {u"A-0998"_s, u"A-0999"_s},
        {u"997"_s, u"998"_s},
        {u"R1"_s, u"R2"_s, u"R003"_s},
        {u"R1"_s, u"R2"_s, u"r003"_s, u"R004"_s},
        {u"999"_s, u"1000"_s, u"1002"_s},
        {u"A-0999"_s, u"A-1000"_s, u"A-999"_s},
    };
    for (const QStringList& rows : stored) {
        SCOPED_TRACE(rows.join(u',').toStdString());
        const auto run = [&](bool memoised) {
            ZyrDb().ExecuteSQL(u"DELETE FROM Memo"_s);
            for (int i = 0; i < rows.size(); ++i)
                Insert(i + 1, 1, u"R%1"_s.arg(i), rows[i]);
            CRsMemo set(&ZyrDb());
            CZyrTableMemo memo(set);
            if (memoised)
                set.SetTableMemo(&memo);
            App().m_messages.m_messages.clear();
            QStringList handed;
            for (int i = 0; i < 4; ++i) {
                handed << set.AutoIdentifierWithin(u"nUzlu = 1"_s, u"IdeMemo"_s, 3);
                Insert(100 + i, 1, u"N%1"_s.arg(i), handed.back());
                memo.RowCommitted(100 + i);
            }
            return std::pair(handed, App().m_messages.m_messages.size());
        };
        const auto fromTable = run(false);
        EXPECT_EQ(run(true), fromTable);
        EXPECT_EQ(QSet<QString>(fromTable.first.begin(), fromTable.first.end()).size(), 4) << "none handed twice";
    }
}

// A run that makes a recordset for each row, the memo serving them all, warns of a longer
// identifier once and numbers on past it.
TEST_P(ZyrTableMemoTest, ARunOfARecordsetForEachRowWarnsOfALongerIdentifierOnce)
{
    Insert(1, 1, u"R0"_s, u"998"_s);
    CRsMemo first(&ZyrDb());
    CZyrTableMemo memo(first);
    App().m_messages.m_messages.clear();
    QStringList handed;
    for (int i = 0; i < 4; ++i) {
        CRsMemo set(&ZyrDb());
        set.SetTableMemo(&memo);
        handed << set.AutoIdentifierWithin(u"nUzlu = 1"_s, u"IdeMemo"_s, 3);
        Insert(100 + i, 1, u"N%1"_s.arg(i), handed.back());
        memo.RowCommitted(100 + i);
    }
    EXPECT_EQ(handed, (QStringList{u"999"_s, u"1000"_s, u"1001"_s, u"1002"_s}));
    EXPECT_EQ(App().m_messages.Texts().filter(u"Došlo ke změně původní délky identifikátoru"_s).size(), 1)
        << App().m_messages.Texts().join(u'\n').toStdString();
}

// Rows written before their transaction commits are answered at once, the next key after them
// included; an undone transaction gives them back, a committed one keeps them.
TEST_P(ZyrTableMemoTest, RowsWrittenBeforeTheCommitAreAnsweredUntilTheirTransactionIsUndone)
{
    Insert(1, 1, u"Alfa"_s, u"A01"_s);
    CRsMemo set(&ZyrDb());
    CZyrTableMemo memo(set);
    const auto answers = [&](const QString& name) {
        QStringList keys;
        for (const long key : memo.KeysOf(u"nUzlu = 1"_s, u"NazMemo"_s, name))
            keys << QString::number(key);
        return QStringList{keys.join(u','), QString::number(memo.MaxKey())};
    };
    const auto table = [&](const QString& name) {
        return QStringList{Rows(u"SELECT nMemo FROM Memo WHERE nUzlu = 1 AND %1 ORDER BY nMemo"_s.arg(
                                    SqlTextEquals(u"NazMemo"_s, name)))
                               .join(u','),
                           Rows(u"SELECT MAX(nMemo) FROM Memo"_s).value(0)};
    };
    EXPECT_EQ(answers(u"GAMA"_s), table(u"GAMA"_s));
    for (const bool undone : {true, false}) {
        SCOPED_TRACE(undone ? "undone" : "committed");
        {
            CZyrTransactionScope scope(ZyrDb());
            // Each row takes the key after the one written before it.
            for (int i = 0; i < 2; ++i) {
                const long key = memo.MaxKey() + 1;
                Insert(key, 1, u"Gama"_s, u"G%1"_s.arg(key));
                memo.RowWritten(key);
            }
            ZyrDb().ExecuteSQL(u"UPDATE Memo SET NazMemo = 'Gama' WHERE nMemo = 1"_s);
            memo.RowWritten(1);
            EXPECT_EQ(answers(u"gama"_s), table(u"gama"_s)) << "seen before the commit";
            EXPECT_EQ(answers(u"alfa"_s), table(u"alfa"_s));
            if (!undone)
                scope.Commit();
        }
        memo.WrittenRowsSettled(undone);
        EXPECT_EQ(answers(u"gama"_s), table(u"gama"_s));
        EXPECT_EQ(answers(u"alfa"_s), table(u"alfa"_s));
    }
}

// Rows written past the run's own saves, with no call that tells the memo: by the database's statement helpers, by
// the delete of a recordset it serves, by another recordset of its table and source that the run makes, and by a
// save that writes other rows of its table (its parent's first outline, the outlines of the rows below a row numbered
// anew). The memo answers each as the table holds it afterwards.
TEST_P(ZyrTableMemoTest, RowsWrittenBesideTheRunsOwnSavesAreAnsweredAsTheTableHoldsThem)
{
    CreateTable(CRsFixOrgStrukt(&ZyrDb()));
    Insert(1, 1, u"Alfa"_s, u"A01"_s);
    Insert(2, 1, u"Beta"_s, u"A02"_s);
    Insert(3, 2, u"Gama"_s, u"A03"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, NazOrgStrukt, nOrgStruktVys, PorOrgStrukt, WbsOrgStrukt) "
         "VALUES (1, 'G1', 'Kořen', NULL, NULL, NULL), (2, 'G2', 'Odbor', 1, 1, 'G1.00001'), "
         "(3, 'G3', 'Oddělení', 2, 1, 'G1.00001.00001')"_s);
    CRsMemo names(&ZyrDb());
    CZyrTableMemo nameMemo(names, CZyrTableMemo::EServes::TableAndSource);
    names.SetTableMemo(&nameMemo);
    CRsFixOrgStrukt units(&ZyrDb());
    CZyrTableMemo unitMemo(units);
    units.SetTableMemo(&unitMemo);
    const auto keys = [](const std::vector<long>& found) {
        QStringList texts;
        for (const long key : found)
            texts << QString::number(key);
        return texts.join(u',');
    };
    const auto table = [this](const QString& sql) { return Rows(sql).join(u','); };
    const QStringList askedNames = {u"ALFA"_s, u"beta"_s, u"Delta"_s, u"Gama"_s};
    const QStringList askedOutlines = {u"G1"_s, u"G1.00001"_s, u"G1.00005"_s, u"G1.00001.00001"_s, u"G1.00005.00001"_s};
    const auto compare = [&] {
        for (const QString& name : askedNames) {
            EXPECT_EQ(keys(nameMemo.KeysOf(u"nUzlu = 1"_s, u"NazMemo"_s, name)),
                      table(u"SELECT nMemo FROM Memo WHERE nUzlu = 1 AND %1 ORDER BY nMemo"_s.arg(
                          SqlTextEquals(u"NazMemo"_s, name))))
                << name.toStdString();
        }
        EXPECT_EQ(QString::number(nameMemo.MaxKey()), table(u"SELECT MAX(nMemo) FROM Memo"_s));
        EXPECT_EQ(nameMemo.MaxText(u"nUzlu = 1"_s, u"IdeMemo"_s).value_or(u"<NULL>"_s),
                  table(u"SELECT MAX(IdeMemo) FROM Memo WHERE nUzlu = 1"_s));
        for (const QString& outline : askedOutlines) {
            EXPECT_EQ(keys(unitMemo.KeysOf(QString(), u"WbsOrgStrukt"_s, outline)),
                      table(u"SELECT nOrgStrukt FROM OrgStrukt WHERE %1 ORDER BY nOrgStrukt"_s.arg(
                          SqlTextEquals(u"WbsOrgStrukt"_s, outline))))
                << outline.toStdString();
        }
    };
    const auto helper = [this](const QString& table, const QString& where, const std::function<bool()>& statement) {
        ZyrDb().SetSqlTable(table);
        ZyrDb().SetSqlWhere(where);
        ASSERT_TRUE(statement()) << ZyrDb().GetSqlError().toStdString();
    };
    const auto unitAt = [&units](long key) {
        if (units.IsOpen())
            units.Close();
        units.SetKeyFilter(key);
        ASSERT_TRUE(units.Open());
        ASSERT_FALSE(units.IsEOF());
    };
    const struct
    {
        const char* what;
        std::function<void()> write;
    } writes[] = {
        {"a row renamed by the update helper",
         [&] { helper(u"Memo"_s, u"nMemo = 1"_s, [this] { return ZyrDb().SqlUpdate(u"NazMemo = 'Delta'"_s); }); }},
        {"a row moved into the node by the update helper, the table named in other capitals",
         [&] { helper(u"MEMO"_s, u"nMemo = 3"_s, [this] { return ZyrDb().SqlUpdate(u"nUzlu = 1"_s); }); }},
        {"the holder of the largest identifier and key removed by the delete helper",
         [&] { helper(u"Memo"_s, u"nMemo = 3"_s, [this] { return ZyrDb().SqlDelete(); }); }},
        {"a row inserted by the insert helper",
         [&] {
             ZyrDb().SetSqlColumns(u"nMemo, nUzlu, NazMemo, IdeMemo"_s);
             helper(u"Memo"_s, QString(), [this] { return ZyrDb().SqlInsert(u"7, 1, 'Gama', 'A09'"_s); });
         }},
        {"a row removed with its history",
         [&] { helper(u"Memo"_s, u"nMemo = 2"_s, [this] { return ZyrDb().DeleteWithHistory(u"IdeMemo"_s); }); }},
        {"a row removed by the recordset the memo serves",
         [&] {
             names.SetKeyFilter(7);
             ASSERT_TRUE(names.Open());
             ASSERT_FALSE(names.IsEOF());
             names.Delete();
             names.Close();
         }},
        {"a row added by another recordset of the table and source, given no memo",
         [&] {
             CRsMemo other(&ZyrDb());
             other.SetEmptyFilter();
             ASSERT_TRUE(other.Open());
             other.AddNew();
             other.m_nMemo = 8;
             other.m_nUzlu = 1;
             other.m_strNazMemo = u"Beta"_s;
             other.m_strIdeMemo = u"A10"_s;
             ASSERT_TRUE(other.Update());
             other.Close();
         }},
        {"a row whose save gives its parent its first outline",
         [&] {
             unitAt(3);
             units.Edit();
             units.m_strNazOrgStrukt = u"Oddělení 1"_s;
             ASSERT_TRUE(units.Update());
         }},
        {"a row numbered anew, whose save writes the outlines of the rows below it",
         [&] {
             unitAt(2);
             units.Edit();
             units.m_nPorOrgStrukt = 5;
             ASSERT_TRUE(units.Update());
         }},
    };
    compare();
    for (const auto& write : writes) {
        SCOPED_TRACE(write.what);
        write.write();
        compare();
    }
    EXPECT_EQ(table(u"SELECT WbsOrgStrukt FROM OrgStrukt ORDER BY nOrgStrukt"_s), u"G1,G1.00005,G1.00005.00001"_s)
        << "the writes the memo had to learn of took place";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrTableMemoTest);

} // namespace ZYR_UNITY_ID
} // namespace
