/*
 * Checks the defaults and the numbers that a new stock document gets when it is saved. Identifiers
 * count separately for each node and kind, and orders and requests also fill a reference number
 * from such a series. SaveNew saves through the class under test and reads the row back as text,
 * so the cases compare what was stored and not what the object holds. The cases of a test build on
 * the rows saved before them, so their order is part of the expected numbers.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/documents/RsEvidDokl.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Another node already holds receipts of a higher number.
class StockDocumentNumberingTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // If the series ignored the node, the first receipt saved by a test would continue from
        // this row as 008 instead of starting at 001.
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl) "
             "VALUES (900, 'G-ED-900', 2, 0, '007')"_s);
    }
    // The error has the message's placeholder filled in, so only the text before the first percent
    // sign can be compared.
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
    // Saves a new document of the class with the fill; the stored identifier and reference numbers.
    template <class T> QString SaveNew(const std::function<void(T&)>& fill = {})
    {
        // The fill may be left out, and calling an empty std::function would throw, hence the test
        // inside. A failed save is recorded with its error text and the function goes on.
        EXPECT_TRUE(Save<T>([&fill](T& document) {
            if (fill)
                fill(document);
        })) << m_strError.toStdString();
        // The value call gives an empty text when no row was found, so the comparison fails
        // cleanly instead of reading past the end of the list.
        return Rows(u"SELECT IdeEvidDokl, CisloJednaci, CisloJednaci3 FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(m_nKey))
            .value(0);
    }
};

TEST_P(StockDocumentNumberingTest, ANewDocumentTakesTodayAndZeroStates)
{
    CZyrDateTime today;
    today.SetToday();
    CRsEvidDoklPri receipts;
    // The recordset is opened only to add to it, so no stored rows are needed.
    receipts.SetEmptyFilter();
    ASSERT_TRUE(receipts.Open());
    receipts.AddNew();
    EXPECT_EQ(receipts.m_nUzlu, kOwnNode);
    for (const CZyrDateTime* date :
         {&receipts.m_DatEvidDokl, &receipts.m_Dat1, &receipts.m_Dat2, &receipts.m_Dat3, &receipts.m_Dat4})
        EXPECT_EQ(date->Format(), today.Format());
    // The dates the act has no default.
    EXPECT_TRUE(receipts.m_DatZac.IsNullDate());
    for (const long code : {receipts.m_nKodUkonu, receipts.m_nKodPoz, receipts.m_nKodSkladu, receipts.m_nKodCdk})
        EXPECT_EQ(code, 0);
    // The new record was only looked at; cancelling leaves nothing stored.
    receipts.CancelUpdate();
}

TEST_P(StockDocumentNumberingTest, EachNodeAndKindNumbersInItsOwnSeries)
{
    const struct
    {
        const char* what;
        // Saving is put off until the loop calls it, because each number depends on the documents
        // saved by then.
        std::function<QString()> save;
        QString stored;
    } cases[] = {
        {"the first receipt", [this] { return SaveNew<CRsEvidDoklPri>(); }, u"001|<NULL>|<NULL>"_s},
        {"the next receipt", [this] { return SaveNew<CRsEvidDoklPri>(); }, u"002|<NULL>|<NULL>"_s},
        {"the first issue", [this] { return SaveNew<CRsEvidDoklVyd>(); }, u"001|<NULL>|<NULL>"_s},
        {"a plain document given the kind",
         [this] { return SaveNew<CRsEvidDokl>([](CRsEvidDokl& d) { d.SetKind(CRsEvidDokl::kIssue); }); },
         u"002|<NULL>|<NULL>"_s},
        {"a receipt with its own identifier",
         [this] {
             // The typed identifier sets both the value and the width of what follows: after 0041
             // comes 0042, not 042 or 003.
             return SaveNew<CRsEvidDoklPri>([](CRsEvidDoklPri& d) { d.SetText(d.m_strIdeEvidDokl, u"0041"_s); });
         },
         u"0041|<NULL>|<NULL>"_s},
        {"the receipt after it", [this] { return SaveNew<CRsEvidDoklPri>(); }, u"0042|<NULL>|<NULL>"_s},
        // The order numbers are the identifier unless given.
        {"a receipt order", [this] { return SaveNew<CRsEvidZukaNprik>(); }, u"001|001|<NULL>"_s},
        {"a dispatch order", [this] { return SaveNew<CRsEvidZukaVprik>(); }, u"001|<NULL>|001"_s},
        {"an entry permit", [this] { return SaveNew<CRsEvidZukaPvst>(); }, u"001|<NULL>|001"_s},
        {"an entry permit with its number",
         [this] {
             // Only the reference number is given here, so the identifier still counts on from 001
             // to 002.
             return SaveNew<CRsEvidZukaPvst>([](CRsEvidZukaPvst& d) { d.SetText(d.m_strCisloJednaci3, u"P-9"_s); });
         },
         u"002|<NULL>|P-9"_s},
        // A request takes the number of the order its state leads to.
        {"a request to receive", [this] { return SaveNew<CRsEvidZukaPoz>([](CRsEvidZukaPoz& d) { d.m_nKodPoz = 0; }); },
         u"001|002|<NULL>"_s},
        {"a request to enter", [this] { return SaveNew<CRsEvidZukaPoz>([](CRsEvidZukaPoz& d) { d.m_nKodPoz = 6; }); },
         u"002|003|<NULL>"_s},
        {"a cancelled request", [this] { return SaveNew<CRsEvidZukaPoz>([](CRsEvidZukaPoz& d) { d.m_nKodPoz = 5; }); },
         u"003|<NULL>|<NULL>"_s},
        {"a request with its number",
         [this] {
             // State 0 alone would bring the next receipt order's number, as in the first request,
             // which got 002 after order 001. State 6 took 003 after the two entry permits, and
             // state 5 took none. A number already typed is kept.
             return SaveNew<CRsEvidZukaPoz>([](CRsEvidZukaPoz& d) {
                 d.m_nKodPoz = 0;
                 d.SetText(d.m_strCisloJednaci, u"ZUKA-1"_s);
             });
         },
         u"004|ZUKA-1|<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.save(), c.stored);
    }
    // The other node's receipt kept its number.
    EXPECT_EQ(Rows(u"SELECT IdeEvidDokl FROM EvidDokl WHERE nUzlu = 2"_s), QStringList({u"007"_s}));
}

TEST_P(StockDocumentNumberingTest, ASecondDocumentOfTheSameNodeKindAndNumberIsRefused)
{
    // The cases below need this receipt 001 to collide with, so the test stops if it was not
    // stored.
    ASSERT_EQ(SaveNew<CRsEvidDoklPri>(), u"001|<NULL>|<NULL>"_s);
    const struct
    {
        const char* what;
        std::function<bool()> save;
        bool duplicate;
    } cases[] = {
        {"a receipt of the same number",
         [this] { return Save<CRsEvidDoklPri>([](CRsEvidDoklPri& d) { d.SetText(d.m_strIdeEvidDokl, u"001"_s); }); },
         true},
        {"a plain document of the receipt kind",
         [this] {
             // The plain class is refused like the receipt class, so the check goes by the
             // document's kind and not by its class.
             return Save<CRsEvidDokl>([](CRsEvidDokl& d) {
                 d.SetKind(CRsEvidDokl::kReceipt);
                 d.SetText(d.m_strIdeEvidDokl, u"001"_s);
             });
         },
         true},
        {"an issue of that number",
         [this] { return Save<CRsEvidDoklVyd>([](CRsEvidDoklVyd& d) { d.SetText(d.m_strIdeEvidDokl, u"001"_s); }); },
         false},
        {"a receipt of the other node's number",
         [this] { return Save<CRsEvidDoklPri>([](CRsEvidDoklPri& d) { d.SetText(d.m_strIdeEvidDokl, u"007"_s); }); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result and the reason are both checked, so a save that failed for something else
        // does not pass as a duplicate. Issue 001 differs in kind and receipt 007 in node, so both
        // are saved.
        EXPECT_EQ(c.save(), !c.duplicate) << m_strError.toStdString();
        // The issue is saved right after a refused document, so the error must no longer hold the
        // duplicate message by then.
        EXPECT_EQ(IsDuplicate(), c.duplicate) << m_strError.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockDocumentNumberingTest);

} // namespace ZYR_UNITY_ID
} // namespace
