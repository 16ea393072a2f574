/*
 * Runs the receipt forms against seeded rows and checks them by their controls, their message
 * boxes and the rows left in the database. A test opens the add form or a stored receipt, feeds it
 * typed text, picker rows or commands as a user would, and then saves or asks what is allowed. The
 * shared box recorder keeps gathering texts, so it is cleared just before the step whose message
 * is compared. The fixture's rows are a common start that the expected names, keys and quantities
 * are taken from.
 */
#include "stock/logistics/view/EvidZukaNasklForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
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
#include <QTabWidget>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// On a branch node: organisations "OSS A" (unit "OJ A") and "OSS B", the means "Deka" in "ks" and "Plachta", the
// resource R1 of OSS A in store "Hala 1" and R2 of none in no store. Receipt S-1 is open with an item of R2, receipt
// S-2 complete; the newest store movement is the dispatch V-1 to branch "Pobočka Sever".
class EvidZukaNasklFormTest : public EvidZukaFormTestBase<CRsEvidZukaNaskl>
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A return inside the base SetUp does not end this one, so without the check the inserts
        // would run for a skipped or failed setup.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Designation 4 makes the own node a branch; the call also reloads the caches, so the
        // forms opened later see it.
        SetDesignation(4);
        // Parents come before the rows that refer to them. Kind 6 is a receipt and kind 8 a
        // dispatch. The documents have no dates; V-1 is inserted last with the highest key, 102.
        // S-1 names another branch, "Pobočka Jih", so a form that took the branch from a receipt
        // would show the wrong one.
        Insert({u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'A'), (2, 'G-O-2', %1, 'B')"_s,
                u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, JePobocka) "
                "VALUES (10, 'G-OS-10', %1, 1, NULL, 'A', 'N')"_s,
                u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, JeZruseno) VALUES "
                "(25, 'G-P-25', %1, 'Deka', 5, 'N'), (26, 'G-P-26', %1, 'Plachta', 5, 'N')"_s,
                u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu) VALUES "
                "(40, 'G-S-40', %1, 'Hala 1', 'H1')"_s,
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nOrg, nSkladu) "
                "VALUES (30, 'G-A-30', %1, 1, 'R1', 25, 1, 40), (31, 'G-A-31', %1, 1, 'R2', 26, NULL, NULL)"_s,
                u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt, NazOrg1, "
                "NazOrgStrukt2) VALUES (100, 'G-ED-100', %1, 6, 'S-1', 'N', 'B', 'Pobočka Jih'), "
                "(101, 'G-ED-101', %1, 6, 'S-2', 'A', 'B', NULL), (102, 'G-ED-102', %1, 8, 'V-1', 'N', NULL, "
                "'Pobočka Sever')"_s,
                u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno, "
                u"Plocha) "
                "VALUES (200, 'G-EP-200', %1, 100, 31, 1, 2, 6), (201, 'G-EP-201', %1, 101, 31, 1, 1, 3)"_s});
    }
    CEvidZukaNasklForm* OpenReceipt(long key) { return OpenDocument<CEvidZukaNasklForm>(kTplEvidZukaNasklForm, key); }
    // Rs must be the recordset the picker's command hands over, as CRsProstr for kPickProstr.
    // False means that the row is missing or the form refused it.
    template <typename Rs> bool Pick(CEvidZukaNasklForm& form, int picker, long key)
    {
        return PickZukaRow<Rs>(ZyrDb(), form, picker, key);
    }
};

