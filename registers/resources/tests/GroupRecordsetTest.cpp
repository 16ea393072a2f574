/*
 * Saves groups through their recordset and reads them back with plain SQL, then checks the values
 * the recordset computes when it is opened as a form or as a list. The saving tests go through
 * SaveGroup, which leaves the new key and any error text in the inherited members that Saved and
 * the checks read. The last test joins groups with their forces, persons and workplaces and
 * follows a table of contacts into the list's columns.
 */
#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsPracov.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class GroupRecordsetTest : public RegisterRecordsetTest
{
protected:
    bool SaveGroup(const QString& ide, const QString& name, bool identifierKeyOnly = false)
    {
        // Empty arguments are passed on as they are, so the recordset has to supply the identifier
        // or the name itself. The switch to the identifier as sole key is made on the same
        // recordset, before the fields are filled.
        return Save<CRsSkupiny>([&](CRsSkupiny& r) {
            if (identifierKeyOnly)
                r.SetIdentifierKeyOnly();
            r.m_strIdeSkupiny = ide;
            r.m_strNazSkupiny = name;
        });
    }
    QString Saved()
    {
        // Goes by the key of the last save, so it is meaningful only after a successful one.
        // Without a row, value(0) gives an empty string.
        return Rows(u"SELECT IdeSkupiny, NazSkupiny FROM Skupiny WHERE nSkupiny = %1"_s.arg(m_nKey)).value(0);
    }
};

TEST_P(GroupRecordsetTest, AGroupWithoutIdentifierContinuesItsNodesNumberingAndIsNamedAfterIt)
{
    // The higher number KS0500 is of node 2. If numbering ran across the nodes, the first save
    // would give KS0501 and not KS0010.
    Exec(u"INSERT INTO Skupiny (nSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(900, 1, 'KS0009', 'Povodně'), (901, 2, 'KS0500', 'Cizí')"_s);
    ASSERT_TRUE(SaveGroup({}, {})) << m_strError.toStdString();
    EXPECT_EQ(Saved(), u"KS0010|Skupina KS0010"_s);
    // The group saved just before counts too, hence KS0011; a typed name is kept.
    ASSERT_TRUE(SaveGroup({}, u"Požáry"_s));
    EXPECT_EQ(Saved(), u"KS0011|Požáry"_s);
    // The default name is built from the typed identifier in the same way as from a generated one.
    ASSERT_TRUE(SaveGroup(u"X"_s, {}));
    EXPECT_EQ(Saved(), u"X|Skupina X"_s);
}

TEST_P(GroupRecordsetTest, IdentifierAndNameAreUniqueWithinTheNode)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(900, 1, '001', 'Povodně'), (901, 2, '002', 'Požáry')"_s);
    // Each half of the key is tried alone: here the identifier repeats under a new name, and
    // further down the name repeats under a new identifier.
    EXPECT_FALSE(SaveGroup(u"001"_s, u"Jiná"_s));
    // The message text contains placeholders that are filled in the real error, so only the part
    // before the first % is compared.
    EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
        << m_strError.toStdString();
    EXPECT_FALSE(SaveGroup(u"003"_s, u"Povodně"_s));
    EXPECT_TRUE(SaveGroup(u"003"_s, u"Povodně"_s, true)) << "the identifier alone is the key";
    // Both values exist already, but in a row of node 2.
    EXPECT_TRUE(SaveGroup(u"002"_s, u"Požáry"_s)) << "another node";
}

