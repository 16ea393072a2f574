/*
 * Tests the plan recordsets against a database: defaults, numbering, uniqueness, pricing, copying,
 * listing by kind and taking over values from another node. Most tests are tables of cases run in
 * a loop, and several store rows that later cases build on, so the order of the cases matters. The
 * node's designation, set through SetDesignation, decides whether new plans are central or local.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMessages.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/plans/RsEvidPlan.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Plans of the own node, whose designation decides the type a new plan takes.
class StockPlanTest : public RegisterRecordsetTest
{
protected:
    // The product's context reads the nodes' designations.
    StockPlanTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // After a skip or a fatal failure in the base set-up there may be no database to work
        // with, so nothing more is prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(QelGetParam(), nullptr);
        // Every test starts on a governing node, so new plans are central unless the test changes
        // the designation.
        SetDesignation(0);
    }
    // The caches have to be loaded again after the update; otherwise the parameter object would go
    // on answering with the old designation.
    void SetDesignation(int designation)
    {
        Exec(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(kOwnNode));
        QelGetParam()->LoadCaches();
    }
    // Only the part of the message before its first placeholder is compared, since the rest is
    // filled in with values of the particular record.
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
    // Saves a new plan of the class with the fill; the stored identifier, type, unit price and total.
    template <class T> QString SaveNew(const std::function<void(T&)>& fill = {})
    {
        // The fill is optional; without it the plan is saved with just its defaults, which is how
        // the numbering is tested.
        const bool saved = Save<T>([&fill](T& plan) {
            if (fill)
                fill(plan);
        });
        // A stored row reads as five values joined by bars, so this word cannot be mistaken for
        // one.
        if (!saved)
            return u"refused"_s;
        return Rows(u"SELECT IdeEvidPlan, KodEvidPlan, TypEvidPlan, CenJednPresn, CenCelk FROM EvidPlan "
                    "WHERE nEvidPlan = %1"_s.arg(m_nKey))
            .value(0);
    }
    // The NULL marks are set along with the values, so an empty quantity or price really is a NULL
    // column and not an empty text.
    static void SetPrices(CRsEvidPlan& plan, const QString& quantity, const QString& unitPrice)
    {
        plan.m_strMno = quantity;
        plan.SetFieldNull(&plan.m_strMno, quantity.isEmpty());
        plan.m_strCenJednPresn = unitPrice;
        plan.SetFieldNull(&plan.m_strCenJednPresn, unitPrice.isEmpty());
    }
};

// The plans are added but not saved, so what is checked are the defaults in the members, before
// any numbering or pricing.
TEST_P(StockPlanTest, ANewPlanTakesTheNodesTypeAndToday)
{
    CZyrDateTime today;
    today.SetToday();
    const struct
    {
        const char* what;
        int designation;
        long type;
        QString text;
    } cases[] = {
        {"a governing node", 0, 0, u"Ústřední"_s},
        {"a governing material-reserve node", 3, 0, u"Ústřední"_s},
        {"the logistics managers' node", 5, 0, u"Ústřední"_s},
        {"a node for two reserve kinds", 1, 1, u"Lokální"_s},
        {"a logistics branch", 4, 1, u"Lokální"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetDesignation(c.designation);
        CRsEvidPlanPri plans;
        // The recordset is needed only for adding, so it is opened without reading any rows.
        plans.SetEmptyFilter();
        ASSERT_TRUE(plans.Open());
        plans.AddNew();
        EXPECT_EQ(plans.m_nTypEvidPlan, c.type);
        EXPECT_EQ(plans.m_varTyp, c.text);
        EXPECT_EQ(plans.m_DatEvidPlan.Format(), today.Format());
        // Drops the new row, so the cases leave nothing behind for one another.
        plans.CancelUpdate();
    }
}

// The cases form one sequence: each saves into the same table, and the number expected depends on
// the plans saved before it. The two rows inserted first show both sides: node 2's UP00007 is
// ignored by this node, while this node's LP00009 makes its next local receipt plan LP00010.
TEST_P(StockPlanTest, EachNodeKindAndTypeNumbersInItsOwnSeries)
{
    // Another node's plans and this node's of another type do not count.
    Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, TypEvidPlan) VALUES "
         "(900, 'G-EP-900', 2, 'UP00007', 0, 0), (901, 'G-EP-901', 1, 'LP00009', 0, 1)"_s);
    // The saves are kept as functions, since each may run only after the loop has set the
    // designation of its case.
    const struct
    {
        const char* what;
        int designation;
        std::function<QString()> save;
        QString stored;
    } cases[] = {
        {"the first central receipt plan", 0, [this] { return SaveNew<CRsEvidPlanPri>(); },
         u"UP00001|0|0|<NULL>|<NULL>"_s},
        {"the next one", 0, [this] { return SaveNew<CRsEvidPlanPri>(); }, u"UP00002|0|0|<NULL>|<NULL>"_s},
        {"a central issue plan with its own identifier", 0,
         [this] { return SaveNew<CRsEvidPlanVyd>([](CRsEvidPlanVyd& p) { p.m_strIdeEvidPlan = u"UV00041"_s; }); },
         u"UV00041|1|0|<NULL>|<NULL>"_s},
        {"the central issue plan after it", 0, [this] { return SaveNew<CRsEvidPlanVyd>(); },
         u"UV00042|1|0|<NULL>|<NULL>"_s},
        {"the first local issue plan", 1, [this] { return SaveNew<CRsEvidPlanVyd>(); }, u"LV00001|1|1|<NULL>|<NULL>"_s},
        {"a local receipt plan after the node's LP00009", 1, [this] { return SaveNew<CRsEvidPlanPri>(); },
         u"LP00010|0|1|<NULL>|<NULL>"_s},
        {"a plan of no kind has no identifier", 1, [this] { return SaveNew<CRsEvidPlan>(); },
         u"<NULL>|<NULL>|1|<NULL>|<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetDesignation(c.designation);
        EXPECT_EQ(c.save(), c.stored) << m_strError.toStdString();
    }
    // Numbering this node's plans must not have added to or changed those of the other node.
    EXPECT_EQ(Rows(u"SELECT IdeEvidPlan FROM EvidPlan WHERE nUzlu = 2"_s), QStringList({u"UP00007"_s}));
}

// Starts from one stored UP00001 and repeats its identifier, each time with a different kind or
// type. Only a plan that agrees in node, kind and type as well is a duplicate.
TEST_P(StockPlanTest, ASecondPlanOfTheSameNodeKindTypeAndIdentifierIsRefused)
{
    ASSERT_EQ(SaveNew<CRsEvidPlanPri>(), u"UP00001|0|0|<NULL>|<NULL>"_s);
    const struct
    {
        const char* what;
        std::function<QString()> save;
        bool duplicate;
    } cases[] = {
        {"a receipt plan of the same identifier",
         [this] { return SaveNew<CRsEvidPlanPri>([](CRsEvidPlanPri& p) { p.m_strIdeEvidPlan = u"UP00001"_s; }); },
         true},
        {"a plan of no kind given the receipt kind",
         [this] {
             // The class fixes no kind here, so the clash comes from the kind set in the row
             // itself.
             return SaveNew<CRsEvidPlan>([](CRsEvidPlan& p) {
                 p.m_strIdeEvidPlan = u"UP00001"_s;
                 p.m_nKodEvidPlan = CRsEvidPlan::kReceipt;
                 p.SetFieldNull(&p.m_nKodEvidPlan, false);
             });
         },
         true},
        {"an issue plan of the same identifier",
         [this] { return SaveNew<CRsEvidPlanVyd>([](CRsEvidPlanVyd& p) { p.m_strIdeEvidPlan = u"UP00001"_s; }); },
         false},
        {"a local receipt plan of the same identifier",
         [this] {
             return SaveNew<CRsEvidPlanPri>([](CRsEvidPlanPri& p) {
                 p.m_strIdeEvidPlan = u"UP00001"_s;
                 // The type is set beforehand, and as SetDefaultValues fills only a missing one,
                 // the plan stays local although the node is governing.
                 p.m_nTypEvidPlan = CTypEvidPlan::kLocal;
             });
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString stored = c.save();
        // The refusal and its reason are checked apart, so a save that failed for something other
        // than a duplicate does not pass.
        EXPECT_EQ(stored == u"refused"_s, c.duplicate) << stored.toStdString();
        EXPECT_EQ(IsDuplicate(), c.duplicate) << m_strError.toStdString();
    }
}

// The totals come from the rounded unit price: 3 times 10.123456789 gives 30.370370367, stored as
// 30.37, and 1 times 0.125 gives 0.13. A missing price or quantity leaves the total NULL.
TEST_P(StockPlanTest, TheSaveRoundsTheUnitPriceAndComputesTheTotal)
{
    const struct
    {
        const char* what;
        QString quantity;
        QString unitPrice;
        QString stored;
    } cases[] = {
        {"a long unit price", u"3"_s, u"10.1234567891"_s, u"10.123456789|30.37"_s},
        {"a total rounded half up", u"1"_s, u"0.125"_s, u"0.125000000|0.13"_s},
        {"a fractional quantity", u"2.5"_s, u"4"_s, u"4.000000000|10.00"_s},
        {"no unit price", u"3"_s, QString(), u"<NULL>|<NULL>"_s},
        {"no quantity", QString(), u"7"_s, u"7.000000000|<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString stored = SaveNew<CRsEvidPlanPri>([&c](CRsEvidPlanPri& p) {
            // A wrong total is put in on purpose: the save has to replace it, or clear it when a
            // price or quantity is missing.
            p.m_strCenCelk = u"999"_s;
            SetPrices(p, c.quantity, c.unitPrice);
        });
        // Sections count from 0, so this takes the unit price and the total and leaves out the
        // identifier, kind and type.
        EXPECT_EQ(stored.section(u'|', 3), c.stored);
    }
}

// The original is a sent local issue plan with all three flags at A, so each field that
// PrepareCopy resets differs visibly from its new value. The name and the quantity show that the
// rest is carried over.
TEST_P(StockPlanTest, ACopyIsANewUnsentPlanOfTheNodesType)
{
    Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, TypEvidPlan, JeZasl, "
         "JeAutZasl, JeBortek, NazNst, NazProstr, Mno) VALUES "
         "(910, 'G-EP-910', 1, 'LV00003', 1, 1, 'A', 'A', 'A', 'nst_01.zip', 'Stan', '4')"_s);
    CRsEvidPlanVyd plans;
    plans.SetKeyFilter(910);
    ASSERT_TRUE(plans.Open());
    ASSERT_FALSE(plans.IsEOF());
    // The copy is not saved, so its identifier is still empty; a number would come only from
    // BeforeSave.
    ASSERT_TRUE(plans.PrepareCopy());
    EXPECT_TRUE(plans.m_gEvidPlan.isEmpty());
    EXPECT_TRUE(plans.m_strIdeEvidPlan.isEmpty());
    for (const QString* flag : {&plans.m_strJeZasl, &plans.m_strJeAutZasl, &plans.m_strJeBortek})
        EXPECT_EQ(*flag, u"N"_s);
    EXPECT_TRUE(plans.m_strNazNst.isEmpty());
    // Made on a governing node, the copy is a central plan.
    EXPECT_EQ(plans.m_nTypEvidPlan, CTypEvidPlan::kCentral);
    EXPECT_EQ(plans.m_varTyp, u"Ústřední"_s);
    EXPECT_EQ(plans.m_strNazProstr, u"Stan"_s);
    EXPECT_EQ(plans.m_strMno, u"4"_s);
}

TEST_P(StockPlanTest, AKindsRecordsetListsOnlyItsKind)
{
    Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, TypEvidPlan, KodDuvodu) VALUES "
         "(920, 'G-EP-920', 1, 'UP00001', 0, 0, 1), (921, 'G-EP-921', 1, 'LV00001', 1, 1, NULL)"_s);
    // As a list reads them: the type and reason texts from the fetched codes.
    const auto list = [this](CRsEvidPlan& plans) {
        plans.Initialize();
        // The codes of the type and the reason must be among the fetched columns, as OnRowChanged
        // makes the texts from them.
        plans.SetMultiFetch(10, u"EvidPlan.IdeEvidPlan, EvidPlan.TypEvidPlan, EvidPlan.KodDuvodu"_s);
        plans.SetSort(u"EvidPlan.IdeEvidPlan"_s);
        return ListRows(plans, {u"EvidPlan.IdeEvidPlan"_s, u"varTyp"_s, u"varKodDuvodu"_s});
    };
    CRsEvidPlanPri receipts;
    EXPECT_EQ(list(receipts), QStringList({u"UP00001|Ústřední|Smlouva"_s}));
    CRsEvidPlanVyd issues;
    // The plan has no reason, so the last value is empty and does not repeat the text of another
    // row.
    EXPECT_EQ(list(issues), QStringList({u"LV00001|Lokální|"_s}));
    CRsEvidPlan all;
    // Without a kind both plans are listed, LV00001 before UP00001 by the sort on the identifier.
    EXPECT_EQ(list(all), QStringList({u"LV00001|Lokální|"_s, u"UP00001|Ústřední|Smlouva"_s}));
}

// All cases work on the one row 930, each starting from what the one before it stored. The
// quantity 12.5 from the first case is therefore still expected in the last, and the refused cases
// expect the row just as the second case left it.
TEST_P(StockPlanTest, ReadValuesTakesThePlanValuesButNotItsIdentity)
{
    Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, TypEvidPlan, JeAutZasl, "
         "NazProstr, Mno, CenIndex, IdeRozh, DatRozh) VALUES "
         "(930, 'G-EP-930', 1, 'UV00005', 1, 0, 'A', 'Stan', '4', 7, 'R-1', {ts '2026-03-01 00:00:00'})"_s);
    // The plan has to be in editing before the values are written into it, as ReadValues does not
    // start that itself.
    const auto readInto = [](CRsEvidPlan& plan, const CZyrColumnValues& values, CZyrMessages& protocol) {
        plan.Edit();
        return plan.GetTransfer().ReadValues(values, protocol);
    };
    // In the cases with letters, a good value precedes the bad one: Deka comes before abc, and
    // still the name must stay NULL in the table. An empty refusedColumn means that the values are
    // to be taken.
    const struct
    {
        const char* what;
        CZyrColumnValues values;
        QString refusedColumn;
        QString stored;
    } cases[] = {
        {"the identity and the automatic sending stay",
         {{u"nEvidPlan"_s, u"5"_s},
          {u"gEvidPlan"_s, u"G-X"_s},
          {u"IdeEvidPlan"_s, u"UV99999"_s},
          {u"KodEvidPlan"_s, u"0"_s},
          {u"TypEvidPlan"_s, u"1"_s},
          {u"JeAutZasl"_s, u"N"_s},
          {u"Neznamy"_s, u"x"_s},
          {u"NazProstr"_s, u"Stan velký"_s},
          {u"Mno"_s, u"12.5"_s},
          {u"CenIndex"_s, u"9"_s}},
         QString(),
         u"930|G-EP-930|UV00005|1|0|A|Stan velký|12.5|9|R-1"_s},
        {"empty values empty their columns",
         {{u"NazProstr"_s, QString()},
          {u"CenIndex"_s, QString()},
          {u"IdeRozh"_s, QString()},
          {u"DatRozh"_s, QString()}},
         QString(),
         u"930|G-EP-930|UV00005|1|0|A|<NULL>|12.5|<NULL>|<NULL>"_s},
        {"letters in a quantity",
         {{u"NazProstr"_s, u"Deka"_s}, {u"Mno"_s, u"abc"_s}},
         u"'Mno'"_s,
         u"930|G-EP-930|UV00005|1|0|A|<NULL>|12.5|<NULL>|<NULL>"_s},
        {"letters in an integer",
         {{u"IdeRozh"_s, u"R-2"_s}, {u"CenIndex"_s, u"7a"_s}},
         u"'CenIndex'"_s,
         u"930|G-EP-930|UV00005|1|0|A|<NULL>|12.5|<NULL>|<NULL>"_s},
        {"a text longer than its column",
         {{u"NazProstr"_s, QString(256, u'x')}},
         u"'NazProstr'"_s,
         u"930|G-EP-930|UV00005|1|0|A|<NULL>|12.5|<NULL>|<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRsEvidPlanVyd plan;
        plan.SetKeyFilter(930);
        ASSERT_TRUE(plan.Open());
        ASSERT_FALSE(plan.IsEOF());
        CZyrMessages protocol;
        const bool taken = readInto(plan, c.values, protocol);
        EXPECT_EQ(taken, c.refusedColumn.isEmpty());
        // The import saves only a plan that took the values.
        if (taken)
            EXPECT_TRUE(plan.Update());
        else
            plan.CancelUpdate();
        // A message is expected exactly when the values were refused; a column that is not known,
        // such as Neznamy, must not cause one.
        EXPECT_EQ(protocol.GetSize() > 0, !taken);
        if (!c.refusedColumn.isEmpty()) {
            // Stops the test before the first message is read, should there be none.
            ASSERT_GT(protocol.GetSize(), 0);
            const QString& line = protocol[0].m_strText;
            // The message has to name the local plan and the quoted column, so that the reader can
            // find the value that was refused.
            EXPECT_TRUE(line.contains(u"UV00005"_s) && line.contains(c.refusedColumn)) << line.toStdString();
        }
        // Read back from the table and not from the members, so the check covers what was really
        // saved.
        EXPECT_EQ(Rows(u"SELECT nEvidPlan, gEvidPlan, IdeEvidPlan, KodEvidPlan, TypEvidPlan, JeAutZasl, NazProstr, "
                       "Mno, CenIndex, IdeRozh FROM EvidPlan WHERE nEvidPlan = 930"_s)
                      .value(0),
                  c.stored);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockPlanTest);

} // namespace ZYR_UNITY_ID
} // namespace
