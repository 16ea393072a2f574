/*
 * Drives the query wizard's pages for risk places, causes and consequences and checks the filter,
 * template and sort they hand over, as well as the contents of their combos. SetUp stores threats,
 * groups and consequences for the own node and for a second node, so a combo that ignores the
 * chosen node is noticed. The tests show a page, fill it through the helpers of WizQPageTest and
 * then finish it, press a picker or move on. ForOwnNode is the step they share for combos whose
 * values depend on the node.
 */
#include "risk/view/search/WizQDzRiziko.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "risk/places/RsRizMista.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQDzRizikoTest : public WizQPageTest
{
public:
    void SetUp() override
    {
        WizQPageTest::SetUp();
        // A skip or fatal failure in the base set-up returns here like a normal call, so it has to
        // be asked for before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two kinds of threat: one of a threat of this node, one of another node's.
        for (const QString& row : QueryRows(Db(), u"SELECT nTypu, NazTypu FROM Typy WHERE nTypuVys = (SELECT nTypu "
                                                  "FROM Typy WHERE gTypu = '5C37F183-C02A-4585-89A5-9CF98C552ABB') "
                                                  "ORDER BY nTypu"_s)) {
            // A row arrives as one text with bars between its fields. The first field is the key;
            // the name is everything after the first bar, so a bar inside a name would be kept.
            m_kinds.push_back(row.section('|', 0, 0).toLong());
            m_kindNames.push_back(row.section('|', 1));
        }
        // The inserts below index m_kinds[0] and m_kinds[1], so with fewer than two kinds the
        // set-up must stop here.
        ASSERT_GE(m_kinds.size(), 2u);
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOwnNode + 1000);
        // The two-argument arg fills %1 and %2 together. The single calls after it then take the
        // lowest marker left, first %3 and then %4, so their order decides which threat gets which
        // kind.
        Db().ExecuteSQL(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nTypuOhrozeni) VALUES "
                        "(1, 'G-OH-1', %1, 'Povodeň', %3), (2, 'G-OH-2', %2, 'Cizí', %4)"_s.arg(own, other)
                            .arg(m_kinds[0])
                            .arg(m_kinds[1]));
        Db().ExecuteSQL(u"INSERT INTO DuslSkup (nDuslSkup, gDuslSkup, nUzlu, NazDuslSkup) VALUES (31, 'G-DS-31', %1, "
                        "'Škody'), (32, 'G-DS-32', %2, 'Cizí skupina')"_s.arg(own, other));
        Db().ExecuteSQL(u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku, nDuslSkup) VALUES (41, "
                        "'G-D-41', %1, 'Zatopení', 31), (42, 'G-D-42', %2, 'Cizí', 32)"_s.arg(own, other));
        // The doubled apostrophe is SQL quoting: the stored name is Řeka' břeh with one
        // apostrophe, as the picker test reads it back.
        Db().ExecuteSQL(u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista) VALUES (51, 'G-RM-51', %1, "
                        "'Řeka'' břeh')"_s.arg(own));
    }
    // The node chosen and committed, and the combo refilled for it.
    CZyrComboBox* ForOwnNode(int combo)
    {
        // The order matters: the node is chosen, the exchange carries it from the control into the
        // page, and then the combo is refilled for it.
        Choose(kNodeControl, u"Vlastní uzel"_s);
        Page()->UpdateData(true);
        auto* member = dynamic_cast<CZyrComboBox*>(Control(combo));
        if (member)
            member->Refill();
        // Null when the control is missing or is not a CZyrComboBox. The list test asserts on
        // this, while fills that need just the refill ignore it.
        return member;
    }
    std::vector<long> m_kinds;
    QStringList m_kindNames;
};

using Fill = std::function<void(WizQDzRizikoTest&)>;