TEST_P(GroupRecordsetTest, TheGroupFormCountsItsForcesMeansAndServices)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES (900, 1, '001', 'Povodně')"_s);
    // Kind 0 counts as a force and kind 1 as a means. S3 is in no group and M1 has kind 4, so
    // neither adds to a count: 2 forces, 1 means, 0 services.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nSkupiny) VALUES "
         "(1, 1, 0, 'S1', 900), (2, 1, 0, 'S2', 900), (3, 1, 1, 'P1', 900), (4, 1, 0, 'S3', NULL), "
         "(5, 1, 4, 'M1', 900)"_s);
    for (const bool counts : {true, false}) {
        SCOPED_TRACE(counts);
        CRsSkupiny groups;
        groups.SetCalcResourceCounts(counts);
        groups.SetKeyFilter(900);
        ASSERT_TRUE(groups.Open() && !groups.IsEOF());
        // With the counting switched off the fields stay empty, which differs from a counted "0".
        EXPECT_EQ(groups.m_varMnoStavZdrojeSily, counts ? u"2"_s : QString());
        EXPECT_EQ(groups.m_varMnoStavZdrojeProstr, counts ? u"1"_s : QString());
        EXPECT_EQ(groups.m_varMnoStavZdrojeSluzby, counts ? u"0"_s : QString());
    }
    CRsSkupiny list;
    list.Initialize();
    // The list fetches name and identifier, and the computed column combines them as "name
    // (identifier)".
    list.SetMultiFetch(10, u"IdeSkupiny,NazSkupiny"_s);
    EXPECT_EQ(ListRows(list, {u"varNazIdeSkupiny"_s}), QStringList{u"Povodně (001)"_s});
}

