/*
 * Opens lists and forms through registered templates over a three-row database fixture and checks
 * what the windows show and what closing them saves. SetUp puts fixture views and a recordset into
 * the class registry and gives a manager owned by the test three templates. The tests open these
 * by id, then reach the document or frame through the manager. For the closing questions they
 * queue an answer first, close the frame, and read the rows back from the database. TearDown has
 * to take the registered classes out again, since the registry outlives the test object.
 */
#include "app/ZyrMultiDocTemplate.h"

#include "app/QelShellStrings.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/QelShellTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelMenuIds.h"

#include <QLineEdit>
#include <QSplitter>

namespace {
namespace ZYR_UNITY_ID {

// The fixture form, offering or not to save a new record when its frame closes.
class COfferingForm : public CFixtureForm
{
public:
    bool OffersSaveOfNewOnClose() override { return s_bOffers; }
    // Static because the form is created by a factory inside OpenTemplate, where the test has no
    // instance to configure. It must be set before each opening; a value left by an earlier case
    // stays in force.
    static inline bool s_bOffers = true;
};

// Lists and forms of the user-interface fixture opened through registered templates.
class ZyrMultiDocTemplateTest : public UiDatabaseTest
{
protected:
    // Ids that neither the tables nor the router use.
    static constexpr int kList = 1991;
    static constexpr int kFormList = 1992;
    static constexpr int kForm = 1993;

    // A fatal failure or a skip in the base SetUp only returns from that function, so it has to be
    // asked about here before the database is touched. TearDown runs even then, and clears
    // registrations that may never have been made.
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CreateFixture(3);
        ZyrReplaceViewClass(QStringLiteral("CFixtureList"), [] { return new CFixtureList; });
        ZyrReplaceViewClass(QStringLiteral("CFixtureForm"), [] { return new CFixtureForm; });
        ZyrReplaceRecordsetClass(QStringLiteral("CRsFixOsoby"), ZyrRecordsetClassOf<CRsFixOsoby>());
        m_app.m_pDatabase = &ZyrDb();
        QelSetShellApp(&m_app);
        ZyrSetDocManager(&m_manager);
        auto add = [this](int id, int menu, EZyrTemplateKind kind, const char* frame, const char* view,
                          const char* second) {
            auto docTemplate = std::make_unique<CZyrMultiDocTemplate>(
                id, menu, kind, QStringLiteral("CRsFixOsoby"), QString::fromLatin1(frame), QString::fromLatin1(view));
            docTemplate->SetSecondViewClass(QString::fromLatin1(second));
            m_manager.AddTemplate(std::move(docTemplate));
        };
        add(kList, kMenuList, EZyrTemplateKind::Single, "CBaseListFrame", "CFixtureList", "");
        // CFixtureForm is the view and CFixtureList the second view; they come out as the upper
        // and the lower pane, in that order.
        add(kFormList, kMenuFormList, EZyrTemplateKind::FormList, "CBaseFormListFrame", "CFixtureForm", "CFixtureList");
        add(kForm, kMenuForm, EZyrTemplateKind::Single, "CBaseFormFrame", "CFixtureForm", "");
    }
    void TearDown() override
    {
        for (const QString& name : {QStringLiteral("CFixtureList"), QStringLiteral("CFixtureForm")})
            ZyrReplaceViewClass(name, {});
        ZyrReplaceRecordsetClass(QStringLiteral("CRsFixOsoby"), nullptr);
        // The shell is given the address of a member of this object, so the pointer is withdrawn
        // while m_app still exists.
        QelSetShellApp(nullptr);
        UiDatabaseTest::TearDown();
    }

    CTestShellApp m_app;
    // Declared after m_app and so destroyed before it: the manager and its templates go while the
    // app object is still alive.
    CQelZyrDocManager m_manager;
};

TEST_P(ZyrMultiDocTemplateTest, AListOpensWithItsRowsAndTheCallersFilter)
{
    CZyrParamCreate request;
    // Of the three fixture rows this drops the one whose nOsoby is 2, which leaves the two counted
    // below.
    request.m_strFilter = QStringLiteral("Osoby.nOsoby <> 2");
    ASSERT_TRUE(m_manager.OpenTemplate(kList, &request));
    // The request is written to as well as read: the caller finds in it the id of the template
    // that was opened.
    EXPECT_EQ(request.m_nTemplateId, kList);
    CZyrDocument* document = m_manager.FindOpenDocument(kList);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetTemplateId(), kList);
    ASSERT_NE(document->GetListView(), nullptr);
    EXPECT_EQ(document->GetListView()->GetRowCount(), 2);
    EXPECT_EQ(m_manager.CountOpenDocuments(kList), 1);
}

TEST_P(ZyrMultiDocTemplateTest, AFormAboveItsListShowsTheListsCurrentRow)
{
    ASSERT_TRUE(m_manager.OpenTemplate(kFormList, nullptr));
    CZyrDocument* document = m_manager.FindOpenDocument(kFormList);
    ASSERT_NE(document, nullptr);
    CZyrRecordView* form = document->GetFormView();
    ASSERT_NE(form, nullptr);
    auto* surname = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kPrijmeni));
    // No row was chosen by the test, so the form must have followed the row on which the list
    // stands right after opening.
    EXPECT_EQ(surname->text(), "Dvořák 0001");
    // The form is the upper pane, the list the lower one and the active view.
    auto* splitter = dynamic_cast<QSplitter*>(m_manager.FindTemplate(kFormList)->FindOpenFrame()->centralWidget());
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->widget(0), form->GetViewWidget());
    EXPECT_EQ(splitter->widget(1), document->GetListView()->GetViewWidget());
}

