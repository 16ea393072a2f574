/*
 * Checks the tree of units from saving to transfer: attachment to the root unit, outline numbers,
 * unique names and codes, computed texts, pasted copies and units typed into a function. Most
 * cases build the tree through SaveUnit, which turns the root-unit rule on and saves under
 * organisation 10, and then read the tables by SQL. The root is found as the unit without a
 * parent. SaveUnit leaves the new key in m_nKey, so a key that serves later as a parent or for a
 * comparison is copied at once.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/util/ZyrMemoTables.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsOrgStruktPrij.h"
#include "registers/organisations/testkit/OrganisationTests.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST_P(UnitRecordsetTest, UnitsHangUnderTheirOrganisationsRootUnitAndAreNumberedByOutline)
{
    // The organisation has no units yet, so this save has to create the root as well as the unit.
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    const QStringList roots = Rows(u"SELECT nOrgStrukt, gOrgStrukt, WbsOrgStrukt, NazOrgStrukt FROM OrgStrukt "
                                   "WHERE nOrgStruktVys IS NULL"_s);
    // The case stops here on any other count, because the next line reads the first row without a
    // test.
    ASSERT_EQ(roots.size(), 1);
    // Rows returns the columns of a row joined by a bar, so the parts are key, GUID, outline and
    // name.
    const QStringList root = roots[0].split(u'|');
    EXPECT_EQ(root[3], CRsOrgStrukt::kRootUnitName);
    EXPECT_EQ(root[2], root[1]) << "a root's outline is its own GUID";
    ASSERT_TRUE(SaveUnit(u"Odbor B"_s)) << "the second unit finds the same root";
    ASSERT_TRUE(SaveUnit(u"Odbor C"_s));
    const long third = m_nKey;
    ASSERT_TRUE(SaveUnit(u"Oddělení C1"_s, third));
    // An outline is the parent's outline, a dot and a five-digit number counted within that
    // parent. The third unit gets 00003 below the root, and its first child appends 00001 to that.
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt, WbsOrgStrukt FROM OrgStrukt WHERE nOrgStruktVys IS NOT NULL "
                   "ORDER BY WbsOrgStrukt"_s),
              (QStringList{u"Odbor A|"_s + root[1] + u".00001"_s, u"Odbor B|"_s + root[1] + u".00002"_s,
                           u"Odbor C|"_s + root[1] + u".00003"_s, u"Oddělení C1|"_s + root[1] + u".00003.00001"_s}));
}

TEST_P(UnitRecordsetTest, AUnitsNameAndUnlessSwitchedOffItsCodeAreUniqueUnderOneParent)
{
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s, 0, u"A1"_s));
    const long first = m_nKey;
    // This save carries no code, so the refusal can come only from the name.
    EXPECT_FALSE(SaveUnit(u"Odbor A"_s));
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    // The parent is given here, so the unit is not attached to the root and its name is compared
    // among the children of the first unit.
    EXPECT_TRUE(SaveUnit(u"Odbor A"_s, first)) << "the same name under another parent";
    EXPECT_FALSE(SaveUnit(u"Odbor X"_s, 0, u"A1"_s)) << "the same code under one parent";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    // The name is new and the code A1 is taken, so the save succeeds only because the code is left
    // out of the key.
    EXPECT_TRUE(SaveUnit(u"Odbor Y"_s, 0, u"A1"_s, true)) << "codes are not compared with the switch off";
    EXPECT_TRUE(SaveUnit(u"Odbor Z"_s)) << "units without a code are not compared by code";
    // A second unit without a code is needed here: if blank codes were compared, this one would
    // collide with Odbor Z.
    EXPECT_TRUE(SaveUnit(u"Odbor W"_s));
}

TEST_P(UnitRecordsetTest, WithoutAnOrganisationTheRootUnitRuleRefusesTheUnit)
{
    // The result of the save is not tested; the empty table is the evidence. No organisation is
    // set, so there is none whose root could be found or created.
    Save<CRsOrgStrukt>([](CRsOrgStrukt& u) {
        u.SetAutoRootUnit(true);
        u.m_strNazOrgStrukt = u"Sirotek"_s;
    });
    EXPECT_TRUE(Rows(u"SELECT NazOrgStrukt FROM OrgStrukt"_s).isEmpty()) << "neither the unit nor a root is written";
    EXPECT_TRUE(Save<CRsOrgStrukt>([](CRsOrgStrukt& u) { u.m_strNazOrgStrukt = u"Sirotek"_s; }))
        << "with the rule off it is saved without a parent";
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt FROM OrgStrukt"_s), QStringList{u"Sirotek"_s});
}

TEST_P(UnitRecordsetTest, UnitsShowTheirNameIndentedByDepthAndTheirFunctionsInOrder)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    const long unit = m_nKey;
    ASSERT_TRUE(SaveUnit(u"Oddělení A1"_s, unit));
    // The key is passed by value before the save replaces it, so the third unit hangs under the
    // second.
    ASSERT_TRUE(SaveUnit(u"Skupina A1a"_s, m_nKey));
    // The functions are inserted against their order: B has order 2 and A has order 1, so the text
    // must follow PorFunkce and not the key.
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce, PorFunkce) VALUES "
         "(50, 'G-F-50', 1, %1, 'B', 2), (51, 'G-F-51', 1, %1, 'A', 1)"_s.arg(unit));
    // Each entry is the tree name, the person's name and the functions. The indent is four blanks
    // for every dot of the outline after the first: Oddělení A1 has two dots and gets four blanks,
    // Skupina A1a has three and gets eight. The root and Odbor A stay at the margin.
    const QStringList expected{u"Struktura organizace||"_s, u"Odbor A||- A\n- B"_s, u"    Oddělení A1||"_s,
                               u"        Skupina A1a||"_s};
    // Both ways of fetching must give the same texts: in bulk mode they come from the fetched row,
    // otherwise from the members.
    for (const bool bulk : {true, false}) {
        SCOPED_TRACE(bulk ? "bulk" : "plain");
        CRsOrgStrukt units;
        units.InitializeWithoutLookups();
        if (bulk)
            units.SetMultiFetch(10, u"OrgStrukt.NazOrgStrukt,OrgStrukt.WbsOrgStrukt"_s);
        // The functions' recordset is prepared before opening, because the first row's texts are
        // read right after Open, without a move.
        units.PrepareHelperSets();
        // A parent's outline is the beginning of its children's outlines, so this order lists each
        // unit before the units below it.
        units.SetSort(u"WbsOrgStrukt"_s);
        ASSERT_TRUE(units.Open());
        QStringList shown;
        for (; !units.IsEOF(); units.MoveNextRow())
            shown << units.m_varNazOrgStruktTree + u'|' + units.m_varPrijmeniFull + u'|' + units.m_varFunkce;
        EXPECT_EQ(shown, expected);
    }
}

TEST_P(UnitRecordsetTest, APersonsColumnsThatARowCarriesComposeHisFullName)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    // The cases leave out parts of the name to check that a missing part leaves no stray blank or
    // comma. The last one carries no column of a person, so the full name must be empty.
    const struct
    {
        const char* columns;
        const char* full;
    } cases[] = {
        {"'Novák' AS Prijmeni, 'Jan' AS Jmeno, 'Ing.' AS TitulPred, 'Ph.D.' AS TitulZa", "Novák Jan, Ing., Ph.D."},
        {"'Jan' AS Jmeno, 'Ing.' AS TitulPred", "Jan, Ing."},
        {"'Novák' AS Prijmeni", "Novák"},
        {"OrgStrukt.NazOrgStrukt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        CRsOrgStrukt units;
        units.InitializeWithoutLookups();
        // The person's columns are constants under aliases, so the row carries them without a join
        // to a table of persons.
        units.SetMultiFetch(10, QString::fromUtf8(c.columns));
        // The filter leaves out the root, so the one row read is Odbor A.
        units.SetFilter(u"OrgStrukt.nOrgStruktVys IS NOT NULL"_s);
        ASSERT_TRUE(units.Open() && !units.IsEOF());
        EXPECT_EQ(units.m_varPrijmeniFull, QString::fromUtf8(c.full));
    }
}

TEST_P(UnitRecordsetTest, TheImportFindsAReferredUnitOnlyUnderARoot)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s));
    const long unit = m_nKey;
    const long root = Rows(u"SELECT nOrgStrukt FROM OrgStrukt WHERE nOrgStruktVys IS NULL"_s).value(0).toLong();
    CRsOrgStrukt units;
    // Only the text is examined here, so no unit with key 5 has to exist.
    EXPECT_TRUE(units.GetTransfer().TransformText(u"nOrgStrukt = 5"_s).endsWith(u" AND nOrgStruktVys IS NOT NULL"_s));
    // Both keys exist in the table. The root is missed only because of the added condition on the
    // parent.
    for (const auto& [key, found] : {std::pair{unit, true}, std::pair{root, false}}) {
        units.InitializeWithoutLookups();
        units.SetFilter(units.GetTransfer().TransformText(u"nOrgStrukt = "_s + QString::number(key)));
        ASSERT_TRUE(units.Open());
        EXPECT_EQ(!units.IsEOF(), found) << key;
        // The same recordset is used for both keys, so it is closed before the next round
        // initialises and filters it again.
        units.Close();
    }
}

TEST_P(UnitRecordsetTest, APastedCopyLosesItsParentAndHangsUnderTheRootWhenWritten)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    const long parent = m_nKey;
    const long root = Rows(u"SELECT nOrgStrukt FROM OrgStrukt WHERE nOrgStruktVys IS NULL"_s).value(0).toLong();
    // The root-unit rule is not turned on here, and the unit is given a real parent that the reset
    // has to remove.
    ASSERT_TRUE(Save<CRsOrgStrukt>([&](CRsOrgStrukt& u) {
        u.m_nOrg = 10;
        u.m_strNazOrgStrukt = u"Oddělení A1"_s;
        u.m_nOrgStruktVys = parent;
        // The reset comes after the parent is assigned; in the opposite order the parent would be
        // set again and the unit would stay under Odbor A.
        u.ResetIdentity();
    })) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT nOrgStruktVys FROM OrgStrukt WHERE nOrgStrukt = %1"_s.arg(m_nKey)),
              QStringList{QString::number(root)})
        << "the rule is off, the copy's mark attaches it";
    // The mark of a copy is weaker than the root-unit rule: where no root can be had, the rule
    // refuses the unit, while the copy is still written.
    EXPECT_TRUE(Save<CRsOrgStrukt>([](CRsOrgStrukt& u) {
        u.m_strNazOrgStrukt = u"Sirotek"_s;
        u.ResetIdentity();
    })) << "a copy without an organisation is saved without a parent";
    EXPECT_EQ(Rows(u"SELECT nOrgStruktVys FROM OrgStrukt WHERE nOrgStrukt = %1"_s.arg(m_nKey)),
              QStringList{u"<NULL>"_s});
}

TEST_P(UnitRecordsetTest, AUnitTypedIntoAFunctionIsFoundOrAddedUnderTheRootAndStaysWithoutTheFunction)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    const long unit = m_nKey;
    const long root = Rows(u"SELECT nOrgStrukt FROM OrgStrukt WHERE nOrgStruktVys IS NULL"_s).value(0).toLong();
    // Saves a function whose unit is given by name and organisation instead of by key, so that the
    // save has to resolve the unit. Key 0 adds a function, any other key edits that one.
    const auto saveFunction = [&](const QString& name, const QString& unitName, long org, long key = 0) {
        CRsFunkce f;
        f.Initialize();
        // The unit's lookup is marked as used so that it takes part in the save, and the rule is
        // set on the lookup's own recordset.
        f.m_pOrgStrukt->SetUsed();
        f.m_pOrgStrukt->SetAutoRootUnit(true);
        // The filter has to be set before opening: one row for an edit, none for an addition.
        if (key)
            f.SetKeyFilter(key);
        else
            f.SetEmptyFilter();
        if (!f.Open())
            return false;
        key ? f.Edit() : f.AddNew();
        f.m_strNazFunkce = name;
        f.m_pOrgStrukt->m_strNazOrgStrukt = unitName;
        f.m_pOrgStrukt->m_nOrg = org;
        if (!f.Update())
            return false;
        // The key goes where Save would leave it, so the callers read m_nKey in the same way after
        // both.
        m_nKey = f.GetKey();
        return true;
    };
    ASSERT_TRUE(saveFunction(u"Vedoucí"_s, u"Odbor A"_s, 10)) << m_strError.toStdString();
    const long function = m_nKey;
    // The function refers to the existing unit, so the lookup found Odbor A by its name under the
    // root and did not add a second one.
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt FROM Funkce"_s), QStringList{QString::number(unit)}) << "found under the root";
    ASSERT_TRUE(saveFunction(u"Referent"_s, u"Odbor B"_s, 10)) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt, nOrgStruktVys FROM OrgStrukt WHERE NazOrgStrukt = 'Odbor B'"_s),
              QStringList{u"Odbor B|"_s + QString::number(root)})
        << "added under the root";
    // The pseudo-null organisation stands for none, so no root can be found or created for
    // Sirotek.
    ASSERT_TRUE(saveFunction(u"Ředitel"_s, u"Sirotek"_s, kPseudoNullLong)) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT nOrgStruktVys FROM OrgStrukt WHERE NazOrgStrukt = 'Sirotek'"_s), QStringList{u"<NULL>"_s})
        << "as a lookup a unit without a root is saved without a parent";

    // The function moves to another unit and is deleted: no unit goes with it.
    ASSERT_TRUE(saveFunction(u"Vedoucí"_s, u"Odbor B"_s, 10, function)) << m_strError.toStdString();
    // The delete runs as a transaction on the function's class and key, as opposed to an SQL
    // statement, so the rules of the recordset apply.
    CZyrTransactionDelete command(ZyrRecordsetClassOf<CRsFunkce>(), function);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    // All three named units and the root remain, including Odbor A, to which no function refers
    // any more.
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt FROM OrgStrukt ORDER BY NazOrgStrukt"_s),
              (QStringList{u"Odbor A"_s, u"Odbor B"_s, u"Sirotek"_s, u"Struktura organizace"_s}));
}

TEST_P(UnitRecordsetTest, AUnitInTheKeyMemoTakesItsFunctionsAndNode)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    const long unit = m_nKey;
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce, PorFunkce) VALUES "
         "(50, 'G-F-50', 1, %1, 'B', 2), (51, 'G-F-51', 1, %1, 'A', 1)"_s.arg(unit));
    // Function 52 belongs to no unit and must stay out of the memo.
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
         "(52, 'G-F-52', 1, NULL, 'C')"_s);
    CZyrMemoTables memo;
    CRsOrgStrukt units;
    // Only the unit's key is passed in; its functions and its node have to be added by the
    // transfer itself.
    units.GetTransfer().FillPkInMemo(unit, memo, -1);
    QList<long> functions = memo.GetRecords(u"Funkce"_s).GetKeys();
    // The keys are sorted so that the check does not depend on the order in which the memo returns
    // them.
    std::sort(functions.begin(), functions.end());
    EXPECT_EQ(functions, (QList<long>{50, 51}));
    EXPECT_TRUE(memo.Contains(u"OrgStrukt"_s, unit));
    // The node is expected under its own table name, with the key of the node in which the unit
    // was saved.
    EXPECT_TRUE(memo.Contains(u"Uzle"_s, kOwnNode));
}

ZYR_INSTANTIATE_DATABASE_TESTS(UnitRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
