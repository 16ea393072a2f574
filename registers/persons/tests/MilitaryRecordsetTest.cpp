/*
 * Tests the translation of rank codes and the life of a person's military row. The rank test needs
 * no database; the other saves the military data through the person's recordset, first where no
 * row exists and then over the existing one, and finally deletes the person. After each step the
 * tables are read directly, to see which row was linked, changed or removed.
 */
#include "framework/platform/values/PseudoNull.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyVojak.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(MilitaryRankTest, ARankCodeReadsAsItsTextAndATextAsItsCode)
{
    // 23 is the last rank, so 24 is the first code past the end; 0, a negative code and the
    // pseudo-null read as empty too.
    const struct
    {
        long code;
        QString text;
    } codes[] = {
        {0, QString()},
        {-1, QString()},
        {99, QString()},
        {24, QString()},
        {kPseudoNullLong, QString()},
        {1, u"vojín"_s},
        {16, u"kapitán"_s},
        {23, u"armádní generál"_s},
    };
    for (const auto& c : codes)
        EXPECT_EQ(FormatHodnost(c.code), c.text) << c.code;

    // The whole text must match: a capital letter, a trailing space or only the last word of
    // armádní generál finds nothing. The empty text gives 0 and not the pseudo-null.
    const struct
    {
        QString text;
        long code;
    } texts[] = {
        {u"kapitán"_s, 16}, {u"Kapitán"_s, kPseudoNullLong}, {u"kapitán "_s, kPseudoNullLong}, {u"plukovník"_s, 19},
        {QString(), 0},     {u"generál"_s, kPseudoNullLong},
    };
    for (const auto& t : texts)
        EXPECT_EQ(FindHodnostByText(t.text), t.code) << t.text.toStdString();
}

// Two persons of organisation 10; person 31 already has military row 51.
class MilitaryRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', 1, 'Alfa', '001'), "
             "(11, 'G-ORG-11', 1, 'KVV Praha', '002')"_s);
        // Person 31 refers to row 51, so it is written before him. Person 30 has no military row,
        // which makes his first save an insert.
        Exec(u"INSERT INTO OsobyVojak (nOsobyVojak, gOsobyVojak, nUzlu, KodHodnosti, CvoPred) VALUES "
             "(51, 'G-VOJ-51', 1, 3, '111')"_s);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nOrg, nOsobyVojak) VALUES "
             "(30, 'G-OSO-30', 1, 'Novák', 10, NULL), (31, 'G-OSO-31', 1, 'Dvořák', 10, 51)"_s);
    }
    // The person's military data as the military form edits it, saved with the person.
    bool SaveMilitary(long person, long rank, const QString& cvo)
    {
        CRsOsoby p;
        p.Initialize();
        // Marked before Open so that the military row is joined and can be edited through the
        // person.
        p.m_pOsobyVojak->SetUsed();
        p.SetKeyFilter(person);
        EXPECT_TRUE(p.Open() && !p.IsEOF());
        try {
            p.Edit();
            // Only fields of the joined record are changed, yet the one Update call is made on the
            // person; it has to write the military row and store its key in the person's row.
            p.m_pOsobyVojak->m_nKodHodnosti = rank;
            p.m_pOsobyVojak->m_strCvoPred = cvo;
            p.m_pOsobyVojak->m_nOrgUvs = 11;
            p.m_pOsobyVojak->m_datPovolani = CZyrDateTime(2024, 3, 1);
            return p.Update();
        } catch (const CDBException& e) {
            // The text is kept for the caller's assertion message, and the refusal becomes a plain
            // false.
            m_strError = e.m_strError;
            return false;
        }
    }
};

TEST_P(MilitaryRecordsetTest, APersonsMilitaryRowIsSavedWithHimAndDeletedWithHim)
{
    ASSERT_TRUE(SaveMilitary(30, 16, u"222"_s)) << m_strError.toStdString();
    // The key is read back because the save chose it; the later checks compare with it.
    const QStringList linked = Rows(u"SELECT nOsobyVojak FROM Osoby WHERE nOsoby = 30"_s);
    ASSERT_EQ(linked.size(), 1);
    EXPECT_NE(linked[0], u"<NULL>"_s) << "the new row is linked to the person";
    const QString military =
        u"SELECT KodHodnosti, CvoPred, nOrgUvs, CjZprosteni FROM OsobyVojak WHERE nOsobyVojak = "_s;
    // CjZprosteni was never set, and its empty text is stored as NULL.
    EXPECT_EQ(Rows(military + linked[0]), QStringList{u"16|222|11|<NULL>"_s});

    // The person now has a linked row, so this save must update it: the key stays and the rank
    // goes from 16 to 17.
    ASSERT_TRUE(SaveMilitary(30, 17, u"333"_s)) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT nOsobyVojak FROM Osoby WHERE nOsoby = 30"_s), linked) << "edited in place";
    EXPECT_EQ(Rows(military + linked[0]), QStringList{u"17|333|11|<NULL>"_s});

    CRsOsoby person;
    // Opened without lookups, so the delete must remove the military row even though it was not
    // joined.
    person.InitializeWithoutLookups();
    person.SetKeyFilter(30);
    ASSERT_TRUE(person.Open() && !person.IsEOF());
    person.DeleteRecord();
    EXPECT_EQ(Rows(u"SELECT nOsoby FROM Osoby"_s), QStringList{u"31"_s});
    EXPECT_EQ(Rows(u"SELECT nOsobyVojak FROM OsobyVojak"_s), QStringList{u"51"_s}) << "the other person's row stays";
}

ZYR_INSTANTIATE_DATABASE_TESTS(MilitaryRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