TEST_P(EvidZukaNasklFormTest, ANewReceiptTakesTheBranchOfTheNewestMovementAndItsItemNeedsTheAreaAndTakesTheStore)
{
    auto* form = Open<CEvidZukaNasklFormAdd>(kTplEvidZukaNasklFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_EQ(Text(*form, kNazOrgStruktPob), u"Pobočka Sever"_s);
    // The quantity starts at 1 without typing, and the save below relies on it.
    EXPECT_EQ(Text(*form, kMnoPol), u"1"_s);
    // The new receipt has no control for the request's identifier, so the lookup gives null.
    EXPECT_EQ(form->GetControl(kIdePozOss), nullptr);
    ::Type(*form, kIdeEvidDokl, u"S-9"_s);

    // A means leaves the store alone, a resource brings its own.
    ASSERT_TRUE(Pick<CRsProstr>(*form, kPickProstr, 26));
    EXPECT_EQ(Text(*form, kNazSkladu), QString());
    // Resource 30 belongs to means 25, so this pick also replaces "Plachta", chosen just before,
    // with "Deka".
    ASSERT_TRUE(Pick<CRsAnZdrojeProstr>(*form, kPickIdeProstr, 30));
    EXPECT_EQ(Text(*form, kNazSkladu), u"Hala 1"_s);
    EXPECT_EQ(Text(*form, kIdeSkladu), u"H1"_s);
    EXPECT_EQ(Text(*form, kNazProstr), u"Deka"_s);
    m_boxes.m_texts.clear();
    // Identifier, means and quantity are filled by now, which leaves the area as the one thing the
    // save can ask for.
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(Boxes(), u"Pole \"Plocha [m2]\" není vyplněné !"_s);
    ::Type(*form, kPlocha, u"12"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The row reads 1|12|30: the default quantity, the typed area and the key of the picked
    // resource. The cast drops any decimals a database would print with the quantity.
    EXPECT_EQ(
        Rows(
            u"SELECT CAST(EvidDoklPol.Mno AS INTEGER), EvidDoklPol.Plocha, EvidDoklPol.nAnZdroje FROM EvidDoklPol JOIN "
            "EvidDokl ON EvidDokl.nEvidDokl = EvidDoklPol.nEvidDokl WHERE EvidDokl.IdeEvidDokl = 'S-9'"_s),
        QStringList{u"1|12|30"_s});

    // An area alone asks for the means name first.
    auto* open = OpenReceipt(100);
    ASSERT_NE(open, nullptr);
    // The command starts a new item, so the typing below does not change the stored item 200. The
    // quantity is emptied to leave the area as the sole entry; the message still names the means,
    // not the quantity.
    ZyrSendCommand(open, kNovaPolozkaDokl);
    ::Type(*open, kMnoPol, QString());
    ::Type(*open, kPlocha, u"4"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(open->SaveRecord());
    EXPECT_EQ(Boxes(), u"Pole \"Název prostředku\" není vyplněné !"_s);
}

TEST_P(EvidZukaNasklFormTest, AResourceOfAnotherOssIsRefusedInTheDocumentsWords)
{
    // S-1 is made out for organisation "B", while resource 30 is held by organisation 1, "A".
    auto* form = OpenReceipt(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ZyrSendCommand(form, kNovaPolozkaDokl);
    // The form accepts the pick itself; the organisations are compared when the record is saved.
    // The area is typed first so that its own message does not come instead.
    ASSERT_TRUE(Pick<CRsAnZdrojeProstr>(*form, kPickIdeProstr, 30));
    ::Type(*form, kPlocha, u"5"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(
        Boxes(),
        u"Zdroj prostředku 'R1' je evidován pro OSS 'A'.\n\nNelze ho proto vložit do dokladu určeného pro OSS 'B' !"_s);
    // The seeded items both use resource 31, so a count above 0 could come only from the refused
    // save.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol WHERE nAnZdroje = 30"_s), QStringList{u"0"_s});
}

TEST_P(EvidZukaNasklFormTest, TheDocumentAndTheAttachmentsAreKeptAndRemovedApart)
{
    // The directory is removed with its files when the object goes out of scope, so it is declared
    // before the form uses its paths.
    QTemporaryDir dir;
    auto* form = OpenReceipt(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    // The helper returns true once the command is sent, whatever the form did with the file, so
    // the insertion is proved by the HasFile check that follows.
    ASSERT_TRUE(InsertZukaPdf(*form, kInsertPdf, dir.filePath(u"protokol.pdf"_s), "%PDF-1.4 naskladneni"));
    EXPECT_TRUE(form->Commands().HasFile()) << Boxes().toStdString();
    EXPECT_FALSE(form->Commands().HasAttachments());
    ASSERT_TRUE(InsertZukaPdf(*form, kInsertAttachments, dir.filePath(u"prilohy.pdf"_s), "%PDF-1.4 naskladneni"));
    EXPECT_TRUE(form->Commands().HasAttachments()) << Boxes().toStdString();
    // Both files have the same content, yet they must be kept under two different keys. A
    // comparison with NULL is not true in SQL, so the count of 1 also shows that both columns are
    // set.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl WHERE nEvidDokl = 100 AND nSoub <> nSoub2"_s), QStringList{u"1"_s});

    m_boxes.m_texts.clear();
    // The removal asks first; Yes lets it go through, and the checks below show that it clears
    // nSoub2 and leaves nSoub alone.
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(form, kRemoveAttachments);
    EXPECT_EQ(Boxes(), u"Přejete si opravdu odstranit pdf přílohy k naskladnění 'S-1' ?"_s);
    EXPECT_FALSE(form->Commands().HasAttachments());
    EXPECT_TRUE(form->Commands().HasFile());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl WHERE nEvidDokl = 100 AND nSoub IS NOT NULL AND nSoub2 IS NULL"_s),
              QStringList{u"1"_s});
}

TEST_P(EvidZukaNasklFormTest, ACompleteReceiptIsLockedWhileAnOpenOneOfTheBranchIsItsToChange)
{
    // S-1 has JeStavAkt 'N' and S-2 has 'A'; the node and the kind are the same, so the differing
    // rights come from that flag.
    auto* open = OpenReceipt(100);
    ASSERT_NE(open, nullptr) << Boxes().toStdString();
    EXPECT_TRUE(open->CanAddNew());
    EXPECT_TRUE(open->IsEditable());
    EXPECT_TRUE(open->CanDelete());
    EXPECT_TRUE(open->GetItemList()->CanAddNew());
    EXPECT_EQ(open->GetItemList()->GetRowCount(), 1);

    auto* form = OpenReceipt(101);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CanDelete());
    EXPECT_FALSE(form->GetItemList()->CanAddNew());
    EXPECT_FALSE(form->GetItemList()->CanDelete());
    EXPECT_FALSE(form->GetPersonList()->CanAddNew());
    EXPECT_FALSE(form->GetPersonList()->CanDelete());
    // Completeness locks the items and persons but does not take away the Word output.
    EXPECT_FALSE(form->GetControl(kWordPrijem)->isHidden());
    // The picture is of the open receipt, with the tab of index 2 in front; nothing is compared
    // here.
    GrabTab(*open, 2, u"1699-items"_s);
}

// TEST_P only registers patterns; this line supplies the databases they run on.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidZukaNasklFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
