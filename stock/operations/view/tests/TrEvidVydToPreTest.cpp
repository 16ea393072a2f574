/*
 * Runs the commands that add a receipt, an issue or a transfer to the handover protocol 300 and
 * checks the header and the items it ends up with. Add types an identifier on the command's own
 * page and finishes the sheet; Header, Items and Everything read the tables back as text. Nothing
 * empties the protocol within a test, so a second Add works on what the first one left. For the
 * page's browse button a recorder takes the place of the picker and hands back a chosen document.
 */
#include "stock/operations/view/TrEvidVydToPre.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/view/EvidVydToPrePage.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Store 10 in building "Sklad Jih" (SJ), store 11 in "Hala" (H), store 12 in a building without a
// name; groups 20 and 21. Receipt 100 "P-1" of store 10 from Dodavatel (Eva, ředitelka, Polní 1,
// 110 00 Praha) to Hasiči (Jan, velitel), event 30, 2 of R1 out and 3 of R2 in. Issue 101 "V-1" of
// store 11 from Hasiči to Obec with 1 of R3. Transfers 102 "T-1" (custodian only takes over) and
// 103 "T-2" (hands over), both from store 12 (group 20) into store 11 (group 21), 4 of R1 out and
// 4 of R2 in. Issue 104 "X'1" is another node's. Protocol 300 is new and empty.
class TrEvidVydToPreTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // Returning from the base SetUp does not end this one, so a skipped or failed base is
        // asked about before the inserts.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Referenced rows come before those that refer to them. The second party's address of
        // receipt 100 follows in an UPDATE, because the common column list of the documents has
        // only the first party's. Store 12's building 7 has no name, which lets a transfer from it
        // fill the protocol header more than once.
        for (const QString& sql : {
                 // A second node, so that issue 104 exists but is out of the own node's reach.
                 u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, ZkrBudovy) VALUES "
                 "(5, 'G-B-5', %N, 'Sklad Jih', 'SJ'), (6, 'G-B-6', %N, 'Hala', 'H'), (7, 'G-B-7', %N, NULL, NULL)"_s,
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, nBudovy) VALUES "
                 "(10, 'G-ES-10', %N, 'S1', 5), (11, 'G-ES-11', %N, 'S2', 6), (12, 'G-ES-12', %N, 'S3', 7)"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
                 "(20, 'G-EI-20', %N, 'G1'), (21, 'G-EI-21', %N, 'G2')"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal) VALUES (30, 'G-U-30', %N, 'E-1')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (25, 'G-P-25', %N, 'Deka')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJednPresn) VALUES "
                 "(1, 'G-A-1', %N, 1, 'R1', 'Deky', 25, 10, 20, 12.5), (2, 'G-A-2', %N, 1, 'R2', 'Deky 2', 25, 11, "
                 "21, 12.5), (3, 'G-A-3', %N, 1, 'R3', 'Deky 3', 25, 11, 21, 12.5)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, nEvidSkladu, "
                 "nEvidSkladu2, nEvidInventSkup, nEvidInventSkup2, nUdal, NazDuvodu, JeOchr1, JeOchr2, NazOrg1, "
                 "NazOsoby1, NazFunkce1, Ulice1, PSC1, Misto1, NazOrg2, NazOsoby2, NazFunkce2, Ico1) VALUES "
                 "(100, 'G-D-100', %N, 0, 'P-1', 10, NULL, 20, NULL, 30, 'Dar', NULL, NULL, 'Hasiči', 'Jan', "
                 "'velitel', NULL, NULL, NULL, 'Dodavatel', 'Eva', 'ředitelka', '111'), "
                 "(101, 'G-D-101', %N, 1, 'V-1', 11, NULL, 21, NULL, NULL, NULL, NULL, NULL, 'Hasiči', NULL, NULL, "
                 "NULL, NULL, NULL, 'Obec', NULL, NULL, NULL), "
                 "(102, 'G-D-102', %N, 3, 'T-1', 12, 11, 20, 21, NULL, NULL, 'N', 'A', 'Hasiči', NULL, NULL, NULL, "
                 "NULL, NULL, 'Obec', NULL, NULL, NULL), "
                 "(103, 'G-D-103', %N, 3, 'T-2', 12, 11, 20, 21, NULL, NULL, 'A', 'N', 'Hasiči', NULL, NULL, NULL, "
                 "NULL, NULL, 'Obec', NULL, NULL, NULL), "
                 "(104, 'G-D-104', 9002, 1, 'X''1', 11, NULL, 21, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                 "NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                 "(300, 'G-D-300', %N, 2, 'H-1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                 "NULL, NULL, NULL, NULL, NULL, NULL, '999')"_s,
                 u"UPDATE EvidDokl SET Ulice2 = 'Polní 1', PSC2 = '110 00', Misto2 = 'Praha' WHERE nEvidDokl = 100"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno, "
                 "CenJednProd) VALUES (200, 'G-I-200', %N, 100, 1, 0, 2, 9), (201, 'G-I-201', %N, 100, 2, 1, 3, 9), "
                 "(202, 'G-I-202', %N, 101, 3, 0, 1, NULL), (203, 'G-I-203', %N, 102, 1, 0, 4, NULL), "
                 "(204, 'G-I-204', %N, 102, 2, 1, 4, NULL), (205, 'G-I-205', %N, 103, 1, 0, 4, NULL), "
                 "(206, 'G-I-206', %N, 103, 2, 1, 4, NULL)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
    }

    // Adds the document typed on the page of the command to protocol 300; the page grabbed when
    // named.
    template <class Command> bool Add(const QString& typed, const QString& grab = QString())
    {
        // Command decides which kind of document is looked up; 300 is the protocol that receives
        // it. The callback shows the page in a sheet, and its result tells the command whether to
        // go on.
        Command command(300, nullptr, [&](CEvidVydToPrePage& page, QObject*) {
            return CEvidVydToPrePage::RunInSheet(page, nullptr, [&](CZyrPropertySheetEx& sheet) {
                sheet.Start();
                // Grabbed before typing, so the picture shows the field as the page opens it.
                if (!grab.isEmpty())
                    GrabWindow(sheet, grab);
                ZyrSetWindowText(ZyrFindControl(&page, kIdeEvidDokl), typed);
                ZyrSendCommand(&sheet, kCmdWizFinish);
                const int result = sheet.GetResult();
                // If the finish is not accepted the result is another one, and reject closes the
                // sheet.
                if (result != kCmdWizFinish)
                    sheet.reject();
                return result;
            });
        });
        return command.Execute();
    }

    // Ico1 stands last as a column the source must leave alone: seeded with 999, it must not take
    // the receipt's 111.
    QStringList Header()
    {
        return Rows(u"SELECT nEvidSkladu, nEvidInventSkup, nUdal, IdeDud, NazDuvodu, NazMista, ZkrMista, NazOrg1, "
                    "NazOsoby1, NazFunkce1, Ulice1, PSC1, Misto1, NazOrg2, NazOsoby2, NazFunkce2, Ulice2, PSC2, "
                    "Misto2, NazOsoby3, NazFunkce3, NazOsoby4, NazOsoby5, Ico1 FROM EvidDokl WHERE nEvidDokl = 300"_s);
    }
    // The protocol's items: accounting item, direction, quantity, sale price.
    QStringList Items()
    {
        // The price is read uncast, since it is expected to be NULL even where the source line has
        // 9.
        return Rows(u"SELECT nAnZdroje, Znam, CAST(Mno AS INTEGER), CenJednProd FROM EvidDoklPol WHERE nEvidDokl = "
                    "300 ORDER BY nEvidDoklPol"_s);
    }
    QStringList Everything()
    {
        return Rows(u"SELECT * FROM EvidDokl ORDER BY nEvidDokl"_s) +
               Rows(u"SELECT nEvidDoklPol, nEvidDokl, nAnZdroje FROM EvidDoklPol ORDER BY nEvidDoklPol"_s);
    }
    QString LastBox() const { return m_boxes.m_texts.value(m_boxes.m_texts.size() - 1); }
};

