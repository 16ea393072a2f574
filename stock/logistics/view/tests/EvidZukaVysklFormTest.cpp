/*
 * Tests the view of dispatch documents over a parameterised database fixture. SetUp writes
 * organisations, resources and two dispatches, one open and one complete; each test opens a form,
 * sends it commands or typed text and compares controls, message boxes and table rows. The
 * resource tests follow one path: the picker's own condition, the values a picked resource brings,
 * and the check on saving. The remaining tests cover what an open and a complete dispatch allow,
 * and the two pdf files of a document. Message texts gather in m_boxes, so a test empties them
 * before the step whose message it compares.
 */
#include "stock/logistics/view/EvidZukaVysklForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/logistics/view/EvidDoklOsobyList.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/logistics/view/tests/EvidZukaFormTest.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// On a branch node: organisation "A" with its unit "OJ A" and organisation "B", the means "Deka" in "ks". Resources:
// R1 of A and OJ A in store "Hala 1", 12 in stock on 30 m2 and 5 on the accounts; R2 of A and OJ A with nothing on the
// accounts; R3 of B; R4 of no OSS. The dispatch V-1 to A and OJ A is open with an item of R1, V-2 is complete.
class EvidZukaVysklFormTest : public EvidZukaFormTestBase<CRsEvidZukaVyskl>
{
protected:
    // Writes the rows in the order of their references, so that units follow their organisations,
    // means follow their measure, and items come last.
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A return from the base set-up does not stop this method, so a skipped or failed one has
        // to be noticed here before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        SetDesignation(4);
        Insert({u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'A'), (2, 'G-O-2', %1, 'B')"_s,
                u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, JePobocka) "
                "VALUES (10, 'G-OS-10', %1, 1, NULL, 'OJ A', 'N')"_s,
                u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, JeZruseno) VALUES "
                "(25, 'G-P-25', %1, 'Deka', 5, 'N')"_s,
                u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu) VALUES "
                "(40, 'G-S-40', %1, 'Hala 1', 'H1')"_s,
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nOrg, nOrgStrukt, "
                "nSkladu, MnoStav, Plocha, MnoUct) VALUES (30, 'G-A-30', %1, 1, 'R1', 25, 1, 10, 40, 12, 30, 5), "
                "(31, 'G-A-31', %1, 1, 'R2', 25, 1, 10, NULL, 8, 2, 0), "
                "(32, 'G-A-32', %1, 1, 'R3', 25, 2, NULL, NULL, 4, 1, 3), "
                "(33, 'G-A-33', %1, 1, 'R4', 25, NULL, NULL, NULL, 2, 1, 2)"_s,
                u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt, NazOrg1, "
                "NazOrgStrukt1) VALUES (100, 'G-ED-100', %1, 8, 'V-1', 'N', 'A', 'OJ A'), "
                "(101, 'G-ED-101', %1, 8, 'V-2', 'A', 'A', 'OJ A')"_s,
                u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno, "
                "Plocha) VALUES (200, 'G-EP-200', %1, 100, 30, 0, 2, 6), (201, 'G-EP-201', %1, 101, 30, 0, 1, 3)"_s});
    }
    CEvidZukaVysklForm* OpenDispatch(long key) { return OpenDocument<CEvidZukaVysklForm>(kTplEvidZukaVysklForm, key); }
    bool PickResource(CEvidZukaVysklForm& form, long key)
    {
        return PickZukaRow<CRsAnZdrojeProstr>(ZyrDb(), form, kPickIdeProstr, key);
    }
    // The identifiers of the resources that the resource picker offers.
    QStringList Offered(CEvidZukaVysklForm& form)
    {
        // The picker's list is recorded as it is opened, and its condition is then run as a query.
        // No opening, several openings or another template give "no picker", which matches no
        // expected list.
        COpenRecorder recorder;
        ZyrSendCommand(&form, kPickIdeProstr);
        if (recorder.m_opened.size() != 1 || recorder.m_opened[0].templateId != kTplZdrojeProstrListZuka)
            return {u"no picker"_s};
        // The joins of the resource lookup list, which its condition names.
        return Rows(u"SELECT AnZdroje.IdeAnZdroje FROM AnZdroje JOIN Prostr ON Prostr.nProstr = AnZdroje.nProstr "
                    "LEFT JOIN Org ON Org.nOrg = AnZdroje.nOrg LEFT JOIN OrgStrukt ON OrgStrukt.nOrgStrukt = "
                    "AnZdroje.nOrgStrukt WHERE "_s +
                    recorder.m_opened[0].Filter() + u" ORDER BY AnZdroje.IdeAnZdroje"_s);
    }
};

