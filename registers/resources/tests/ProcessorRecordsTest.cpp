/*
 * Saves service states and needs through their recordsets, first to see which combinations of
 * processor, subject and supplier are refused as duplicates, then to see how a need shows its
 * item's period. The fixture supplies the organisations, processors, services and items that the
 * rows refer to. SaveState and SaveNeed take their keys in the same order, which lets one table of
 * cases serve both.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSluzbyStav.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The framework's number for an empty long field, passed where a row has no processor, subject or
// supplier.
constexpr long kNone = kPseudoNullLong;

// The service states and needs of means of processors: one row per processor, service (or
// catalogue item) and supplier in a node; the need shows its item's period as text.
class ProcessorRecordsTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', 1, 'Hasiči'), "
             "(2, 'G-O-2', 1, 'Dodavatel')"_s);
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (1, 'G-Z-1', 1, 1, 'Odbor A'), "
             "(2, 'G-Z-2', 1, 1, 'Odbor B')"_s);
        Exec(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby) VALUES (1, 'G-SL-1', 1, 'Odvoz'), "
             "(2, 'G-SL-2', 1, 'Ostraha')"_s);
        // The four items cover the kinds of period code: one with a name (4), none at all, 0, and
        // one outside the list (9).
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, KodObdobi) VALUES "
             "(1, 'G-P-1', 1, 'Deka', 4), (2, 'G-P-2', 1, 'Stan', NULL), (3, 'G-P-3', 1, 'Voda', 0), "
             "(4, 'G-P-4', 1, 'Chléb', 9)"_s);
    }
    bool SaveState(long processor, long service, long supplier)
    {
        return Save<CRsSluzbyStav>([&](CRsSluzbyStav& r) {
            r.m_nZpr = processor;
            r.m_nSluzby = service;
            r.m_nOrgDodav = supplier;
        });
    }
    bool SaveNeed(long processor, long item, long supplier)
    {
        return Save<CRsPotreby>([&](CRsPotreby& r) {
            r.m_nZpr = processor;
            r.m_nProstr = item;
            r.m_nOrgDodav = supplier;
        });
    }
};

TEST_P(ProcessorRecordsTest, ARowStandsOncePerProcessorSubjectAndSupplierInANode)
{
    // Each case builds on the rows saved before it, so the order matters. An empty key counts in
    // the comparison: 1, 1 without supplier is stored beside 1, 1, 2 but refused the second time.
    // Only a row with all three empty may repeat.
    const struct
    {
        const char* title;
        long processor;
        long subject;
        long supplier;
        bool saved;
    } cases[] = {
        {"a first row", 1, 1, 2, true},
        {"the same again", 1, 1, 2, false},
        {"another supplier", 1, 1, kNone, true},
        {"the same without supplier again", 1, 1, kNone, false},
        {"another processor", 2, 1, kNone, true},
        {"only a subject", kNone, 2, kNone, true},
        {"only the same subject again", kNone, 2, kNone, false},
        {"all empty", kNone, kNone, kNone, true},
        {"all empty again", kNone, kNone, kNone, true},
    };
    // The needs go to a table of their own, so the second pass starts without the rows of the
    // first and the same expectations hold.
    for (const bool needs : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(needs ? "need: " : "service state: ") + c.title);
            const bool saved =
                needs ? SaveNeed(c.processor, c.subject, c.supplier) : SaveState(c.processor, c.subject, c.supplier);
            EXPECT_EQ(saved, c.saved) << m_strError.toStdString();
            if (!c.saved) {
                // Only the start of the message is compared, as more text may follow it.
                EXPECT_TRUE(m_strError.startsWith(u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s))
                    << m_strError.toStdString();
            }
        }
    }
}

TEST_P(ProcessorRecordsTest, ANeedShowsItsItemsPeriodAsText)
{
    // The processor is the same each time and the item differs, so none of the four is a
    // duplicate.
    for (long item = 1; item <= 4; ++item)
        ASSERT_TRUE(SaveNeed(1, item, kNone)) << m_strError.toStdString();
    CRsPotreby needs;
    needs.Initialize();
    // The item is marked as used before the unused lookups are removed; it has to stay, since both
    // listed columns come from it.
    needs.m_pProstr->SetUsed();
    needs.m_pProstr->Initialize();
    needs.RemoveUnusedLookups();
    // Sorting by item gives the rows the order of the expected list, items 1 to 4.
    needs.SetSort(u"Potreby.nProstr"_s);
    // As the needs list fetches: the item's code comes along hidden.
    needs.SetMultiFetch(10, u"NazProstr,KodObdobi"_s);
    // Period 0 is "-", none and a code outside the list give an empty text.
    EXPECT_EQ(ListRows(needs, {u"NazProstr"_s, u"varNameObdobi"_s}),
              (QStringList{u"Deka|Čtvrtletí"_s, u"Stan|"_s, u"Voda|-"_s, u"Chléb|"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProcessorRecordsTest);

} // namespace ZYR_UNITY_ID
} // namespace