TEST_P(TrEvidVydToPreTest, AReceiptFillsTheNewProtocolSwappedAndAnIssueOnlyAddsItsItems)
{
    ASSERT_TRUE(Add<CTrEvidPriToPre>(u"P-1"_s)) << LastBox().toStdString();
    EXPECT_EQ(LastBox(), u"Příjem byl úspěšně přidán do předávacího protokolu!"_s);
    // The receipt's second party hands over; the protocol's own columns stay.
    EXPECT_EQ(Header(), QStringList({u"10|20|30|P-1|Dar|Sklad Jih|SJ|Dodavatel|Eva|ředitelka|Polní 1|110 00|Praha|"
                                     "Hasiči|Jan|velitel|<NULL>|<NULL>|<NULL>|Jan|velitel|Eva|Jan|999"_s}));
    EXPECT_EQ(Items(), QStringList({u"1|1|2|<NULL>"_s, u"2|1|3|<NULL>"_s}));

    const QStringList header = Header();
    ASSERT_TRUE(Add<CTrEvidVydToPre>(u"V-1"_s, u"8190"_s)) << LastBox().toStdString();
    EXPECT_EQ(LastBox(), u"Výdej byl úspěšně přidán do předávacího protokolu!"_s);
    EXPECT_EQ(Header(), header);
    EXPECT_EQ(Items(), QStringList({u"1|1|2|<NULL>"_s, u"2|1|3|<NULL>"_s, u"3|1|1|<NULL>"_s}));
    // A document holds an accounting item once: the same source again is refused whole.
    const QStringList before = Everything();
    EXPECT_FALSE(Add<CTrEvidVydToPre>(u"V-1"_s));
    EXPECT_TRUE(LastBox().startsWith(u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s))
        << LastBox().toStdString();
    // Items added before the duplicate was met would show here.
    EXPECT_EQ(Everything(), before);
}

