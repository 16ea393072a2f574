/*
 * Checks the recordset that ties tasks to the resources they need: the texts it derives for lists,
 * the defaults and duplicate check on saving, copying to another task, and the number format of
 * its variant. The fixture inserts persons, resources and three tasks with plain SQL. Tests then
 * either save through the recordset or insert finished rows where they need particular codes.
 */
#include "measures/RsAnHrany.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The requirements of tasks on resources, read as the task lists read them.
class RequirementRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base SetUp ends just that function, so it must be tested
        // here before SQL runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Person 31 has nothing but a title after the name, which tests a full name with its other
        // parts missing.
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, Jmeno, TitulZa) VALUES "
             "(30, 'G-O-30', 1, 'Novák', 'Jan', NULL), (31, 'G-O-31', 1, NULL, NULL, 'Ph.D.')"_s);
        // Resource 41 belongs to node 7 and the others to node 1; its full identifier later reads
        // AB-1.7, while S1 stays bare.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nOsoby) VALUES "
             "(40, 'G-40', 1, 0, 'S1', 30), (41, 'G-41', 7, 0, 'AB-1', 31), (42, 'G-42', 1, 2, 'SL1', NULL)"_s);
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj) VALUES (80, 'G-PR-80', 1, 'Evakuace')"_s);
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, KodUkolu) VALUES "
             "(81, 'G-H-81', 1, 80, 1), (82, 'G-H-82', 1, 80, 0), (83, 'G-H-83', 1, 80, 0)"_s);
    }
    bool SaveRequirement(long task, long resource)
    {
        // Save lets the callback fill the record first. Afterwards the tests find the new key in
        // m_nKey and the reason for a refusal in m_strError.
        return Save<CRsAnHranyPoz>([&](CRsAnHranyPoz& r) {
            r.m_nAnHrany = task;
            r.m_nAnZdroje = resource;
        });
    }
};

TEST_P(RequirementRecordsetTest, TheTextsNameKindCharacterStatesResourceAndPerson)
{
    // The rows vary the codes the texts come from. KodUkolu 1 with KodAnHranyPoz 0 gives Dodávka,
    // 0 with 1 gives Potřeba, 0 with 0 gives Vytvoření, and 0 with 3 gives no text. State codes of
    // 0 have texts of their own, whereas NULL gives an empty one.
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, KodStavu, "
         "KodZasl, Mno) VALUES (90, 'G-90', 1, 81, 40, 0, 2, 7, '2'), (91, 'G-91', 1, 82, 41, 1, 3, 8, '1'), "
         "(92, 'G-92', 1, 82, 42, 3, 0, 0, '1'), (93, 'G-93', 1, 83, 40, 0, NULL, NULL, '1')"_s);
    CRsAnHranyPoz rows;
    rows.Initialize();
    // The column list below names fields of the task, the resource and its person, so all three
    // lookups have to be in use.
    rows.m_pAnHrany->SetUsed();
    rows.m_pAnZdroje->SetUsed();
    rows.m_pAnZdroje->m_pOsoby->SetUsed();
    rows.SetSort(u"nAnHranyPoz"_s);
    rows.SetMultiFetch(10, u"AnHrany.KodUkolu, KodAnHranyPoz, AnHranyPoz.KodStavu, AnHranyPoz.KodZasl, "
                           "IdeAnZdroje, AnZdroje.nUzlu, AnZdroje.KodTypu, TitulPred, Jmeno, Prijmeni, TitulZa"_s);
    EXPECT_EQ(ListRows(rows, {u"varNazPoz"_s, u"varNazChar"_s, u"varIdeZdrojeFull"_s, u"varNazKodStavu"_s,
                              u"varNazKodZasl"_s, u"varOsobyFullPrijmeni"_s}),
              (QStringList{u"Dodávka|Kapacitní|S1|Splněno|Přijato|Novák Jan"_s, u"Potřeba|Kapacitní|AB-1.7|||Ph.D."_s,
                           u"|Kapacitní|SL1|Neplněno|Nezasílat|"_s, u"Vytvoření|Kapacitní|S1|||Novák Jan"_s}));
}

TEST_P(RequirementRecordsetTest, ATaskRequiresAResourceOnceAndStartsWithZeroTimesAndStates)
{
    ASSERT_TRUE(SaveRequirement(81, 40)) << m_strError.toStdString();
    // SaveRequirement sets just the task and the resource, so these five zeros are filled in by
    // saving.
    EXPECT_EQ(
        Rows(u"SELECT CasAkt, CasZpo, CasRez, KodStavu, KodZasl FROM AnHranyPoz WHERE nAnHranyPoz = %1"_s.arg(m_nKey)),
        QStringList{u"0|0|0|0|0"_s});
    // The pair 81 and 40 is already stored. Changing the task or leaving out the resource lifts
    // the conflict, as the next saves show.
    EXPECT_FALSE(SaveRequirement(81, 40));
    EXPECT_TRUE(m_strError.startsWith(u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s));
    EXPECT_TRUE(SaveRequirement(82, 40)) << "another task";
    EXPECT_TRUE(SaveRequirement(81, kPseudoNullLong)) << "no resource";
    EXPECT_TRUE(SaveRequirement(81, kPseudoNullLong)) << "requirements without a resource never repeat";
}

TEST_P(RequirementRecordsetTest, ACopiedRequirementBelongsToTheTargetTask)
{
    ASSERT_TRUE(SaveRequirement(81, 40));
    const long original = m_nKey;
    CRsAnHranyPoz rows;
    rows.Initialize();
    rows.SetKeyFilter(original);
    ASSERT_TRUE(rows.Open() && !rows.IsEOF());
    // The target must be set before PrepareCopy, which replaces task 81 by 83 and empties the GUID
    // so that the copy doesn't carry the original's.
    rows.SetCopyTargetTask(83);
    ASSERT_TRUE(rows.PrepareCopy());
    EXPECT_EQ(rows.m_nAnHrany, 83);
    EXPECT_TRUE(rows.m_gAnHranyPoz.isEmpty()) << "a new GUID is given on save";
}

TEST_P(RequirementRecordsetTest, TheForcesVariantShowsQuantitiesAsWholeNumbers)
{
    Exec(u"UPDATE AnZdroje SET MnoStav = 2.5 WHERE nAnZdroje = 40"_s);
    ASSERT_TRUE(SaveRequirement(81, 40));
    for (const bool forces : {false, true}) {
        SCOPED_TRACE(forces ? "forces" : "means");
        // The base pointer lets the same steps run on both classes, so the scale of MnoStav is the
        // difference under test: 5 normally, 0 for the variant.
        std::unique_ptr<CRsAnHranyPoz> rows =
            forces ? std::make_unique<CRsAnHranyPozLong>() : std::make_unique<CRsAnHranyPoz>();
        rows->Initialize();
        rows->m_pAnZdroje->SetUsed();
        rows->SetMultiFetch(10, u"Mno, MnoStav, IdeAnZdroje"_s);
        ASSERT_TRUE(rows->Open());
        EXPECT_EQ(rows->GetFieldScale(rows->GetFieldIndex(u"MnoStav"_s)), forces ? 0 : 5);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RequirementRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
