/*
 * Deletes resource 40 the way a list does and compares the keys left in twelve tables, along with
 * the deletion log in ZyrDel. SetUp gives the resource the rows that go without a question;
 * AddPlansAndStock adds the plan and stock rows that make the delete ask first. The first test
 * therefore runs without that call, and the second makes it and then answers No and Yes in turn.
 */
#include "product/core/testkit/DeleteAsList.h"
#include "registers/resources/RsAnZdroje.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A means resource with a row in every table that refers to it: its own rows go with it, the
// plans and stock items only after the user's Yes.
class ResourceCascadeDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList<RegisterRecordsetTest>::SetUp();
        // A skip or fatal failure in the base SetUp does not end this one, so the inserts are held
        // back here.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Doc (nDoc, gDoc, NazDoc) VALUES (60, 'G-DOC-60', 'Popis')"_s);
        // Resource 40 is the one deleted and carries document 60; 41 and 42 exist to stand on the
        // other end of its structure rows and must survive.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nDocPopAnZdroje) VALUES "
             "(40, 'G-A-40', 1, 0, 'S1', 60), (41, 'G-A-41', 1, 4, 'M1', NULL), (42, 'G-A-42', 1, 0, 'S2', NULL)"_s);
        // The parameter needs an existing type, so the lowest key found in Typy is used instead of
        // a fixed number.
        const long type = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
        Exec(u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText) "
             "VALUES (50, 'G-AP-50', 1, 40, %1, 'modrá')"_s.arg(type));
        Exec(u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, nUzlu, NazAnZdrojeSkup, KodTypuSkup) "
             "VALUES (70, 'G-SK-70', 1, 'Hlídka', 4)"_s);
        // Only the membership 71 refers to the resource; the group 70 itself does not.
        Exec(u"INSERT INTO AnZdrojeSkupPol (nAnZdrojeSkupPol, gAnZdrojeSkupPol, nUzlu, nAnZdrojeSkup, nAnZdroje) "
             "VALUES (71, 'G-SP-71', 1, 70, 40)"_s);
        Exec(u"INSERT INTO ShpZdroje (nShpZdroje, gShpZdroje, nUzlu, nAnZdroje, JePosledni, X, Y) "
             "VALUES (72, 'G-SH-72', 1, 40, 'A', 14.4, 50.1)"_s);
        // The resource as a force under a mobile resource, and as the upper resource of another.
        Exec(u"INSERT INTO AnZdrojeStru (nAnZdrojeStru, gAnZdrojeStru, nUzlu, nAnZdrojeVys, nAnZdroje, "
             "KodAnZdrojeStru) VALUES (73, 'G-ST-73', 1, 41, 40, 0), (74, 'G-ST-74', 1, 40, 42, 0)"_s);
    }
    // Adds the references that a delete may remove only after a Yes. Parents come first: plan 80,
    // then edge 81 in it, then the rows that join these to resource 40. Document 86 is there to
    // carry item 87 and has no link of its own to the resource.
    void AddPlansAndStock()
    {
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj) VALUES (80, 'G-PR-80', 1, 'Evakuace')"_s);
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj) VALUES (81, 'G-H-81', 1, 80)"_s);
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, Mno) "
             "VALUES (82, 'G-HP-82', 1, 81, 40, '2')"_s);
        Exec(u"INSERT INTO AnZdrojePrj (nAnZdrojePrj, gAnZdrojePrj, nUzlu, nAnPrjHlv, nAnZdroje, MnoStavPoc) "
             "VALUES (83, 'G-ZP-83', 1, 80, 40, 5)"_s);
        Exec(u"INSERT INTO AnVystUdal (nAnVystUdal, gAnVystUdal, nUzlu, nAnPrjHlv, nAnHrany, nAnZdroje, Cas, JeAkt) "
             "VALUES (84, 'G-VU-84', 1, 80, 81, 40, 0, 'A')"_s);
        Exec(u"INSERT INTO AnVystZdroje (nAnVystZdroje, gAnVystZdroje, nUzlu, nAnPrjHlv, nAnZdroje, StavZac) "
             "VALUES (85, 'G-VZ-85', 1, 80, 40, 5)"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl) VALUES (86, 'G-ED-86', 1, 0)"_s);
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
             "VALUES (87, 'G-EP-87', 1, 86, 40, 1, 3)"_s);
    }
    // The keys left in each table that refers to the resource, "table:keys" each.
    QStringList Left()
    {
        // Builds one entry per table, in the fixed order of the list below, with the keys sorted.
        // An empty table still gives its entry, such as Doc: with nothing after the colon, so the
        // expected lists always have twelve entries.
        QStringList left;
        for (const auto& [table, key] :
             std::initializer_list<std::pair<const char*, const char*>>{{"AnZdroje", "nAnZdroje"},
                                                                        {"AnZdrojePar", "nAnZdrojePar"},
                                                                        {"AnZdrojeSkupPol", "nAnZdrojeSkupPol"},
                                                                        {"ShpZdroje", "nShpZdroje"},
                                                                        {"AnZdrojeStru", "nAnZdrojeStru"},
                                                                        {"Doc", "nDoc"},
                                                                        {"AnHranyPoz", "nAnHranyPoz"},
                                                                        {"AnZdrojePrj", "nAnZdrojePrj"},
                                                                        {"AnVystUdal", "nAnVystUdal"},
                                                                        {"AnVystZdroje", "nAnVystZdroje"},
                                                                        {"EvidDoklPol", "nEvidDoklPol"},
                                                                        {"EvidDokl", "nEvidDokl"}}) {
            const QString sql = u"SELECT %1 FROM %2 ORDER BY %1"_s.arg(QLatin1String(key), QLatin1String(table));
            left << QLatin1String(table) + u':' + Rows(sql).join(u',');
        }
        return left;
    }
    // Gives one name for each logged row, so a table that lost two rows appears twice.
    QStringList Deleted() { return Rows(u"SELECT NazTabulky FROM ZyrDel ORDER BY NazTabulky"_s); }
};

