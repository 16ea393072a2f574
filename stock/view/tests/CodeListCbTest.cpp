/*
 * Checks the combo boxes of fixed code lists: the items they offer, the way between a stored code
 * and its text, and the effects that a choice has on other fields. Most tests run a table of
 * cases, each with a fresh form and combo that is bound to a local value. Loading and saving are
 * driven by hand through CDataExchange, with false for loading and true for saving.
 */
#include "product/entity/fields/CodeListCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "mapengine/view/styles/StylBoduCb.h"
#include "product/entity/fields/FixedTextCb.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/addressbook/KodBezpProvCb.h"
#include "stock/view/StockCodeCb.h"

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kCombo = 9401;

// Returns a factory instead of a combo, because a combo needs the form as its parent and each case
// makes its form only inside the loop.
template <typename T> std::function<std::unique_ptr<CZyrComboBox>(QWidget*)> Make()
{
    return [](QWidget* parent) { return std::make_unique<T>(parent); };
}

// The overload for lists described by a spec object. The factory keeps a reference to the spec, so
// the spec must outlive it; a temporary would not do.
template <typename Spec> std::function<std::unique_ptr<CZyrComboBox>(QWidget*)> Make(const Spec& spec)
{
    return [&spec](QWidget* parent) {
        // QelNewMember hands over a bare pointer; the unique_ptr owns it from here on, even after
        // the form becomes its parent.
        std::unique_ptr<CZyrComboBox> combo(QelNewMember(spec));
        combo->setParent(parent);
        return combo;
    };
}

// Allowing the empty item does not always add one. KodSmluvniUrovne grows from 3 items to 4 and
// then begins with an empty text, while Operator still begins with "=" and OrgKontakt begins with
// an empty text without being asked.
TEST(CodeListCbTest, EachFixedListOffersItsItemsAfterTheEmptyItemItsRuleAsks)
{
    const struct
    {
        std::function<std::unique_ptr<CZyrComboBox>(QWidget*)> make;
        bool allowEmpty;
        QString firstItem;
        qsizetype count; // with the empty item
        QString lastItem;
    } cases[] = {
        {Make(QF::OrgKontakt), false, QString(), 4, u"3"_s},
        {Make(QF::NapSoustava), false, QString(), 9, u"15kV/16.7Hz část"_s},
        {Make(QF::Operator), true, u"="_s, 6, u"<="_s},
        {Make(QL::KodStavu), true, u"Neplněno"_s, 3, u"Splněno"_s},
        {Make(QL::KodSmluvniUrovne), false, u"Neuvedena"_s, 3, u"Subdodavatel"_s},
        {Make(QL::KodSmluvniUrovne), true, QString(), 4, u"Subdodavatel"_s},
        {Make<CStylPlochyCb>(), false, u"Plná výplň"_s, 8, u"Šikmá síť"_s},
        {Make<CStylPlochyCb>(), true, QString(), 9, u"Šikmá síť"_s},
        {Make(QL::StylUseku), true, QString(), 6, u"Čerchovaná dvojtečková čára"_s},
        {Make<CStylBoduCb>(), true, QString(), 20, u"Vykřičník"_s},
        {Make<CStylBoduVektorCb>(), true, QString(), 21, u"*Bez vektoru, jen ikona*"_s},
        {Make(QL::KodObdobi), true, u"-"_s, 7, u"Rok"_s},
        // Allowed empty from its construction.
        {Make(QL::FunkceVozidla), false, QString(), 10, u"8-vlakové na konci vlaku"_s},
        {Make(QL::KodMapObj), true, QString(), 4, u"Plocha"_s},
        // No rank is the enumeration's own empty text.
        {Make(QL::Hodnost), false, QString(), 24, u"armádní generál"_s},
        {Make<CKodUctSkupCb>(), false, u"Nezařazeno"_s, 18, u"PKW.13 - prostředky vyjmuté z pohotovosti - w"_s},
        {Make<CKodDuvoduCb>(), false, u"Rozhodnutí"_s, 17, u"Nájem, výpůjčka, zápůjčka"_s},
    };
    for (const auto& c : cases) {
        // The form is declared before the combo, so the combo is destroyed first and leaves its
        // parent. In the other order the form would delete a child that the unique_ptr still owns.
        QWidget form;
        std::unique_ptr<CZyrComboBox> combo = c.make(&form);
        // typeid of a reference to a polymorphic object gives the class really made, so a failure
        // names the combo of its case.
        const CZyrComboBox& made = *combo;
        SCOPED_TRACE(typeid(made).name());
        if (c.allowEmpty)
            combo->SetAllowEmpty(true);
        QString text;
        long code = kPseudoNullLong;
        // Combos of the WithN kind bind a long code, the others a text, so the type of the combo
        // decides which variable is bound.
        if (auto* withN = dynamic_cast<CZyrComboBoxWithN*>(combo.get()))
            ASSERT_TRUE(withN->Bind(&form, kCombo, &code, nullptr));
        else
            ASSERT_TRUE(combo->Bind(&form, kCombo, &text, nullptr));
        const QStringList items = ComboItems(*combo);
        EXPECT_EQ(items.size(), c.count);
        // value() returns an empty text for an index outside the list, so an empty list would pass
        // here when an empty first item is expected; the size check above catches that.
        EXPECT_EQ(items.value(0), c.firstItem);
        EXPECT_EQ(items.value(items.size() - 1), c.lastItem);
    }
}

