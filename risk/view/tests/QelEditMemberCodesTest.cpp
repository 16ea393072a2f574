#include "risk/view/QelEditMemberCodes.h"

#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/data/RsBase.h"
#include "risk/RsRizHodn.h"

#include <QWidget>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using QelEditMemberCodesTest = EntityBaseTest;

// A threat consequence whose consequence has an average impact, or whose impact is found
// through the threats it causes, takes no impact of its own.
class CRsTestDusledky : public CZyrDynCreate<CRsTestDusledky, CRsBase>
{
public:
    explicit CRsTestDusledky(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Dusledky"_s);
        AddKeyColumn(u"nDusledku"_s, &m_nDusledku);
        AddColumn(u"NazDusledku"_s, &m_strNazDusledku, 255);
        AddColumn(u"DopadPrum"_s, &m_strDopadPrum, 20);
    }
    long m_nDusledku = 0;
    QString m_strNazDusledku;
    QString m_strDopadPrum;
};

class CRsTestOhrozDusl : public CZyrDynCreate<CRsTestOhrozDusl, CRsBase>
{
public:
    explicit CRsTestOhrozDusl(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"OhrozDusl"_s);
        AddKeyColumn(u"nOhrozDusl"_s, &m_nOhrozDusl);
        AddColumn(u"nDusledku"_s, &m_nDusledku);
        AddColumn(u"Dopad"_s, &m_strDopad, 20);
        AddColumn(u"JeCalcDuslNasl"_s, &m_strJeCalcDuslNasl, 1);
        AddColumn(u"UrovRizRokVetsi"_s, &m_strUrovRizRokVetsi, 20);
        AddColumn(u"UrovRizDenVetsi"_s, &m_strUrovRizDenVetsi, 20);
        m_pDusledky = AddLookup(&m_nDusledku, u"nDusledku"_s, std::make_unique<CRsTestDusledky>(pDatabase));
    }
    long m_nOhrozDusl = 0;
    long m_nDusledku = 0;
    QString m_strDopad;
    QString m_strJeCalcDuslNasl;
    QString m_strUrovRizRokVetsi;
    QString m_strUrovRizDenVetsi;
    CRsTestDusledky* m_pDusledky;
};

TEST_P(QelEditMemberCodesTest, ThreatValuesRefuseAnImpactAndConvertRiskLevels)
{
    QWidget form;
    CRsTestOhrozDusl record(&ZyrDb());
    CDopadEd impact(QE::Dopad);
    ASSERT_TRUE(impact.Bind(&form, 7421, &record.m_strDopad, &record));
    const QString average = u"U důsledku 'Požár O'Brien' je uveden průměrný dopad, dopad důsledku proto nelze zadat!"_s;
    const QString causes = u"Je zadáno zjišťování dopadu přes ohrožení, která vzniknou v příčinné souvislosti s "
                           u"důsledkem (důsledek je jich příčinou), dopad důsledku proto nelze zadat!"_s;
    const std::vector<std::tuple<QString, QString, QString, QString>> cases = {
        {u"3"_s, u"2,5"_s, u"N"_s, average},
        {u"3"_s, QString(), u"A"_s, causes},
        {u"3"_s, QString(), u"N"_s, QString()},
        {QString(), u"2,5"_s, u"A"_s, QString()},
    };
    for (const auto& [typed, averageImpact, throughThreats, message] : cases) {
        m_boxes.m_texts.clear();
        record.m_pDusledky->m_strNazDusledku = u"Požár O'Brien"_s;
        record.m_pDusledky->m_strDopadPrum = averageImpact;
        record.m_strJeCalcDuslNasl = throughThreats;
        impact.setText(typed);
        EXPECT_EQ(impact.CommitValue(), message.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, message.isEmpty() ? QStringList() : QStringList({message}));
    }

    // The thresholds convert on a risk band only: the yearly one as a whole number, the daily one
    // with 3 decimals.
    CRsRizHodn band(&ZyrDb());
    CQelRiskLevelEd yearly(QE::UrovRizRokVetsi);
    CQelRiskLevelEd daily(QE::UrovRizDenVetsi);
    ASSERT_TRUE(yearly.Bind(&form, 7422, &band.m_strUrovRizRokVetsi, &band));
    ASSERT_TRUE(daily.Bind(&form, 7423, &band.m_strUrovRizDenVetsi, &band));
    yearly.setText(u"730"_s);
    EXPECT_TRUE(yearly.CommitValue());
    EXPECT_EQ(band.m_strUrovRizDenVetsi, u"1.999"_s);
    daily.setText(u"2"_s);
    EXPECT_TRUE(daily.CommitValue());
    EXPECT_EQ(band.m_strUrovRizRokVetsi, u"730"_s);
    yearly.setText(QString());
    EXPECT_TRUE(yearly.CommitValue());
    EXPECT_EQ(band.m_strUrovRizDenVetsi, QString());
    CQelRiskLevelEd other(QE::UrovRizRokVetsi);
    ASSERT_TRUE(other.Bind(&form, 7424, &record.m_strUrovRizRokVetsi, &record));
    other.setText(u"730"_s);
    EXPECT_TRUE(other.CommitValue());
    EXPECT_EQ(record.m_strUrovRizDenVetsi, QString()) << "another record keeps its daily level";
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelEditMemberCodesTest);

} // namespace
