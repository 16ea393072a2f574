#include "query/view/pages/KodPrehledu.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "query/view/QueryControlIds.h"

#include <QList>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(KodPrehleduTest, TextsConvertToTheirKindsExactly)
{
    const struct
    {
        QString text;
        long kind;
    } cases[] = {
        {u"Základní přehled"_s, 0},
        {u"Se spojením na osoby"_s, 1},
        {u"Spojení na osoby"_s, 6},
        {u"S uvedením budovy k adrese bydliště"_s, 14},
        {u"Stavy na skladech se souhrny pohybů"_s, 28},
        {u"základní přehled"_s, kPseudoNullLong},
        {QString(), kPseudoNullLong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKodPrehledu::GetKod(c.text), c.kind) << c.text.toStdString();
}

TEST(KodPrehleduTest, TheComboOffersTheOverviewsOfItsDialogAfterTheBasicOne)
{
    // Each item with the kind its text converts to, in the list's order.
    using Items = QList<std::pair<QString, long>>;
    const struct
    {
        int dialog;
        Items items;
    } cases[] = {
        {8464,
         {{u"Základní přehled"_s, 0},
          {u"Se spojením na osoby"_s, 1},
          {u"S funkcemi a organizační jednotkou"_s, 2},
          {u"S uvedením budovy k adrese bydliště"_s, 14}}},
        {8462,
         {{u"Základní přehled"_s, 0},
          {u"Se spojením na organizace"_s, 3},
          {u"S uvedením budovy k adrese sídla"_s, 15}}},
        {8467,
         {{u"Základní přehled"_s, 0}, {u"Parametry prostředku"_s, 9}, {u"Soupravy"_s, 11}, {u"Katalog názvů"_s, 20}}},
        {8472,
         {{u"Základní přehled"_s, 0},
          {u"Součet za název prostředku"_s, 4},
          {u"Součet za uživatelské rozlišení"_s, 8},
          {u"Součet za kód CND"_s, 5},
          {u"Součet za kód CZ-CPA"_s, 19},
          {u"Součet za nomenklaturu"_s, 23},
          {u"Účetní položky"_s, 7},
          {u"Vydané a vrácené PKW"_s, 21},
          {u"Parametry zdroje"_s, 10},
          {u"Parametry obměn v jednom řádku"_s, 26},
          {u"Parametry obměn v jednom sloupci"_s, 25},
          {u"Vozidla a zájmová technika"_s, 22},
          {u"Stavy na skladech s obraty"_s, 27},
          {u"Stavy na skladech se souhrny pohybů"_s, 28}}},
        {8511, {{u"Základní přehled"_s, 0}, {u"Spojení na osoby"_s, 6}}},
        {8480,
         {{u"Základní přehled"_s, 0},
          {u"Analýza ohrožení s důsledky"_s, 12},
          {u"Analýza ohrožení s příčinami"_s, 13},
          {u"Ohrožené a ohrožující budovy"_s, 16}}},
        {8742, {{u"Základní přehled"_s, 0}}},
    };
    for (const auto& c : cases) {
        QWidget page;
        auto* combo = new CKodPrehleduCb(&page);
        ZyrSetControlId(combo, kOverview);
        ASSERT_TRUE(combo->BindForDialog(&page, kOverview, c.dialog));
        EXPECT_EQ(combo->GetKodPrehledu(), 0) << c.dialog;
        Items items;
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            items.append({combo->itemText(i), combo->GetKodPrehledu()});
        }
        EXPECT_EQ(items, c.items) << c.dialog;
    }
    QWidget page;
    CKodPrehleduCb unplaced;
    EXPECT_FALSE(unplaced.BindForDialog(&page, kOverview, 8464));
    EXPECT_EQ(unplaced.GetKodPrehledu(), kPseudoNullLong);
}

} // namespace ZYR_UNITY_ID
} // namespace