// The members list joins every group with its force resources, their persons and workplaces.
TEST_P(GroupRecordsetTest, AMemberRowShowsThePersonsNameContactsByKindAndTheWorkplacesContacts)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES (900, 'G-S', 1, 'KS1', "
         "'Povodně')"_s);
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, TitulPred, Jmeno, Prijmeni, TitulZa) VALUES "
         "(10, 'G-O-10', 1, 'Ing.', 'Jan', 'Novák', 'Ph.D.'), (11, 'G-O-11', 1, NULL, NULL, 'Dvořák', NULL)"_s);
    Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, IdePracov, NazPracov) VALUES (30, 'G-PR', 1, 'P1', "
         "'Dispečink')"_s);
    // Resource 40 has a person and a workplace, 41 a person alone and 42 a workplace alone, so
    // both joins must keep rows without a partner. 43 has kind 1 and must not appear, which leaves
    // three rows.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nSkupiny, PorSkupiny, nOsoby, "
         "nPracov) VALUES (40, 'G-A-40', 1, 0, 'S1', 900, 1, 10, 30), (41, 'G-A-41', 1, 0, 'S2', 900, 2, 11, NULL), "
         "(42, 'G-A-42', 1, 0, 'S3', 900, 3, NULL, 30), (43, 'G-A-43', 1, 1, 'P1', 900, 4, 10, 30)"_s);
    // The keys of the contact kinds are looked up by their GUIDs, not assumed as numbers.
    const long mobile = TypeKey(CRsSpoje::kMobilGuid);
    const long email = TypeKey(CRsSpoje::kEmailGuid);
    const long fax = TypeKey(CRsSpoje::kFaxGuid);
    const long phone = TypeKey(CRsSpoje::kTelefonGuid);
    struct Contact
    {
        long owner;
        const char* ownerColumn;
        long kind;
        const char* number;
        // A sets a flag and N leaves it unset: "ANNAN" is a main contact for the permanent
        // address.
        const char* mainCrisisEvacPermTemp; // the five flags in this order
    };
    // The main phones of person 10 differ in their address flags: 222 is for the permanent
    // address, 333 for the temporary one, and 444 has neither and so counts as the work phone. The
    // e-mail is main and for evacuation, so it appears in two columns.
    const Contact contacts[] = {
        {10, "nOsoby", mobile, "601", "AAANN"}, // a crisis main one, evacuation too: crisis only
        {10, "nOsoby", mobile, "602", "NNNNN"}, // not main: only by its kind
        {10, "nOsoby", email, "jan@obec.cz", "ANANN"}, {10, "nOsoby", phone, "222", "ANNAN"},
        {10, "nOsoby", phone, "333", "ANNNA"},         {10, "nOsoby", phone, "444", "ANNNN"},
        {10, "nOsoby", fax, "555", "NNNNN"},           {30, "nPracov", phone, "100", "ANNNN"},
        {30, "nPracov", fax, "800", "ANNNN"}, // a workplace's fax is left out
        {30, "nPracov", mobile, "700", "NNNNN"},       {30, "nPracov", phone, "101", "NNNNN"},
    };
    long key = 100;
    for (const Contact& c : contacts) {
        const QString flags = QString::fromLatin1(c.mainCrisisEvacPermTemp);
        // The key also fills PorCisSpoje, so the contacts are ordered as in the table above.
        // QString::arg reads up to two digits after the percent sign, so %10 is a marker of its
        // own and not %1 followed by 0.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, %1, nTypuSpoje, KodSpoje, JeHlavni, JeKrizovy, JeEvak, "
             "JeAdresyTrv, JeAdresyPrech, PorCisSpoje) VALUES (%2, 'G-SP-%2', 1, %3, %4, '%5', '%6', '%7', '%8', "
             "'%9', '%10', %2)"_s.arg(QLatin1String(c.ownerColumn))
                 .arg(key)
                 .arg(c.owner)
                 .arg(c.kind)
                 .arg(QLatin1String(c.number))
                 .arg(flags[0])
                 .arg(flags[1])
                 .arg(flags[2])
                 .arg(flags[3])
                 .arg(flags[4]));
        ++key;
    }

    CRsSkupiny groups;
    groups.Initialize();
    // The groups recordset takes over the detail; the returned pointer serves to set it up and
    // must not be deleted.
    auto* forces =
        groups.AddDetail(u"nSkupiny"_s, u"SkupinyAnZdroje_nSkupiny_Mf"_s, std::make_unique<CRsAnZdrojeSily>());
    forces->Initialize();
    // The person and the workplace are marked as used before the unused lookups are removed,
    // because the list needs both.
    forces->m_pOsoby->SetUsed();
    forces->m_pPracov->SetUsed();
    forces->RemoveUnusedLookups();
    groups.SetMultiFetch(
        10, u"IdeSkupiny, NazSkupiny, IdeAnZdroje, Osoby.nOsoby, Osoby.Prijmeni, Osoby.Jmeno, Osoby.TitulPred, "
            "Osoby.TitulZa, Pracov.nPracov"_s);
    // The forces have the orders 1, 2 and 3, so rows[0] to rows[2] below are S1 to S3.
    groups.SetSort(u"AnZdroje.PorSkupiny"_s);
    // The order of these names fixes the positions between the bars in the expected rows.
    const QStringList columns = {u"IdeAnZdroje"_s,
                                 u"varJmenoPlne"_s,
                                 u"varPrijmeniPlne"_s,
                                 u"varMobil"_s,
                                 u"varEmail"_s,
                                 u"varFax"_s,
                                 u"varKrizovy"_s,
                                 u"varEvak"_s,
                                 u"varTelefonAdresaTrv"_s,
                                 u"varTelefonAdresaPrech"_s,
                                 u"varTelefonPrace"_s,
                                 u"varPracovSpojeFullLine"_s,
                                 u"varNazIdeSkupiny"_s};
    const QStringList rows = ListRows(groups, columns);
    ASSERT_EQ(rows.size(), 3) << rows.join(u'\n').toStdString();
    // The contacts are 100, 700 and 101 in their stored order, main or not, each with a prefix for
    // its kind; fax 800 is missing.
    const QString workplace = u"tel: 100, \nmob: 700, \ntel: 101"_s;
    // Mobile 602 and fax 555 are not main and still appear under their kind. 601 is flagged for
    // crisis and evacuation but shows only in the crisis column, so the evacuation column holds
    // just the e-mail.
    EXPECT_EQ(rows[0], u"S1|Ing. Jan Novák, Ph.D.|Ing. Novák Jan, Ph.D.|601, 602|jan@obec.cz|555|601|jan@obec.cz|222|"
                       "333|444|%1|Povodně (KS1)"_s.arg(workplace));
    EXPECT_EQ(rows[1], u"S2|Dvořák|Dvořák||||||||||Povodně (KS1)"_s) << "only a surname, no leading blank";
    EXPECT_EQ(rows[2], u"S3|||||||||||%1|Povodně (KS1)"_s.arg(workplace)) << "no person, still the workplace";
}

ZYR_INSTANTIATE_DATABASE_TESTS(GroupRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