TEST_P(ResourceCascadeDeleteTest, AResourceGoesWithItsOwnRowsWithoutAsking)
{
    // No answer is supplied, and the check after it confirms that no question was asked.
    EXPECT_EQ(DeleteAsList<CRsAnZdroje>(40, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.empty());
    // The last six tables here hold nothing from the start, as AddPlansAndStock was not called.
    // Both structure rows go, 73 where the resource is the lower one and 74 where it is the upper
    // one, while resources 41 and 42 stay.
    EXPECT_EQ(Left(), (QStringList{u"AnZdroje:41,42"_s, u"AnZdrojePar:"_s, u"AnZdrojeSkupPol:"_s, u"ShpZdroje:"_s,
                                   u"AnZdrojeStru:"_s, u"Doc:"_s, u"AnHranyPoz:"_s, u"AnZdrojePrj:"_s, u"AnVystUdal:"_s,
                                   u"AnVystZdroje:"_s, u"EvidDoklPol:"_s, u"EvidDokl:"_s}));
    // The positions keep no deletion log.
    EXPECT_EQ(Deleted(), (QStringList{u"AnZdroje"_s, u"AnZdrojePar"_s, u"AnZdrojeSkupPol"_s, u"AnZdrojeStru"_s,
                                      u"AnZdrojeStru"_s, u"Doc"_s}));
}

TEST_P(ResourceCascadeDeleteTest, PlansAndStockItemsGoOnlyAfterTheYes)
{
    AddPlansAndStock();
    // Taken once, after the plan and stock rows are in, as the state that a No has to preserve.
    const QStringList before = Left();
    // No runs first: it must change nothing, so Yes then starts from the same rows.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        const QString thrown = DeleteAsList<CRsAnZdroje>(40, {yes});
        const QString question = Question();
        // The question opens with the failed delete and ends with the recordset's own question, so
        // what lies between them is left unchecked.
        EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání zdroje !\n\n"_s))
            << question.toStdString();
        EXPECT_TRUE(question.endsWith(CRsAnZdroje().GetDeleteQuestion())) << question.toStdString();
        if (!yes) {
            // A refusal is not reported as an error: the text is empty, no row is gone and nothing
            // has been logged.
            EXPECT_TRUE(thrown.isEmpty()) << thrown.toStdString();
            EXPECT_EQ(Left(), before);
            EXPECT_TRUE(Deleted().isEmpty());
            continue;
        }
        EXPECT_EQ(thrown, u"no exception"_s);
        // The stock document stays; only its item goes.
        EXPECT_EQ(Left(), (QStringList{u"AnZdroje:41,42"_s, u"AnZdrojePar:"_s, u"AnZdrojeSkupPol:"_s, u"ShpZdroje:"_s,
                                       u"AnZdrojeStru:"_s, u"Doc:"_s, u"AnHranyPoz:"_s, u"AnZdrojePrj:"_s,
                                       u"AnVystUdal:"_s, u"AnVystZdroje:"_s, u"EvidDoklPol:"_s, u"EvidDokl:86"_s}));
        // Twelve rows are deleted but nine are logged: ShpZdroje, AnVystUdal and AnVystZdroje
        // leave no entry. AnZdrojeStru is named twice, for rows 73 and 74.
        EXPECT_EQ(Deleted(),
                  (QStringList{u"AnHranyPoz"_s, u"AnZdroje"_s, u"AnZdrojePar"_s, u"AnZdrojePrj"_s, u"AnZdrojeSkupPol"_s,
                               u"AnZdrojeStru"_s, u"AnZdrojeStru"_s, u"Doc"_s, u"EvidDoklPol"_s}));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceCascadeDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