TEST_P(WizQDzRizikoTest, PlacesCausesAndConsequencesAndTheListsOfTheirAreas)
{
    const QString node = QString::number(m_nOwnNode);
    const QString kind = u"TypyOhrozeni.nTypu = %1"_s.arg(m_kinds[0]);
    // Choosing a kind goes through ForOwnNode and so also sets the node, which is why the filters
    // expected with it hold a node condition before the kind.
    const Fill withKind = [](auto& t) {
        t.ForOwnNode(kTypOhrozeni);
        t.Choose(kTypOhrozeni, t.m_kindNames[0]);
    };
    // What is filled in also decides the list. For places a kind of threat leads to
    // kTplRizMistaOblastList, for causes a place name or a kind leads to kTplPricinyOblastRizList,
    // and for consequences a place does so while a group keeps the plain list.
    const struct
    {
        const char* name;
        int code;
        Fill fill;
        // Typed text is expected in upper case, with apostrophes doubled and percent signs around
        // it: ř'b gives LIKE '%Ř''B%'. Conditions are joined with AND, and a page left empty gives
        // an empty filter.
        QString filter;
        int templateId;
    } cases[] = {
        {"places: nothing", kQryDzRizMista, [](auto&) {}, QString(), kTplRizMistaList},
        {"places: the node alone", kQryDzRizMista, [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u"RizMista.nUzlu = "_s + node, kTplRizMistaList},
        {"places: a name with an apostrophe", kQryDzRizMista, [](auto& t) { t.Type(kNazRizMista, u"ř'b"_s); },
         u"{fn UCASE(RizMista.NazRizMista)} LIKE '%Ř''B%' {escape '\\'}"_s, kTplRizMistaList},
        {"places: a kind of threat", kQryDzRizMista, withKind, u"RizMista.nUzlu = "_s + node + u" AND "_s + kind,
         kTplRizMistaOblastList},
        {"causes: nothing", kQryDzPriciny, [](auto&) {}, QString(), kTplPricinyList},
        {"causes: a place without a kind", kQryDzPriciny, [](auto& t) { t.Type(kNazRizMista, u"řeka"_s); },
         u"{fn UCASE(RizMista.NazRizMista)} LIKE '%ŘEKA%' {escape '\\'}"_s, kTplPricinyOblastRizList},
        {"causes: a cause name", kQryDzPriciny, [](auto& t) { t.Type(kNazPriciny, u"dešt"_s); },
         u"{fn UCASE(Priciny.NazPriciny)} LIKE '%DEŠT%' {escape '\\'}"_s, kTplPricinyList},
        {"causes: a kind of threat", kQryDzPriciny, withKind, u"Priciny.nUzlu = "_s + node + u" AND "_s + kind,
         kTplPricinyOblastRizList},
        {"consequences: nothing", kQryDzDusledky, [](auto&) {}, QString(), kTplDusledkyList},
        {"consequences: a group after the place, not choosing the list", kQryDzDusledky,
         [](auto& t) {
             // The chosen group reaches the filter as its key, 31 from SetUp, and not as its name.
             t.ForOwnNode(kNazDuslSkup);
             t.Choose(kNazDuslSkup, u"Škody"_s);
             t.Type(kNazDusledku, u"zat"_s);
         },
         u"Dusledky.nUzlu = "_s + node +
             u" AND DuslSkup.nDuslSkup = 31 AND {fn UCASE(Dusledky.NazDusledku)} LIKE '%ZAT%' {escape '\\'}"_s,
         kTplDusledkyList},
        {"consequences: a place", kQryDzDusledky, [](auto& t) { t.Type(kNazRizMista, u"b"_s); },
         u"{fn UCASE(RizMista.NazRizMista)} LIKE '%B%' {escape '\\'}"_s, kTplDusledkyOblastRizList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(c.code), nullptr);
        // The page is cleared before each fill, so that values it already shows cannot enter the
        // filter; the cases with an empty fill expect an empty string.
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.templateId, c.templateId);
        // This holds for the cases with a chosen node too: there the node is a condition in the
        // filter.
        EXPECT_TRUE(opened.allNodes);
    }
}

