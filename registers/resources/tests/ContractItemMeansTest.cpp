/*
 * Looks up the means of a contract item by name in one node's catalogue and checks the three
 * outcomes: the key of a match, 0 after a No, and the key of a new row after a Yes.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/contracts/RsSmlouvyProstr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A contract item finds its means in this register's catalogue, which sets the contracts' finder.
class ContractItemMeansTest : public RegisterRecordsetTest
{
};

TEST_P(ContractItemMeansTest, AnItemFindsItsMeansInTheNodesCatalogueOrAddsItWithUnitDashOnYes)
{
    // The doubled apostrophes are SQL escaping, so the stored name is Deka 'Alpa'. Means 21 is of
    // node 2 and must not be found for the own node.
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Deka ''Alpa'''), "
         "(21, 'G-P-21', 2, 'Stan')"_s);
    // The lambda below captures both variables by reference: questions collects over all calls,
    // and changing answer later changes the reply.
    QStringList questions;
    bool answer = false;
    const auto means = [&](const QString& name) {
        return CRsSmlouvyProstr::CatalogueMeans(nullptr, kOwnNode, name, QString(), [&](const QString& question) {
            questions << question;
            return answer;
        });
    };
    EXPECT_EQ(means(u"Deka 'Alpa'"_s), 20) << "a name with an apostrophe";
    EXPECT_TRUE(questions.isEmpty());

    EXPECT_EQ(means(u"Stan"_s), 0) << "another node's means is not the node's; No adds nothing";
    EXPECT_EQ(questions, QStringList{u"V katalogu prostředků nebyl nalezen prostředek'Stan'!\n\n"
                                     "Přejete si prostředek ze smlouvy přidat do katalogu prostředků?"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr"_s), QStringList{u"2"_s});

    answer = true;
    const long added = means(u"Stan"_s);
    EXPECT_GT(added, 0);
    EXPECT_EQ(questions.size(), 2) << "asked once more";
    // The inner join yields no row if the new means has no unit, so this checks the node and the
    // unit together.
    EXPECT_EQ(
        Rows(u"SELECT Prostr.nUzlu, IdeMJ FROM Prostr JOIN MJ ON MJ.nMJ = Prostr.nMJ WHERE nProstr = %1"_s.arg(added)),
        QStringList{u"1|-"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ContractItemMeansTest);

} // namespace ZYR_UNITY_ID
} // namespace
