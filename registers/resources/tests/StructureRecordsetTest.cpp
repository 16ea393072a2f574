/*
 * Exercises the recordsets over the structure table, where one row links an upper resource, a
 * lower resource or a picture under a code. Link writes a row through a chosen recordset class and
 * Listed reads back what such a class sees, so the cases can write with one class and read with
 * another. They cover the code each class imposes, the refusal of duplicates and the aliases of
 * the two joined resources.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojeStru.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Forces under mobile resources and pictures of resources share one table, told apart by code.
class StructureRecordsetTest : public RegisterRecordsetTest
{
protected:
    // A fatal failure or a skip in the base SetUp leaves only that function, so it is tested here
    // before the inserts run.
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Resource 40 serves as the force, 41 and 42 as the mobile resources above it, and 43 as
        // the owner of picture 60.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES (40, 'G-40', 1, 0, "
             "'S1'), (41, 'G-41', 1, 4, 'M1'), (42, 'G-42', 1, 4, 'M2'), (43, 'G-43', 1, 1, 'P1')"_s);
        Exec(u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr) VALUES (60, 'G-O-60', 1, 'O1')"_s);
    }
    // Returns whether the save went through; on a refusal the cases read the reason from
    // m_strError. An unused key is passed as kPseudoNullLong.
    template <typename T> bool Link(long upper, long lower, long picture, long code)
    {
        return Save<T>([&](T& r) {
            r.m_nAnZdrojeVys = upper;
            r.m_nAnZdroje = lower;
            r.m_nObr = picture;
            r.m_nKodAnZdrojeStru = code;
        });
    }
    template <typename T> QStringList Listed()
    {
        T rows;
        rows.InitializeWithoutLookups();
        rows.SetSort(u"nAnZdrojeStru"_s);
        QStringList keys;
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a list.
        EXPECT_TRUE(rows.Open());
        for (; !rows.IsEOF(); rows.MoveNext())
            keys << QString::number(rows.m_nAnZdroje) + u':' + QString::number(rows.m_nKodAnZdrojeStru);
        return keys;
    }
};

TEST_P(StructureRecordsetTest, AKindClassWritesAndListsOnlyItsCode)
{
    constexpr long kNone = kPseudoNullLong;
    // The codes 7 and 0 passed to the two kind classes are overridden: the rows read back as 40:0
    // and 43:1. The general class keeps the 5 it is given and lists all three rows.
    ASSERT_TRUE(Link<CRsAnZdrojeStruMobilySily>(41, 40, kNone, 7)) << m_strError.toStdString();
    ASSERT_TRUE(Link<CRsAnZdrojeStruObr>(kNone, 43, 60, 0)) << m_strError.toStdString();
    ASSERT_TRUE(Link<CRsAnZdrojeStru>(42, 43, kNone, 5)) << m_strError.toStdString();
    EXPECT_EQ(Listed<CRsAnZdrojeStru>(), (QStringList{u"40:0"_s, u"43:1"_s, u"43:5"_s}));
    EXPECT_EQ(Listed<CRsAnZdrojeStruMobilySily>(), QStringList{u"40:0"_s});
    EXPECT_EQ(Listed<CRsAnZdrojeStruObr>(), QStringList{u"43:1"_s});
}

TEST_P(StructureRecordsetTest, AForceOrPictureStandsOnceUnderOneOwner)
{
    constexpr long kNone = kPseudoNullLong;
    // The rows run in this order on one table, and each refusal depends on the link saved just
    // before it. The same force 40 is accepted again under 42, so the pair has to be unique, not
    // the force.
    const struct
    {
        const char* title;
        std::function<bool()> link;
        bool saved;
    } cases[] = {
        {"a force under a mobile resource", [&] { return Link<CRsAnZdrojeStruMobilySily>(41, 40, kNone, 0); }, true},
        {"the same force again", [&] { return Link<CRsAnZdrojeStruMobilySily>(41, 40, kNone, 0); }, false},
        {"the force under another mobile resource", [&] { return Link<CRsAnZdrojeStruMobilySily>(42, 40, kNone, 0); },
         true},
        {"a picture of a resource", [&] { return Link<CRsAnZdrojeStruObr>(kNone, 43, 60, 1); }, true},
        {"the same picture again", [&] { return Link<CRsAnZdrojeStruObr>(kNone, 43, 60, 1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.link(), c.saved) << m_strError.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(m_strError.startsWith(u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s))
                << m_strError.toStdString();
        }
    }
}

TEST_P(StructureRecordsetTest, BothResourcesJoinUnderTheirOwnAliasesOrNoneWithoutLookups)
{
    ASSERT_TRUE(Link<CRsAnZdrojeStruMobilySily>(41, 40, kPseudoNullLong, 0));
    CRsAnZdrojeStruMobilySily rows;
    rows.Initialize();
    rows.m_pAnZdrojeNiz->SetUsed();
    rows.m_pAnZdrojeVys->SetUsed();
    // Both lookups read AnZdroje, so each column needs its alias to tell the lower resource from
    // the upper. The expected S1|M1 is force 40, then its owner 41.
    rows.SetMultiFetch(10, u"AnZdrojeNiz.IdeAnZdroje, AnZdrojeVys.IdeAnZdroje"_s);
    EXPECT_EQ(ListRows(rows, {u"AnZdrojeNiz.IdeAnZdroje"_s, u"AnZdrojeVys.IdeAnZdroje"_s}), QStringList{u"S1|M1"_s});
    // Constructed with false, the recordset has no lookups even after Initialize, and the plain
    // column names are then enough.
    CRsAnZdrojeStru plain(nullptr, false);
    plain.Initialize();
    EXPECT_TRUE(plain.GetLookups().empty());
    plain.SetMultiFetch(10, u"nAnZdrojeVys, nAnZdroje"_s);
    EXPECT_EQ(ListRows(plain, {u"nAnZdrojeVys"_s, u"nAnZdroje"_s}), QStringList{u"41|40"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(StructureRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
