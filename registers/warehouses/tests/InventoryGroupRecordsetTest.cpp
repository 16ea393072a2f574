#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/warehouses/RsEvidInventSkup.h"

#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using InventoryGroupRecordsetTest = RegisterRecordsetTest;

// A group takes the symbol of its accounting group unless one is typed, starts unclassified unless its name is a
// standard one, and is unique by its name within the node.
TEST_P(InventoryGroupRecordsetTest, AGroupTakesItsAccountingGroupsSymbolAndIsUniqueByNameWithinItsNode)
{
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-U-2', 'Obec Lhota')"_s.arg(kOtherNode));
    Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, KodUctSkup) "
         "VALUES (90, 'G-IS-90', %1, '10. Pozemky - p', 10)"_s.arg(kOtherNode));
    const struct
    {
        const char* name;
        std::optional<long> group;
        const char* symbol;
        bool saved;
        const char* row;
    } cases[] = {
        {"10. Pozemky - p", 10, "", true, "10. Pozemky - p|10|P"},
        {"01. PKW - účelové disponibilní - u", 1, "", true, "01. PKW - účelové disponibilní - u|1|U"},
        {"Nová skupina", std::nullopt, "", true, "Nová skupina|0|<NULL>"},
        // A standard name without an accounting group takes the name's, with its symbol.
        {"02. PKW - vyčleněné - v", std::nullopt, "", true, "02. PKW - vyčleněné - v|2|V"},
        {"Zrušená", 5, "", true, "Zrušená|5|<NULL>"},
        {"Vlastní", 1, "x", true, "Vlastní|1|x"},
        {"10. Pozemky - p", 10, "", false, nullptr},
        {"nová SKUPINA", 0, "", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool saved = Save<CRsEvidInventSkup>([&](CRsEvidInventSkup& g) {
            g.m_strNazEvidInventSkup = QString::fromUtf8(c.name);
            if (c.group)
                g.m_nKodUctSkup = *c.group;
            g.m_strSymZdroje = QString::fromUtf8(c.symbol);
        });
        ASSERT_EQ(saved, c.saved) << m_strError.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)));
            continue;
        }
        EXPECT_EQ(
            Rows(
                u"SELECT NazEvidInventSkup, KodUctSkup, SymZdroje FROM EvidInventSkup WHERE nEvidInventSkup = %1"_s.arg(
                    m_nKey)),
            QStringList{QString::fromUtf8(c.row)});
    }
}

// The list shows the accounting group's text and the symbol of each row.
TEST_P(InventoryGroupRecordsetTest, TheListShowsTheAccountingGroupTextAndTheSymbol)
{
    Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, KodUctSkup, "
         "SymZdroje) VALUES (91, 'G-IS-91', 1, 'Pozemky', 10, 'P'), (92, 'G-IS-92', 1, 'Bez', NULL, NULL), "
         "(93, 'G-IS-93', 1, 'Nezařazené', 0, NULL)"_s);
    CRsEvidInventSkup groups;
    groups.Initialize();
    // The list fetches the hidden columns its computed ones read.
    groups.SetMultiFetch(10, u"NazEvidInventSkup,EvidInventSkup.KodUctSkup,EvidInventSkup.SymZdroje"_s);
    groups.SetSort(u"EvidInventSkup.nEvidInventSkup"_s);
    EXPECT_EQ(ListRows(groups, {u"NazEvidInventSkup"_s, u"varKodUctSkup"_s, u"varSymZdroje"_s}),
              (QStringList{u"Pozemky|MAJ.31 - pozemky - p|P"_s, u"Bez||"_s, u"Nezařazené|Nezařazeno|"_s}));
}

// A resource reads the name of its inventory group through its lookup of the group.
TEST_P(InventoryGroupRecordsetTest, AResourceShowsTheNameOfItsInventoryGroup)
{
    Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, KodUctSkup) "
         "VALUES (91, 'G-IS-91', 1, '10. Pozemky - p', 10)"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nEvidInventSkup) VALUES "
         "(30, 'G-A-30', 1, 1, 'U1', 91), (31, 'G-A-31', 1, 1, 'U2', NULL)"_s);
    CRsAnZdroje resources;
    resources.Initialize();
    ASSERT_NE(resources.m_pEvidInventSkup, nullptr);
    resources.m_pEvidInventSkup->SetUsed();
    resources.SetMultiFetch(10, u"IdeAnZdroje,EvidInventSkup.NazEvidInventSkup"_s);
    resources.SetSort(u"AnZdroje.nAnZdroje"_s);
    EXPECT_EQ(ListRows(resources, {u"IdeAnZdroje"_s, u"EvidInventSkup.NazEvidInventSkup"_s}),
              (QStringList{u"U1|10. Pozemky - p"_s, u"U2|"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(InventoryGroupRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
