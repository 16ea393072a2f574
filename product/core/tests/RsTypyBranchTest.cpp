/*
 * Checks the recordsets derived from CRsTypy against plain SQL on the table Typy. With the seeded
 * code tree, a branch must select the same keys as a query that the test builds on its own from
 * the GUID of the branch's root. With a tree of two hand-made rows, branches that have nothing to
 * select must open and stay empty. A row tells its place in the tree by the key of its parent,
 * nTypuVys, and by a dotted path, WbsTypu; the expected conditions use one or both.
 */
#include "product/core/RsTypyBranch.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <algorithm>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class RsTypyBranchTest : public SeededProductTest
{
protected:
    // The keys of the rows the recordset selects, sorted.
    static QList<long> Selected(CRsTypy& types)
    {
        QList<long> keys;
        // EXPECT rather than ASSERT, because googletest's fatal checks need a function returning
        // void; the IsOpen test in the loop then keeps a recordset that failed to open from being
        // walked.
        EXPECT_TRUE(types.Open());
        for (; types.IsOpen() && !types.IsEOF(); types.MoveNext())
            keys << types.m_nTypu;
        // Sorting takes the recordset's own order out of the comparison.
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The parentheses make this a scalar subquery, so it can stand inside a larger condition
    // wherever a key is expected, and no test needs to know the number a root received when it was
    // seeded.
    QString RootSelect(const char* guid) { return u"(SELECT nTypu FROM Typy WHERE gTypu = '%1')"_s.arg(guid); }
};

TEST_P(RsTypyBranchTest, EachBranchSelectsTheRowsBelowItsSeededRoot)
{
    struct Case
    {
        // A factory, so that a recordset is constructed when its case runs, after the codes have
        // been made invalid below.
        std::function<std::unique_ptr<CRsTypy>()> make;
        const char* guid;
        ETypyBranchRows rows;
        bool validOnly;
    };
    // The pointer argument only carries the type T into the lambda and is never dereferenced,
    // which is why the table can pass null pointers.
    const auto of = []<typename T>(T*) { return [] { return std::unique_ptr<CRsTypy>(std::make_unique<T>()); }; };
    const Case cases[] = {
        {of((CRsTypySpoje*)nullptr), "AECE4E68-5C9E-11D4-95E5-0020AF90AECE", ETypyBranchRows::Children, false},
        {of((CRsTypySpojePlatny*)nullptr), "AECE4E68-5C9E-11D4-95E5-0020AF90AECE", ETypyBranchRows::Children, true},
        {of((CRsTypyTp*)nullptr), "8D9D2C0A-B356-4789-B5FF-5B4528164B12", ETypyBranchRows::BelowChildren, false},
        {of((CRsTypyTp2*)nullptr), "3F2013EF-5B67-431F-9050-B75C0682B77E", ETypyBranchRows::Children, false},
        {of((CRsTypyDopravy*)nullptr), "4DA2250F-9BD4-4E32-8770-1010D3C2EC82", ETypyBranchRows::Children, false},
        {of((CRsTypyOhrozeni*)nullptr), "FAC81B4A-00A7-449F-A49F-5691A5A0D6A9", ETypyBranchRows::LeavesBelow, false},
        {of((CRsTypyOhrozeniPlatny*)nullptr), "FAC81B4A-00A7-449F-A49F-5691A5A0D6A9", ETypyBranchRows::LeavesBelow,
         true},
        {of((CRsTypyZepoKont*)nullptr), "63725D78-B935-435E-B7DA-1F4484341DE1", ETypyBranchRows::LeavesBelow, false},
        {of((CRsTypySluzby*)nullptr), "CC93E375-7A76-4B5D-81E9-00E60D382453", ETypyBranchRows::Children, false},
        {of((CRsTypySkupiny*)nullptr), "8CE6B9AE-322E-4892-9950-E664BDC86AD6", ETypyBranchRows::Children, false},
        {of((CRsTypyPar*)nullptr), "820C75CD-EBFF-4713-B1AE-31EDB9A85B46", ETypyBranchRows::Children, false},
        {of((CRsTypyZdrojePar*)nullptr), "FDCD6BAE-B44A-4743-A7A2-4E9CBF939675", ETypyBranchRows::Children, false},
        {of((CRsTypyProstr*)nullptr), "5C37F183-C02A-4585-89A5-9CF98C552ABB", ETypyBranchRows::Children, false},
        {of((CRsTypyUrceniKD*)nullptr), "8A04C0B6-9E69-487A-9913-26B695D8E609", ETypyBranchRows::Children, false},
        {of((CRsTypySmlouvy*)nullptr), "D3948414-D6B9-40E1-8335-B47030CAD7C6", ETypyBranchRows::Children, false},
        {of((CRsTypyKrizStavy*)nullptr), "7A43E9AF-AF6E-44B5-AD69-BBCC3AD5934C", ETypyBranchRows::Children, false},
        {of((CRsTypyTpRoz*)nullptr), "819A555C-A996-4999-8481-A26F82370BD3", ETypyBranchRows::Children, false},
        {of((CRsTypyTpInt*)nullptr), "2D70753C-8826-40A4-8A08-8009805C1664", ETypyBranchRows::Children, false},
    };
    // One code of each valid-only branch is no longer valid, so that the branches show a difference.
    for (const QString& where : {u"nTypuVys = "_s + RootSelect("AECE4E68-5C9E-11D4-95E5-0020AF90AECE"),
                                 u"JePosledni = 'A' AND WbsTypu LIKE (SELECT WbsTypu FROM Typy WHERE gTypu = "
                                 u"'FAC81B4A-00A7-449F-A49F-5691A5A0D6A9') || '.%'"_s}) {
        const QString first = Rows(u"SELECT MIN(nTypu) FROM Typy WHERE "_s + where).value(0);
        // MIN over no rows still returns one row, holding NULL; without this check the UPDATE
        // would be built around the text <NULL>.
        ASSERT_NE(first, u"<NULL>"_s) << where.toStdString();
        Exec(u"UPDATE Typy SET JePlatny = 'N' WHERE nTypu = "_s + first);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        const QString root = RootSelect(c.guid);
        QString where;
        // The conditions are written out here instead of being taken from the recordset, so the
        // two sides can disagree.
        switch (c.rows) {
        case ETypyBranchRows::Children:
            where = u"nTypuVys = "_s + root;
            break;
        // The dot in the pattern keeps the match to whole path steps: below a root with path 1 it
        // accepts 1.2, but neither 10.2 nor the root itself.
        case ETypyBranchRows::LeavesBelow:
            where =
                u"JePosledni = 'A' AND WbsTypu LIKE (SELECT WbsTypu FROM Typy WHERE nTypu = %1) || '.%'"_s.arg(root);
            break;
        // Selects what lies under a child, not the child: with the root 8D9D2C0A and its child
        // 8D9D2C0A.00001, the row 8D9D2C0A.00001.00001 is the first level that qualifies.
        case ETypyBranchRows::BelowChildren:
            where =
                u"EXISTS (SELECT 1 FROM Typy c WHERE c.nTypuVys = %1 AND Typy.WbsTypu LIKE c.WbsTypu || '.%')"_s.arg(
                    root);
            break;
        }
        if (c.validOnly)
            where += u" AND JePlatny = 'A'"_s;
        const QList<long> expected = Keys(u"SELECT nTypu FROM Typy WHERE "_s + where);
        // Two empty lists would compare equal and prove nothing, so each branch must have rows in
        // the seed.
        EXPECT_FALSE(expected.isEmpty());
        std::unique_ptr<CRsTypy> branch = c.make();
        EXPECT_EQ(Selected(*branch), expected) << branch->GetBaseFilter().toStdString();
    }
}

TEST_P(RsTypyBranchTest, ANewMeansKindWithoutParentGoesUnderItsRootAndAContactKindStaysWithout)
{
    for (bool underRoot : {true, false}) {
        SCOPED_TRACE(underRoot);
        // Both arms are converted to the base pointer by hand, since unique_ptrs to two sibling
        // classes have no common type for the conditional operator.
        std::unique_ptr<CRsTypy> types = underRoot ? std::unique_ptr<CRsTypy>(std::make_unique<CRsTypyProstr>())
                                                   : std::unique_ptr<CRsTypy>(std::make_unique<CRsTypySpoje>());
        const QString name = underRoot ? u"Nový prostředek"_s : u"Nové spojení"_s;
        ASSERT_TRUE(types->Open());
        types->AddNew();
        // Only the name is set, so a parent found in the stored row was supplied by the recordset.
        types->m_strNazTypu = name;
        ASSERT_TRUE(types->Update());
        // Read back with SQL by the name, which differs between the two passes, so the result does
        // not depend on where the recordset stands after Update.
        const QString parent = Rows(u"SELECT nTypuVys FROM Typy WHERE NazTypu = '%1'"_s.arg(name)).value(0);
        if (underRoot)
            EXPECT_EQ(parent.toLong(), TypeKey(u"5C37F183-C02A-4585-89A5-9CF98C552ABB"_s));
        else
            EXPECT_TRUE(parent.isEmpty() || parent == u"<NULL>"_s) << parent.toStdString();
    }
}

// A code tree that holds only the roots, or not even them.
class RsTypyBareTreeTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be tested for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        CRsTypy types(&ZyrDb());
        CreateTable(types);
        // Row 7 carries the GUID of the CRsTypyTp root and is not a leaf. Row 8 is a leaf without
        // parent under a GUID no branch looks for; a branch that took an unknown root for "no
        // parent" would wrongly select it.
        Exec(u"INSERT INTO Typy (nTypu, gTypu, NazTypu, WbsTypu, JePosledni) VALUES "
             u"(7, '8D9D2C0A-B356-4789-B5FF-5B4528164B12', 'Typové plány', '8D9D2C0A', 'N')"_s);
        Exec(u"INSERT INTO Typy (nTypu, gTypu, NazTypu, WbsTypu, JePosledni, nTypuVys) VALUES "
             u"(8, 'G-8', 'Kořen jinde', 'G-8', 'A', NULL)"_s);
        // Comes after the inserts, so that both rows are in the table when the keys are loaded.
        ASSERT_TRUE(ZyrDb().LoadTypeKeys());
    }
};

