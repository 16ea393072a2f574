/*
 * Checks the combo boxes whose texts depend on more than a fixed list: map data types with their
 * search pages, railway qualification codes and requirement kinds. The tests bind a combo to a
 * local value or record, load it, choose an item and compare what is shown and saved. The data
 * type combo also picks a search page, the qualification combo also sets flags of its record, and
 * the requirement combo takes its texts from the task and resource of the record. The last test
 * needs a seeded database, because it looks up the keys of built-in means types.
 */
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "mapengine/objects/MapDataTypes.h"
#include "maps/view/profiles/KodTypuDatCb.h"
#include "maps/view/search/WizQMapPages.h"
#include "maps/view/search/WizQMapShp.h"
#include "measures/RsAnHrany.h"
#include "measures/view/KodAnHranyPozCb.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/seed/SeedTypeTables.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/view/KodKvalifCb.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "stock/view/StockCodeCb.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kCombo = 9402;

TEST(CodeValueCbTest, EachMemberNamesItsColumnAndCaption)
{
    // The factories capture the form by reference, and it is declared before them, so it outlives
    // every combo they make.
    QWidget form;
    const struct
    {
        std::function<std::unique_ptr<CZyrComboBox>()> make;
        QString column;
        // 0 stands for a combo without a caption of its own.
        int caption;
    } cases[] = {
        {[&] { return std::make_unique<CKodTypuDatCb>(&form); }, u"KodTypuDat"_s, 0},
        {[&] { return std::make_unique<CKodTypuDatQueryCb>(&form); }, u"KodTypuDat"_s, 0},
        {[&] { return std::make_unique<CKodAnHranyPozCb>(&form); }, u"KodAnHranyPoz"_s, kCapKodAnHranyPoz},
        {[&] { return std::make_unique<CKodKvalifCb>(&form); }, u"KodKvalif"_s, 0},
    };
    for (const auto& c : cases) {
        // The combo is not bound here: column and caption must be known from construction alone.
        const std::unique_ptr<CZyrComboBox> combo = c.make();
        EXPECT_EQ(combo->GetColumnName(), c.column);
        EXPECT_EQ(combo->GetCaptionId(), c.caption) << c.column.toStdString();
    }
}

// A stored code outside the enumeration shows no text and no item; a negative one not the item
// of its positive code either.
TEST(CodeValueCbTest, ACodeOutsideTheEnumerationShowsNothing)
{
    // KodMapObj covers both ends of its range: 2 is its last code and still shows a text, while 3
    // and -1 show none. The codes -4 and -2 would find an item if the sign were dropped.
    const struct
    {
        std::function<std::unique_ptr<CZyrComboBoxWithN>(QWidget*)> make;
        long stored;
        QString shown;
    } cases[] = {
        {[](QWidget* p) { return std::make_unique<CCodeListCb>(QL::KodMapObj, QString(), p); }, 2, u"Plocha"_s},
        {[](QWidget* p) { return std::make_unique<CCodeListCb>(QL::KodMapObj, QString(), p); }, 3, QString()},
        {[](QWidget* p) { return std::make_unique<CCodeListCb>(QL::KodMapObj, QString(), p); }, -1, QString()},
        {[](QWidget* p) { return std::make_unique<CCodeListCb>(QL::KodMapObj, QString(), p); }, kPseudoNullLong,
         QString()},
        {[](QWidget* p) { return std::make_unique<CKodDuvoduCb>(p); }, -4, QString()},
        {[](QWidget* p) { return std::make_unique<CKodTypuDatCb>(p); }, -2, QString()},
    };
    for (const auto& c : cases) {
        QWidget form;
        const std::unique_ptr<CZyrComboBoxWithN> combo = c.make(&form);
        const CZyrComboBoxWithN& made = *combo;
        SCOPED_TRACE(testing::Message() << typeid(made).name() << " " << c.stored);
        combo->SetAllowEmpty(true);
        long code = c.stored;
        ASSERT_TRUE(combo->Bind(&form, kCombo, &code, nullptr));
        CDataExchange load(&form, false);
        combo->DoItemDataExchange(&load, &code, nullptr);
        // The text is checked twice, as the combo's own value and as the item displayed, because
        // one could be right while the other still shows an item.
        EXPECT_EQ(combo->GetValueText(), c.shown);
        EXPECT_EQ(combo->currentText(), c.shown);
    }
}

