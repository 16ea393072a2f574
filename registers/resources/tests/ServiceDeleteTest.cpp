/*
 * Deletes services the way a list does and checks which dependent rows go with them and when a
 * question comes first. The answers are passed in as booleans, Question() gives back the text that
 * was asked, and the tables are queried after the deletes. The three deletes build on one
 * another's data: refused, confirmed, then one that needs no answer.
 */
#include "product/core/testkit/DeleteAsList.h"
#include "registers/services/RsSluzby.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A service's delete reaches this register's services resources and service states.
class ServiceDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
};

TEST_P(ServiceDeleteTest, AServiceGoesWithItsParametersAndOnYesWithItsResourcesAndStates)
{
    const long kind = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
    Exec(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby) VALUES (1, 'G-S-1', 1, 'Doprava'), "
         "(2, 'G-S-2', 1, 'Strava')"_s);
    // One arg() fills both places, since it replaces every occurrence of %1.
    Exec(u"INSERT INTO SluzbyPar (nSluzbyPar, gSluzbyPar, nUzlu, nSluzby, nTypuPar, HodnParText) VALUES "
         "(1, 'G-SP-1', 1, 1, %1, 'auto'), (2, 'G-SP-2', 1, 2, %1, 'oběd')"_s.arg(kind));
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nSluzby) VALUES "
         "(40, 'G-A-40', 1, 2, 'S1', 1)"_s);
    Exec(u"INSERT INTO SluzbyStav (nSluzbyStav, gSluzbyStav, nUzlu, nSluzby) VALUES (50, 'G-SS-50', 1, 1)"_s);

    // A refused delete returns an empty text, a completed one "no exception". The refusal has to
    // leave even the parameters, which would go without a question.
    EXPECT_TRUE(DeleteAsList<CRsSluzby>(1, {false}).isEmpty()) << "No keeps the service";
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání služby !\n\n"_s)) << question.toStdString();
    EXPECT_TRUE(question.contains(u"- ve zdrojích služeb\n"_s)) << question.toStdString();
    EXPECT_EQ(Rows(u"SELECT nSluzbyPar FROM SluzbyPar ORDER BY nSluzbyPar"_s), (QStringList{u"1"_s, u"2"_s}));

    EXPECT_EQ(DeleteAsList<CRsSluzby>(1, {true}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nSluzby FROM Sluzby"_s), QStringList{u"2"_s});
    // Parameter 2 belongs to service 2 and has to outlive service 1.
    EXPECT_EQ(Rows(u"SELECT nSluzbyPar FROM SluzbyPar"_s), QStringList{u"2"_s});
    EXPECT_TRUE(Rows(u"SELECT nAnZdroje FROM AnZdroje"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nSluzbyStav FROM SluzbyStav"_s).isEmpty());

    EXPECT_EQ(DeleteAsList<CRsSluzby>(2, {}), u"no exception"_s) << "only parameters: no question";
    EXPECT_TRUE(Rows(u"SELECT nSluzbyPar FROM SluzbyPar"_s).isEmpty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ServiceDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
