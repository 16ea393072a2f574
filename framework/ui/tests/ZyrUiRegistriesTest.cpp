/*
 * Checks that the registries for texts, key tables, form designs, menus and toolbars refuse an id
 * that is already taken, name both registrants in the refusal and keep the first entry. The first
 * test passes pairs of registering functions through a shared helper. The second tries to replace
 * texts that the framework itself has registered.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrDialogTemplate.h"
#include "framework/ui/docview/ZyrAccelTable.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/testkit/RegistrationRefusal.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrUiRegistriesTest, AnIdRegisteredByTwoRegistrantsIsRefusedNamingBothAndKeepsItsFirstMeaning)
{
    // Static storage lets the lambdas below use the rows without capturing them.
    static constexpr SZyrStringRow kFirstRow[] = {{9801, "Příjmení"}};
    static constexpr SZyrStringRow kSecondRow[] = {{9801, "Jméno"}};
    // Each case holds a name, the first registration, the second one, the expected refusal and a
    // check that the first entry still stands. For form designs the second factory returns
    // nullptr, so a template that still loads must come from the first.
    const SRegisteredTwice cases[] = {
        {"string tables", [] { ZyrAddStringTable(kFirstRow); }, [] { ZyrAddStringTable(kSecondRow); },
         u"Dvojí registrace textu 9801: registers/persons a registers/sites."_s,
         [] { return ZyrUiString(9801) == u"Příjmení"_s; }},
        {"strings",
         [] {
             ZyrAddStrings({{9802, u"Název"_s}});
         },
         [] {
             // The text is the same as the first time: a repeated id is refused even when nothing
             // would change.
             ZyrAddStrings({{9802, u"Název"_s}});
         },
         u"Dvojí registrace textu 9802: registers/persons a registers/sites."_s,
         [] { return ZyrUiString(9802) == u"Název"_s; }},
        {"accelerator tables",
         [] {
             ZyrRegisterAccelTable(9803, {{Qt::CTRL | Qt::Key_B, 1}});
         },
         [] {
             // Key and command both differ from the first table, so a replaced table would show
             // command 2 and a merged one two entries.
             ZyrRegisterAccelTable(9803, {{Qt::CTRL | Qt::Key_N, 2}});
         },
         u"Dvojí registrace tabulky kláves 9803: registers/persons a registers/sites."_s,
         [] { return ZyrFindAccelTable(9803).size() == 1 && ZyrFindAccelTable(9803)[0].command == 1; }},
        {"form designs", [] { CZyrDialogTemplate::Register(9804, [] { return new QLabel(u"první"_s); }); },
         [] { CZyrDialogTemplate::Register(9804, [] { return nullptr; }); },
         u"Dvojí registrace návrhu formuláře 9804: registers/persons a registers/sites."_s,
         [] { return CZyrDialogTemplate(9804).IsLoaded(); }},
        {"menus", [] { ZyrRegisterMenu(9805, {ZyrMenuItems::Cmd(1, u"&Osoby")}); },
         [] { ZyrRegisterMenu(9805, {ZyrMenuItems::Cmd(2, u"&Budovy")}); },
         u"Dvojí registrace nabídky 9805: registers/persons a registers/sites."_s,
         [] { return ZyrFindMenu(9805).size() == 1 && ZyrFindMenu(9805)[0].id == 1; }},
        // A toolbar may share its id with a menu: the two are kept apart.
        {"toolbars",
         [] {
             ZyrRegisterToolBar(9805, {{1, u"Osoby"_s}});
         },
         [] {
             ZyrRegisterToolBar(9805, {{2, u"Budovy"_s}});
         },
         u"Dvojí registrace panelu nástrojů 9805: registers/persons a registers/sites."_s,
         [] { return ZyrFindToolBar(9805).size() == 1 && ZyrFindToolBar(9805)[0].id == 1; }},
    };
    ExpectRefusedTheSecondTime(cases);
}

TEST(ZyrUiRegistriesTest, AStringOfTheFrameworkIsRefusedToAModuleNamingTheFrameworksLayer)
{
    struct Case
    {
        int id;
        QString refusal;
    };
    // One text belongs to the ui layer and one to the data layer, so the refusal has to name the
    // layer that really registered the id.
    const Case cases[] = {
        {kStrFixedAfterSave, u"Dvojí registrace textu %1: framework/ui a registers/persons."_s.arg(kStrFixedAfterSave)},
        {kStrLookupInsertDenied,
         u"Dvojí registrace textu %1: framework/data a registers/persons."_s.arg(kStrLookupInsertDenied)},
    };
    for (const Case& c : cases) {
        // Read before the attempt, to be compared with the text afterwards.
        const QString before = ZyrUiString(c.id);
        EXPECT_EQ(RegistrationRefusal(u"registers/persons"_s,
                                      [&c] {
                                          ZyrAddStrings({{c.id, u"Jiný text"_s}});
                                      }),
                  c.refusal);
        EXPECT_EQ(ZyrUiString(c.id), before);
        // Without this, two empty results for an id that has no text would also pass as unchanged.
        EXPECT_FALSE(before.isEmpty());
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