// ---- Map data types.

TEST(CodeValueCbTest, TheDataTypeListOffersTheTypesAfterAnEmptyItem)
{
    QWidget form;
    CKodTypuDatCb types(&form);
    long code = kPseudoNullLong;
    ASSERT_TRUE(types.Bind(&form, kCombo, &code, nullptr));
    // This list begins with an empty item although SetAllowEmpty is not called.
    EXPECT_EQ(ComboItems(types), QStringList{QString()} + DataTypeOfferedNames());
    // Starts at 1 because the empty item stands for no type. Each other item must carry the number
    // that its own text translates to, for example 15 for "Tratě".
    for (int i = 1; i < types.count(); ++i)
        EXPECT_EQ(types.itemData(i).toLongLong(), DataTypeFromName(types.itemText(i))) << i;
}

// Loads one code and saves another through the same combo. A stored 5 is shown as "Místa vzniku
// bodově"; choosing "Tratě" then saves 15. The codes -1 and 103 have no name, so they show
// nothing, but a choice can still replace them.
TEST(CodeValueCbTest, AStoredDataTypeShowsItsNameAndTheChosenNameSavesItsType)
{
    const struct
    {
        long stored;
        QString shown;
        QString chosen;
        long saved;
    } cases[] = {
        {5, u"Místa vzniku bodově"_s, u"Tratě"_s, 15},
        {100, u"Body"_s, u"Plochy"_s, 102},
        // Types the list does not offer still show their names.
        {14, u"Vlaky"_s, u"Organizace"_s, 0},
        {255, u"Zákres"_s, QString(), kPseudoNullLong},
        {kPseudoNullLong, QString(), u"Vlečky"_s, 16},
        {-1, QString(), u"Sklady"_s, 2},
        {103, QString(), u"Úseky"_s, 101},
    };
    for (const auto& c : cases) {
        QWidget form;
        CKodTypuDatCb types(&form);
        long code = c.stored;
        ASSERT_TRUE(types.Bind(&form, kCombo, &code, nullptr));
        CDataExchange load(&form, false);
        types.DoItemDataExchange(&load, &code, nullptr);
        EXPECT_EQ(types.GetValueText(), c.shown) << c.stored;
        // An empty chosen text finds the empty item, which is how the row with 255 comes to save
        // the pseudo-null.
        types.setCurrentIndex(types.findText(c.chosen, Qt::MatchExactly));
        CDataExchange save(&form, true);
        types.DoItemDataExchange(&save, &code, nullptr);
        EXPECT_EQ(code, c.saved) << c.chosen.toStdString();
    }
}

// Every page keeps its own condition, as the wizard leaves it when it moves on, so that the text
// tells which page it came from.
void KeepConditionOnEachPage(const CKodTypuDatQueryCb& types)
{
    // Counts from 0 in the order of GetSearchPages, the same numbers the cases use. Page 3 gets
    // the text "Strana = '3'", which GetQueryText is later expected to return for the types of
    // that page.
    int number = 0;
    for (const auto& page : types.GetSearchPages())
        page->SetCaptionText(u"Strana = '"_s + QString::number(number++) + u'\'');
}