TEST_P(ZyrMultiDocTemplateTest, AFormWhoseRecordsetFailsOpensNoWindow)
{
    CZyrParamCreate request;
    // The column does not exist, so the failure comes from the query and not from the template,
    // which is registered properly.
    request.m_strFilter = QStringLiteral("NoSuchColumn = 1");
    EXPECT_FALSE(m_manager.OpenTemplate(kForm, &request));
    // A failed opening must also leave no half-made document behind for the manager to count.
    EXPECT_EQ(m_manager.CountOpenDocuments(kForm), 0);
}

TEST_P(ZyrMultiDocTemplateTest, ClosingAFormBeingEditedAsksWhetherToSaveIt)
{
    // Each answer gets a freshly opened form and a surname of its own, so the two queries after
    // the loop can tell which round wrote to the database.
    for (const EZyrAnswer answer : {EZyrAnswer::No, EZyrAnswer::Yes}) {
        ASSERT_TRUE(m_manager.OpenTemplate(kForm, nullptr));
        CZyrTemplateFrame* frame = m_manager.FindTemplate(kForm)->FindOpenFrame();
        auto* form = dynamic_cast<CZyrRecordView*>(frame->GetViews().front());
        ASSERT_NE(form, nullptr);
        auto* surname = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kPrijmeni));
        surname->setFocus();
        surname->clear();
        TypeInto(surname, answer == EZyrAnswer::Yes ? QStringLiteral("Uloženo") : QStringLiteral("Zahozeno"));
        // Makes sure that the typing really began an edit; otherwise the close would not exercise
        // the question about unsaved changes.
        ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);

        // Boxes of the previous round must go, or front() would return an old one. The answer has
        // to be queued before close(), which asks its question and uses the answer before it
        // returns.
        Messages().m_boxes.clear();
        Messages().m_answers = {answer};
        frame->close();
        ASSERT_FALSE(Messages().m_boxes.empty());
        EXPECT_EQ(Messages().m_boxes.front().text, "Přejete si před zavřením formuláře záznam uložit ?");
        EXPECT_FALSE(frame->isVisible());
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby WHERE Prijmeni = 'Zahozeno'").value(0), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby WHERE Prijmeni = 'Uloženo'").value(0), "1");
}

TEST_P(ZyrMultiDocTemplateTest, ClosingAFormOnANewRecordAsksOnlyWhenTheFormOffersIt)
{
    // The call returns the factory it replaces; it is kept so that the plain fixture form can be
    // put back after the loop.
    const CZyrViewFactory fixture =
        ZyrReplaceViewClass(QStringLiteral("CFixtureForm"), [] { return new COfferingForm; });
    const struct
    {
        const char* name;
        bool offers;
        bool newRecord;
        EZyrAnswer answer;
        // The expected outcome. A new record is asked about only if the form offers it, while an
        // edited one is asked about even with the offer off.
        bool asked;
        const char* surname;
    } cases[] = {
        {"offered and saved", true, true, EZyrAnswer::Yes, true, "Nový ano"},
        {"offered and dropped", true, true, EZyrAnswer::No, true, "Nový ne"},
        {"not offered: dropped without a word", false, true, EZyrAnswer::Yes, false, "Nový bez otázky"},
        {"an edited record is asked about all the same", false, false, EZyrAnswer::Yes, true, "Změněný"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COfferingForm::s_bOffers = c.offers;
        ASSERT_TRUE(m_manager.OpenTemplate(kForm, nullptr));
        CZyrTemplateFrame* frame = m_manager.FindTemplate(kForm)->FindOpenFrame();
        auto* form = dynamic_cast<COfferingForm*>(frame->GetViews().front());
        ASSERT_NE(form, nullptr);
        if (c.newRecord) {
            ZyrSendCommand(form, kCmdNew);
            ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        }
        auto* surname = dynamic_cast<QLineEdit*>(form->GetControl(CFixtureForm::kPrijmeni));
        surname->setFocus();
        surname->clear();
        TypeInto(surname, QString::fromUtf8(c.surname));
        ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);

        Messages().m_boxes.clear();
        // The case without a question gets a Yes too: if the form asked after all, the record
        // would be saved and both queries at the end would notice it.
        Messages().m_answers = {c.answer};
        frame->close();
        EXPECT_EQ(!Messages().m_boxes.empty(), c.asked);
        // The check above does not stop the test, so front() needs its own guard against an empty
        // list.
        if (!Messages().m_boxes.empty()) {
            EXPECT_EQ(Messages().m_boxes.front().text, "Přejete si před zavřením formuláře záznam uložit ?");
        }
        EXPECT_FALSE(frame->isVisible());
    }
    ZyrReplaceViewClass(QStringLiteral("CFixtureForm"), fixture);
    // All three new surnames match the pattern, so the absence of "Nový ne" and "Nový bez otázky"
    // shows that neither was stored.
    EXPECT_EQ(Rows("SELECT Prijmeni FROM Osoby WHERE Prijmeni LIKE 'Nový%' OR Prijmeni = 'Změněný' ORDER BY Prijmeni"),
              (QStringList{QStringLiteral("Nový ano"), QStringLiteral("Změněný")}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby").value(0), "4") << "three fixture rows and the new one saved";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrMultiDocTemplateTest);

} // namespace ZYR_UNITY_ID
} // namespace
