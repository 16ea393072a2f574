/*
 * Covers two things about the rows that link one register to another. The first test saves set
 * rows in which one side is typed by name and checks the catalogue item that this creates. The
 * second asks the transfer object of several recordset classes how an import should treat the
 * tables their rows refer to, with the expected answers in a table.
 */
#include "codelists/RsCzNuts.h"
#include "codelists/RsMJ.h"
#include "codelists/RsOrp.h"
#include "codelists/RsSkp.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrSoupr.h"
#include "registers/services/RsSluzbyPar.h"
#include "registers/sites/RsPracovStru.h"

#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class LinkRecordsetTest : public RegisterRecordsetTest
{
};

// Gives each class a maker with the same plain signature, so that the case table can hold a
// pointer to it and create the recordset only when its case runs.
template <typename T> std::unique_ptr<CZyrRecordset> Make()
{
    return std::make_unique<T>();
}

TEST_P(LinkRecordsetTest, AMeansTypedIntoASetRowByNameGoesIntoTheCatalogueUnclassifiedInUnitDash)
{
    // The one existing item is the set in the first case and the member in the second.
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Souprava')"_s);
    struct Case
    {
        const char* what;
        // Fills the row: the set and the member, either typed by name or picked by key.
        std::function<void(CRsProstrSoupr&)> fill;
        // The name the case types in, by which the new catalogue row is found again.
        QString typed;
    };
    const Case cases[] = {
        {"a new member in an existing set",
         [](CRsProstrSoupr& row) {
             row.m_nProstrVys = 20;
             row.m_pProstr->m_strNazProstr = u"Stan S-10"_s;
         },
         u"Stan S-10"_s},
        {"a new set of an existing member",
         [](CRsProstrSoupr& row) {
             row.m_nProstr = 20;
             row.m_pProstrVys->m_strNazProstr = u"Souprava stanů"_s;
         },
         u"Souprava stanů"_s},
    };
    // The default type is looked up by its GUID; the assert keeps a missing type from being
    // compared as 0.
    const long unclassified = TypeKey(CRsProstr::kDefaultTypeGuid);
    ASSERT_GT(unclassified, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRsProstrSoupr row;
        row.Initialize();
        // Both sides and their units are marked as used before Open, since either side may be the
        // one typed by name.
        row.m_pProstr->SetUsed();
        row.m_pProstr->m_pMJ->SetUsed();
        row.m_pProstrVys->SetUsed();
        row.m_pProstrVys->m_pMJ->SetUsed();
        ASSERT_TRUE(row.Open());
        row.AddNew();
        // Filled after AddNew so that the values go into the new row: one side gets a key, the
        // other just a name.
        c.fill(row);
        row.m_strMno = u"2"_s;
        // One Update has to store both the new catalogue item and the link that refers to it.
        ASSERT_TRUE(row.Update());
        // The case sets neither a type nor a unit, so both values come from the defaults. The
        // inner join would drop an item without a unit.
        EXPECT_EQ(
            Rows(u"SELECT p.nTypuProstr, m.IdeMJ FROM Prostr p JOIN MJ m ON m.nMJ = p.nMJ WHERE p.NazProstr = '%1'"_s
                     .arg(c.typed)),
            QStringList{u"%1|-"_s.arg(unclassified)});
    }
    // One link for each of the two cases.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ProstrSoupr"_s), QStringList{u"2"_s});
}

// The import asks each class about the tables its rows refer to: the parent of a link row counts as
// shared only while the import knows of no local row referring to it; the node, types and documents
// are always shared, anything else never.
TEST_P(LinkRecordsetTest, EachLinkClassAnswersTheImportsQuestionsAboutItsTables)
{
    struct Case
    {
        const char* what;
        // A pointer to an instance of the Make template above.
        std::unique_ptr<CZyrRecordset> (*make)();
        const char* table;
        // The expected answer of SkipsOwnerTable; in the table it is true just for the parent of a
        // link row.
        bool skipsOwner;
        bool sharedWithoutLocalRow;
        bool sharedWithLocalRow;
    };
    // The answers depend on the class as well as the table. Smlouvy is the parent of a contract
    // item but unrelated to a service parameter, and Prostr is the parent of a set row but
    // unrelated to a contract item. Workplaces for a workplace link and CzNuts for an orp count as
    // shared with or without a local row, like the node.
    const Case cases[] = {
        {"contract item, its contract", &Make<CRsSmlouvyProstr>, "Smlouvy", true, true, false},
        {"contract item, a means", &Make<CRsSmlouvyProstr>, "Prostr", false, false, false},
        {"contract item, the node", &Make<CRsSmlouvyProstr>, "Uzle", false, true, true},
        {"service parameter, its service", &Make<CRsSluzbyPar>, "Sluzby", true, true, false},
        {"service parameter, its kind", &Make<CRsSluzbyPar>, "Typy", false, true, true},
        {"service parameter, a contract", &Make<CRsSluzbyPar>, "Smlouvy", false, false, false},
        {"set row, its means", &Make<CRsProstrSoupr>, "Prostr", true, true, false},
        {"set row, a service", &Make<CRsProstrSoupr>, "Sluzby", false, false, false},
        {"workplace link, the workplaces", &Make<CRsPracovStru>, "Pracov", false, true, true},
        {"workplace link, a site", &Make<CRsPracovStru>, "Budovy", false, false, false},
        {"orp, the classification", &Make<CRsOrp>, "CzNuts", false, true, true},
        {"territorial unit, a means", &Make<CRsCzNuts3>, "Prostr", false, false, false},
        {"territorial unit, the node", &Make<CRsCzNuts4>, "Uzle", false, true, true},
        {"product class, documents", &Make<CRsSkp>, "Doc", false, true, true},
        {"product class, an organisation", &Make<CRsSkp>, "Org", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Held for the whole step, because the transfer object is obtained from this recordset.
        const std::unique_ptr<CZyrRecordset> rows = c.make();
        const CZyrRecordsetTransfer& transfer = rows->GetTransfer();
        const QString table = QLatin1String(c.table);
        EXPECT_EQ(transfer.SkipsOwnerTable(table), c.skipsOwner);
        // The two calls differ only in the third argument, which says whether a local row refers
        // to the table; a parent's answer turns from true to false with it.
        EXPECT_EQ(transfer.IsSharedTable(table, nullptr, false, 7), c.sharedWithoutLocalRow);
        EXPECT_EQ(transfer.IsSharedTable(table, nullptr, true, 7), c.sharedWithLocalRow);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(LinkRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
