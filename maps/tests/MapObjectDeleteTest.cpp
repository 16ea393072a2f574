/*
 * Checks what deleting a map object does to the rows that depend on it, and that the recordsets by
 * kind read their own rows. Each test first inserts the same small set of objects; the delete
 * tests then compare the tables by plain SQL. The answers to expected questions are passed in as a
 * list, so the outcome of each deletion is fixed beforehand.
 */
#include "maps/RsShpQel.h"
#include "product/core/testkit/DeleteAsList.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class MapObjectDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    // Area 7 with a shape of two vertices, a picture and a link; point 8 bare. Building 1 lies
    // on area 7, building 2 on nothing.
    void InsertObjects()
    {
        // Rows go in before the rows that refer to them: Shp before ShpObj, ShpObj before
        // ShpObjData, and Obr before ShpObr.
        for (const QString& sql : {
                 u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES "
                 "(7, 'G-SHP-7', 1, 2, 'Areál', 'A'), (8, 'G-SHP-8', 1, 0, 'Bod', 'N')"_s,
                 u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (3, 'G-SO-3', 1, 7, 6)"_s,
                 u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, Obj, Poradi, X, Y) VALUES "
                 "(1, 'G-SD-1', 1, 3, 0, 0, 1.5, 2.5), (2, 'G-SD-2', 1, 3, 0, 1, 3.5, 4.5)"_s,
                 u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (5, 'G-O-5', 1, 'O5', 'Foto')"_s,
                 u"INSERT INTO ShpObr (nShpObr, gShpObr, nUzlu, nShp, nObr, PorShpObr) VALUES "
                 "(1, 'G-SOB-1', 1, 7, 5, 1)"_s,
                 u"INSERT INTO ShpLink (nShpLink, gShpLink, nUzlu, nShp, PorShpLink, Link) VALUES "
                 "(1, 'G-SL-1', 1, 7, 1, 'https://example.org')"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nShp) VALUES "
                 "(1, 'G-B-1', 1, 'Škola', 7), (2, 'G-B-2', 1, 'Sklad', NULL)"_s,
             })
            Exec(sql);
    }
    // Gives one entry per table in a fixed order, such as Shp=2, so that a single comparison shows
    // which table lost rows.
    QStringList Remaining()
    {
        QStringList counts;
        for (const char* table : {"Shp", "ShpObj", "ShpObjData", "ShpObr", "ShpLink", "Obr"})
            counts << QLatin1String(table) + u'=' + Rows(u"SELECT COUNT(*) FROM "_s + QLatin1String(table)).value(0);
        return counts;
    }
};

// The same object is deleted twice, first refused and then confirmed. The refusal must come first,
// because it leaves the data whole for the second attempt.
TEST_P(MapObjectDeleteTest, AnObjectInUseIsDeletedOnlyOnConsentAndLeavesItsRegisterRowsUnplaced)
{
    InsertObjects();
    const QStringList before{u"Shp=2"_s, u"ShpObj=1"_s, u"ShpObjData=2"_s, u"ShpObr=1"_s, u"ShpLink=1"_s, u"Obr=1"_s};

    // Refused: everything stays, the question was the map object's.
    EXPECT_NE(DeleteAsList<CRsShpQel>(7, {false}), u"no exception"_s);
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání mapového objektu !\n\n"_s))
        << question.toStdString();
    // Only the start and the end of the question are compared; the text between them is left open.
    EXPECT_TRUE(question.endsWith(u"\nPřejete si opravdu mapový objekt odstranit,\n"
                                  "i když to může znamenat odstranění nebo změnu záznamů:\n\n"
                                  "- v organizacích\n- v budovách\n- v pracovištích\n- ve skladech\n"
                                  "- v rizikových místech\n- v dopravnách\n- v mostech\n- v tunelech\n"
                                  "- v úsecích\n- ve vlacích\n"
                                  "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?"_s))
        << question.toStdString();
    EXPECT_EQ(Remaining(), before);
    EXPECT_EQ(Rows(u"SELECT nBudovy, nShp FROM Budovy ORDER BY nBudovy"_s), (QStringList{u"1|7"_s, u"2|<NULL>"_s}));

    // Consent: the object goes with its shape, vertices, picture rows and links; the catalogue
    // picture and the buildings stay.
    EXPECT_EQ(DeleteAsList<CRsShpQel>(7, {true}), u"no exception"_s);
    EXPECT_EQ(Remaining(),
              (QStringList{u"Shp=1"_s, u"ShpObj=0"_s, u"ShpObjData=0"_s, u"ShpObr=0"_s, u"ShpLink=0"_s, u"Obr=1"_s}));
    // Building 1 loses its reference but keeps its row; building 2 had none from the start.
    EXPECT_EQ(Rows(u"SELECT nBudovy, nShp FROM Budovy ORDER BY nBudovy"_s),
              (QStringList{u"1|<NULL>"_s, u"2|<NULL>"_s}));
}

// Object 8 has no shape, picture, link or building, so the empty answer list is enough and no
// question may be recorded.
TEST_P(MapObjectDeleteTest, AnUnusedObjectGoesWithoutAQuestion)
{
    InsertObjects();
    EXPECT_EQ(DeleteAsList<CRsShpQel>(8, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Rows(u"SELECT nShp FROM Shp"_s), QStringList{u"7"_s});
}

TEST_P(MapObjectDeleteTest, EachKindRecordsetReadsOnlyItsKind)
{
    InsertObjects();
    // Adds the one kind InsertObjects lacks, so KodMapObj 0, 1 and 2 have one row each, read by
    // CRsShpBody, CRsShpUseky and CRsShpPlochy in that order.
    Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (9, 'G-SHP-9', 1, 1, 'Úsek')"_s);
    // The rvalue reference to the base takes the temporaries of the derived recordsets without
    // slicing them.
    const auto names = [this](CRsShp&& rows) {
        rows.SetMultiFetch(10, u"Shp.NazShp"_s);
        return ListRows(rows, {u"NazShp"_s});
    };
    EXPECT_EQ(names(CRsShpBody()), QStringList{u"Bod"_s});
    EXPECT_EQ(names(CRsShpUseky()), QStringList{u"Úsek"_s});
    EXPECT_EQ(names(CRsShpPlochy()), QStringList{u"Areál"_s});
}

// TEST_P cases run only once they are instantiated with their parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(MapObjectDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
