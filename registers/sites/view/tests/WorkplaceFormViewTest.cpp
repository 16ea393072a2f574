/*
 * Drives the workplace form against a real database and checks both the texts it shows and the
 * rows it saves. The fixture seeds a small set of linked rows and puts a recording document
 * manager in place of the current one, so list commands can be checked without opening windows.
 * Each test opens a form through the shared helper, sends it commands, then reads its controls,
 * the tables or the recorder.
 */
#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrFrameWnd.h"
#include "maps/engine/RsShp.h"
#include "registers/codes/RsOrp.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/PracovForm.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// Opens nothing: records the templates a view asked for.
class CTemplateRecorder : public CZyrDocManager
{
public:
    // Reports success though no document exists, so the caller goes on as after a real opening.
    bool OpenTemplate(int nTemplateId, CZyrParamCreate*) override
    {
        m_opened.push_back(nTemplateId);
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }
    std::vector<int> m_opened;
};

// Owns the recorder that is installed as the document manager, so the former manager has to be put
// back before the fixture is destroyed.
class WorkplaceFormViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // Leaving here keeps m_previous null, which tells TearDown that no manager was replaced.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // Rows go in before the rows that refer to them: building 2 names organisation 1, address
        // 7 and map object 6, and address 7 names Orp 3.
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Orp (nOrp, gOrp, NazOrp) VALUES (3, 'G-ORP-3', 'Kolín')"_s);
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto, nOrp) VALUES "
                        "(7, 'G-A-7', %1, 'Polní 5', '28002', 'Kolín', 3)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, NazShp, IdeShp, JeXY) VALUES "
                        "(6, 'G-S-6', %1, 'Hasičárna', 'B-6', 'A')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg, nAdresy, nShp) VALUES "
                        "(2, 'G-B-2', %1, 'Zbrojnice', 1, 7, 6)"_s.arg(node));
        // Both workplaces start without a building, so a building found on one later was put there
        // by the test.
        Db().ExecuteSQL(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (1, 'G-P-1', %1, 'Velín'), "
                        "(2, 'G-P-2', %1, 'Dílna')"_s.arg(node));
        // The current manager must be read before the recorder takes its place, or there would be
        // nothing to restore.
        m_previous = ZyrGetDocManager();
        ZyrSetDocManager(&m_recorder);
    }
    void TearDown() override
    {
        if (m_previous)
            ZyrSetDocManager(m_previous);
        EntityBaseTest::TearDown();
    }

    // Builds frame, document and form in that order and returns the form, or null when the view
    // cannot be opened. Form has to derive from CPracovForm. The frame is stored in m_frames, so
    // it outlives this call and the returned pointer stays usable in the test.
    template <typename Form> CPracovForm* Open(const QString& filter, int templateId = kTplPracovForm)
    {
        Param().SetCurNode(m_nOwnNode);
        auto* form = new Form;
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        request.m_strFilter = filter;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, templateId));
        if (!document->OpenFormView(form, frame.get(), std::make_unique<CRsPracov>()))
            return nullptr;
        frame->resize(frame->sizeHint());
        frame->show();
        // Lets the pending show and layout events run before the form is grabbed or used.
        QApplication::processEvents();
        // The picture is named after the template id alone, so a later form of the same template
        // writes to the same file name.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(templateId));
        return form;
    }
    // The question mark sets a missing control, or one that is not an edit, apart from an edit
    // that is empty.
    static QString Text(CPracovForm* form, int id)
    {
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        return edit ? edit->GetText() : u"?"_s;
    }

    CTemplateRecorder m_recorder;
    CZyrDocManager* m_previous = nullptr;
};

