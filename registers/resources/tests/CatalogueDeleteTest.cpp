/*
 * Deletes one of two similar catalogue items, first answering the question with No and then with
 * Yes, and reads the tables after each answer. Item 21 stays throughout as the control: its
 * parameter and its resource must survive the deletion of item 20.
 */
#include "registers/resources/RsProstr.h"
#include "registers/tests/DeleteAsList.h"

using namespace Qt::StringLiterals;

namespace {

using CatalogueDeleteTest = WithDeleteAsList<RegisterRecordsetTest>;

TEST_P(CatalogueDeleteTest, AnItemGoesWithItsParametersAndOnYesWithItsResourcesAndNeeds)
{
    Exec(u"INSERT INTO Doc (nDoc, gDoc, NazDoc) VALUES (60, 'G-DOC-60', 'Popis')"_s);
    // Item 20 refers to document 60 and item 21 to none, so the document check at the end concerns
    // item 20 alone.
    Exec(
        u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nDocPopProstr) VALUES (20, 'G-P-20', 1, 'Deka', 60), "
        "(21, 'G-P-21', 1, 'Stan', NULL)"_s);
    // Any seeded type will do for the parameters, so the lowest key is taken instead of a fixed
    // number.
    const long type = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
    Exec(u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText) VALUES "
         "(30, 'G-PP-30', 1, 20, %1, 'modrá'), (31, 'G-PP-31', 1, 21, %1, 'zelená')"_s.arg(type));
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr) VALUES "
         "(40, 'G-A-40', 1, 1, 'P1', 20), (41, 'G-A-41', 1, 1, 'P2', 21)"_s);

    // The No run has to come first, because the Yes run removes the rows that must still be there
    // after a No.
    EXPECT_TRUE(DeleteAsList<CRsProstr>(20, {false}).isEmpty()) << "No: nothing to show";
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání prostředku !\n\n"_s))
        << question.toStdString();
    EXPECT_TRUE(question.contains(u"\nPřejete si opravdu prostředek odstranit,\n"_s)) << question.toStdString();
    EXPECT_EQ(Rows(u"SELECT nProstr FROM Prostr ORDER BY nProstr"_s), (QStringList{u"20"_s, u"21"_s}));
    EXPECT_EQ(Rows(u"SELECT nProstrPar FROM ProstrPar ORDER BY nProstrPar"_s), (QStringList{u"30"_s, u"31"_s}));

    // The same key is deleted again. Parameter 30 and resource 40 go with it, while 31 and 41 of
    // item 21 remain.
    EXPECT_EQ(DeleteAsList<CRsProstr>(20, {true}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nProstr FROM Prostr"_s), QStringList{u"21"_s});
    EXPECT_EQ(Rows(u"SELECT nProstrPar FROM ProstrPar"_s), QStringList{u"31"_s});
    EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnZdroje"_s), QStringList{u"41"_s});
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 60"_s).isEmpty()) << "the description goes too";
}

ZYR_INSTANTIATE_DATABASE_TESTS(CatalogueDeleteTest);

} // namespace