// A transfer is read from the custodian's side. T-1, where the custodian only takes over, gives
// store 11 and group 21, the parties swapped and the incoming line of R2. T-2, where the custodian
// hands over, gives store 12 and group 20, the parties as they stand and the outgoing line of R1.
TEST_P(TrEvidVydToPreTest, ATransferTakesTheSecondStoreSwappedAndItsIncomingItemsWhenTheCustodianOnlyTakesOver)
{
    // Both cases add to protocol 300 with nothing removed in between. The second list therefore
    // starts with R2 from T-1, followed by R1 from T-2; run alone, T-2 would give R1 only.
    const struct
    {
        const char* name;
        QString transfer;
        QString header;
        QStringList items;
    } cases[] = {
        // The place is the first store's building, which has no name: the header may fill again.
        {"takes over",
         u"T-1"_s,
         u"11|21|<NULL>|T-1|<NULL>|<NULL>|<NULL>|Obec|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|Hasiči|"
         "<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|999"_s,
         {u"2|1|4|<NULL>"_s}},
        {"hands over",
         u"T-2"_s,
         u"12|20|<NULL>|T-2|<NULL>|<NULL>|<NULL>|Hasiči|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|"
         "Obec|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|999"_s,
         {u"2|1|4|<NULL>"_s, u"1|1|4|<NULL>"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Add<CTrEvidPodToPre>(c.transfer)) << LastBox().toStdString();
        EXPECT_EQ(LastBox(), u"Převod byl úspěšně přidán do předávacího protokolu!"_s);
        EXPECT_EQ(Header(), QStringList{c.header});
        EXPECT_EQ(Items(), c.items);
    }
}

// P-1 exists but is a receipt, and X'1 is an issue of another node, so the issue command must
// report both as not found. The apostrophe also has to come through the lookup and the box
// unchanged.
TEST_P(TrEvidVydToPreTest, AnEmptyOrUnknownIdentifierChangesNothing)
{
    const QStringList before = Everything();
    const struct
    {
        const char* name;
        QString typed;
        QString box;
    } cases[] = {
        {"empty", QString(), u"Pole \"Ident. výdeje\" není vyplněné !"_s},
        {"a receipt's", u"P-1"_s, u"Výdejový doklad P-1 nebyl nalezen !"_s},
        {"another node's, with an apostrophe", u"X'1"_s, u"Výdejový doklad X'1 nebyl nalezen !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        EXPECT_FALSE(Add<CTrEvidVydToPre>(c.typed));
        // The whole list is compared, so a second box would fail the case.
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.box});
        EXPECT_EQ(Everything(), before);
    }
}