TEST(CodeValueCbTest, TheChosenDataTypeHandsOutTheConditionOfItsSearchPage)
{
    QWidget form;
    CKodTypuDatQueryCb types(&form);
    // Before anything is bound or chosen there is neither a type nor a condition.
    EXPECT_EQ(types.GetDataType(), kPseudoNullLong);
    EXPECT_TRUE(types.GetQueryText().isEmpty());
    // Eighteen data types in the table below have a page, but 3, 5 and 7 share one, which leaves
    // sixteen.
    ASSERT_EQ(types.GetSearchPages().size(), 16u);
    long code = kPseudoNullLong;
    ASSERT_TRUE(types.Bind(&form, kCombo, &code, nullptr));
    // The texts must be in place before the first choice, since the cases recognise a page only by
    // its text.
    KeepConditionOnEachPage(types);
    const auto pageText = [&](int page) { return u"Strana = '"_s + QString::number(page) + u'\''; };

    // The page numbers do not follow from the type numbers: type 4 is on page 4 but type 6 on page
    // 5, because 5 already belongs to page 3. The types 255 and 8 have no page, and their
    // condition is empty.
    const struct
    {
        long dataType;
        int page; // -1: no page
    } cases[] = {
        {0, 0},   {1, 1},    {2, 2},    {3, 3},    {5, 3},    {7, 3},   {4, 4},
        {6, 5},   {10, 6},   {11, 7},   {12, 8},   {13, 9},   {14, 10}, {15, 11},
        {16, 12}, {100, 13}, {101, 14}, {102, 15}, {255, -1}, {8, -1},  {kPseudoNullLong, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataType);
        // A type the list offers is chosen by its name; the others come as the bound value.
        code = c.dataType;
        // An unnamed type must not be searched for, because an empty text would find the empty
        // item at index 0. A named type that the list does not offer, such as 14, gives -1 from
        // findText by itself.
        const QString name = DataTypeName(c.dataType);
        types.setCurrentIndex(name.isEmpty() ? -1 : types.findText(name, Qt::MatchExactly));
        // Called by hand because setting the index in code is not a user's choice, and Qt emits
        // activated only for one.
        ASSERT_TRUE(types.OnChanged());
        EXPECT_EQ(types.GetDataType(), c.dataType);
        EXPECT_EQ(types.GetQueryText().toStdString(), c.page < 0 ? std::string() : pageText(c.page).toStdString());
    }
    // The empty item chooses no type and no page.
    types.setCurrentIndex(0);
    ASSERT_TRUE(types.OnChanged());
    EXPECT_EQ(types.GetDataType(), kPseudoNullLong);
    EXPECT_TRUE(types.GetQueryText().isEmpty());
}

// GetPage takes the number of the data type, not the position of the page. The pages exist from
// construction, so nothing is bound here.
TEST(CodeValueCbTest, ThePlacesOfOriginShareAPageAndTheMapObjectsHaveOneEachForTheirKind)
{
    QWidget form;
    CKodTypuDatQueryCb types(&form);
    EXPECT_EQ(types.GetPage(3), types.GetPage(5));
    EXPECT_EQ(types.GetPage(3), types.GetPage(7));
    EXPECT_NE(dynamic_cast<CWizQDzRizMista*>(types.GetPage(3)), nullptr);
    // The map object types begin at 100, so 100, 101 and 102 stand for the object kinds 0, 1 and
    // 2.
    for (const long kind : {0L, 1L, 2L}) {
        // The class is checked as well as the kind: a page of another class gives a null pointer
        // and ends the test before it is used.
        const auto* page = dynamic_cast<const CWizQMapShp*>(types.GetPage(100 + kind));
        ASSERT_NE(page, nullptr) << kind;
        EXPECT_EQ(page->GetObjectKind(), kind);
    }
    // A type without a page gives a null pointer, which a caller has to expect.
    EXPECT_EQ(types.GetPage(255), nullptr);
}

// ---- Railway qualification codes.

