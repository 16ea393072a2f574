#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/sites/RsPracov.h"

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
            p.SetIdentifierCheckOff(identifierCheckOff);
            p.m_strNazPracov = name;
            p.m_strIdePracov = ide;
        });
    };
    const struct
    {
        const char* name;
        const char* ide;
        bool identifierCheckOff;
        bool saved;
    } cases[] = {
        {"Dispečink", "", false, true}, {"Velín", "", false, true},     {"", "", false, true},
        {"Velín", "", false, false},    {"Sklad", "001", false, false}, {"Sklad", "001", true, true},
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

ZYR_INSTANTIATE_DATABASE_TESTS(WorkplaceRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