TEST_P(TrEvidVydToPreTest, ThePickerListsTheOwnNodesNewestFirstAndAPickFillsTheIdentifier)
{
    const struct
    {
        const char* name;
        int page;
        int pickerTemplate;
        int pickId;
    } cases[] = {
        {"issue", 8190, kTplEvidDoklPolVydList, kPolozkyZVydejky},
        {"transfer", 8652, kTplEvidDoklPolPodList, kPolozkyZPrevodky},
        {"receipt", 8186, kTplEvidDoklPolPriList, kPolozkyZPrijemky},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COpenRecorder recorder;
        // Held as CTrEvidVydToPre, from which the transfer and receipt commands derive.
        std::unique_ptr<CTrEvidVydToPre> command;
        QString shown;
        const CTrEvidVydToPre::Ask ask = [&](CEvidVydToPrePage& page, QObject*) {
            EXPECT_EQ(page.GetTemplateId(), c.page);
            return CEvidVydToPrePage::RunInSheet(page, nullptr, [&](CZyrPropertySheetEx& sheet) {
                sheet.Start();
                // Must be in place before the browse command. The handler plays the user's pick:
                // it opens document 101 as a record and passes it to the page under the control id
                // the picker was called with.
                recorder.m_onOpen = [&](int, CZyrParamCreate* request) {
                    CRsEvidDokl picked;
                    picked.InitializeWithoutLookups();
                    picked.SetKeyFilter(101);
                    EXPECT_TRUE(picked.Open() && !picked.IsEOF());
                    page.ExchangeSingleControl(request->m_nCallerSideValue, &picked, false, nullptr);
                    return true;
                };
                ZyrSendCommand(&page, kBrowseFile);
                // Read while the sheet is still open, and kept outside the callback for the check
                // at the end.
                shown = ZyrGetWindowText(ZyrFindControl(&page, kIdeEvidDokl));
                // The sheet is rejected, so Execute is expected to return false.
                sheet.reject();
                return sheet.GetResult();
            });
        };
        if (c.pickId == kPolozkyZVydejky)
            command = std::make_unique<CTrEvidVydToPre>(300, nullptr, ask);
        else if (c.pickId == kPolozkyZPrevodky)
            command = std::make_unique<CTrEvidPodToPre>(300, nullptr, ask);
        else
            command = std::make_unique<CTrEvidPriToPre>(300, nullptr, ask);
        EXPECT_FALSE(command->Execute());
        // One entry in the list also proves that the button opened the picker once.
        ASSERT_EQ(recorder.TemplateIds(), std::vector{c.pickerTemplate});
        const COpenRecorder::SOpened& opened = recorder.Last();
        EXPECT_TRUE(opened.Pick());
        EXPECT_EQ(opened.request->m_nCallerSideValue, c.pickId);
        EXPECT_EQ(opened.Filter(), u"EvidDokl.nUzlu = "_s + QString::number(m_nOwnNode));
        EXPECT_EQ(opened.Sort(), u"DatEvidDokl DESC"_s);
        // Document 101 is picked under all three commands, so V-1 is expected for the transfer and
        // the receipt too.
        EXPECT_EQ(shown, u"V-1"_s);
    }
}

// Without this the TEST_P cases above have no parameters to run with.
ZYR_INSTANTIATE_DATABASE_TESTS(TrEvidVydToPreTest);

} // namespace ZYR_UNITY_ID
} // namespace
