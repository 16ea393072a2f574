/*
 * Builds requirements from a kind of means and a kind of task and checks the words shown for them.
 */
#include "registers/resources/KodAnHranyPoz.h"

#include "product/core/seed/SeedTypeTables.h"
#include "product/core/testkit/ProductTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class KodAnHranyPozTest : public SeededProductTest
{
};

TEST_P(KodAnHranyPozTest, TheTextsFollowTheTaskKindAndWhetherTheMeansKindIsANeed)
{
    // The kinds are found by their seeded names and then turned into keys; the asserts below stop
    // the test if either gives no positive key.
    const long need = TypeKey(FindSeedTypeGuid(ResourceTypeRows(), u"Elektrická energie ze sítě"));
    const long consumable = TypeKey(FindSeedTypeGuid(ResourceTypeRows(), u"Oleje"));
    ASSERT_GT(need, 0);
    ASSERT_GT(consumable, 0);
    // The first word follows the task kind: Vytvoření for 0, Dodávka for 1. The second follows the
    // means kind: Potřeba for a need, Spotřeba for a consumable. The third is the same in all
    // three cases.
    const struct
    {
        long kind;
        long taskKind;
        QStringList texts;
        QString kindText;
    } cases[] = {
        {need, 1, {u"Dodávka"_s, u"Potřeba"_s, u"Zmenšení"_s}, u"Kapacitní"_s},
        {consumable, 0, {u"Vytvoření"_s, u"Spotřeba"_s, u"Zmenšení"_s}, u"Spotřební"_s},
        {consumable, 1, {u"Dodávka"_s, u"Spotřeba"_s, u"Zmenšení"_s}, u"Spotřební"_s},
    };
    for (const auto& c : cases) {
        const CKodAnHranyPoz requirement(c.kind, c.taskKind);
        EXPECT_EQ(requirement.GetTexts(), c.texts);
        EXPECT_EQ(requirement.GetText(1), c.texts[1]);
        // Built without a task kind, as this text depends on the means kind alone.
        EXPECT_EQ(CKodAnHranyPoz(c.kind).GetKindText(), c.kindText);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(KodAnHranyPozTest);

} // namespace ZYR_UNITY_ID
} // namespace
