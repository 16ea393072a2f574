/*
 * Checks the two code combos of plan documents, one for a document's state and one for a chapter's
 * kind, on records that are never opened. Each test binds a combo to a long member of a record, so
 * writing the member changes the text the combo reports, and choosing an item changes its selected
 * key. The kind combo needs FillKinds before it offers anything, while the state combo has its
 * items after Bind alone.
 */
#include "plan/view/KpCodeCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QWidget>
#include <array>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kCombo = 9701;

// The state combo offers the four plan states, shows the text of the bound state (nothing for a
// code without one) and stores the code of the chosen text.
TEST(KpCodeCbTest, TheStateComboShowsAndStoresThePlanStates)
{
    QWidget form;
    CRsKp plan;
    CNazKodStavuKpCb states(u"KodStavuKp"_s, &form);
    // Bind gets the address of the member, so the loop below can assign a new code to plan and
    // read the matching text without binding again.
    ASSERT_TRUE(states.Bind(&form, kCombo, &plan.m_nKodStavuKp, &plan));
    EXPECT_EQ(states.GetColumnName(), u"KodStavuKp"_s);
    EXPECT_EQ(states.GetCaptionId(), 0);
    const QStringList texts = {u"Rozpracovaná"_s, u"Platná"_s, u"Archívní"_s, u"Cvičná"_s};
    EXPECT_EQ(ComboItems(states), texts);
    const struct
    {
        long code;
        QString text;
    } cases[] = {
        {0, texts[0]},
        {1, texts[1]},
        {2, texts[2]},
        {3, texts[3]},
        {4, QString()},
        {-1, QString()},
        {kPseudoNullLong, QString()},
    };
    for (const auto& c : cases) {
        plan.m_nKodStavuKp = c.code;
        EXPECT_EQ(states.GetValueText(), c.text) << c.code;
        // Codes 4, -1 and the pseudo null have no item to choose, so the way back from text to
        // code is checked just for 0 to 3; code 2, say, shows the third text, is found at index 2
        // and comes back as key 2.
        const int item = states.findText(c.text);
        if (c.text.isEmpty())
            continue;
        ASSERT_GE(item, 0);
        states.setCurrentIndex(item);
        EXPECT_EQ(states.GetSelectedKey(), c.code);
    }

    // The state texts come with the recordset only when asked for.
    CRsKp unfilled;
    EXPECT_EQ(unfilled.GetStateText(1), QString());
    plan.InitStateTexts();
    EXPECT_EQ(plan.FindStateByText(u"Cvičná"_s), 3);
    // The search minds upper and lower case, and a text without a match gives 0, which is also the
    // code of Rozpracovaná, so 0 alone does not tell the two apart.
    EXPECT_EQ(plan.FindStateByText(u"cvičná"_s), 0);
    CNazKodStavuKpCb unbound;
    EXPECT_EQ(unbound.GetValueText(), QString());
}

