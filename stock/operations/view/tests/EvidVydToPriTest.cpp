#include "product/core/ids/QelControlIds.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/view/EvidVydToPriDialog.h"
#include "stock/operations/view/TrEvidVydToPri.h"
#include "stock/view/StockControlIds.h"

#include <QComboBox>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Issue 81 "V1" of store 50 "Hlavní" (symbol 1) and group 60 "Výchozí" (symbol A) takes 3 of accounting
// item 40 "ABC-12", 0.5 of 42 "ABC-34" (the same means and price) and 2 of 41 "DEF" (another means). Store
// 51 has the symbol 7, group 61 the symbol K; store 52 has none. Issue 82 is another node's; receipt 80 is
// "P'1". Receipt 85 of store 51, planned group 61 holds 1 of 70 "ABC-K7" (there) and 1 of 41; receipt 86
// the same of 70 alone.
class EvidVydToPriTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Deka'), "
             "(21, 'G-P-21', 1, 'Stan')"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, NazEvidSkladu, SymZdroje) VALUES "
             "(50, 'G-ES-50', 1, 'Hlavní', '1'), (51, 'G-ES-51', 1, 'Sedmý', '7'), (52, 'G-ES-52', 1, 'Bez', NULL)"_s);
        Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, SymZdroje) "
             "VALUES (60, 'G-IS-60', 1, 'Výchozí', 'A'), (61, 'G-IS-61', 1, 'Kuchyně', 'K')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
             "nEvidSkladu, nEvidInventSkup, CenIndex, CenJedn) VALUES "
             "(40, 'G-A-40', 1, 1, 'ABC-12', 'Deka - ABC-12', 20, 50, 60, 0, 12.5), "
             "(42, 'G-A-42', 1, 1, 'ABC-34', 'Deka modrá', 20, 50, 60, 0, 12.5), "
             "(41, 'G-A-41', 1, 1, 'DEF', 'Stan', 21, 50, 60, 0, 100), "
             "(70, 'G-A-70', 1, 1, 'ABC-K7', 'Deka - ABC-K7', 20, 51, 61, 0, 12.5)"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, nEvidSkladu, "
             "nEvidInventSkup, nEvidInventSkupPln, KodDuvodu, NazOrg1, NazOrg2, ZkrMista2, Dat3) VALUES "
             "(81, 'G-ED-81', 1, 1, 'V1', 50, 60, NULL, 2, 'Hasiči', 'Obec', 'ZM', {ts '2020-01-01 00:00:00'}), "
             "(82, 'G-ED-82', 9002, 1, 'C1', 50, 60, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(80, 'G-ED-80', 1, 0, 'P''1', 50, 60, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(85, 'G-ED-85', 1, 0, 'P2', 51, 60, 61, NULL, NULL, NULL, NULL, NULL), "
             "(86, 'G-ED-86', 1, 0, 'P3', 51, 60, 61, NULL, NULL, NULL, NULL, NULL)"_s);
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
             "(90, 'G-EP-90', 1, 81, 40, 0, 3), (91, 'G-EP-91', 1, 81, 42, 0, 0.5), (92, 'G-EP-92', 1, 81, 41, 0, 2), "
             "(93, 'G-EP-93', 1, 85, 70, 1, 1), (94, 'G-EP-94', 1, 85, 41, 1, 1), (95, 'G-EP-95', 1, 86, 70, 1, 1)"_s);
        m_nItemsBefore = Rows(u"SELECT COUNT(*) FROM AnZdroje"_s).value(0).toLong();
    }
    // Runs the derivation of the source, choosing what change sets (nothing: the proposal) or
    // answering "Ne"; the new key, or 0 with the error in m_strError.
    template <class Command>
    long Derive(long source, const std::function<void(CTrEvidVydToPri::SNewDocument&)>& change, bool answer = true)
    {
        Command command(source, nullptr,
                        [&](bool, const CRsEvidDokl&, CTrEvidVydToPri::SNewDocument& chosen, QObject*) {
                            m_proposed = chosen;
                            if (change)
                                change(chosen);
                            return answer;
                        });
        command.SetQuiet();
        const bool ok = command.Execute();
        m_strError = ok ? QString() : command.GetErrorText();
        return ok ? command.GetNewKey() : 0;
    }
    static void IntoSeventhKitchen(CTrEvidVydToPri::SNewDocument& chosen)
    {
        chosen.m_nEvidSkladu = 51;
        chosen.m_nEvidInventSkup = 61;
        chosen.m_nKodDuvodu = 4;
        chosen.m_strIdeDud = u"D-7"_s;
    }
    // The items of the document: accounting item's identifier, direction, quantity in thousandths.
    QStringList Items(long key)
    {
        return Rows(
            u"SELECT A.IdeAnZdroje, P.Znam, CAST(P.Mno * 1000 AS INTEGER) FROM EvidDoklPol P "
            "JOIN AnZdroje A ON A.nAnZdroje = P.nAnZdroje WHERE P.nEvidDokl = %1 ORDER BY P.nEvidDoklPol"_s.arg(key));
    }
    QStringList AccountingItems()
    {
        return Rows(u"SELECT nAnZdroje, IdeAnZdroje, NazAnZdroje, nEvidSkladu, nEvidInventSkup FROM AnZdroje "
                    "ORDER BY nAnZdroje"_s);
    }
    QStringList Documents() { return Rows(u"SELECT nEvidDokl FROM EvidDokl ORDER BY nEvidDokl"_s); }

    // The accounting items created since the set-up.
    long Copies() { return Rows(u"SELECT COUNT(*) FROM AnZdroje"_s).value(0).toLong() - m_nItemsBefore; }

    long m_nItemsBefore = 0;
    CTrEvidVydToPri::SNewDocument m_proposed;
};