TEST_P(WizQDzRizikoTest, TheNodesCombosListTheValuesOfTheChosenNode)
{
    ASSERT_NE(Show(kQryDzDusledky), nullptr);
    CZyrComboBox* kinds = ForOwnNode(kTypOhrozeni);
    ASSERT_NE(kinds, nullptr);
    EXPECT_GE(kinds->findText(m_kindNames[0]), 0);
    // findText returns -1 for a missing text. The second kind belongs to the other node's threat
    // alone, so it must not be offered here.
    EXPECT_LT(kinds->findText(m_kindNames[1]), 0);
    CZyrComboBox* groups = ForOwnNode(kNazDuslSkup);
    ASSERT_NE(groups, nullptr);
    EXPECT_GE(groups->findText(u"Škody"_s), 0);
    EXPECT_LT(groups->findText(u"Cizí skupina"_s), 0);
    // The group combo has no empty item: nothing is chosen until the user chooses a group.
    EXPECT_LT(groups->findText(QString()), 0);
}

TEST_P(WizQDzRizikoTest, ThePlacePickerFollowsTheKindOfThreatAndAnotherKindLetsThePlaceGo)
{
    ASSERT_NE(Show(kQryDzPriciny), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Type(kNazRizMista, u"ř"_s);
    // With no kind chosen the picker opens the plain list of places, filtered by the typed name.
    // Once a kind is chosen below, the same button opens the other template with node and kind in
    // front.
    SWizQOpened opened = PressPicker(kPickRizMista);
    EXPECT_EQ(opened.templateId, kTplRizMistaList);
    EXPECT_EQ(opened.filter, u"{fn UCASE(RizMista.NazRizMista)} LIKE '%Ř%' {escape '\\'}"_s);
    EXPECT_EQ(opened.sort, u"RizMista.NazRizMista"_s);
    ForOwnNode(kTypOhrozeni);
    Choose(kTypOhrozeni, m_kindNames[0]);
    opened = PressPicker(kPickRizMista);
    EXPECT_EQ(opened.templateId, kTplRizMistaOblastList);
    EXPECT_EQ(opened.filter, u"RizMista.nUzlu = %1 AND TypyOhrozeni.nTypu = %2 AND {fn UCASE(RizMista.NazRizMista)} "
                             "LIKE '%Ř%' {escape '\\'}"_s.arg(m_nOwnNode)
                                 .arg(m_kinds[0]));
    EXPECT_TRUE(opened.pick);
    CRsRizMista places;
    ReturnPick(kPickRizMista, places, 51);
    EXPECT_EQ(Text(kNazRizMista), u"Řeka' břeh"_s);
    // Qt sends activated for a user's choice and not when code sets the index, so the test emits
    // it to act as the user.
    emit qobject_cast<QComboBox*>(Control(kTypOhrozeni))->activated(0);
    EXPECT_EQ(Text(kNazRizMista), QString());
}

TEST_P(WizQDzRizikoTest, InTheMapDrawingWizardThePlacesPageMovesOnWithItsCondition)
{
    CWizQPage* page = ShowInMapWizard(kQryDzRizMista);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ZyrFindControl(m_pSheet.get(), kCmdWizNext)->isEnabled());
    EXPECT_FALSE(ZyrFindControl(m_pSheet.get(), kCmdWizFinish)->isEnabled());
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Type(kNazRizMista, u"ř'b"_s);
    // Emptied here so that the last check sees what OnWizardNext itself opened.
    m_recorder->m_opened.clear();
    EXPECT_EQ(page->OnWizardNext(), kPageMapWizardNext);
    // In this wizard the condition is handed on as the page's caption text and the list as its
    // target template, and no list is opened.
    EXPECT_EQ(
        page->GetCaptionText(),
        u"RizMista.nUzlu = %1 AND {fn UCASE(RizMista.NazRizMista)} LIKE '%Ř''B%' {escape '\\'}"_s.arg(m_nOwnNode));
    EXPECT_EQ(page->GetTargetTemplateId(), kTplRizMistaList);
    EXPECT_TRUE(m_recorder->m_opened.empty());
}

// A TEST_P case runs for no parameter until its suite is instantiated.
ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzRizikoTest);

} // namespace ZYR_UNITY_ID
} // namespace