TEST_P(RsTypyBareTreeTest, ABranchWithoutRowsBelowItsRootSelectsNothing)
{
    // Type plans without a child plan; events and contact kinds without their root row.
    CRsTypyTp plans(&ZyrDb());
    CRsTypyOhrozeni events(&ZyrDb());
    CRsTypySpoje contacts(&ZyrDb());
    for (CRsTypy* types : std::initializer_list<CRsTypy*>{&plans, &events, &contacts}) {
        SCOPED_TRACE(typeid(*types).name());
        ASSERT_TRUE(types->Open());
        EXPECT_TRUE(types->IsEOF());
        types->Close();
    }
    // Without any child to build a path condition from, the filter becomes one that is false for
    // every row, rather than an empty one that would select the whole table.
    EXPECT_EQ(plans.GetBaseFilter(), u"1=0"_s);
}

TEST_P(RsTypyBareTreeTest, TheOutlineConditionIsTakenOnFirstUseAndKept)
{
    CRsTypyTp plans(&ZyrDb());
    // This first Open fixes the condition of this object while row 7 still has no child.
    ASSERT_TRUE(plans.Open());
    plans.Close();
    Exec(
        u"INSERT INTO Typy (nTypu, gTypu, NazTypu, WbsTypu, nTypuVys) VALUES (9, 'G-9', 'Plán', '8D9D2C0A.00001', 7)"_s);
    Exec(u"INSERT INTO Typy (nTypu, gTypu, NazTypu, WbsTypu, nTypuVys) VALUES "
         u"(10, 'G-10', 'Část', '8D9D2C0A.00001.00001', 9)"_s);
    // Row 10 would qualify by now, lying under 9, a child of 7, but Close and Open do not renew
    // the condition. Code that adds a child plan needs a new recordset object to see the rows
    // below it.
    ASSERT_TRUE(plans.Open());
    EXPECT_TRUE(plans.IsEOF());
    CRsTypyTp fresh(&ZyrDb());
    ASSERT_TRUE(fresh.Open());
    ASSERT_FALSE(fresh.IsEOF());
    // Row 9 is left out, being the child itself; 10 is the single row selected.
    EXPECT_EQ(fresh.m_nTypu, 10);
    fresh.MoveNext();
    EXPECT_TRUE(fresh.IsEOF());
}

ZYR_INSTANTIATE_DATABASE_TESTS(RsTypyBranchTest);
ZYR_INSTANTIATE_DATABASE_TESTS(RsTypyBareTreeTest);

} // namespace ZYR_UNITY_ID
} // namespace
