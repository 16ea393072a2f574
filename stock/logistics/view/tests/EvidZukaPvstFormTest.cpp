/*
 * Checks the entry permit form: saving without a request or persons, the rights that depend on the
 * node's designation, and the handling of its PDF. The fixture seeds one open and one complete
 * permit, and the shared base class supplies the helpers for opening forms and reading controls.
 * SetDesignation is called before a form is opened where the rights matter, since the same permit
 * then answers differently. Effects are read from the stored rows, the gathered message boxes and
 * recorded openings.
 */
#include "stock/logistics/view/EvidZukaPvstForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "stock/logistics/view/EvidDoklOsobyList.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/logistics/view/tests/EvidZukaFormTest.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The person "Malá" (M1); the own node's permit PV1 is open with the person O-2 in the order 2, permit PV2 is
// complete.
class EvidZukaPvstFormTest : public EvidZukaFormTestBase<CRsEvidZukaPvst>
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // The inserts need a working database, so a skipped or failed base setup ends here.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both permits have the code 9 and differ in JeStavAkt: 'N' is open, 'A' complete. The
        // person row comes last because it refers to permit 100.
        Insert({u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, IdeOsoby) VALUES (50, 'G-P-50', %1, 'Malá', "
                "'M1')"_s,
                u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt) VALUES "
                "(100, 'G-ED-100', %1, 9, 'PV1', 'N'), (101, 'G-ED-101', %1, 9, 'PV2', 'A')"_s,
                u"INSERT INTO EvidDoklOsoby (nEvidDoklOsoby, gEvidDoklOsoby, nUzlu, nEvidDokl, PorCisEvidDoklOsoby, "
                "NazOsoby, IdeOsoby) VALUES (300, 'G-EO-300', %1, 100, 2, 'Nováková', 'O-2')"_s});
    }
    CEvidZukaPvstForm* OpenPermit(long key) { return OpenDocument<CEvidZukaPvstForm>(kTplEvidZukaPvstForm, key); }
};

// First a new permit is saved with nothing but its identifier, then the seeded one is used for the
// rules on its person.
TEST_P(EvidZukaPvstFormTest, APermitSavesWithoutRequestAndPersonsAndAnyOfThePersonAsksForItsIdentifier)
{
    // In these tests 5 is the manager's node, where permits can be added and edited, and 4 is a
    // branch.
    SetDesignation(5);
    auto* form = Open<CEvidZukaPvstFormAdd>(kTplEvidZukaPvstFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // A permit has no items: the means control and the item list are absent, not merely hidden, so
    // callers get null.
    EXPECT_EQ(form->GetControl(kNazProstr), nullptr);
    EXPECT_EQ(form->GetItemList(), nullptr);
    ::Type(*form, kIdeEvidDokl, u"PV9"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // COALESCE turns a missing request into "-", so the expected "9|-" shows the code set by the
    // form and an empty reference.
    EXPECT_EQ(Rows(u"SELECT KodEvidDokl, COALESCE(IdeEvidDokl2, '-') FROM EvidDokl WHERE IdeEvidDokl = 'PV9'"_s),
              QStringList{u"9|-"_s});
    // Without a request the button that opens it does nothing.
    COpenRecorder recorder;
    ZyrSendCommand(form, kPozadavekVice);
    EXPECT_TRUE(recorder.m_opened.empty());

    // A picked person leaves the order number as it was; the order number alone asks for the person.
    auto* open = OpenPermit(100);
    ASSERT_NE(open, nullptr) << Boxes().toStdString();
    // The open permit shows person O-2 with the order number 2. The pick replaces the identifier
    // by M1, while the 2 stays.
    ASSERT_TRUE(PickZukaRow<CRsOsoby>(ZyrDb(), *open, kPickNazOsobyPov, 50));
    EXPECT_EQ(Text(*open, kIdeOsobyPov), u"M1"_s);
    EXPECT_EQ(Text(*open, kPorCisOsobyPov), u"2"_s);
    // A new person is started so that the order number is the only thing typed for it. That alone
    // counts as a begun person and makes the identifier required.
    ZyrSendCommand(open, kNovaOsobaPov);
    ::Type(*open, kPorCisOsobyPov, u"2"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(open->SaveRecord());
    EXPECT_EQ(Boxes(), u"Pole \"Ident. osoby\" není vyplněné !"_s);
}

// Permit 101 is complete in both halves, so the different answers on deleting come from the
// designation alone.
TEST_P(EvidZukaPvstFormTest, ABranchOnlyViewsPermitsAndDeletesEvenACompleteOne)
{
    SetDesignation(4);
    auto* form = OpenPermit(101);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    EXPECT_FALSE(form->CanAddNew());
    EXPECT_FALSE(form->IsEditable());
    EXPECT_TRUE(form->CanDelete());
    EXPECT_EQ(qobject_cast<QAbstractButton*>(form->GetControl(kJeStavAktDokl))->text(), u"Je úplné?"_s);
    // The Word document can be written although the form is not editable.
    ExpectWordWritten(*form, kWordPvst, u"POVOLENÍ KE VSTUPU"_s);
    GrabWindow(*form->window(), u"1711"_s);
    GrabTab(*form, 1, u"1711-persons"_s);

    // Elsewhere a complete permit stays.
    SetDesignation(5);
    // The permit is opened again after the designation changes, so the new form works out its
    // rights afresh.
    auto* manager = OpenPermit(101);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->CanAddNew());
    EXPECT_FALSE(manager->CanDelete());
}

TEST_P(EvidZukaPvstFormTest, ThePermitsPdfIsShownFromThePrivateTemporaryFolderUnderItsPlainName)
{
    QList<QUrl> urls;
    // The recorder takes the place of the real opener, so showing the PDF gives an address to
    // compare and starts no viewer.
    QelSetUrlOpener([&urls](const QUrl& url) {
        urls << url;
        return true;
    });
    QTemporaryDir dir;
    auto* form = OpenPermit(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    // The source is named povoleni.pdf, so a shown name containing PV1 can only have been built
    // from the permit.
    ASSERT_TRUE(InsertZukaPdf(*form, kInsertPdf, dir.filePath(u"povoleni.pdf"_s), "%PDF-1.4 povoleni"));
    ASSERT_TRUE(form->Commands().HasFile()) << Boxes().toStdString();
    ZyrSendCommand(form, kShowPdf);
    QelSetUrlOpener({});
    ASSERT_EQ(urls.size(), 1) << Boxes().toStdString();
    const QFileInfo opened(urls[0].toLocalFile());
    // The file name is written without diacritics, unlike the question below, which has
    // "povolení".
    EXPECT_EQ(opened.fileName(), u"Povoleni ke vstupu PV1.pdf"_s);
    EXPECT_EQ(opened.absoluteDir(), QDir(GetTempFolder()));

    m_boxes.m_texts.clear();
    // The answer is set before the command, because the box is answered while the command runs.
    // After No the file must still be there.
    m_boxes.m_answer = EZyrAnswer::No;
    ZyrSendCommand(form, kRemovePdf);
    EXPECT_EQ(Boxes(), u"Přejete si opravdu odstranit pdf dokument z povolení ke vstupu 'PV1' ?"_s);
    EXPECT_TRUE(form->Commands().HasFile());
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidZukaPvstFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