TEST_P(EvidVydToPriTest, AReceiptIntoAnotherStoreMakesTheCounterItemsOnceAndSumsThoseOfOne)
{
    const long receipt = Derive<CTrEvidVydToPri>(81, &IntoSeventhKitchen);
    ASSERT_GT(receipt, 0) << m_strError.toStdString();
    EXPECT_EQ(m_proposed.m_nEvidSkladu, 50);
    EXPECT_EQ(m_proposed.m_nEvidInventSkup, 60);
    EXPECT_EQ(m_proposed.m_nKodDuvodu, 2);
    EXPECT_TRUE(m_proposed.m_strIdeEvidDokl.isEmpty());
    // Numbered on save; the parties come along, the second place and the dates 3 and 4 do not.
    EXPECT_EQ(Rows(u"SELECT KodEvidDokl, IdeEvidDokl IS NOT NULL, nEvidSkladu, nEvidInventSkup, KodDuvodu, IdeDud, "
                   "NazOrg1, NazOrg2, ZkrMista2 FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(receipt)),
              QStringList({u"0|1|51|61|4|D-7|Hasiči|Obec|<NULL>"_s}));
    EXPECT_EQ(Keys(u"SELECT nEvidDokl FROM EvidDokl WHERE Dat3 = {ts '2020-01-01 00:00:00'}"_s), QList<long>({81}));
    // ABC-K7 is there already for both ABC items; DEF-K7 is made.
    EXPECT_EQ(Items(receipt), QStringList({u"ABC-K7|1|3500"_s, u"DEF-K7|1|2000"_s}));
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje FROM AnZdroje WHERE IdeAnZdroje = 'DEF-K7'"_s),
              QStringList({u"Stan - DEF-K7"_s}));

    // A second receipt finds them; into the issue's own store and group its accounting items serve.
    const QStringList items = AccountingItems();
    const long again = Derive<CTrEvidVydToPri>(81, &IntoSeventhKitchen);
    ASSERT_GT(again, 0) << m_strError.toStdString();
    EXPECT_EQ(Items(again), Items(receipt));
    const long same = Derive<CTrEvidVydToPri>(81, {});
    ASSERT_GT(same, 0) << m_strError.toStdString();
    EXPECT_EQ(Items(same), QStringList({u"ABC-12|1|3000"_s, u"ABC-34|1|500"_s, u"DEF|1|2000"_s}));
    EXPECT_EQ(AccountingItems(), items);
}