// Each of the four resources stands for one branch of the condition: R1 fits A and OJ A with 5 on
// the accounts, R2 has 0 there, R3 belongs to B, and R4 has no organisation.
TEST_P(EvidZukaVysklFormTest, TheResourcePickerOffersTheOssAndUnitsResourcesOnTheAccountsOrWithoutAnOssThoseOfNone)
{
    auto* form = OpenDispatch(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    // The new item is started within V-1, so the picker takes the document's OSS and unit into
    // account: R2 drops out for its empty accounts, R3 and R4 for their organisation.
    ZyrSendCommand(form, kNovaPolozkaDokl);
    EXPECT_EQ(Offered(*form), QStringList{u"R1"_s});

    // The add form starts a document whose OSS is still blank, so only R4, with no organisation
    // and 2 on the accounts, remains.
    auto* fresh = Open<CEvidZukaVysklFormAdd>(kTplEvidZukaVysklFormAdd);
    ASSERT_NE(fresh, nullptr) << Boxes().toStdString();
    ASSERT_EQ(fresh->GetState(), CZyrRecordView::kNew);
    EXPECT_EQ(fresh->GetControl(kIdePozOss), nullptr);
    EXPECT_EQ(Offered(*fresh), QStringList{u"R4"_s});
}

// Saves the same new document three times: without a means, with a means but no resource, and with
// a resource. The order of the two refusals is part of what is tested.
TEST_P(EvidZukaVysklFormTest, APickedResourceBringsItsStockAreaAndStoreAndEveryItemNamesItsResource)
{
    auto* form = Open<CEvidZukaVysklFormAdd>(kTplEvidZukaVysklFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ::Type(*form, kIdeEvidDokl, u"V-9"_s);
    ::Type(*form, kNazOrgOss, u"A"_s);
    ::Type(*form, kNazOrgOjOss, u"OJ A"_s);
    ::Type(*form, kMnoPol, u"3"_s);
    // Leaves only the coming refusal in the box texts, as the comparison takes the whole text.
    m_boxes.m_texts.clear();
    // The quantity is typed but no means is chosen, and the means name is the first field
    // reported.
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(Boxes(), u"Pole \"Název prostředku\" není vyplněné !"_s);
    // Choosing the means alone is not enough: with quantity and area filled in again, the save
    // still asks for the resource identifier.
    ASSERT_TRUE(PickZukaRow<CRsProstr>(ZyrDb(), *form, kPickProstr, 25));
    ::Type(*form, kMnoPol, u"3"_s);
    ::Type(*form, kPlocha, u"1"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(Boxes(), u"Pole \"Ident.zdr.\" není vyplněné !"_s);

    // The typed quantity 3 and area 1 give way to the resource's stock of 12 and its area of 30,
    // and store and means names come along with them.
    ASSERT_TRUE(PickResource(*form, 30));
    EXPECT_EQ(Text(*form, kMnoPol), u"12"_s);
    EXPECT_EQ(Text(*form, kPlocha), u"30"_s);
    EXPECT_EQ(Text(*form, kNazSkladu), u"Hala 1"_s);
    EXPECT_EQ(Text(*form, kIdeSkladu), u"H1"_s);
    EXPECT_EQ(Text(*form, kNazProstr), u"Deka"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The new item's key is not known here, so the row is found through the identifier V-9. In
    // "12|30|30|0" the first 30 is the area and the second the key of R1; the last 0 is the sign.
    EXPECT_EQ(Rows(u"SELECT CAST(EvidDoklPol.Mno AS INTEGER), EvidDoklPol.Plocha, EvidDoklPol.nAnZdroje, "
                   "EvidDoklPol.Znam FROM EvidDoklPol JOIN EvidDokl ON EvidDokl.nEvidDokl = EvidDoklPol.nEvidDokl "
                   "WHERE EvidDokl.IdeEvidDokl = 'V-9'"_s),
              QStringList{u"12|30|30|0"_s});

    // A complete dispatch keeps its quantity and area when a resource comes back.
    auto* complete = OpenDispatch(101);
    // Item 201 of V-2 holds 1 and 3, so values of 12 and 30 here would mean that the pick had
    // overwritten a finished document.
    ASSERT_NE(complete, nullptr);
    PickResource(*complete, 30);
    EXPECT_EQ(Text(*complete, kMnoPol), u"1"_s);
    EXPECT_EQ(Text(*complete, kPlocha), u"3"_s);
}

// R3 belongs to B and V-1 is made out to A. The picker would list only R1, but the helper picks by
// key, which brings the mismatch as far as the save.
TEST_P(EvidZukaVysklFormTest, AResourceOfAnotherOssIsRefusedInTheDocumentsWords)
{
    auto* form = OpenDispatch(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ZyrSendCommand(form, kNovaPolozkaDokl);
    ASSERT_TRUE(PickResource(*form, 32));
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(
        Boxes(),
        u"Zdroj prostředku 'R3' je evidován pro OSS 'B'.\n\nNelze ho proto vložit do dokladu určeného pro OSS 'A' !"_s);
    // The refused save must leave no item of R3 behind; the message alone would not show that.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol WHERE nAnZdroje = 32"_s), QStringList{u"0"_s});
}

// Compares the rights on V-1, where JeStavAkt is 'N', with those on V-2, where it is 'A'.
TEST_P(EvidZukaVysklFormTest, TheBranchChangesAnOpenDispatchAndKeepsItsTwoPdfsApartWhileACompleteOneIsLocked)
{
    auto* open = OpenDispatch(100);
    ASSERT_NE(open, nullptr) << Boxes().toStdString();
    EXPECT_TRUE(open->CanAddNew());
    EXPECT_TRUE(open->IsEditable());
    EXPECT_TRUE(open->CanDelete());
    // Item 200 is the only one that V-1 has.
    EXPECT_EQ(open->GetItemList()->GetRowCount(), 1);
    // The document's and the attachments' pdf commands each stand for their own file.
    EXPECT_FALSE(open->GetControl(kInsertPdf)->isHidden());
    EXPECT_FALSE(open->GetControl(kInsertAttachments)->isHidden());
    // Neither file is stored yet, so both insert commands are visible and both show commands
    // hidden.
    EXPECT_TRUE(open->GetControl(kShowPdf)->isHidden());
    EXPECT_TRUE(open->GetControl(kShowAttachments)->isHidden());
    GrabWindow(*open->window(), u"1703"_s);
    GrabTab(*open, 2, u"1703-items"_s);

    auto* form = OpenDispatch(101);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CanDelete());
    // The lock reaches the lists too: a complete dispatch takes neither new items nor new persons.
    EXPECT_FALSE(form->GetItemList()->CanAddNew());
    EXPECT_FALSE(form->GetPersonList()->CanAddNew());
    ExpectWordWritten(*form, kWordVydej, u"PROTOKOL O VYSKLADNĚNÍ"_s);
}

// The two files carry different contents, so that a command that shows the wrong one is found out
// by the text and not just by the name.
TEST_P(EvidZukaVysklFormTest, TheDocumentAndTheAttachmentsPdfsAreShownEachUnderItsOwnName)
{
    QList<QUrl> urls;
    // Records each address and reports success in place of opening it in another program.
    QelSetUrlOpener([&urls](const QUrl& url) {
        urls << url;
        return true;
    });
    QTemporaryDir dir;
    auto* form = OpenDispatch(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_TRUE(InsertZukaPdf(*form, kInsertPdf, dir.filePath(u"protokol.pdf"_s), "%PDF-1.4 protokol"));
    ASSERT_TRUE(InsertZukaPdf(*form, kInsertAttachments, dir.filePath(u"prilohy.pdf"_s), "%PDF-1.4 prilohy"));
    ASSERT_TRUE(form->Commands().HasFile()) << Boxes().toStdString();
    ASSERT_TRUE(form->Commands().HasAttachments()) << Boxes().toStdString();
    EXPECT_FALSE(form->GetControl(kShowPdf)->isHidden());
    EXPECT_FALSE(form->GetControl(kShowAttachments)->isHidden());
    // Attachments are shown first and the document second, the order in which the expected list
    // names them.
    ZyrSendCommand(form, kShowAttachments);
    ZyrSendCommand(form, kShowPdf);
    // Puts an empty opener back, because the recording one refers to this test's own list.
    QelSetUrlOpener({});
    ASSERT_EQ(urls.size(), 2) << Boxes().toStdString();
    QStringList shown;
    for (const QUrl& url : urls) {
        // What gets opened is a copy in the temporary folder, not the file that was inserted from
        // the test's directory.
        const QFileInfo opened(url.toLocalFile());
        EXPECT_EQ(opened.absoluteDir(), QDir(GetTempFolder()));
        QFile copy(opened.filePath());
        EXPECT_TRUE(copy.open(QIODevice::ReadOnly));
        shown << opened.fileName() + u'|' + QString::fromLatin1(copy.readAll());
    }
    // The copies are named after the document, and the dash of V-1 appears as an underscore in the
    // file name.
    EXPECT_EQ(shown, (QStringList{u"Přílohy k vyskladnění V_1.pdf|%PDF-1.4 prilohy"_s,
                                  u"Vyskladnění V_1.pdf|%PDF-1.4 protokol"_s}));

    m_boxes.m_texts.clear();
    // The removal asks first, and the prepared Yes lets it go on.
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(form, kRemovePdf);
    EXPECT_EQ(Boxes(), u"Přejete si opravdu odstranit pdf dokument z vyskladnění 'V-1' ?"_s);
    // Removing the document's pdf must leave the attachments in place, as they are kept apart.
    EXPECT_FALSE(form->Commands().HasFile());
    EXPECT_TRUE(form->Commands().HasAttachments());
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidZukaVysklFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
