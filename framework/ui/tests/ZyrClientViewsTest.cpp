/*
 * Checks that printing from a client form or list saves a form being edited first, and then opens
 * the report set that applies. Nothing is printed: the tests read the opened template numbers from
 * the fixture manager's m_opened. Forms get the print commands through ZyrSendCommand, lists
 * through PrintList. The form's m_bValid decides whether the save that precedes printing succeeds.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrClientRecordView.h"
#include "framework/ui/lists/ZyrClientListView.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kPrijmeni = 7301;
constexpr int kFormReport = 1901;
constexpr int kDocumentReport = 1902;

// A person's form that prints through its report set; it can be told to refuse its save.
class CPrintingForm : public CZyrClientRecordView
{
public:
    CPrintingForm() : CZyrClientRecordView(0, kPrijmeni)
    {
        SetLayout({{.id = kPrijmeni, .field = ZyrEditField, .column = "Prijmeni", .label = "Příjmení:"}});
    }
    // False makes the save fail, which leaves the form in its edit state with the typed text not
    // stored.
    bool ValidateRecord() override { return m_bValid; }

    bool m_bValid = true;
};

constexpr int kPersonsReport = 1903;
constexpr int kNodeReport = 1904;

// A list whose report set follows the class of the recordset it is given.
class CSelectingList : public CZyrClientListView
{
public:
    void SelectReportTemplate() override
    {
        // Counted so that a test can tell one choice per opened list from a choice repeated at
        // each print.
        ++m_nSelections;
        // The cast asks for the derived class, since a CRsNodeOsoby is also a CRsFixOsoby and a
        // test for the base would match both. Any other recordset, or none, gets the persons'
        // report.
        SetReportTemplateId(dynamic_cast<CRsNodeOsoby*>(GetRecordset()) ? kNodeReport : kPersonsReport);
    }
    int m_nSelections = 0;
};

class ZyrClientViewsTest : public UiDatabaseTest
{
protected:
    CPrintingForm* OpenForm()
    {
        CreateFixture(3);
        CZyrParamCreate request;
        request.m_strFilter = "Osoby.nOsoby=1";
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        m_pDocument = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        // The fallback for a form that has no report set of its own; it differs from kFormReport
        // so that a test can see which one was used.
        m_pDocument->SetReportTemplateId(kDocumentReport);
        auto* form = new CPrintingForm;
        frame->show();
        EXPECT_TRUE(m_pDocument->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
        return form;
    }

    // Not owned: the frame took the document over, so the pointer is good only while that frame
    // lives.
    CZyrDocument* m_pDocument = nullptr;
};

TEST_P(ZyrClientViewsTest, AFormIsSavedBeforeItPrintsAndARefusedSavePrintsNothing)
{
    CPrintingForm* form = OpenForm();
    auto* surname = dynamic_cast<CZyrEdit*>(form->GetControl(kPrijmeni));
    ASSERT_NE(surname, nullptr);

    // Without a report set of its own the form prints through its document's.
    ZyrSendCommand(form, kCmdPrintPreview);
    EXPECT_EQ(Manager().m_opened, std::vector<int>({kDocumentReport}));

    form->SetReportTemplateId(kFormReport);
    form->m_bValid = false;
    // With the whole text selected the typed name replaces the old surname, and the typing is what
    // starts the edit.
    surname->selectAll();
    TypeInto(surname, "Nováková");
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    ZyrSendCommand(form, kCmdPrint);
    // The one entry is the preview from before; the refused print added none.
    EXPECT_EQ(Manager().m_opened.size(), 1u) << "the refused save printed nothing";
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);

    form->m_bValid = true;
    // The third command, after preview and print, takes the same way: save, then open the form's
    // own set, which now goes before the document's.
    ZyrSendCommand(form, kCmdReport);
    EXPECT_EQ(Manager().m_opened, std::vector<int>({kDocumentReport, kFormReport}));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows("SELECT Prijmeni FROM Osoby WHERE nOsoby = 1"), QStringList({"Nováková"}));
}

TEST_P(ZyrClientViewsTest, AListInAFormBeingEditedSavesTheFormFirstAndTheExcelExportSaysItIsMissing)
{
    CPrintingForm* form = OpenForm();
    // The list has neither document nor recordset here; its place inside the form's content is
    // what ties it to the form that must be saved.
    auto* list = new CZyrClientListView(form->GetContent());
    list->SetReportTemplateId(kFormReport);
    auto* surname = dynamic_cast<CZyrEdit*>(form->GetControl(kPrijmeni));
    surname->selectAll();
    TypeInto(surname, "Malá");
    form->m_bValid = false;
    list->PrintList(kCmdPrint);
    EXPECT_TRUE(Manager().m_opened.empty());
    form->m_bValid = true;
    list->PrintList(kCmdPrint);
    EXPECT_EQ(Manager().m_opened, std::vector<int>({kFormReport}));
    EXPECT_EQ(Rows("SELECT Prijmeni FROM Osoby WHERE nOsoby = 1"), QStringList({"Malá"}));

    Messages().m_boxes.clear();
    // The export puts up one message box and needs no rows in the list.
    list->ExportToExcel();
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Export seznamu do Excelu není v této instalaci k dispozici.");
}

TEST_P(ZyrClientViewsTest, AListChoosesItsReportSetByItsRecordsetOnceAndPrintsThroughIt)
{
    CreateFixture(3);
    struct SCase
    {
        std::unique_ptr<CZyrRecordset> recordset;
        int expected;
    };
    // A plain array, because a std::vector filled from a braced list would have to copy the
    // unique_ptr members.
    SCase cases[] = {{std::make_unique<CRsFixOsoby>(&ZyrDb()), kPersonsReport},
                     {std::make_unique<CRsNodeOsoby>(&ZyrDb()), kNodeReport}};
    for (SCase& test : cases) {
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
        auto* list = new CSelectingList;
        frame->show();
        // The recordset is moved out, so each case can be opened only once.
        ASSERT_TRUE(document->OpenListView(list, frame, std::move(test.recordset)));
        // Checked before any printing: opening the view has already made the choice, and the
        // document below carries it.
        EXPECT_EQ(list->m_nSelections, 1);
        EXPECT_EQ(document->GetReportTemplateId(), test.expected) << "the document takes the list's set";
        Manager().m_opened.clear();
        list->PrintList(kCmdPrint);
        EXPECT_EQ(Manager().m_opened, std::vector<int>({test.expected}));
        // The views go with their frame, so list and document must not be used after this, and the
        // next case starts without them.
        delete frame;
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrClientViewsTest);

} // namespace ZYR_UNITY_ID
} // namespace
