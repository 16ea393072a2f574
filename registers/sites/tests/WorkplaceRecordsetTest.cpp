#include "framework/data/ZyrStrings.h"
#include "registers/sites/RsPracov.h"
#include "app/core/testkit/RegisterRecordsetTest.h"

using namespace Qt::StringLiterals;

namespace {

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
        if (!c.saved)
            EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)));
    }
    EXPECT_EQ(Rows(u"SELECT NazPracov, IdePracov FROM Pracov ORDER BY nPracov"_s),
              (QStringList{u"Dispečink|001"_s, u"Velín|002"_s, u"<NULL>|<NULL>"_s, u"Sklad|001"_s}));
}

TEST_P(WorkplaceRecordsetTest, DeletingAManagingWorkplaceRemovesItsDescriptionAndLinksNotItsSubordinates)
{
    Exec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu) VALUES (5, 'G-DOC-5', 1)"_s);
    Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nDocPopPracov) VALUES "
         "(1, 'G-P-1', 1, 'Ředitelství', 5), (2, 'G-P-2', 1, 'Odbor', NULL), (3, 'G-P-3', 1, 'Úřad', NULL)"_s);
    // Workplace 1 manages 2 and is managed by 3.
    Exec(u"INSERT INTO PracovStru (nPracovStru, gPracovStru, nUzlu, nPracov, nPracovVys) VALUES "
         "(10, 'G-S-10', 1, 2, 1), (11, 'G-S-11', 1, 1, 3), (12, 'G-S-12', 1, 2, 3)"_s);
    CRsPracov workplace;
    workplace.InitializeWithoutLookups();
    workplace.SetKeyFilter(1);
    ASSERT_TRUE(workplace.Open() && !workplace.IsEOF());
    workplace.DeleteRecord();
    EXPECT_EQ(Rows(u"SELECT nPracov FROM Pracov ORDER BY nPracov"_s), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_EQ(Rows(u"SELECT nPracovStru FROM PracovStru"_s), QStringList{u"12"_s});
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 5"_s).isEmpty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(WorkplaceRecordsetTest);

} // namespace
