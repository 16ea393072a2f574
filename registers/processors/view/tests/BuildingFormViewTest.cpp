/*
 * Drives the building form and its variant for new buildings over a real database, using the
 * commands and typed text a user would produce. SetUp seeds three buildings that differ in their
 * map object: none, one without coordinates and one with them. Open puts a form on a building
 * chosen by a filter, and the tests then read back stored rows, message boxes and the form's
 * state. What a form tries to open is caught by m_recorder, whose entries keep the template or
 * command id together with the context passed along.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/sites/view/BudovyForm.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QApplication>
#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class BuildingFormViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The required-field messages name the captions of the registers' string tables.
        static const bool registered = [] {
            // The initialiser of a function-local static runs once per process, so the string
            // tables are registered for the first test and not added again by the later ones.
            QelRegisterPersonsRegister();
            QelRegisterProcessorsRegister();
            QelRegisterSitesRegister();
            // The plan module, above this one, brings the processor organisation's caption.
            static constexpr SZyrStringRow kPlanCaptions[] = {{kCapNazOrgZpr, "Název organizace zpracovatele"}};
            ZyrAddStringTable(kPlanCaptions);
            return true;
        }();
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
        // about here. Without this check the inserts below would run with no usable database.
        if (!registered || IsSkipped() || HasFatalFailure())
            return;
        // Kept as text because each statement needs it; arg replaces every %1 in a statement, so
        // one call fills the node of all its rows.
        const QString node = QString::number(m_nOwnNode);
        // The tests type this name into the organisation field, and key 1 is what they then expect
        // in nOrg.
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (1, 'G-Z-1', %1, 1, 'HZS')"_s.arg(node));
        // The two map objects differ in JeXY: 5 has 'N' and 6 has 'A'. The show-in-map test relies
        // on this flag to tell a missing position from a present one.
        Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, NazShp, JeXY) VALUES (5, 'G-S-5', %1, 'Bod bez', 'N'), "
                        "(6, 'G-S-6', %1, 'Bod s', 'A')"_s.arg(node));
        // Building 1 has no map object, 2 points to object 5 and 3 to object 6. The tests pick a
        // building by the map object case they need, so changing a link here changes their
        // meaning.
        Db().ExecuteSQL(
            u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nShp) VALUES "
            "(1, 'G-B-1', %1, 'Hala', NULL), (2, 'G-B-2', %1, 'Kůlna', 5), (3, 'G-B-3', %1, 'Sklad', 6)"_s.arg(node));
        // Created last, so an early return above leaves the optional empty; resetting an empty
        // optional in TearDown does nothing.
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder sits on top of the fixture's document manager, so it is taken down first,
        // in reverse order of setup, before the base class clears its own state.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }

    // Opens a form of the given class on the rows the filter selects and returns it as the common
    // building form, or null when the view does not open. The frame is kept in m_frames, so it
    // outlives this call and several forms may be open at once until that container is cleared.
    template <typename Form> CBudovyForm* Open(const QString& filter, int templateId = kTplBudovyForm)
    {
        // Set on each opening, so that whether a building belongs to the own node is judged
        // against the same node in every test.
        Param().SetCurNode(m_nOwnNode);
        auto* form = new Form;
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        request.m_strFilter = filter;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, templateId));
        if (!document->OpenFormView(form, frame.get(), std::make_unique<CRsBudovy>()))
            return nullptr;
        frame->resize(frame->sizeHint());
        frame->show();
        // Showing a window only queues part of its work; handling the events here completes layout
        // and painting before a test reads the controls or the picture is taken.
        QApplication::processEvents();
        // Pictures are written only when the variable names a folder. The file name is the
        // template id, so a later form of the same template replaces the earlier picture.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(templateId));
        return form;
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(BuildingFormViewTest, APersonNeedsASurnameAndASurnameNeedsTheProcessorOrganisation)
{
    // Each case leaves out one link of the chain from person to surname to organisation: the first
    // gives a first name without a surname, the second a surname without an organisation. The
    // message must name the missing field.
    const struct
    {
        const char* org;
        const char* surname;
        const char* firstName;
        const char* message;
    } cases[] = {
        {"Hasiči", "", "Jan", "Pole \"Příjmení komp.osoby zpr.\" není vyplněné !"},
        {"", "Novák", "", "Pole \"Organizace zpracovatele\" není vyplněné !"},
    };
    for (const auto& c : cases) {
        CBudovyForm* form = Open<CBudovyForm>(u"Budovy.nBudovy = 1"_s);
        ASSERT_TRUE(form);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        // Cleared after the edit has begun, so what is checked below comes from the typing and the
        // save alone.
        m_boxes.m_texts.clear();
        ::Type(*form, kNazOrgZpr, QString::fromUtf8(c.org));
        ::Type(*form, kPrijmeni, QString::fromUtf8(c.surname));
        ::Type(*form, kJmeno, QString::fromUtf8(c.firstName));
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << c.message;
        EXPECT_TRUE(m_boxes.m_texts.contains(QString::fromUtf8(c.message))) << m_boxes.m_texts.join(u'|').toStdString();
        // No seeded building has a person, so an empty result proves that the refused save has not
        // linked one, in this case or in the one before.
        EXPECT_EQ(Rows(u"SELECT nBudovy FROM Budovy WHERE nOsoby IS NOT NULL"_s), QStringList{});
        // The frame of this case stays in m_frames, so the edit is ended before the next case
        // opens building 1 again.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

TEST_P(BuildingFormViewTest, ANewSurnameBecomesAPersonOfTheProcessorOrganisation)
{
    CBudovyForm* form = Open<CBudovyForm>(u"Budovy.nBudovy = 1"_s);
    ASSERT_TRUE(form);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ::Type(*form, kNazOrgZpr, u"Hasiči"_s);
    ::Type(*form, kPrijmeni, u"Novák"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // One row is expected, its columns joined by a bar: the building's organisation 1, the new
    // surname, and the person's organisation, again 1. The join also proves that the building
    // points to the stored person.
    EXPECT_EQ(Rows(u"SELECT b.nOrg, o.Prijmeni, o.nOrg FROM Budovy b JOIN Osoby o ON o.nOsoby = b.nOsoby"_s),
              QStringList{u"1|Novák|1"_s});
}

TEST_P(BuildingFormViewTest, ListsWaitForTheSavedBuildingWhileADescriptionPageSavesItFirst)
{
    // The filter matches no stored building, which leaves the form in the state for a new record;
    // the assertion below makes sure of it.
    CBudovyForm* form = Open<CBudovyFormAdd>(u"Budovy.nBudovy IS NULL"_s, kTplBudovyFormAdd);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    ::Type(*form, kNazBudovy, u"Garáž"_s);
    // None of the four commands may open a list or store the building as a side effect; both are
    // checked after the loop.
    for (const int list : {kSeznamSkladu, kPodrizenaPracoviste, kSeznamBydlicich, kSeznamPracujicich})
        ZyrSendCommand(form, list);
    EXPECT_TRUE(m_recorder->m_opened.empty());
    EXPECT_EQ(Rows(u"SELECT NazBudovy FROM Budovy WHERE NazBudovy = 'Garáž'"_s), QStringList{});

    ZyrSendCommand(form, kStrezeni);
    // The key is assigned during the save, so it is looked up by name and then compared with the
    // context the description page received.
    const QStringList saved = Rows(u"SELECT nBudovy FROM Budovy WHERE NazBudovy = 'Garáž'"_s);
    ASSERT_EQ(saved.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplBudovyPopisStrezeniForm);
    EXPECT_EQ(m_recorder->m_opened[0].context.CurBudovy, saved[0].toLong());

    // Saved, the lists open on the building, and a managing workplace left in the context from
    // an earlier view narrows neither.
    for (const auto& [command, list] :
         {std::pair{kSeznamSkladu, kTplSkladyList}, std::pair{kPodrizenaPracoviste, kTplPracovList}}) {
        // 999 stands for a building left over from another view. The recorded context must hold
        // the saved key in CurBudovyPopis and 0 in CurBudovy, so the leftover has to be cleared by
        // the command.
        QelGetParam()->SetCurBudovy(999);
        m_recorder->m_opened.clear();
        ZyrSendCommand(form, command);
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(m_recorder->m_opened[0].templateId, list);
        EXPECT_EQ(m_recorder->m_opened[0].context.CurBudovyPopis, saved[0].toLong());
        EXPECT_EQ(m_recorder->m_opened[0].context.CurBudovy, 0);
    }
}

TEST_P(BuildingFormViewTest, ShowInMapNeedsAMapObjectWithCoordinates)
{
    // A case has either a message, and then nothing may open, or a condition, and then exactly one
    // open is expected. Building 2 has a map object, yet its JeXY of 'N' stops it.
    const struct
    {
        long building;
        const char* message;
        const char* condition;
    } cases[] = {
        {1, "Nebyl zadán název mapového objektu!", nullptr},
        {2, "Mapový objekt nemá souřadnice!", nullptr},
        {3, nullptr, "Budovy.nShp = 6"},
    };
    for (const auto& c : cases) {
        m_recorder->m_opened.clear();
        m_boxes.m_texts.clear();
        CBudovyForm* form = Open<CBudovyForm>(u"Budovy.nBudovy = %1"_s.arg(c.building));
        ASSERT_TRUE(form);
        ZyrSendCommand(form, kCmdShowInMap);
        if (c.message) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{QString::fromUtf8(c.message)}) << c.building;
            EXPECT_TRUE(m_recorder->m_opened.empty()) << c.building;
            continue;
        }
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        const COpenRecorder::SOpened& opened = m_recorder->m_opened[0];
        // The map is asked for under a command id, which the recorder stores in the same field as
        // a template id.
        EXPECT_EQ(opened.templateId, kCmdShowDataInMap);
        EXPECT_EQ(opened.Filter(), QString::fromUtf8(c.condition));
        // The building travels in the filter, so the context carries no current building, only the
        // map object: key 6, the one linked to building 3.
        EXPECT_EQ(opened.context.CurBudovy, 0);
        EXPECT_EQ(opened.context.MapObjKind, 1);
        EXPECT_EQ(opened.context.MapObjId, 6);
    }
}

TEST_P(BuildingFormViewTest, TheGpsFieldShowsThePositionOfTheBuildingsMapObject)
{
    // The point of "Dílna" has vertices in degrees, shown as stored; the first by order is shown.
    const QString node = QString::number(m_nOwnNode);
    Db().ExecuteSQL(
        u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (7, 'G-S-7', %1, 0, 'Bod GPS')"_s.arg(node));
    Db().ExecuteSQL(
        u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nShp) VALUES (4, 'G-B-4', %1, 'Dílna', 7)"_s.arg(
            node));
    Db().ExecuteSQL(
        u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (1, 'G-SO-1', %1, 7, 3)"_s.arg(node));
    // Row 1 has order 1 and row 2 order 0, so reading by key or by insertion would show 49.5 and
    // 16.5. By order the first vertex is 50.5 and 15.25, that is 50 degrees 30 minutes and 15
    // degrees 15 minutes.
    Db().ExecuteSQL(
        u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, "
        "X, Y) VALUES (1, 'G-SD-1', %1, 1, 1, 0, 1, 49.5, 16.5), (2, 'G-SD-2', %1, 1, 1, 0, 0, 50.5, 15.25)"_s.arg(
            node));
    const struct
    {
        long building;
        QString gps;
    } cases[] = {{4, u"N50° 30' 00,0\" E15° 15' 00,0\""_s}, {2, QString()}, {1, QString()}};
    // Building 2 has a map object without any vertex and building 1 has no map object; both leave
    // the field empty.
    for (const auto& c : cases) {
        CBudovyForm* form = Open<CBudovyForm>(u"Budovy.nBudovy = %1"_s.arg(c.building));
        ASSERT_TRUE(form);
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kGps)), c.gps) << c.building;
    }
}

TEST_P(BuildingFormViewTest, TheRecountSavesTheBuildingFirstAndShowsTheNewCounts)
{
    const QString recounted = u"Počty osob v budově byly přepočítány !"_s;
    // The recount itself is played by the recorder's hook, and its result decides the rest: a
    // failure shows no box and leaves the count empty, a success shows the message and the new
    // count.
    const struct
    {
        bool succeeds;
        QStringList boxes;
        QString shownCount;
    } cases[] = {
        {false, {}, QString()},
        {true, {recounted}, u"12"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.succeeds);
        m_frames.clear();
        // The first case stores the description, so it is emptied again here. Otherwise the check
        // inside the hook would pass in the second case even if the form had not saved.
        Db().ExecuteSQL(u"UPDATE Budovy SET MnoOsobBydl = NULL, PopisBudovy = NULL WHERE nBudovy = 2"_s);
        m_recorder->m_opened.clear();
        m_boxes.m_texts.clear();
        m_recorder->m_onOpen = [this, &c](int, CZyrParamCreate*) {
            // The recount finds the typed description already stored.
            EXPECT_EQ(Rows(u"SELECT PopisBudovy FROM Budovy WHERE nBudovy = 2"_s), QStringList{u"Sklad nářadí"_s});
            if (c.succeeds)
                Db().ExecuteSQL(u"UPDATE Budovy SET MnoOsobBydl = 12 WHERE nBudovy = 2"_s);
            return c.succeeds;
        };
        CBudovyForm* form = Open<CBudovyForm>(u"Budovy.nBudovy = 2"_s);
        ASSERT_TRUE(form);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        ::Type(*form, kPopisBudovy, u"Sklad nářadí"_s);
        ZyrSendCommand(form, kCmdRecountBuildingPersons);
        ASSERT_EQ(m_recorder->m_opened.size(), 1u) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(m_recorder->m_opened[0].templateId, kCmdRecountBuildingPersons);
        EXPECT_EQ(m_recorder->m_opened[0].context.CurBudovy, 2);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        // The count was NULL when the form was opened, so 12 can only appear if the form reads the
        // row again after the recount.
        EXPECT_EQ(dynamic_cast<CZyrEdit*>(form->GetControl(kMnoOsobBydl))->GetText(), c.shownCount);
    }
    // The hook refers to the cases of this test and expects building 2, so it is removed before
    // the next command.
    m_recorder->m_onOpen = nullptr;

    // A building never saved is not recounted.
    m_recorder->m_opened.clear();
    CBudovyForm* added = Open<CBudovyFormAdd>(u"Budovy.nBudovy IS NULL"_s, kTplBudovyFormAdd);
    ASSERT_TRUE(added);
    ZyrSendCommand(added, kCmdRecountBuildingPersons);
    EXPECT_TRUE(m_recorder->m_opened.empty());
}

TEST_P(BuildingFormViewTest, TheRiskPlacesAndTheMapObjectOpenOnlyForABuildingWithAMapObject)
{
    // The two commands are sent in a fixed order, so the expected ids are compared as a sequence:
    // the list of risk places first, then the map object's form. Building 1 must open neither.
    const struct
    {
        long building;
        std::vector<int> opened;
    } cases[] = {
        {1, {}},
        {3, {kTplRizMistaList, kTplShpForm}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        m_recorder->m_opened.clear();
        CBudovyForm* form = Open<CBudovyForm>(u"Budovy.nBudovy = %1"_s.arg(c.building));
        ASSERT_TRUE(form);
        // The map object's name is the building's own, not that of another lookup of the map objects.
        EXPECT_EQ(dynamic_cast<CZyrEdit*>(form->GetControl(kNazShp))->GetText(),
                  c.opened.empty() ? QString() : u"Bod s"_s);
        ZyrSendCommand(form, kRizikovaMista);
        ZyrSendCommand(form, kShpVice);
        EXPECT_EQ(m_recorder->TemplateIds(), c.opened);
        if (!c.opened.empty()) {
            EXPECT_EQ(m_recorder->m_opened[0].context.MapObjId, 6);
        }
    }
}

TEST_P(BuildingFormViewTest, NewIsOfferedWhileAnotherNodesBuildingIsShown)
{
    // Open sets the context to the own node, so this row belongs to a different one and may be
    // viewed but not edited.
    Db().ExecuteSQL(
        u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (9, 'G-B-9', %1, 'Cizí')"_s.arg(m_nOtherNode));
    CBudovyForm* form = Open<CBudovyForm>(u"Budovy.nBudovy = 9"_s);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->IsOwnNodeRecord());
    EXPECT_TRUE(form->IsCommandEnabled(kCmdNew));
    EXPECT_FALSE(form->IsCommandEnabled(kCmdBeginEdit));
}

// Parameterised tests run only when instantiated; this line supplies the databases for the cases
// above.
ZYR_INSTANTIATE_DATABASE_TESTS(BuildingFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