TEST_P(WorkplaceFormViewTest, APickedBuildingBringsItsAddressProcessorAndMapObject)
{
    CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 1"_s);
    ASSERT_TRUE(form);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // The building list as the picker shows it.
    CRsBudovy picked;
    picked.Initialize();
    // The relations are marked before Open, reaching the Orp through the address, because the form
    // is to show their texts.
    picked.m_pOrg->SetUsed();
    picked.m_pAdresy->SetUsed();
    picked.m_pAdresy->Initialize();
    picked.m_pAdresy->m_pOrp->SetUsed();
    picked.SetKeyFilter(2);
    ASSERT_TRUE(picked.Open());
    // The cast holds because Open hands the view a CRsPracov.
    auto* workplace = static_cast<CRsPracov*>(form->GetRecordset());
    form->ExchangeSingleControl(CPracovForm::kPickBudovy, &picked, false, workplace->m_pBudovy);
    EXPECT_EQ(Text(form, CPracovForm::kNazBudovy), u"Zbrojnice"_s);
    EXPECT_EQ(Text(form, CPracovForm::kUlice), u"Polní 5"_s);
    EXPECT_EQ(Text(form, CPracovForm::kMisto), u"Kolín"_s);
    EXPECT_EQ(Text(form, CPracovForm::kNazOrp), u"Kolín"_s);
    EXPECT_EQ(Text(form, CPracovForm::kNazOrg), u"Hasiči"_s);
    EXPECT_EQ(Text(form, CPracovForm::kNazShp), u"Hasičárna"_s);
    EXPECT_EQ(Text(form, CPracovForm::kIdeShp), u"B-6"_s);
    ZyrSendCommand(form, kCmdSave);
    // Columns are joined by a bar: 2 is the picked building and 6 the map object taken over from
    // it.
    EXPECT_EQ(Rows(u"SELECT nBudovy, nShp FROM Pracov WHERE nPracov = 1"_s), QStringList{u"2|6"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    // The building keeps its processor and address.
    EXPECT_EQ(Rows(u"SELECT nOrg, nAdresy FROM Budovy WHERE nBudovy = 2"_s), QStringList{u"1|7"_s});
}

TEST_P(WorkplaceFormViewTest, TheManagingWorkplaceIsSavedAsAHierarchyLinkAndShownAgain)
{
    CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
    ASSERT_TRUE(form);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // The superior is given by name only; saving has to find key 1 for Velín, which gives the row
    // 2|1 below.
    dynamic_cast<CZyrEdit*>(form->GetControl(CPracovForm::kNazPracovVys))->setText(u"Velín"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Rows(u"SELECT nPracov, nPracovVys FROM PracovStru"_s), QStringList{u"2|1"_s})
        << m_boxes.m_texts.join(u'|').toStdString();

    // A second form is opened so that the name has to come from the stored link, not from the text
    // typed into the first.
    CPracovForm* again = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
    ASSERT_TRUE(again);
    EXPECT_EQ(Text(again, CPracovForm::kNazPracovVys), u"Velín"_s);

    // Emptied, the link goes.
    ASSERT_TRUE(ZyrSendCommand(again, kCmdBeginEdit));
    dynamic_cast<CZyrEdit*>(again->GetControl(CPracovForm::kNazPracovVys))->setText(QString());
    ZyrSendCommand(again, kCmdSave);
    EXPECT_EQ(Rows(u"SELECT nPracov FROM PracovStru"_s), QStringList{});
}

TEST_P(WorkplaceFormViewTest, TheListsWaitForTheSavedWorkplace)
{
    // No stored workplace has a null key, so the form comes up in the new state.
    CPracovForm* form = Open<CPracovFormAdd>(u"Pracov.nPracov IS NULL"_s, kTplPracovFormAdd);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    for (const int list : {CPracovForm::kZdrojeSil, CPracovForm::kZdrojeSluzeb, CPracovForm::kPodrizenaPracoviste,
                           CPracovForm::kPodrizeneSklady, CPracovForm::kSeznamPracujicich})
        ZyrSendCommand(form, list);
    EXPECT_TRUE(m_recorder.m_opened.empty());

    CPracovForm* stored = Open<CPracovForm>(u"Pracov.nPracov = 1"_s);
    ASSERT_TRUE(stored);
    ZyrSendCommand(stored, CPracovForm::kPodrizenaPracoviste);
    EXPECT_EQ(m_recorder.m_opened, std::vector<int>{kTplPracovList});
    // The expected 1 equals the key of the opened workplace; the seeded building has key 2.
    EXPECT_EQ(Param().GetCurBudovy(), 1);
}

ZYR_INSTANTIATE_DATABASE_TESTS(WorkplaceFormViewTest);

} // namespace