TEST(CodeValueCbTest, TheQualificationListOffersTheTextsAfterTheEmptyItem)
{
    QWidget form;
    CKodKvalifCb codes(&form);
    QString value;
    ASSERT_TRUE(codes.Bind(&form, kCombo, &value, nullptr));
    const QStringList items = ComboItems(codes);
    // Fifty texts and the empty item. The check is fatal because the lines below index into the
    // list.
    ASSERT_EQ(items.size(), 51);
    EXPECT_EQ(items.first(), QString());
    EXPECT_EQ(items[1], u"01-stanice (z přepravního hlediska blíže neurčená)"_s);
    EXPECT_EQ(items.last(), u"97-hranice OPŘ totožná s hranicí VÚSC"_s);
    for (int i = 1; i < items.size(); ++i) {
        // Each text begins with a code of exactly two characters followed by a dash; the
        // comparison of the codes below relies on that width.
        EXPECT_EQ(items[i].mid(2, 1), u"-"_s) << i;
        // Comparing two-digit codes as text gives their numeric order, and the strict comparison
        // also rules out a code listed twice. The first step compares the empty item with "01" and
        // holds too.
        EXPECT_LT(items[i - 1].left(2), items[i].left(2)) << "in code order at " << i;
    }
}

// The column holds only the code, while the items hold code and text. A stored "22" is shown as
// "22-odbočka a nákladiště", and choosing "29-odbočení vlečky z širé trati" saves "29". The stored
// code has to match in full: neither "1" nor "11 " with a trailing blank selects "11-výhybna".
TEST(CodeValueCbTest, TheColumnKeepsTheQualificationCodeAndTheComboShowsItsText)
{
    const struct
    {
        QString stored;
        QString shown;
        QString chosen; // empty: the shown item stays
        QString saved;
    } cases[] = {
        {u"11"_s, u"11-výhybna"_s, QString(), u"11"_s},
        {u"22"_s, u"22-odbočka a nákladiště"_s, u"29-odbočení vlečky z širé trati"_s, u"29"_s},
        // No text begins with these: the combo stays empty and saves no code.
        {u"31"_s, QString(), QString(), QString()},
        {u"1"_s, QString(), QString(), QString()},
        {u"11 "_s, QString(), u"97-hranice OPŘ totožná s hranicí VÚSC"_s, u"97"_s},
        {QString(), QString(), u"61-zastávka"_s, u"61"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        QWidget form;
        CKodKvalifCb codes(&form);
        QString value = c.stored;
        ASSERT_TRUE(codes.Bind(&form, kCombo, &value, nullptr));
        CDataExchange load(&form, false);
        codes.DoFieldExchange(&load, kCombo, value, nullptr);
        EXPECT_EQ(codes.currentText().toStdString(), c.shown.toStdString());
        // Loading must not change the value, even when nothing can be shown for it: "31" is still
        // "31" here and becomes empty only with the save below.
        EXPECT_EQ(value, c.stored);
        // Without a new choice the save works on whatever the load selected, so "11" comes back as
        // "11".
        if (!c.chosen.isEmpty())
            codes.setCurrentIndex(codes.findText(c.chosen, Qt::MatchExactly));
        CDataExchange save(&form, true);
        codes.DoFieldExchange(&save, kCombo, value, nullptr);
        EXPECT_EQ(value.toStdString(), c.saved.toStdString());
    }
}

// The flags of a traffic point follow the chosen code before the point is saved.
TEST(CodeValueCbTest, ChoosingAQualificationSetsTheFlagsOfTheTrafficPoint)
{
    // The record is bound along with its field, because the choice writes to other fields of the
    // same point.
    QWidget form;
    CRsInfraDopravny point;
    CKodKvalifCb codes(&form);
    ASSERT_TRUE(codes.Bind(&form, kCombo, &point.m_strKodKvalif, &point));
    // As a click chooses the item.
    const int item = codes.findText(u"29-odbočení vlečky z širé trati"_s, Qt::MatchExactly);
    codes.setCurrentIndex(item);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to run what a click
    // would.
    emit codes.activated(item);
    // No saving exchange takes place in this test: the code and the flags must reach the record
    // with the choice itself.
    EXPECT_EQ(point.m_strKodKvalif, u"29"_s);
    const QStringList flags{point.m_strJeVyhybna,    point.m_strJeZastavka, point.m_strJeOdbocka,
                            point.m_strJeNakladiste, point.m_strJeHradlo,   point.m_strJeHlaska,
                            point.m_strJeOdbVlecky,  point.m_strJeBodVlecky};
    // In the order of the list above, code 29 sets the flags m_strJeOdbocka, m_strJeOdbVlecky and
    // m_strJeBodVlecky to "A" and the other five to "N".
    EXPECT_EQ(flags.join(u'|'), u"N|N|A|N|N|N|A|A"_s);
}

// ---- Requirement kinds.

struct SRequirement
{
    // By default both the task and the resource are present, so a case names only what differs
    // from that.
    bool task = true;
    long taskKind = 0;
    bool resource = true;
    // 0 is a force and 1 a means; the means type counts only for a means.
    long resourceKind = 0;
    long meansType = kPseudoNullLong;
};

// A requirement with its task and resource as the task form holds them, bound to the combo.
struct SBoundRequirement
{
    // The members are destroyed in reverse order: the combo goes before the record it is bound to
    // and before the form that is its parent.
    QWidget form;
    CRsAnHranyPoz requirement;
    CKodAnHranyPozCb kinds{&form};

    // The order matters: the lookups are marked as used first, then the combo is bound, and only
    // then are the kinds and the code filled in.
    SBoundRequirement(const SRequirement& r, long code)
    {
        // Without a database no registry names the tasks' table: the task lookup is attached here.
        if (!requirement.m_pAnHrany)
            requirement.m_pAnHrany = requirement.AddLookup(&requirement.m_nAnHrany, QStringLiteral("nAnHrany"),
                                                           std::make_unique<CRsAnHrany>());
        if (r.task)
            requirement.m_pAnHrany->SetUsed();
        // The means type is read from a lookup inside the resource's own lookup, so both have to
        // be marked.
        if (r.resource) {
            requirement.m_pAnZdroje->SetUsed();
            requirement.m_pAnZdroje->m_pProstr->SetUsed();
        }
        // A fatal assertion returns from its function and cannot be used in a constructor, hence
        // EXPECT.
        EXPECT_TRUE(kinds.Bind(&form, kCombo, &requirement.m_nKodAnHranyPoz, &requirement));
        // Binding may open the form's recordset: the record is filled in after it.
        if (auto* task = dynamic_cast<CRsAnHrany*>(requirement.GetTaskRecordset()))
            task->m_nKodUkolu = r.taskKind;
        // There is no resource recordset when the case leaves the resource out, and then its
        // values are not set.
        if (CRsAnZdroje* means = requirement.GetResourceRecordset()) {
            means->m_nKodTypu = r.resourceKind;
            means->m_pProstr->m_nTypuProstr = r.meansType;
        }
        requirement.m_nKodAnHranyPoz = code;
    }
    // Loads the combo from the record again. The names of the items depend on the task, whose kind
    // is set only after binding.
    void Load()
    {
        CDataExchange load(&form, false);
        kinds.DoItemDataExchange(&load, &requirement.m_nKodAnHranyPoz, &requirement);
    }
};

// The task's kind names the first item: code 0 is "Vytvoření" for kind 0 and "Dodávka" for kind 1.
// The codes -1 and 3 and the pseudo-null show no text but leave the three items on offer, while a
// missing task or resource leaves no items at all.
TEST(CodeValueCbTest, TheRequirementKindIsNamedByTheTaskAndShownOnlyWithTaskAndResource)
{
    constexpr long kDelivery = 1;
    const struct
    {
        SRequirement requirement;
        long code;
        QString shown;
        QStringList items;
    } cases[] = {
        {{.taskKind = kDelivery}, 0, u"Dodávka"_s, {u"Dodávka"_s, u"Potřeba"_s, u"Zmenšení"_s}},
        {{.taskKind = 0}, 0, u"Vytvoření"_s, {u"Vytvoření"_s, u"Potřeba"_s, u"Zmenšení"_s}},
        {{.taskKind = kDelivery}, 2, u"Zmenšení"_s, {u"Dodávka"_s, u"Potřeba"_s, u"Zmenšení"_s}},
        // A force is no means: its requirement is a need.
        {{.resourceKind = 0, .meansType = 12345}, 1, u"Potřeba"_s, {u"Vytvoření"_s, u"Potřeba"_s, u"Zmenšení"_s}},
        {{.task = false}, 0, QString(), {}},
        {{.resource = false}, 1, QString(), {}},
        {{}, kPseudoNullLong, QString(), {u"Vytvoření"_s, u"Potřeba"_s, u"Zmenšení"_s}},
        {{}, -1, QString(), {u"Vytvoření"_s, u"Potřeba"_s, u"Zmenšení"_s}},
        {{}, 3, QString(), {u"Vytvoření"_s, u"Potřeba"_s, u"Zmenšení"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", task kind " << c.requirement.taskKind);
        SBoundRequirement bound(c.requirement, c.code);
        // The text is read before Load: it comes from the record and does not need the items.
        EXPECT_EQ(bound.kinds.GetValueText().toStdString(), c.shown.toStdString());
        bound.Load();
        EXPECT_EQ(ComboItems(bound.kinds), c.items);
    }
}

// This list has no empty item, so the code equals the position: the third item saves 2 and the
// first saves 0.
TEST(CodeValueCbTest, AChosenRequirementKindSavesItsCode)
{
    SBoundRequirement bound({.taskKind = 1}, 0);
    bound.Load();
    bound.kinds.setCurrentIndex(bound.kinds.findText(u"Zmenšení"_s));
    EXPECT_EQ(bound.kinds.GetSelectedKey(), 2);
    bound.kinds.setCurrentIndex(bound.kinds.findText(u"Dodávka"_s));
    EXPECT_EQ(bound.kinds.GetSelectedKey(), 0);
}

// Code 1 would be shown in a requirement, but here the bound record is a task. Binding still
// succeeds; the combo just has neither text nor items.
TEST(CodeValueCbTest, ARequirementKindOutsideARequirementShowsNothing)
{
    QWidget form;
    CRsAnHrany task;
    long code = 1;
    CKodAnHranyPozCb kinds(&form);
    ASSERT_TRUE(kinds.Bind(&form, kCombo, &code, &task));
    EXPECT_TRUE(kinds.GetValueText().isEmpty());
    EXPECT_EQ(kinds.count(), 0);
}

// Whether a means requirement is a need or a consumption follows the built-in means kinds.
class CodeValueCbDbTest : public SeededEntityTest
{
};

TEST_P(CodeValueCbDbTest, AMeansRequirementIsANeedOrAConsumptionByItsMeansType)
{
    // The keys are looked up by the seeded names because they depend on the database.
    const long need = TypeKey(FindSeedTypeGuid(ResourceTypeRows(), u"Elektrická energie ze sítě"));
    const long consumable = TypeKey(FindSeedTypeGuid(ResourceTypeRows(), u"Oleje"));
    // A failed lookup must not pass for a means type, so the test stops here if either key is not
    // positive.
    ASSERT_GT(need, 0);
    ASSERT_GT(consumable, 0);
    constexpr long kMeans = 1;
    // All three cases use code 1. With a means it reads "Spotřeba" for oils and "Potřeba" for
    // mains electricity; the last row pairs the consumable type with a force and still expects
    // "Potřeba", so the resource kind decides before the type.
    const struct
    {
        long resourceKind;
        long meansType;
        QString shown;
    } cases[] = {
        {kMeans, consumable, u"Spotřeba"_s},
        {kMeans, need, u"Potřeba"_s},
        {0, consumable, u"Potřeba"_s},
    };
    for (const auto& c : cases) {
        SBoundRequirement bound({.resourceKind = c.resourceKind, .meansType = c.meansType}, 1);
        EXPECT_EQ(bound.kinds.GetValueText().toStdString(), c.shown.toStdString()) << c.resourceKind;
    }
}

// Tests written with TEST_P run only once their suite is instantiated.
ZYR_INSTANTIATE_DATABASE_TESTS(CodeValueCbDbTest);

} // namespace ZYR_UNITY_ID
} // namespace
