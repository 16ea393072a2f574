/*
 * Checks what goes with a catalogue item when it is deleted and what its key memo holds. The
 * fixture builds two items whose rows mirror each other, so each check shows both that the rows of
 * item 20 are reached and that those of item 21 are left alone. The delete runs through
 * DeleteAsList, which is given the answer to the question and returns the text of the exception;
 * Question() then gives the text that was asked.
 */
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/resources/RsProstr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Item 20 with its description, parameter, resource, set rows, picture and supply; item 21 with its
// own; item 22 a set that holds both.
class CatalogueDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList<RegisterRecordsetTest>::SetUp();
        // The base set-up may skip the test or fail; the inserts below must not run then.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Doc (nDoc, gDoc, NazDoc) VALUES (60, 'G-DOC-60', 'Popis')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nDocPopProstr) VALUES "
             "(20, 'G-P-20', 1, 'Deka', 60), (21, 'G-P-21', 1, 'Stan', NULL)"_s);
        // The parameters take the lowest type the database already has, so the test relies on no
        // fixed type key.
        const long type = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
        // One arg() call fills both rows, since it replaces every %1 in the text.
        Exec(u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText) VALUES "
             "(30, 'G-PP-30', 1, 20, %1, 'modrá'), (31, 'G-PP-31', 1, 21, %1, 'zelená')"_s.arg(type));
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr) VALUES "
             "(40, 'G-A-40', 1, 1, 'P1', 20), (41, 'G-A-41', 1, 1, 'P2', 21)"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (22, 'G-P-22', 1, 'Souprava')"_s);
        // 20 is a set of 21, and a member of the set 22; 21 alone is a member of 22 too.
        Exec(u"INSERT INTO ProstrSoupr (nProstrSoupr, gProstrSoupr, nUzlu, nProstrVys, nProstr, Mno) VALUES "
             "(80, 'G-S-80', 1, 20, 21, '2'), (81, 'G-S-81', 1, 22, 20, '1'), (82, 'G-S-82', 1, 22, 21, '3')"_s);
        // Both items share picture 70 through their own link rows, so deleting the link of item 20
        // can be told apart from deleting the picture.
        Exec(u"INSERT INTO Obr (nObr, gObr) VALUES (70, 'G-O-70')"_s);
        Exec(u"INSERT INTO ProstrObr (nProstrObr, gProstrObr, nUzlu, nProstr, nObr, PorProstrObr) VALUES "
             "(90, 'G-PO-90', 1, 20, 70, 1), (91, 'G-PO-91', 1, 21, 70, 1)"_s);
        Exec(u"INSERT INTO Zasoby (nZasoby, gZasoby, nUzlu, nProstr, MnoZasoby) VALUES (95, 'G-Z-95', 1, 20, '5'), "
             "(96, 'G-Z-96', 1, 21, '6')"_s);
    }
};

TEST_P(CatalogueDeleteTest, AnItemGoesWithItsParametersSetsAndPicturesAndOnYesWithItsResourcesAndSupplies)
{
    // The first run answers No. The checks that follow find the items, parameters, set rows and
    // picture links still there, so a refused delete must leave no part of the cascade behind.
    EXPECT_TRUE(DeleteAsList<CRsProstr>(20, {false}).isEmpty()) << "No: nothing to show";
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání prostředku !\n\n"_s))
        << question.toStdString();
    EXPECT_TRUE(question.contains(u"\nPřejete si opravdu prostředek odstranit,\n"_s)) << question.toStdString();
    EXPECT_EQ(Rows(u"SELECT nProstr FROM Prostr ORDER BY nProstr"_s), (QStringList{u"20"_s, u"21"_s, u"22"_s}));
    EXPECT_EQ(Rows(u"SELECT nProstrPar FROM ProstrPar ORDER BY nProstrPar"_s), (QStringList{u"30"_s, u"31"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ProstrSoupr"_s), QStringList{u"3"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ProstrObr"_s), QStringList{u"2"_s});

    EXPECT_EQ(DeleteAsList<CRsProstr>(20, {true}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nProstr FROM Prostr ORDER BY nProstr"_s), (QStringList{u"21"_s, u"22"_s}));
    // Row 80 goes because item 20 is its set, row 81 because item 20 is its member. Row 82 joins
    // 21 to the set 22 and does not name item 20, so it stays.
    EXPECT_EQ(Rows(u"SELECT nProstrSoupr FROM ProstrSoupr"_s), QStringList{u"82"_s});
    EXPECT_EQ(Rows(u"SELECT nProstrObr FROM ProstrObr"_s), QStringList{u"91"_s});
    EXPECT_EQ(Rows(u"SELECT nObr FROM Obr"_s), QStringList{u"70"_s}) << "the picture itself stays";
    // The supply and the resource of item 20 are deleted, not merely detached from it; the rows
    // left belong to item 21.
    EXPECT_EQ(Rows(u"SELECT nZasoby FROM Zasoby"_s), QStringList{u"96"_s});
    EXPECT_EQ(Rows(u"SELECT nProstrPar FROM ProstrPar"_s), QStringList{u"31"_s});
    EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnZdroje"_s), QStringList{u"41"_s});
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 60"_s).isEmpty()) << "the description goes too";
}

// The memo is filled for item 20 without deleting anything.
TEST_P(CatalogueDeleteTest, TheKeyMemoOfAnItemHoldsItsParametersItsRowsAsASetAndItsPictures)
{
    CZyrMemoTables memo;
    CRsProstr item;
    item.GetTransfer().FillPkInMemo(20, memo, -1);
    // A set row is held through its set and not through its member: row 80 has item 20 as the set
    // and is in the memo, row 81 has it only as a member of 22 and is not. The node of the item is
    // held as well, while the parameter and picture link of item 21 are not.
    const struct
    {
        const char* table;
        long key;
        bool held;
    } expected[] = {
        {"Prostr", 20, true},      {"Uzle", 1, true},          {"ProstrPar", 30, true}, {"ProstrPar", 31, false},
        {"ProstrSoupr", 80, true}, {"ProstrSoupr", 81, false}, {"ProstrObr", 90, true}, {"ProstrObr", 91, false},
    };
    // The table and key are printed on failure, because the loop gives each expectation the same
    // source line.
    for (const auto& e : expected)
        EXPECT_EQ(memo.Contains(QLatin1String(e.table), e.key), e.held) << e.table << ' ' << e.key;
}

ZYR_INSTANTIATE_DATABASE_TESTS(CatalogueDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
