#include "risk/view/threats/QelEditMemberCodes.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrNumber.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/JoinLookups.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using QelEditMemberCodesTest = EntityBaseTest;

// A threat consequence whose consequence has an average impact, or whose impact is found
// through the threats it causes, takes no impact of its own.
TEST_P(QelEditMemberCodesTest, ThreatValuesRefuseAnImpactAndConvertRiskLevels)
{
    QWidget form;
    CRsOhrozDusl record(&ZyrDb());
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
    ASSERT_TRUE(other.Bind(&form, 7424, &record.m_strUrovRizRok, &record));
    other.setText(u"730"_s);
    EXPECT_TRUE(other.CommitValue());
    EXPECT_EQ(record.m_strUrovRizDen, QString()) << "another record keeps its daily level";
}

// A probability above 1 becomes 1 once committed; others stay as typed.
TEST_P(QelEditMemberCodesTest, AProbabilityAboveOneBecomesOne)
{
    // Numbers as the user's locale shows them, with the two decimals of the column.
    const auto shown = [](const char* plain) {
        CZyrNumber number(2);
        number.SetText(QString::fromLatin1(plain));
        return number.Format();
    };
    const auto withDecimals = [] {
        auto* edit = new CPravdPricinyEd(QE::PravdPriciny);
        edit->SetDecimals(2);
        return edit;
    };
    const auto plain = [] { return new CPravdPricinyEd(QE::PravdPriciny); };
    const std::vector<std::tuple<std::function<CZyrEdit*()>, QString, QString>> commits = {
        {withDecimals, shown("1.5"), shown("1")},
        {withDecimals, shown("0.3"), shown("0.3")},
        {withDecimals, shown("-2"), shown("-2")},
        {plain, shown("1.2"), u"1"_s},
    };
    for (const auto& [make, typed, committed] : commits) {
        std::unique_ptr<CZyrEdit> edit(make());
        edit->setText(typed);
        EXPECT_TRUE(edit->CommitValue());
        EXPECT_EQ(edit->text(), committed) << typed.toStdString();
    }
}

// The consequence of a threat's row lists the consequences of this node and the shared ones whose
// name begins with the typed text, by the order of their group, then by their average impact.
TEST_P(QelEditMemberCodesTest, TheConsequenceListsItsNodesConsequencesByGroupAndImpact)
{
    Db().ExecuteSQL(u"INSERT INTO DuslSkup (nDuslSkup, gDuslSkup, NazDuslSkup, PorDuslSkup, nUzlu) VALUES "
                    "(1, 'G1', 'Zdraví', 2, NULL), (2, 'G2', 'Majetek', 1, NULL)"_s);
    Db().ExecuteSQL(u"INSERT INTO Dusledky (nDusledku, gDusledku, NazDusledku, nDuslSkup, DopadPrum, nUzlu) VALUES "
                    "(1, 'D1', 'O''Brien požár', 1, 1, %1), (2, 'D2', 'O''Brien úraz', 2, 2, %1), "
                    "(3, 'D3', 'O''Brady škoda', 2, 9, NULL), (4, 'D4', 'O''Brien jinde', 2, 1, %2), "
                    "(5, 'D5', 'Povodeň', 2, 1, %1), (6, 'D6', 'Obava', 2, 1, %1)"_s.arg(m_nOwnNode)
                        .arg(m_nOtherNode));
    QWidget form;
    CRsOhrozDusl row(&ZyrDb());
    std::unique_ptr<CZyrEdit> consequence(QelNewMember(QE::NazDusledku));
    ASSERT_TRUE(consequence->Bind(&form, 7425, &row.m_pDusledky->m_strNazDusledku, &row));
    EXPECT_EQ(consequence->GetColumnName(), u"NazDusledku"_s);
    EXPECT_EQ(ZyrUiString(consequence->GetCaptionId()), u"Název důsledku"_s);
    EXPECT_EQ(consequence->GetLookupTargetId(), 7658);
    EXPECT_EQ(consequence->GetLookupTemplateId(), kTplDusledkyList);
    const std::vector<std::pair<QString, QStringList>> cases = {
        {u"O'B"_s, {u"O'Brien úraz"_s, u"O'Brady škoda"_s, u"O'Brien požár"_s}},
        {u"o'brien"_s, {u"O'Brien úraz"_s, u"O'Brien požár"_s}},
        {u"Požár"_s, {}},
    };
    for (const auto& [typed, names] : cases) {
        consequence->setText(typed);
        // The consequences' list joins their groups, by which it sorts.
        CRsDusledky list(&ZyrDb());
        list.Initialize();
        JoinLookups({list.m_pDuslSkup});
        EXPECT_EQ(LookupTexts(*consequence, list, u"NazDusledku"_s), names) << typed.toStdString();
    }
}

// The values of a threat and of a risk band answer their column and caption and open no list.
TEST_P(QelEditMemberCodesTest, ThreatValuesAnswerTheirColumnAndCaption)
{
    const std::vector<std::tuple<const SQelEditSpec*, QString, QString>> cases = {
        {&QE::Dopad, u"Dopad"_s, u"Dopad zadaný"_s},
        {&QE::UrovRizRokVetsi, u"UrovRizRokVetsi"_s, u"Úroveň rizika roční >"_s},
        {&QE::UrovRizDenVetsi, u"UrovRizDenVetsi"_s, u"Úroveň rizika denní >"_s},
    };
    for (const auto& [spec, column, caption] : cases) {
        std::unique_ptr<CZyrEdit> edit(QelNewMember(*spec));
        EXPECT_EQ(edit->GetColumnName(), column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), caption);
        EXPECT_EQ(edit->GetLookupTemplateId(), 0) << column.toStdString();
        EXPECT_EQ(edit->GetLookupTargetId(), 0) << column.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelEditMemberCodesTest);

} // namespace ZYR_UNITY_ID
} // namespace
