/*
 * Exercises the warehouse form and its list of further pictures against a database with one fully
 * placed warehouse and one without building or map object. The pair serves most tests as a
 * positive and a negative case: a command that opens something for warehouse 1 has to open
 * nothing, or give a message, for warehouse 2. A recorder installed for the whole test notes what
 * the form asks to open, with its template, filter and context, and is emptied before each command
 * under test. Saving is judged by the message boxes and by the rows read back.
 */
#include "codelists/RsObr.h"
#include "codelists/RsOrp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/FillsItsTabPage.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/RsSkladyObr.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/warehouses/view/SkladyForm.h"
#include "registers/warehouses/view/SkladyObrListCtrl.h"
#include "registers/warehouses/view/WarehousesControlIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTabWidget>
#include <optional>
#include <string>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The depot (2) of the fire brigade stands in Kolín on the point "Hasičárna" (6, with
// coordinates). Warehouse A (1) lies there on that point; warehouse B (2) has no place.
class WarehouseFormViewTest : public EntityBaseTest
{
protected:
    // The inserts go from the rows referred to towards those that refer: organisation and
    // district, address, map object, building, and the warehouses last. Map object 6 and address 7
    // share their numbers with no other row here, so a mixed-up key shows in the results.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const auto exec = [&](const QString& sql) { Db().ExecuteSQL(sql.arg(node)); };
        exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s);
        // This table gets no node, so the statement has no %1 and bypasses exec, whose arg()
        // expects a place to fill.
        Db().ExecuteSQL(u"INSERT INTO Orp (nOrp, gOrp, NazOrp) VALUES (3, 'G-ORP-3', 'Kolín')"_s);
        exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto, nOrp) VALUES "
             "(7, 'G-A-7', %1, 'Polní 5', '28002', 'Kolín', 3)"_s);
        exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, NazShp, IdeShp, JeXY) VALUES "
             "(6, 'G-M-6', %1, 'Hasičárna', 'B-6', 'A')"_s);
        exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg, nAdresy, nShp) VALUES "
             "(2, 'G-B-2', %1, 'Depo', 1, 7, 6)"_s);
        exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu, nBudovy, nShp) VALUES "
             "(1, 'G-S-1', %1, 'Sklad A', '001', 2, 6), (2, 'G-S-2', %1, 'Sklad B', '002', NULL, NULL)"_s);
        // Comes last, when the base fixture has set up what the recorder is installed over. After
        // an early return it stays empty, which TearDown copes with.
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder has to go before the base class takes down what lies beneath it. Resetting
        // an empty optional does nothing, so this also holds for a skipped test.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    // Form is the class actually created, CSkladyForm or one derived from it, as the returned
    // pointer requires. The context is always set to the own node, even when the filter picks a
    // warehouse of another one.
    template <typename Form = CSkladyForm> CSkladyForm* Open(const QString& filter, int templateId = kTplSkladyForm)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsSklady>(m_frames, new Form, templateId, filter);
    }
    static CZyrEdit* Edit(CSkladyForm* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    // Gives "?" when the control is missing or is no edit, so that a comparison fails without a
    // null pointer being used.
    static QString Text(CSkladyForm* form, int id)
    {
        CZyrEdit* edit = Edit(form, id);
        return edit ? edit->GetText() : u"?"_s;
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// Starts from warehouse 2, which has no building, so every text checked must come from the pick.
// Building 2 leads to organisation 1, to address 7 with its district 3, and to map object 6.
TEST_P(WarehouseFormViewTest, APickedBuildingBringsItsProcessorAddressAndMapObject)
{
    CSkladyForm* form = Open(u"Sklady.nSkladu = 2"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // Opened on key 2, this recordset stands for the row a user would choose in the list of
    // buildings.
    CRsBudovy picked;
    picked.InitializeWithoutLookups();
    picked.SetKeyFilter(2);
    ASSERT_TRUE(picked.Open());
    auto* warehouse = static_cast<CRsSklady*>(form->GetRecordset());
    form->ExchangeSingleControl(kPickBudovy, &picked, false, warehouse->m_pBudovy);
    const struct
    {
        int id;
        const char* text;
    } shown[] = {
        {kNazBudovy, "Depo"}, {kNazOrgZpr, "Hasiči"}, {kUlice, "Polní 5"},    {kPSC, "28002"},
        {kMisto, "Kolín"},    {kNazOrp, "Kolín"},     {kNazShp, "Hasičárna"}, {kIdeShp, "B-6"},
    };
    for (const auto& field : shown)
        EXPECT_EQ(Text(form, field.id), QString::fromUtf8(field.text)) << field.id;
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // The warehouse itself keeps only the keys of the building and the map object. The
    // organisation and address are shown through the building, whose row the next check expects
    // unchanged.
    EXPECT_EQ(Rows(u"SELECT nBudovy, nShp FROM Sklady WHERE nSkladu = 2"_s), QStringList{u"2|6"_s});
    EXPECT_EQ(Rows(u"SELECT nOrg, nAdresy FROM Budovy WHERE nBudovy = 2"_s), QStringList{u"1|7"_s});
    // A building that is not stored is refused.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    CZyrEdit* building = Edit(form, kNazBudovy);
    building->setText(u"Kůlna"_s);
    m_boxes.m_texts.clear();
    // False means that the value is refused: unlike an unknown surname on the supply form, an
    // unknown building can't be created by typing its name.
    EXPECT_FALSE(building->ValidateCodeListValue());
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"Kůlna"_s)) << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(WarehouseFormViewTest, ThePicturesNameIsNeededForItsIdentifierAndAPictureForItsName)
{
    // Picture 9 is stored with a name and an identifier but without image data, which is what the
    // third case depends on.
    Db().ExecuteSQL(u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (9, 'G-O-9', %1, 'Vrata', 'V1')"_s.arg(
        m_nOwnNode));
    const struct
    {
        // A null message means that the save has to pass. An identifier without a name stops at
        // the name; with both filled in, the save still stops, because there is no image behind
        // them.
        const char* name;
        const char* ident;
        const char* message;
    } cases[] = {
        {"", "", nullptr},
        {"", "V1", "Pole \"Název obrázku\" není vyplněné !"},
        {"Vrata", "V1", "Před uložením vložte obrázek funkcí o obrázku více !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ident);
        CSkladyForm* form = Open(u"Sklady.nSkladu = 1"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        Edit(form, kNazObr)->setText(QString::fromUtf8(c.name));
        Edit(form, kIdeObr)->setText(QString::fromUtf8(c.ident));
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        // A refused save leaves the form in editing, so it is cancelled before the next case opens
        // another one. The accepted case needs no cancel.
        if (c.message)
            ZyrSendCommand(form, kCmdCancel);
    }
}

// The picture pickers of both tabs offer the pictures of the warehouse's node, also when the form was opened
// from another node.
TEST_P(WarehouseFormViewTest, ThePicturePickersOpenTheListInTheWarehousesNode)
{
    // Warehouse 3 lies in the other node, while Open() sets the context to the own node. The node
    // handed to the picker can therefore come only from the warehouse's row.
    Db().ExecuteSQL(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu) VALUES "
                    "(3, 'G-S-3', %1, 'Sklad C', '003')"_s.arg(m_nOtherNode));
    const struct
    {
        long warehouse;
        long node;
    } cases[] = {{1, m_nOwnNode}, {3, m_nOtherNode}};
    for (const auto& [warehouse, node] : cases) {
        CSkladyForm* form = Open(u"Sklady.nSkladu = %1"_s.arg(warehouse));
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // The first two pickers belong to the main picture, the other two to the further pictures;
        // all four have to hand over the same node.
        for (const int picker : {kPickNazObr, kPickIdeObr, kPickNazObr2, kPickIdeObr2}) {
            SCOPED_TRACE(std::to_string(node) + " " + std::to_string(picker));
            m_recorder->m_opened.clear();
            ZyrSendCommand(form, picker);
            ASSERT_EQ(m_recorder->m_opened.size(), 1u);
            EXPECT_TRUE(m_recorder->m_opened[0].Pick());
            EXPECT_EQ(m_recorder->m_opened[0].context.CurNode, node);
        }
    }
}

TEST_P(WarehouseFormViewTest, TheHeldListsNeedAStoredWarehouseAndTheRiskPlacesAMapObject)
{
    const struct
    {
        // Warehouse 0 stands for a new one not yet stored, opened through the form for adding.
        // Warehouse 2 is stored but has no map object, so it can't open the risk places.
        long warehouse;
        int command;
        int opened;
    } cases[] = {
        {0, kUlozeneLatky, 0},     {0, kZdrojeSil, 0}, {2, kRizikovaMista, 0}, {1, kUlozeneLatky, kTplUlozeniNLList},
        {1, kRizikovaMista, 1311},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        m_recorder->m_opened.clear();
        CSkladyForm* form = c.warehouse ? Open(u"Sklady.nSkladu = %1"_s.arg(c.warehouse))
                                        : Open<CSkladyFormAdd>(QString(), kTplSkladyFormAdd);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // The form for adding may already be in the new state when it opens; the command is sent
        // only if it isn't.
        if (!c.warehouse && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        ZyrSendCommand(form, c.command);
        if (!c.opened) {
            EXPECT_TRUE(m_recorder->m_opened.empty());
            continue;
        }
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(m_recorder->m_opened[0].templateId, c.opened);
        // The two lists are narrowed by different things: the stored substances by the warehouse's
        // own key 1, the risk places by its map object 6.
        if (c.command == kUlozeneLatky)
            EXPECT_EQ(m_recorder->m_opened[0].context.CurSklad, 1);
        else
            EXPECT_EQ(m_recorder->m_opened[0].context.MapObjId, 6);
    }
}

TEST_P(WarehouseFormViewTest, TheMoreAboutButtonsOpenTheBuildingAndItsProcessorShownOnTheForm)
{
    const struct
    {
        long warehouse;
        int command;
        int opened;
        // The building is looked up by its quoted name and the organisation by its text key, so
        // the expected fragments differ in kind. Warehouse 2 has neither, and its cases carry no
        // fragment because they end before the filter is read.
        const char* row; // what the opened form's filter finds the row by
    } cases[] = {
        {1, kBudovaVice, kTplBudovyForm, "'Depo'"},
        {1, kOrgVice, kTplOrgExtForm, "G-O-1"},
        {2, kBudovaVice, 0, nullptr},
        {2, kOrgVice, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        m_recorder->m_opened.clear();
        CSkladyForm* form = Open(u"Sklady.nSkladu = %1"_s.arg(c.warehouse));
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ZyrSendCommand(form, c.command);
        if (!c.opened) {
            EXPECT_TRUE(m_recorder->m_opened.empty()) << "an empty field opens nothing";
            continue;
        }
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(m_recorder->m_opened[0].templateId, c.opened);
        EXPECT_TRUE(m_recorder->m_opened[0].Filter().contains(QString::fromUtf8(c.row)))
            << m_recorder->m_opened[0].Filter().toStdString();
    }
}

// Without a map object the command must stop at the message and open nothing. With one, the
// request carries a filter on the warehouse's nShp and the same key 6 in the context.
TEST_P(WarehouseFormViewTest, ShowInMapHandsOverTheWarehousesMapObject)
{
    const struct
    {
        long warehouse;
        const char* message;
    } cases[] = {{2, "Nebyl zadán název mapového objektu!"}, {1, nullptr}};
    for (const auto& c : cases) {
        m_recorder->m_opened.clear();
        m_boxes.m_texts.clear();
        CSkladyForm* form = Open(u"Sklady.nSkladu = %1"_s.arg(c.warehouse));
        ASSERT_TRUE(form);
        ZyrSendCommand(form, kCmdShowInMap);
        if (c.message) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(m_recorder->m_opened.empty());
            continue;
        }
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        // The recorder keeps a command in the same member as a template number, so the map request
        // is recognised here by its command id.
        EXPECT_EQ(m_recorder->m_opened[0].templateId, kCmdShowDataInMap);
        EXPECT_EQ(m_recorder->m_opened[0].Filter(), u"Sklady.nShp = 6"_s);
        EXPECT_EQ(m_recorder->m_opened[0].context.MapObjKind, 2);
        EXPECT_EQ(m_recorder->m_opened[0].context.MapObjId, 6);
    }
}

TEST_P(WarehouseFormViewTest, TheDescriptionTextFillsItsTabPage)
{
    CSkladyForm* form = Open(u"Sklady.nSkladu = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The pictures' pages size the tabs.
    EXPECT_TRUE(FillsItsTabPage(form, kPopisSklady));
}

TEST_P(WarehouseFormViewTest, TheFurtherPicturesAreListedInTheirOrder)
{
    Db().ExecuteSQL(u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (8, 'G-O-8', %1, 'Rampa', 'R1'), "
                    "(9, 'G-O-9', %1, 'Vrata', 'V1')"_s.arg(m_nOwnNode));
    // The rows are stored against their order: key 10 has position 2 and key 11 position 1, so a
    // list sorted by key would show "Vrata" first. Row 12 belongs to warehouse 2 and must be left
    // out by the filter.
    Db().ExecuteSQL(
        u"INSERT INTO SkladyObr (nSkladuObr, gSkladuObr, nUzlu, nSkladu, nObr, PorSkladuObr) VALUES "
        "(10, 'G-SO-10', %1, 1, 9, 2), (11, 'G-SO-11', %1, 1, 8, 1), (12, 'G-SO-12', %1, 2, 8, 1)"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    auto* list = OpenInFrame<CRsSkladyObr>(m_frames, new CSkladyObrListCtrl(nullptr), kTplSkladyForm,
                                           u"SkladyObr.nSkladu = 1"_s);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // All rows are loaded before they are counted, so that the loop runs over the complete list.
    list->LoadAllRows();
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        QStringList cells;
        for (const QString& name : {u"PorSkladuObr"_s, u"NazObr"_s, u"IdeObr"_s})
            cells << list->GetCellText(row, list->FindColumn(name));
        rows << cells.join(u'|');
    }
    EXPECT_EQ(rows, (QStringList{u"1|Rampa|R1"_s, u"2|Vrata|V1"_s}));
}

// Picture 9 gets image data first and picture 8 stays without, so the same steps on the form are
// refused for 8 and accepted for 9. The table of further pictures is read after each case.
TEST_P(WarehouseFormViewTest, ANewFurtherPictureIsWrittenWithTheWarehousesKeyOnceItsPictureIsLoaded)
{
    Db().ExecuteSQL(u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (8, 'G-O-8', %1, 'Rampa', 'R1'), "
                    "(9, 'G-O-9', %1, 'Vrata', 'V1')"_s.arg(m_nOwnNode));
    {
        // The inner block closes this recordset before a form opens and reads the picture.
        CRsObr loaded;
        loaded.InitializeWithoutLookups();
        loaded.SetKeyFilter(9);
        ASSERT_TRUE(loaded.Open() && !loaded.IsEOF());
        loaded.Edit();
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG"));
        // The data is put straight into the member, so the field is then marked as not null and as
        // changed for Update() to write it.
        loaded.m_DataObr.SetData(jpeg);
        loaded.SetFieldNull(&loaded.m_DataObr, false);
        loaded.SetFieldDirty(&loaded.m_DataObr);
        ASSERT_TRUE(loaded.Update());
    }
    const struct
    {
        // Picture 0 means that nothing is picked and only the identifier is typed. The accepted
        // case has to stay last: its row remains in the table, and each refused case expects the
        // table to be empty.
        long picture;
        const char* ident;
        const char* message;
    } cases[] = {
        {0, "R1", "Pole \"Název obrázku\" není vyplněné !"},
        {0, "", "Pole \"Název obrázku\" není vyplněné !"},
        {8, "R1", "Před uložením vložte další obrázek funkcí o obrázku více !"},
        {9, "V1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ident + std::to_string(c.picture));
        CSkladyForm* form = Open(u"Sklady.nSkladu = 1"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(form, kNovyObrazek));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kPasted);
        if (c.picture) {
            CRsObr picked;
            picked.InitializeWithoutLookups();
            picked.SetKeyFilter(c.picture);
            ASSERT_TRUE(picked.Open());
            auto* warehouse = static_cast<CRsSklady*>(form->GetRecordset());
            // The command has added one subordinate record to the warehouse, the row being
            // entered. The pick goes to that record's picture, not to the warehouse's own.
            ASSERT_EQ(warehouse->GetSubRecords().size(), 1u);
            auto* row = static_cast<CRsSkladyObr*>(warehouse->GetSubRecords().front().get());
            form->ExchangeSingleControl(kPickNazObr2, &picked, false, row->m_pObr);
            EXPECT_EQ(Text(form, kIdeObr2), QString::fromUtf8(c.ident));
        } else {
            Edit(form, kIdeObr2)->setText(QString::fromUtf8(c.ident));
        }
        Edit(form, kPorObr)->setText(u"3"_s);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        // The row expected for picture 9 is "1|9|3": the key of the warehouse, which nobody typed,
        // the picked picture and the order typed above.
        EXPECT_EQ(Rows(u"SELECT nSkladu, nObr, PorSkladuObr FROM SkladyObr"_s),
                  c.message ? QStringList() : QStringList{u"1|9|3"_s});
        if (c.message)
            ZyrSendCommand(form, kCmdCancel);
    }
    // Runs only when the environment variable names a folder, and saves a picture of the window
    // for each tab. It serves for looking at the form; the folder has to exist beforehand, as
    // saving an image creates none.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        CSkladyForm* form = Open(u"Sklady.nSkladu = 1"_s);
        ASSERT_TRUE(form);
        auto* tabs = form->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Lets the tab just chosen be laid out and painted before the window is grabbed.
            QApplication::processEvents();
            form->window()->grab().save(folder + u"/1337-tab%1.png"_s.arg(tab));
        }
    }
}

// The TEST_P bodies above run only through this instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(WarehouseFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
