/*
 * Deletes an organisation through the testkit, first refusing the question and then confirming it,
 * and reads the tables to see what became of a processor row that refers to it.
 */
#include "registers/organisations/testkit/OrganisationTests.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST_P(OrganisationDeleteTest, ATerritorialAuthorityIsDeletedOnYesAndItsProcessorStaysWithoutIt)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-ORG-11', 1, 'Beta')"_s);
    // Processor 30 names organisation 11 in nOrg and 10 in nUsuOrg. The two values differ, so the
    // last query proves that only the reference to the deleted organisation is emptied.
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, nUsuOrg, NazZpr) VALUES (30, 'G-ZPR-30', 1, 11, 10, 'Odbor')"_s);

    EXPECT_TRUE(DeleteOrg({false}).isEmpty());
    EXPECT_TRUE(Question().startsWith(u"Došlo k chybě při pokusu o smazání organizace !\n\n"_s));
    EXPECT_EQ(Rows(u"SELECT nZpr, nOrg, nUsuOrg FROM Zpr"_s), QStringList{u"30|11|10"_s});

    EXPECT_EQ(DeleteOrg({true}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org"_s), QStringList{u"11"_s});
    EXPECT_EQ(Rows(u"SELECT nZpr, nOrg, nUsuOrg FROM Zpr"_s), QStringList{u"30|11|<NULL>"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
