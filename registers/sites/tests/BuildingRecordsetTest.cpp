#include "framework/data/ZyrStrings.h"
#include "registers/sites/RsBudovy.h"
#include "app/core/testkit/RegisterRecordsetTest.h"

using namespace Qt::StringLiterals;

namespace {

class BuildingRecordsetTest : public RegisterRecordsetTest
{
protected:
    bool SaveBuilding(const QString& name, const QString& ide = QString(), bool identifierCheckOff = false)
    {
        return Save<CRsBudovy>([&](CRsBudovy& b) {
            b.SetIdentifierCheckOff(identifierCheckOff);
            b.m_strNazBudovy = name;
            b.m_strIdeBudovy = ide;
        });
    }
    QStringList Buildings(long node)
    {
        return Rows(u"SELECT NazBudovy, IdeBudovy FROM Budovy WHERE nUzlu = %1 ORDER BY nBudovy"_s.arg(node));
    }
};

TEST_P(BuildingRecordsetTest, ANamedBuildingIsNumberedAndUniqueByNameAndIdentifierWithinItsNode)
{
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    ASSERT_TRUE(SaveBuilding(u"Sklad"_s)) << m_strError.toStdString();
    ASSERT_TRUE(SaveBuilding(u"Garáže"_s)) << m_strError.toStdString();
    ASSERT_TRUE(SaveBuilding(QString())) << "a building without a name gets no identifier";
    EXPECT_EQ(Buildings(kOwnNode), (QStringList{u"Sklad|001"_s, u"Garáže|002"_s, u"<NULL>|<NULL>"_s}));

    EXPECT_FALSE(SaveBuilding(u"Sklad"_s)) << "the same name twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_FALSE(SaveBuilding(u"Dílny"_s, u"001"_s)) << "the same identifier twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_TRUE(SaveBuilding(u"Dílny"_s, u"001"_s, true)) << "the identifier need not be unique with the switch";

    Product().TestCore().TestParam().m_nOwnNode = kOtherNode;
    ASSERT_TRUE(SaveBuilding(u"Sklad"_s)) << m_strError.toStdString();
    EXPECT_EQ(Buildings(kOtherNode), QStringList{u"Sklad|001"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(BuildingRecordsetTest);

} // namespace