// With the empty item at index 0, item n saves the code n - 1 in these lists: choosing item 3 of
// KodSmluvniUrovne saves 2, and choosing item 0 saves the pseudo-null.
TEST(CodeListCbTest, TheCodeIsShownByItsTextAndTheChosenTextSavedAsItsCode)
{
    const struct
    {
        std::function<std::unique_ptr<CZyrComboBox>(QWidget*)> make;
        long stored;
        QString shown;
        int choose; // the item chosen before saving
        long saved;
    } cases[] = {
        {Make(QL::KodSmluvniUrovne), 1, u"Hlavni dodavatel"_s, 3, 2},
        {Make(QL::KodSmluvniUrovne), 2, u"Subdodavatel"_s, 0, kPseudoNullLong},
        {Make(QL::KodBezpPouc), kPseudoNullLong, QString(), 1, 0},
        {Make<CStylBoduVektorCb>(), 19, u"*Bez vektoru, jen ikona*"_s, 7, 6},
        // A stored style that the list does not offer is still shown by its name.
        {Make<CStylPlochyCb>(), 10, u"Hustší tmavší výplň"_s, 8, 7},
        // The blanks inside the texts count.
        {Make(QL::KodHistBody), 1, u"Každý  2."_s, 4, 3},
        {Make(QL::KodUkolu), 1, u"Dodávka"_s, 1, 0},
        {Make(QL::KodMapObj), 2, u"Plocha"_s, 1, 0},
        {Make(QL::KodMapObj), 3, QString(), 3, 2},
        {Make<CKodUctSkupCb>(), 5, u"ZRU.01 - rezervy ve výpujčce (zrušeno)"_s, 0, kPseudoNullLong},
    };
    for (const auto& c : cases) {
        QWidget form;
        std::unique_ptr<CZyrComboBox> combo = c.make(&form);
        auto* withN = dynamic_cast<CZyrComboBoxWithN*>(combo.get());
        ASSERT_NE(withN, nullptr);
        const CZyrComboBox& made = *combo;
        SCOPED_TRACE(typeid(made).name());
        // Every case allows the empty item, as the chosen indexes count it.
        combo->SetAllowEmpty(true);
        long code = c.stored;
        ASSERT_TRUE(withN->Bind(&form, kCombo, &code, nullptr));
        CDataExchange load(&form, false);
        withN->DoItemDataExchange(&load, &code, nullptr);
        // The shown text has to be read before the save below, which overwrites the code it stands
        // for.
        EXPECT_EQ(withN->GetValueText(), c.shown);
        combo->setCurrentIndex(c.choose);
        CDataExchange save(&form, true);
        withN->DoItemDataExchange(&save, &code, nullptr);
        EXPECT_EQ(code, c.saved);
    }
}

