/*
 * Saves workplaces and their links to superiors and checks which rows the unique keys let in. Both
 * tests run a table of cases in order against one database, so a refusal depends on a row saved
 * earlier, and they end by reading the table back to prove that refused rows left nothing.
 */
#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsPracovStru.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WorkplaceRecordsetTest : public RegisterRecordsetTest
{
};

TEST_P(WorkplaceRecordsetTest, ANamedWorkplaceIsNumberedAndUniqueByNameAndIdentifierWithinItsNode)
{
    const auto workplace = [this](const QString& name, const QString& ide, bool identifierCheckOff) {
        return Save<CRsPracov>([&](CRsPracov& p) {
            if (identifierCheckOff)
                p.SkipIdePracovUniqueKey();
            p.m_strNazPracov = name;
            p.m_strIdePracov = ide;
        });
    };
    // The second Velín fails on its name. Sklad with 001 fails on the identifier Dispečink was
    // given, and passes with that check off. The last row repeats the name Sklad and fails
    // although its 009 is free and the check is off.
    const struct
    {
        const char* name;
        const char* ide;
        bool identifierCheckOff;
        bool saved;
    } cases[] = {
        {"Dispečink", "", false, true}, {"Velín", "", false, true},     {"", "", false, true},
        {"Velín", "", false, false},    {"Sklad", "001", false, false}, {"Sklad", "001", true, true},
        {"Sklad", "009", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(workplace(QString::fromUtf8(c.name), QString::fromUtf8(c.ide), c.identifierCheckOff), c.saved)
            << c.name << " " << c.ide;
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)));
        }
    }
    EXPECT_EQ(Rows(u"SELECT NazPracov, IdePracov FROM Pracov ORDER BY nPracov"_s),
              (QStringList{u"Dispečink|001"_s, u"Velín|002"_s, u"<NULL>|<NULL>"_s, u"Sklad|001"_s}));
}

TEST_P(WorkplaceRecordsetTest, AWorkplaceHasOneSuperiorPerNode)
{
    Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (1, 'G-P-1', 1, 'Ředitelství'), "
         "(2, 'G-P-2', 1, 'Odbor'), (3, 'G-P-3', 1, 'Oddělení')"_s);
    const auto link = [this](long lower, long upper) {
        return Save<CRsPracovStru>([&](CRsPracovStru& s) {
            s.m_nPracov = lower;
            s.m_nPracovVys = upper;
        });
    };
    // Workplace 2 may have one superior, so 2 under 3 is refused after 2 under 1. Being a superior
    // itself does not count: 3 under 2 is accepted.
    const struct
    {
        const char* what;
        long lower;
        long upper;
        bool saved;
    } cases[] = {
        {"a department under the head office", 2, 1, true},
        {"a second superior of the department", 2, 3, false},
        {"a section under the department", 3, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(link(c.lower, c.upper), c.saved) << m_strError.toStdString();
        // Compared both ways: an accepted link must not show the duplicate message either.
        EXPECT_EQ(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)), !c.saved)
            << m_strError.toStdString();
    }
    // Node 2 has no link for workplace 2 yet, so the pair refused before is accepted now.
    Product().TestCore().TestParam().m_nOwnNode = kOtherNode;
    EXPECT_TRUE(link(2, 3)) << "another node: " << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT nUzlu, nPracov, nPracovVys FROM PracovStru ORDER BY nUzlu, nPracov"_s),
              (QStringList{u"1|2|1"_s, u"1|3|2"_s, u"2|2|3"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WorkplaceRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
