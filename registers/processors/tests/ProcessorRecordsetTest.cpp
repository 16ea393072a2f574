/*
 * Checks processor and solver records against a test database: the identifier series held by the
 * product context, unique names, what a delete takes along, the key memo and the lists a user with
 * a bound right sees. The fixture gives each test organisation 10 in the own node and a second
 * node, 77, whose rows are inserted by plain SQL. Saves run through the fixture's helpers, which
 * leave the new row's key in m_nKey and the text of a refusal in m_strError. A test that saves
 * twice therefore copies the key before the second save.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/DeleteAsList.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Processors and solvers on the product's own context, which keeps their identifier series.
class ProcessorRecordsetTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    // Set in the constructor, so the flag already holds when the base SetUp runs.
    ProcessorRecordsetTest() { m_bProductContext = true; }
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        // A skip or a fatal failure inside the base SetUp only leaves that function, so it has to
        // be asked for here. Without the test the inserts below would run after a set-up that
        // never finished.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        // The node number goes into the SQL of nearly all tests as nUzlu, so a value of zero or
        // less stops the test here.
        ASSERT_GT(m_nNode, 0);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-U-OTHER', 'Cizí')"_s.arg(kForeignNode));
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Krajský úřad')"_s.arg(m_nNode));
    }
    void TearDown() override
    {
        // The current user is cleared before the base tears down, so no user of a finished test
        // stays set for the next one.
        ZyrSetUser(nullptr);
        WithDeleteAsList::TearDown();
    }
    template <class T> bool SaveNamed(const QString& name)
    {
        // The name field differs by type: m_strNazZpr for a processor, m_strNazRes for a solver.
        // The branch must be an if constexpr, because the one not taken names a member the other
        // type need not have.
        return Save<T>([&](T& row) {
            if constexpr (std::is_same_v<T, CRsZpr>)
                row.m_strNazZpr = name;
            else
                row.m_strNazRes = name;
        });
    }
    bool IsDuplicateRefusal() const
    {
        // Compares only the part of the message before its first % placeholder, since the
        // filled-in values after it vary. A text of the form "Duplicate %1 in %2" would be looked
        // for as "Duplicate ".
        return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0));
    }
    CQelParam::CIdentifierSeries Series(const QString& key) { return QelGetParam()->IdentifierSeries(key); }

    static constexpr long kForeignNode = 77;
    long m_nNode = 0;
};

TEST_P(ProcessorRecordsetTest, ASavedProcessorOrSolverRefreshesItsIdentifierSeriesUnderItsNewKey)
{
    ASSERT_TRUE(Save<CRsZpr>([](CRsZpr& z) {
        z.m_nOrg = 10;
        z.m_strNazZpr = u"Odbor krizového řízení"_s;
        z.m_strIdeRadyLevy = u"KR"_s;
        z.m_nIdeRadyMaxZnaku = 8;
    }));
    // The solver's save below puts its own key into m_nKey, and the processor's key is needed
    // again for the edit and the delete.
    const long processor = m_nKey;
    // The series key is the table name followed by the row's key, so a processor saved as 5 is
    // found under "Zpr5" and a solver saved as 5 under "Res5"; equal numbers do not collide.
    EXPECT_EQ(Series(u"Zpr%1"_s.arg(processor)).prefix, u"KR"_s);
    EXPECT_EQ(Series(u"Zpr%1"_s.arg(processor)).maxLength, 8);

    ASSERT_TRUE(Save<CRsRes>([](CRsRes& r) {
        r.m_nOrg = 10;
        r.m_strNazRes = u"Štáb"_s;
        r.m_strIdeRadyLevy = u"ST"_s;
        r.m_nIdeRadyMaxZnaku = 12;
    }));
    const long solver = m_nKey;
    EXPECT_EQ(Series(u"Res%1"_s.arg(solver)).prefix, u"ST"_s);
    EXPECT_EQ(Series(u"Res%1"_s.arg(solver)).maxLength, 12);

    // With a key given, Save edits that row. Only the prefix changes here, so the length must
    // still read 8 afterwards: the refresh takes the whole row, not just the changed field.
    ASSERT_TRUE(Save<CRsZpr>([](CRsZpr& z) { z.m_strIdeRadyLevy = u"KRU"_s; }, processor));
    EXPECT_EQ(Series(u"Zpr%1"_s.arg(processor)).prefix, u"KRU"_s);
    EXPECT_EQ(Series(u"Zpr%1"_s.arg(processor)).maxLength, 8);

    EXPECT_EQ(DeleteAsList<CRsZpr>(processor, {}), u"no exception"_s);
    EXPECT_EQ(Series(u"Zpr%1"_s.arg(processor)).prefix, u"KRU"_s) << "a delete leaves the entry";
}

TEST_P(ProcessorRecordsetTest, TheContextLoadsTheSeriesOfTheOwnNodesProcessorsAndSolversOnly)
{
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, IdeRadyLevy, IdeRadyMaxZnaku) VALUES "
         "(31, 'G-Z-31', %1, 'A', 'PA', 6), (32, 'G-Z-32', %2, 'B', 'PB', 7)"_s.arg(m_nNode)
             .arg(kForeignNode));
    // IdeRadyMaxZnaku is left out and so is NULL, which the loaded series reports as a length of
    // 0.
    Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, IdeRadyLevy) VALUES (41, 'G-R-41', %1, 'C', 'RC')"_s.arg(
        m_nNode));
    // Rows inserted by SQL do not pass through a save, so the series have to be loaded explicitly
    // before they can be read.
    QelGetParam()->LoadIdentifierSeries();
    EXPECT_EQ(Series(u"Zpr31"_s).prefix, u"PA"_s);
    EXPECT_EQ(Series(u"Zpr31"_s).maxLength, 6);
    EXPECT_EQ(Series(u"Res41"_s).prefix, u"RC"_s);
    EXPECT_EQ(Series(u"Res41"_s).maxLength, 0);
    EXPECT_TRUE(Series(u"Zpr32"_s).prefix.isEmpty()) << "another node's processor";
    EXPECT_TRUE(Series(u"Zpr99"_s).prefix.isEmpty()) << "an unknown key reads empty";
}

TEST_P(ProcessorRecordsetTest, ANameIsUniqueWithinItsNode)
{
    // Another node's rows come by a transfer, never by a save here.
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (90, 'G-Z-90', %1, 'Cizí odbor')"_s.arg(kForeignNode));
    Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes) VALUES (90, 'G-R-90', %1, 'Cizí štáb')"_s.arg(kForeignNode));
    ASSERT_TRUE(SaveNamed<CRsZpr>(u"Odbor"_s));
    // Differs from the saved name in case only and is still refused, so processor names are
    // compared without regard to case.
    EXPECT_FALSE(SaveNamed<CRsZpr>(u"odbor"_s));
    EXPECT_TRUE(IsDuplicateRefusal()) << m_strError.toStdString();
    // The same name already exists as row 90, but in node 77, so it does not count as a duplicate
    // in the own node.
    EXPECT_TRUE(SaveNamed<CRsZpr>(u"Cizí odbor"_s)) << m_strError.toStdString();

    ASSERT_TRUE(SaveNamed<CRsRes>(u"Štáb"_s));
    EXPECT_FALSE(SaveNamed<CRsRes>(u"Štáb"_s));
    EXPECT_TRUE(IsDuplicateRefusal()) << m_strError.toStdString();
    EXPECT_TRUE(SaveNamed<CRsRes>(u"Cizí štáb"_s)) << m_strError.toStdString();
}

TEST_P(ProcessorRecordsetTest, ANewProcessorRowStartsWithThePresetName)
{
    // The null string covers a recordset without a preset; it compares equal to an empty name, so
    // the same expectation serves both rounds.
    for (const QString& preset : {u"Odbor bezpečnosti"_s, QString()}) {
        CRsZpr rows;
        rows.SetPresetName(preset);
        rows.InitializeWithoutLookups();
        rows.SetEmptyFilter();
        ASSERT_TRUE(rows.Open());
        rows.AddNew();
        EXPECT_EQ(rows.m_strNazZpr, preset);
        rows.CancelUpdate();
        rows.Close();
    }
}

TEST_P(ProcessorRecordsetTest, AProcessorWithOnlyContactsAndAddressesGoesWithThemWithoutAQuestion)
{
    // Addresses 20 and 21 belong to processor 30 as nAdresyZpr and nAdresyPrac. Nothing refers to
    // 22, which shows that the delete does not clear the table.
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (20, 'G-A-20', %1, 'Brno'), "
         "(21, 'G-A-21', %1, 'Zlín'), (22, 'G-A-22', %1, 'Jihlava')"_s.arg(m_nNode));
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr, nAdresyZpr, nAdresyPrac) VALUES "
         "(30, 'G-Z-30', %1, 10, 'Odbor', 20, 21)"_s.arg(m_nNode));
    // Contact 61 has no processor and must survive the delete of 30.
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nZpr, KodSpoje) VALUES (60, 'G-S-60', %1, 30, '541111222'), "
         "(61, 'G-S-61', %1, NULL, '541000000')"_s.arg(m_nNode));

    EXPECT_EQ(DeleteAsList<CRsZpr>(30, {}), u"no exception"_s);
    // The delete was given no answers, so a question asked here would mean that contacts or
    // addresses count as something the user has to confirm.
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nZpr FROM Zpr"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nAdresy FROM Adresy"_s), QStringList{u"22"_s});
    EXPECT_EQ(Rows(u"SELECT nSpoje FROM Spoje"_s), QStringList{u"61"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList{u"1"_s}) << "the organisation stays";
}

TEST_P(ProcessorRecordsetTest, TheKeyMemoOfAProcessorHoldsItsContacts)
{
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (30, 'G-Z-30', %1, 'A'), (31, 'G-Z-31', %1, 'B')"_s.arg(
        m_nNode));
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nZpr, KodSpoje) VALUES (60, 'G-S-60', %1, 30, '1'), "
         "(61, 'G-S-61', %1, 30, '2'), (62, 'G-S-62', %1, 31, '3')"_s.arg(m_nNode));
    CZyrMemoTables memo;
    CRsZpr processor;
    processor.GetTransfer().FillPkInMemo(30, memo, -1);
    // Contacts 60 and 61 point to processor 30 and must be in the memo with it; 62 points to
    // processor 31 and must not.
    for (const auto& [table, key, held] : {std::tuple{"Zpr", 30L, true}, std::tuple{"Spoje", 60L, true},
                                           std::tuple{"Spoje", 61L, true}, std::tuple{"Spoje", 62L, false}})
        EXPECT_EQ(memo.Contains(QLatin1String(table), key), held) << table << ' ' << key;
}

TEST_P(ProcessorRecordsetTest, ABoundUserSeesOnlyHisProcessorOrSolverAndEveryoneElseSeesAll)
{
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (4, 'G-Z-4', %1, 'A'), (5, 'G-Z-5', %1, 'B')"_s.arg(
        m_nNode));
    Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes) VALUES (4, 'G-R-4', %1, 'A'), (5, 'G-R-5', %1, 'B')"_s.arg(
        m_nNode));
    // The names of the rows the user sees: "A" is row 4, "B" row 5.
    const auto names = [this](auto&& rows, const QString& name) {
        // Takes the recordset as a forwarding reference, so the loops below can pass a temporary
        // CRsZprRight or CRsResRight straight in.
        rows.InitializeWithoutLookups();
        rows.SetMultiFetch(10, name);
        rows.SetSort(name);
        return ListRows(rows, {name});
    };
    const struct
    {
        // A right of 0 means that the user gets no right at all; record is the row the right is
        // bound to, and -1 stands for a right bound to no row.
        int right;
        long record;
        QStringList processors;
        QStringList solvers;
    } cases[] = {
        {0, 0, {u"A"_s, u"B"_s}, {u"A"_s, u"B"_s}},
        {CZyrUser::kSolver, 5, {u"A"_s, u"B"_s}, {u"B"_s}},
        {CZyrUser::kProcessor, 4, {u"A"_s}, {u"A"_s, u"B"_s}},
        {CZyrUser::kProcessor, -1, {u"A"_s, u"B"_s}, {u"A"_s, u"B"_s}},
    };
    for (const auto& c : cases) {
        CTestShellUser user;
        // A processor right bound to row 4 cuts the processor list to "A" and leaves the solver
        // list at "A" and "B". A solver right bound to 5 does the reverse and leaves only "B" of
        // the solvers.
        if (c.right)
            user.AddRight(c.right, c.record);
        ZyrSetUser(&user);
        EXPECT_EQ(names(CRsZprRight(&ZyrDb()), u"NazZpr"_s), c.processors) << c.right << ' ' << c.record;
        EXPECT_EQ(names(CRsResRight(&ZyrDb()), u"NazRes"_s), c.solvers) << c.right << ' ' << c.record;
        // The user lives only for this round of the loop, so the global pointer must be cleared
        // before the object goes out of scope.
        ZyrSetUser(nullptr);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProcessorRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
