#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsSklady.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ResourceLookupTest : public RegisterRecordsetTest
{
};

// A resource's organisation, warehouse and group are found by what the form holds in their fields. Each register
// holds a row whose name is another row's identifier ("B7"), the name's row first: a typed identifier takes its own
// row even where the field beside it still shows the other row's name, a name its own, and the name is looked up
// only when no row holds the typed identifier.
TEST_P(ResourceLookupTest, ATypedIdentifierTakesItsOwnRowBeforeARowOfThatName)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, IdeOrg, NazOrg) VALUES (901, 'G-O-901', 1, 'A1', 'B7'), "
         "(902, 'G-O-902', 1, 'B7', 'Beta')"_s);
    Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, IdeSkladu, NazSkladu, JeZdroje) VALUES "
         "(901, 'G-S-901', 1, 'A1', 'B7', 'A'), (902, 'G-S-902', 1, 'B7', 'Beta', 'A')"_s);
    Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(901, 'G-G-901', 1, 'A1', 'B7'), (902, 'G-G-902', 1, 'B7', 'Beta')"_s);
    struct Register
    {
        const char* name;
        std::function<void(CRsAnZdroje&)> use;
        std::function<void(CRsAnZdroje&, const QString&, const QString&)> type;
        const char* column;
    };
    const Register registers[] = {
        {"organisation", [](CRsAnZdroje& r) { r.m_pOrg->SetUsed(); },
         [](CRsAnZdroje& r, const QString& identifier, const QString& name) {
             r.m_pOrg->m_strIdeOrg = identifier;
             r.m_pOrg->m_strNazOrg = name;
         },
         "nOrg"},
        {"warehouse", [](CRsAnZdroje& r) { r.m_pSklady->SetUsed(); },
         [](CRsAnZdroje& r, const QString& identifier, const QString& name) {
             r.m_pSklady->m_strIdeSkladu = identifier;
             r.m_pSklady->m_strNazSkladu = name;
         },
         "nSkladu"},
        {"group", [](CRsAnZdroje& r) { r.m_pSkupiny->SetUsed(); },
         [](CRsAnZdroje& r, const QString& identifier, const QString& name) {
             r.m_pSkupiny->m_strIdeSkupiny = identifier;
             r.m_pSkupiny->m_strNazSkupiny = name;
         },
         "nSkupiny"},
    };
    const struct
    {
        const char* title;
        QString identifier, name;
        QString found;
    } cases[] = {
        {"an identifier typed alone", u"B7"_s, QString(), u"902"_s},
        {"a name typed alone", QString(), u"B7"_s, u"901"_s},
        {"an identifier typed beside the name it is of another row", u"B7"_s, u"B7"_s, u"902"_s},
        {"the first row's identifier beside the second row's name", u"A1"_s, u"Beta"_s, u"901"_s},
        {"an identifier no row holds beside a name", u"Z9"_s, u"B7"_s, u"901"_s},
    };
    int resource = 0;
    for (const Register& reg : registers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(reg.name) + ": " + c.title);
            const QString name = u"Zdroj %1"_s.arg(++resource);
            CRsAnZdrojeProstr rows;
            rows.Initialize();
            reg.use(rows);
            rows.SetEmptyFilter();
            ASSERT_TRUE(rows.Open());
            rows.AddNew();
            rows.m_strNazAnZdroje = name;
            reg.type(rows, c.identifier, c.name);
            ASSERT_TRUE(rows.Update());
            EXPECT_EQ(Rows(u"SELECT %1 FROM AnZdroje WHERE NazAnZdroje = '%2'"_s.arg(QLatin1String(reg.column), name)),
                      QStringList{c.found});
        }
    }
    // Nothing was added to the registers on the way.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org WHERE nOrg >= 900"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Sklady WHERE nSkladu >= 900"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Skupiny WHERE nSkupiny >= 900"_s), QStringList{u"2"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceLookupTest);

} // namespace ZYR_UNITY_ID
} // namespace
