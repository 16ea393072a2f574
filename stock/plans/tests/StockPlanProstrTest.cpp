#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/plans/RsEvidPlanProstr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Planned means of the own node; the other node holds one with the register key A/B/7/70.
class StockPlanProstrTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO EvidPlanProstr (nEvidPlanProstr, gEvidPlanProstr, nUzlu, Skp1Zepo, Skp2Zepo, CenIndex, "
             "SpecZepo, NazProstr) VALUES (900, 'G-EPP-900', %1, 'A', 'B', 7, 70, 'Deka')"_s.arg(kOtherNode));
    }
    bool SaveKey(const QString& skp1, const QString& skp2, long index, long spec)
    {
        return Save<CRsEvidPlanProstr>([&](CRsEvidPlanProstr& means) {
            means.m_strSkp1Zepo = skp1;
            means.m_strSkp2Zepo = skp2;
            means.m_nCenIndex = index;
            means.m_nSpecZepo = spec;
            for (void* member : {static_cast<void*>(&means.m_strSkp1Zepo), static_cast<void*>(&means.m_strSkp2Zepo),
                                 static_cast<void*>(&means.m_nCenIndex), static_cast<void*>(&means.m_nSpecZepo)})
                means.SetFieldNull(member, false);
            means.m_strNazProstr = u"Stan"_s;
            means.SetFieldNull(&means.m_strNazProstr, false);
        });
    }
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
};

// Within a node the two classification codes, the price index and the specification number name one
// means; another node's same key is no duplicate, and any one value that differs makes another means.
TEST_P(StockPlanProstrTest, TheRegisterKeyIsUniqueWithinTheNode)
{
    const struct
    {
        const char* what;
        QString skp1;
        QString skp2;
        long index;
        long spec;
        bool saved;
    } cases[] = {
        {"the other node's key", u"A"_s, u"B"_s, 7, 70, true}, {"the same key again", u"A"_s, u"B"_s, 7, 70, false},
        {"another first code", u"X"_s, u"B"_s, 7, 70, true},   {"another second code", u"A"_s, u"Y"_s, 7, 70, true},
        {"another price index", u"A"_s, u"B"_s, 8, 70, true},  {"another specification", u"A"_s, u"B"_s, 7, 71, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaveKey(c.skp1, c.skp2, c.index, c.spec), c.saved) << m_strError.toStdString();
        EXPECT_EQ(IsDuplicate(), !c.saved) << m_strError.toStdString();
    }
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidPlanProstr WHERE nUzlu = %1"_s.arg(kOwnNode)), QStringList{u"5"_s});
}

// The type of material reads as its text for 0 and 1 only; any other code or none reads empty.
TEST_P(StockPlanProstrTest, TheMaterialTypeShowsItsText)
{
    Exec(u"INSERT INTO EvidPlanProstr (nEvidPlanProstr, gEvidPlanProstr, nUzlu, TypMat, Skp1Zepo) VALUES "
         "(901, 'G-EPP-901', %1, 0, 'T0'), (902, 'G-EPP-902', %1, 1, 'T1'), (903, 'G-EPP-903', %1, 2, 'T2'), "
         "(904, 'G-EPP-904', %1, -1, 'T3'), (905, 'G-EPP-905', %1, NULL, 'T4')"_s.arg(kOwnNode));
    CRsEvidPlanProstr means;
    means.Initialize();
    means.SetFilter(u"nEvidPlanProstr > 900"_s);
    means.SetSort(u"nEvidPlanProstr"_s);
    EXPECT_EQ(ListRows(means, {u"varTyp"_s}), (QStringList{u"PZ&ZHP"_s, u"QMT"_s, QString(), QString(), QString()}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockPlanProstrTest);

} // namespace ZYR_UNITY_ID
} // namespace
