#include "query/view/KodPrehledu.h"

#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrControls.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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
    const struct
    {
        int dialog;
        QStringList items;
    } cases[] = {
        {8464,
         {u"Základní přehled"_s, u"Se spojením na osoby"_s, u"S funkcemi a organizační jednotkou"_s,
          u"S uvedením budovy k adrese bydliště"_s}},
        {8462, {u"Základní přehled"_s, u"Se spojením na organizace"_s, u"S uvedením budovy k adrese sídla"_s}},
        {8511, {u"Základní přehled"_s, u"Spojení na osoby"_s}},
        {8742, {u"Základní přehled"_s}},
    };
    for (const auto& c : cases) {
        QWidget page;
        auto* combo = new CKodPrehleduCb(&page);
        ZyrSetControlId(combo, CKodPrehleduCb::kControl);
        ASSERT_TRUE(combo->BindForDialog(&page, CKodPrehleduCb::kControl, c.dialog));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, c.items) << c.dialog;
        EXPECT_EQ(combo->GetKodPrehledu(), 0) << c.dialog;
    }
    QWidget page;
    CKodPrehleduCb unplaced;
    EXPECT_FALSE(unplaced.BindForDialog(&page, CKodPrehleduCb::kControl, 8464));
    EXPECT_EQ(unplaced.GetKodPrehledu(), kPseudoNullLong);
}

} // namespace
