/*
 * Checks the static functions of CPzKits, which derive a storage group from an item's name and a
 * kit from an SKP and a code. The tests walk tables of inputs with expected results and print the
 * input on a mismatch, which points to the failing row. An empty string as the expected value
 * means that nothing was recognised. The last test chains two calls: the kit that GetItemKit finds
 * goes into GetUserCode with the same code.
 */
#include "stock/reserves/PzKits.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The two constants show that the SKP decides first: a code that gives a kit under kKitSkp gives
// none under kPlainSkp.
const QString kKitSkp = u"28112100"_s;
const QString kPlainSkp = u"29000000"_s;

TEST(PzKitsTest, StorageGroupAndKitDigit)
{
    // Near pairs pin the match down to case and spaces: "Nová Výhybka" gets the longer group and
    // "výhybka" does not, nor does "S49 SV" beside "S 49 SV".
    const struct
    {
        QString name;
        QString group;
    } groups[] = {
        {u"Výhybka UIC 60 1:12-500 Levá PIŽMO"_s, u"TPKV KPQBV"_s},
        {u"Nová Výhybka"_s, u"TPKV KPQBV"_s},
        {u"Kolejnice S 49 SV"_s, u"TPKV KPQBV"_s},
        {u"Svařovaný nosník IP 100 cm"_s, u"TPKV KPQBV"_s},
        {u"výhybka"_s, u"TPKV"_s},
        {u"Kolejnice S49 SV"_s, u"TPKV"_s},
        {{}, u"TPKV"_s},
    };
    for (const auto& g : groups) {
        EXPECT_EQ(CPzKits::GetStorageGroup(g.name), g.group) << qPrintable(g.name);
    }
    const struct
    {
        QString kit;
        QString digit;
    } digits[] = {{u"TMS"_s, u"1"_s},   {u"MS"_s, u"2"_s}, {u"PMS"_s, u"3"_s}, {u"SMS"_s, u"4"_s},
                  {u"PIŽMO"_s, u"5"_s}, {u"PIZMO"_s, {}},  {u"tms"_s, {}},     {{}, {}}};
    for (const auto& d : digits) {
        EXPECT_EQ(CPzKits::GetKitDigit(d.kit), d.digit) << qPrintable(d.kit);
    }
}

TEST(PzKitsTest, KitSkpAndSpecialCodes)
{
    // Seven digits of an accepted number are not enough, while 28741115123 shows that digits may
    // follow the eighth.
    const struct
    {
        QString skp;
        bool kit;
    } skps[] = {
        {u"28112100"_s, true},    {u"2811210"_s, false},  {u"27331170"_s, true}, {u"2733117"_s, false},
        {u"28741115123"_s, true}, {u"28741116"_s, false}, {{}, false},
    };
    for (const auto& s : skps) {
        EXPECT_EQ(CPzKits::IsKitSkp(s.skp), s.kit) << qPrintable(s.skp);
    }

    // After the shared start 424132 the next two digits tell the kits apart: 16 gives TMS, 33 MS
    // and 96 SMS.
    const struct
    {
        QString skp;
        QString code;
        QString kit;
    } codes[] = {
        {kKitSkp, u"424132160555"_s, u"TMS"_s},
        {kKitSkp, u"250200000000"_s, u"TMS"_s},
        {kKitSkp, u"250200000001"_s, {}},
        {kKitSkp, u"424132330012"_s, u"MS"_s},
        {kKitSkp, u"424132960012"_s, u"SMS"_s},
        {kKitSkp, u"990339820101"_s, u"PIŽMO"_s},
        // Special to both kits: the later one names it.
        {kKitSkp, u"424138990023"_s, u"PIŽMO"_s},
        {kPlainSkp, u"424138990023"_s, {}},
        {kKitSkp, u"42413216"_s, {}},
        {kKitSkp, u"300000000000"_s, {}},
    };
    for (const auto& c : codes) {
        EXPECT_EQ(CPzKits::GetSpecialCodeKit(c.skp, c.code), c.kit) << qPrintable(c.code);
    }
    // GetSpecialCodeKit returns a single kit, so only these predicates show that both kits claim
    // the code.
    EXPECT_TRUE(CPzKits::IsTmsCode(kKitSkp, u"424138990023"_s));
    EXPECT_TRUE(CPzKits::IsPizmoCode(kKitSkp, u"424138990023"_s));
    EXPECT_FALSE(CPzKits::IsPmsCode(kKitSkp, u"300000000000"_s));
}

TEST(PzKitsTest, ItemKitAndUserCode)
{
    // In 123400000012 the leading 1 gives TMS, and 234 and the final 12 follow it: TMS23412. A
    // final 00 is dropped, as in PIŽMO234.
    const struct
    {
        QString skp;
        QString code;
        QString kit;
        QString userCode;
    } items[] = {
        {kKitSkp, u"123400000012"_s, u"TMS"_s, u"TMS23412"_s},
        {kKitSkp, u"523400000000"_s, u"PIŽMO"_s, u"PIŽMO234"_s},
        {kKitSkp, u"323400000099"_s, u"PMS"_s, u"PMS23499"_s},
        // Not the standard code of a kit: no kit, the user code is the code behind "N".
        {kKitSkp, u"623400000012"_s, {}, u"N623400000012"_s},
        {kKitSkp, u"123410000012"_s, {}, u"N123410000012"_s},
        {kKitSkp, u"12340000001"_s, {}, u"N12340000001"_s},
        {kKitSkp, u"123400000012IP"_s, {}, u"N123400000012IP"_s},
        {kPlainSkp, u"123400000012"_s, {}, u"N123400000012"_s},
        // A special code is no standard code.
        {kKitSkp, u"250200000000"_s, {}, u"N250200000000"_s},
    };
    for (const auto& i : items) {
        const QString kit = CPzKits::GetItemKit(i.skp, i.code);
        EXPECT_EQ(kit, i.kit) << qPrintable(i.code);
        EXPECT_EQ(CPzKits::GetUserCode(kit, i.code), i.userCode) << qPrintable(i.code);
    }
    // A kit named for a code too short for it gives no user code.
    EXPECT_EQ(CPzKits::GetUserCode(u"TMS"_s, u"1234"_s), QString());
}

} // namespace ZYR_UNITY_ID
} // namespace