TEST_P(EvidVydToPriTest, RefusalsBeforeAndInTheQuestionSaveNothing)
{
    const QStringList documents = Documents();
    const QStringList items = AccountingItems();
    struct Case
    {
        long source;
        std::function<void(CTrEvidVydToPri::SNewDocument&)> change;
        bool answer;
        const char16_t* error;
    };
    const Case cases[] = {
        {82, {}, true, u"Vytvářet příjemku z výdejky je možné pouze ve vlastním uzlu !"},
        {81, {}, false, u"Vytváření příjemky z výdejky bylo uživatelem zrušeno !"},
        {81, [](auto& chosen) { chosen.m_strIdeEvidDokl = u"P'1"_s; }, true,
         u"Příjemka s identifikátorem 'P'1' již existuje !"},
        {81, [](auto& chosen) { chosen.m_nEvidSkladu = 52, chosen.m_nEvidInventSkup = 61; }, true,
         u"Nepodařilo se najít symbol pro ident. zdroje (druhý) v evidenčním skladu: \nNázev evidenčního skladu: "
         u"'Bez' !"},
        {80, {}, true, u"Nepodařilo se nalézt výdejku, ze které se má vytvořit příjemka !"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Derive<CTrEvidVydToPri>(c.source, c.change, c.answer), 0);
        EXPECT_TRUE(m_strError.endsWith(QString::fromUtf16(c.error))) << m_strError.toStdString();
    }
    EXPECT_EQ(Documents(), documents);
    EXPECT_EQ(AccountingItems(), items);
    EXPECT_EQ(Copies(), 0);
}

TEST_P(EvidVydToPriTest, AnIssueFromAReceiptTakesItsStoreAndPlannedGroupAndFailsWithoutACounterItem)
{
    const QStringList documents = Documents();
    EXPECT_EQ(Derive<CTrEvidPriToVyd>(85, {}), 0);
    EXPECT_EQ(m_strError, u"Nepodařilo se získat správný zdroj výdejky pro zdroj prostředku: \n"
                          u"Ident. zdroje: 'DEF'\nNázev zdroje: 'Stan' !"_s);
    EXPECT_EQ(Documents(), documents);
    EXPECT_EQ(Copies(), 0);

    // Store and group stay as proposed whatever the answer holds.
    const long issue = Derive<CTrEvidPriToVyd>(86, [](auto& chosen) { chosen.m_nEvidSkladu = 50; });
    ASSERT_GT(issue, 0) << m_strError.toStdString();
    EXPECT_EQ(m_proposed.m_nEvidSkladu, 51);
    EXPECT_EQ(m_proposed.m_nEvidInventSkup, 61);
    EXPECT_EQ(Rows(u"SELECT KodEvidDokl, nEvidSkladu, nEvidInventSkup FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(issue)),
              QStringList({u"1|51|61"_s}));
    EXPECT_EQ(Items(issue), QStringList({u"ABC-K7|0|1000"_s}));
}

TEST_P(EvidVydToPriTest, TheQuestionsShowTheSourceAndProposeTheNewDocument)
{
    CRsEvidDokl source;
    source.InitializeWithoutLookups();
    source.SetKeyFilter(81);
    ASSERT_TRUE(source.Open() && !source.IsEOF());
    CTrEvidVydToPri::SNewDocument proposed;
    proposed.m_nEvidSkladu = 50;
    proposed.m_nEvidInventSkup = 60;
    proposed.m_nKodDuvodu = 2;
    proposed.m_DatEvidDokl.SetToday();
    CEvidVydToPriDialog receipt(source, proposed);
    receipt.show();
    GrabWindow(receipt, u"EvidVydToPriDialog"_s);
    EXPECT_EQ(receipt.windowTitle(), u"Kopírování výdejky do příjemky"_s);
    auto* stores = static_cast<QComboBox*>(receipt.GetControl(kEvidSklad));
    EXPECT_EQ(stores->currentText(), u"Hlavní"_s);
    EXPECT_TRUE(stores->isEnabled());
    stores->setCurrentIndex(stores->findText(u"Sedmý"_s));
    receipt.accept();
    EXPECT_EQ(receipt.m_new.m_nEvidSkladu, 51);
    EXPECT_EQ(receipt.m_new.m_nKodDuvodu, 2);

    CEvidPriToVydDialog issue(source, proposed);
    issue.show();
    GrabWindow(issue, u"EvidPriToVydDialog"_s);
    EXPECT_FALSE(issue.GetControl(kEvidSklad)->isEnabled());
    EXPECT_FALSE(issue.GetControl(kInventSkup)->isEnabled());
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidVydToPriTest);

} // namespace ZYR_UNITY_ID
} // namespace