// The kind combo offers the kinds a chapter may be switched to, in code order, fewer in the
// document of an emergency event; the bound kind shows its caption, and a chosen caption gives
// its kind.
TEST(KpCodeCbTest, TheKindComboOffersTheKindsOfTheDocument)
{
    const struct
    {
        long code;
        QString caption; // empty: never offered
        bool forEvents;
    } kinds[] = {
        {0, u"Popis bez datové části (0)"_s, true},
        {1, u"Identifikační údaje zpracovatele (1)"_s, false},
        {4, u"Popis s uvedením krizového stavu (4)"_s, false},
        {6, u"Organizační struktura (6)"_s, true},
        {9, QString(), false},
        {11, QString(), false},
        {17, QString(), false},
        {23, QString(), false},
        {28, u"Ohrožení s mírou rizika (28)"_s, false},
        {42, u"Seznam opatření pro Národní systém reakce na krize (42)"_s, false},
        {50, u"Dokument MS Word doc, docx (50)"_s, true},
        {55, u"Přehled opatření NSRK (55)"_s, true},
        {56, u"Katalogové listy 2024 (56)"_s, true},
        {57, QString(), false},
        {100, u"Obecně nastavitelný přehled (100)"_s, true},
    };
    for (bool eventDocument : {false, true}) {
        SCOPED_TRACE(eventDocument ? "event document" : "processor's document");
        QWidget form;
        CRsKpObj chapter;
        CNazKodTypuKpObjCb combo(u"KodTypuKpObj"_s, &form);
        // The kinds are filled in before Bind; the combo bound without this call, at the end of
        // the test, stays empty.
        combo.FillKinds(eventDocument);
        ASSERT_TRUE(combo.Bind(&form, kCombo, &chapter.m_nKodTypuKpObj, &chapter));
        const QStringList items = ComboItems(combo);
        // Strictly rising keys also mean that no kind is listed twice.
        for (int i = 1; i < combo.count(); ++i)
            EXPECT_LT(combo.itemData(i - 1).toLongLong(), combo.itemData(i).toLongLong());
        EXPECT_EQ(items.value(0), u"Popis bez datové části (0)"_s);
        EXPECT_EQ(items.value(items.size() - 1), u"Obecně nastavitelný přehled (100)"_s);
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.code);
            // Kind 1 has a caption but forEvents false, so it is offered in the processor's
            // document and not in the event one, where binding it must show an empty text; kind 9
            // has no caption and is offered in neither.
            const bool offered = !k.caption.isEmpty() && (k.forEvents || !eventDocument);
            chapter.m_nKodTypuKpObj = k.code;
            EXPECT_EQ(combo.GetValueText(), offered ? k.caption : QString());
            EXPECT_EQ(items.contains(k.caption), offered);
            if (!offered)
                continue;
            combo.setCurrentIndex(combo.findText(k.caption));
            EXPECT_EQ(combo.GetSelectedKey(), k.code);
        }
        // Each caption ends with its kind's code.
        for (int i = 0; i < combo.count(); ++i)
            EXPECT_TRUE(items[i].endsWith(u" ("_s + QString::number(combo.itemData(i).toLongLong()) + u')'))
                << items[i].toStdString();
    }
    // Without the kinds filled the combo offers none.
    QWidget form;
    CRsKpObj chapter;
    CNazKodTypuKpObjCb combo(u"KodTypuKpObj"_s, &form);
    ASSERT_TRUE(combo.Bind(&form, kCombo, &chapter.m_nKodTypuKpObj, &chapter));
    EXPECT_EQ(combo.count(), 0);
    CRsKpObj offered;
    offered.FillKindMap(false);
    EXPECT_EQ(offered.FindKindByCaption(u"Obrázky (27)"_s), 27);
    // The caption has to be whole, its number included; without the (27) the search finds nothing
    // and returns 0.
    EXPECT_EQ(offered.FindKindByCaption(u"Obrázky"_s), 0);
}

// Choosing an overview kind presets the chapter's layout parameters; another kind leaves them.
TEST(KpCodeCbTest, AChosenOverviewKindPresetsTheChaptersParameters)
{
    // Seven is none of the preset values below, so a parameter that still holds it was left alone.
    constexpr long kOld = 7;
    const struct
    {
        QString caption;
        // The expected m_nInt001 to m_nInt005 after the choice; kind 100 replaces the first three
        // with 60, 100 and 2 and leaves the last two at 7.
        std::array<long, 5> parameters;
    } cases[] = {
        {u"Přehled opatření NSRK (55)"_s, {15, 101, 92, 18, 28}},
        {u"Obecně nastavitelný přehled (100)"_s, {60, 100, 2, kOld, kOld}},
        {u"Karty opatření NSRK (54)"_s, {kOld, kOld, kOld, kOld, kOld}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        QWidget form;
        CRsKpObj chapter;
        for (long* member :
             {&chapter.m_nInt001, &chapter.m_nInt002, &chapter.m_nInt003, &chapter.m_nInt004, &chapter.m_nInt005})
            *member = kOld;
        CNazKodTypuKpObjCb combo(u"KodTypuKpObj"_s, &form);
        combo.FillKinds(false);
        ASSERT_TRUE(combo.Bind(&form, kCombo, &chapter.m_nKodTypuKpObj, &chapter));
        combo.setCurrentIndex(combo.findText(c.caption));
        // The item is chosen first, and the parameters are read after Validate has accepted it.
        EXPECT_TRUE(combo.Validate());
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array<long, 5>{chapter.m_nInt001, chapter.m_nInt002, chapter.m_nInt003, chapter.m_nInt004,
                                       chapter.m_nInt005}),
                  c.parameters);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