// The person starts with clearance 3 and briefing 1. Item 1 is the first after the empty one and
// must set the briefing to 0; item 4 must leave it at 1.
TEST(CodeListCbTest, NoSecurityClearanceAlsoClearsTheBriefingOtherLevelsLeaveIt)
{
    for (const auto& [chosen, briefing] : {std::pair{1, 0L}, std::pair{4, 1L}}) {
        QWidget form;
        CRsOsoby person;
        person.m_nKodBezpProv = 3;
        person.m_nKodBezpPouc = 1;
        CKodBezpProvCb combo(&form);
        combo.SetAllowEmpty(true);
        // The person is passed along with the field because the combo changes a second field of
        // the same record.
        ASSERT_TRUE(combo.Bind(&form, kCombo, &person.m_nKodBezpProv, &person));
        combo.setCurrentIndex(chosen);
        EXPECT_TRUE(combo.Validate());
        EXPECT_EQ(person.m_nKodBezpPouc, briefing) << combo.currentText().toStdString();
    }
}

// An accounting-group text that the enumeration lacks files the item as not grouped (0); the
// empty item still stores no group.
TEST(CodeListCbTest, AnUnknownAccountingGroupIsNotGrouped)
{
    QWidget form;
    CKodUctSkupCb groups(&form);
    groups.SetAllowEmpty(true);
    long code = kPseudoNullLong;
    ASSERT_TRUE(groups.Bind(&form, kCombo, &code, nullptr));
    // The item carries the key 99, yet 0 is expected below: the text decides, not the data
    // attached to the item. It is added after binding, so it is the last one.
    groups.addItem(u"PKW.99 - neznámá"_s, qlonglong(99));
    groups.setCurrentIndex(groups.count() - 1);
    EXPECT_EQ(groups.GetSelectedKey(), 0);
    groups.setCurrentIndex(0);
    EXPECT_EQ(groups.GetSelectedKey(), kPseudoNullLong);
}

// A decision takes the decision number, a contract or record the document number; any other
// reason, or a missing number, leaves the reason text as it is.
TEST(CodeListCbTest, TheReasonOfAStockDocumentComposesItsText)
{
    const struct
    {
        QString reason;
        QString decisionNo;
        QString documentNo;
        QString text;
    } cases[] = {
        {u"Rozhodnutí"_s, u"12/2024"_s, u"77"_s, u"Rozhodnutí předsedy Kortaxy č. 12/2024"_s},
        {u"Smlouva"_s, u"12/2024"_s, u"77"_s, u"Kupní smlouva č. 77"_s},
        {u"Zápis"_s, QString(), u"Z-1"_s, u"Zápis o změně příslušnosti hospodařit s movitým majetkem státu č. Z-1"_s},
        {u"Smlouva"_s, u"12/2024"_s, QString(), u"původní"_s},
        {u"Obměna"_s, u"12/2024"_s, u"77"_s, u"původní"_s},
    };
    // The row for a contract without a document number still has a decision number, and its text
    // stays unchanged: the number of the other kind does not stand in for the missing one.
    for (const auto& c : cases) {
        QWidget form;
        CKodDuvoduCb reasons(&form);
        long code = kPseudoNullLong;
        ASSERT_TRUE(reasons.Bind(&form, kCombo, &code, nullptr));
        // The reason starts with a text that no composed result equals, so an untouched edit can
        // be told from a rewritten one.
        QLineEdit decision(c.decisionNo), document(c.documentNo), reason(u"původní"_s);
        // The combo gets only the addresses of the three edits, which remain locals of the test.
        // They must be set before Validate, after which the composed text is read.
        reasons.m_pDecisionNoEdit = &decision;
        reasons.m_pDocumentNoEdit = &document;
        reasons.m_pReasonEdit = &reason;
        reasons.setCurrentIndex(reasons.findText(c.reason));
        EXPECT_TRUE(reasons.Validate());
        EXPECT_EQ(reason.text().toStdString(), c.text.toStdString());
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
