/*
 * Exercises the supply list and the supply form against a real database filled with three supplies
 * of two departments. Each test sets the context first, since the node, processor and warehouse
 * held there decide what is listed and whether a new supply may be added. The form tests then open
 * one stored supply, act on it through commands and control exchange, and compare the shown texts,
 * the collected message boxes and the rows written. Where a button should open another view, a
 * recorder notes the request and its context.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/ListRows.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsSklady.h"
#include "registers/warehouses/RsZasoby.h"
#include "registers/warehouses/view/WarehousesControlIds.h"
#include "registers/warehouses/view/ZasobyForm.h"
#include "registers/warehouses/view/ZasobyList.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The fire brigade (1) has the departments A (1) and B (2); department A holds blankets in the
// depot's warehouse A and tents in warehouse B of the hall, department B blankets in warehouse A.
class SupplyViewTest : public EntityBaseTest
{
protected:
    // Rows that others refer to are inserted first: organisation, departments, buildings,
    // warehouses, units and means, and the supplies last.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A fatal failure or a skip in the base class only leaves the base method, so it has to be
        // asked about here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // arg() replaces every %1 in the statement, so one node number serves all the rows of an
        // insert.
        const auto exec = [&](const QString& sql) { Db().ExecuteSQL(sql.arg(node)); };
        exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s);
        exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (1, 'G-Z-1', %1, 1, 'Odbor A'), "
             "(2, 'G-Z-2', %1, 1, 'Odbor B')"_s);
        exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (1, 'G-B-1', %1, 'Depo'), "
             "(2, 'G-B-2', %1, 'Hala')"_s);
        exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy) VALUES "
             "(1, 'G-S-1', %1, 'Sklad A', 1), (2, 'G-S-2', %1, 'Sklad B', 2)"_s);
        exec(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (1, 'G-MJ-1', %1, 'ks', 'N'), "
             "(2, 'G-MJ-2', %1, 'bal', 'N')"_s);
        exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (1, 'G-P-1', %1, 'Deka', 1), "
             "(2, 'G-P-2', %1, 'Stan', 2)"_s);
        exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni, IdeOsoby) VALUES "
             "(1, 'G-OS-1', %1, 1, 'Novák', '001')"_s);
        // Supply 1 is 10 blankets of department A in warehouse A, supply 2 is 3 tents of
        // department A in warehouse B, supply 3 is 4 blankets of department B in warehouse A. The
        // quantity is stored as text, which lets a later test save "2 palety".
        exec(u"INSERT INTO Zasoby (nZasoby, gZasoby, nUzlu, nZpr, nProstr, nSkladu, MnoZasoby) VALUES "
             "(1, 'G-ZA-1', %1, 1, 1, 1, '10'), (2, 'G-ZA-2', %1, 1, 2, 2, '3'), (3, 'G-ZA-3', %1, 2, 1, 1, '4')"_s);
        Param().SetCurNode(m_nOwnNode);
    }
    // The context is set before the form opens, because the form takes its processor from there; 0
    // stands for no processor. The filter picks the supply by key.
    CZasobyForm* OpenForm(long processor, const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(processor);
        return OpenInFrame<CRsZasoby>(m_frames, new CZasobyForm, kTplZasobyForm, filter);
    }
    static CZyrEdit* Edit(CZyrRecordView* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    // Reads an edit or a combo box alike. A control that is missing or of another class gives "?",
    // so the comparison fails with a readable text and not with a crash.
    static QString Text(CZyrRecordView* form, int id)
    {
        QWidget* control = form->GetControl(id);
        if (auto* edit = dynamic_cast<CZyrEdit*>(control))
            return edit->GetText();
        auto* combo = dynamic_cast<CZyrComboBox*>(control);
        return combo ? combo->currentText() : u"?"_s;
    }
};

// Processor and warehouse narrow the list together: processor 1 alone leaves supplies 1 and 2,
// warehouse 1 alone leaves 1 and 3, and both leave only supply 1. Adding depends on the processor
// alone, so the case with just a warehouse expects false.
TEST_P(SupplyViewTest, TheListShowsTheContextProcessorsOrWarehousesSuppliesAndAddsOnlyForAProcessor)
{
    const struct
    {
        long processor;
        long warehouse;
        bool allNodes;
        QStringList rows;
        bool canAdd;
    } cases[] = {
        {0, 0, false, {u"Deka|10|Sklad A"_s, u"Deka|4|Sklad A"_s, u"Stan|3|Sklad B"_s}, false},
        {1, 0, false, {u"Deka|10|Sklad A"_s, u"Stan|3|Sklad B"_s}, true},
        {0, 1, false, {u"Deka|10|Sklad A"_s, u"Deka|4|Sklad A"_s}, false},
        {1, 1, false, {u"Deka|10|Sklad A"_s}, true},
        {2, 0, true, {u"Deka|4|Sklad A"_s}, true},
    };
    for (const auto& c : cases) {
        // Makes the failing case readable: processor 1 with warehouse 1 is reported as 11.
        SCOPED_TRACE(c.processor * 10 + c.warehouse);
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(c.processor);
        Param().SetCurSklad(c.warehouse);
        auto* list = new CZasobyList;
        list->SetAllNodes(c.allNodes);
        ASSERT_TRUE(OpenInFrame<CRsZasoby>(m_frames, list, kTplZasobyList, QString()))
            << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(ListRowTexts(list, {u"NazProstr"_s, u"MnoZasoby"_s, u"NazSkladu"_s}), c.rows);
        EXPECT_EQ(list->CanAddNew(), c.canAdd);
        // The organisation and department columns belong to the list over all nodes only, so both
        // are expected in the last case and in none of the others.
        EXPECT_EQ(list->FindColumn(u"Org.NazOrg"_s) > 0, c.allNodes);
        EXPECT_EQ(list->FindColumn(u"Zpr.NazZpr"_s) > 0, c.allNodes);
    }
}

TEST_P(SupplyViewTest, PickedWarehouseAndMeansBringTheirBuildingTypeAndUnitAndAQuantityIsRequired)
{
    CZasobyForm* form = OpenForm(2, u"Zasoby.nZasoby = 3"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, kNazZpr), u"Odbor B, Hasiči"_s);
    EXPECT_EQ(Text(form, kNazBudovy), u"Depo"_s);
    EXPECT_EQ(Text(form, kIdeMJZasoby), u"ks"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    auto* supply = static_cast<CRsZasoby*>(form->GetRecordset());
    // A recordset opened on key 2 plays the row a user would choose in the warehouse list; the
    // exchange below copies it to the form as the picker does.
    CRsSklady warehouse;
    warehouse.InitializeWithoutLookups();
    warehouse.SetKeyFilter(2);
    ASSERT_TRUE(warehouse.Open());
    form->ExchangeSingleControl(kPickSkladu, &warehouse, false, supply->m_pSklady);
    EXPECT_EQ(Text(form, kNazSkladu), u"Sklad B"_s);
    // Nobody picked the building. It follows from warehouse B, which stands in building 2, and so
    // replaces "Depo".
    EXPECT_EQ(Text(form, kNazBudovy), u"Hala"_s);
    CRsProstr means;
    means.InitializeWithoutLookups();
    means.SetKeyFilter(2);
    ASSERT_TRUE(means.Open());
    form->ExchangeSingleControl(kPickProstr, &means, false, supply->m_pProstr);
    EXPECT_EQ(Text(form, kNazProstr), u"Stan"_s);
    EXPECT_EQ(Text(form, kIdeMJZasoby), u"bal"_s);
    CZyrEdit* quantity = Edit(form, kMnoZasoby);
    ASSERT_TRUE(quantity);
    quantity->setText(QString());
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.contains(u"Pole \"Disponibilní množství (zásoba)\" není vyplněné !"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
    // The refused save has left the form in editing, so the quantity can be corrected and saved
    // without another kCmdBeginEdit. The messages are cleared to keep the first refusal out of the
    // second check.
    quantity->setText(u"2 palety"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nProstr, nSkladu, MnoZasoby FROM Zasoby WHERE nZasoby = 3"_s),
              QStringList{u"2|2|2 palety"_s});
}

TEST_P(SupplyViewTest, TheMoreAboutButtonsOpenTheFormOfWhatTheirFieldShows)
{
    CZasobyForm* form = OpenForm(1, u"Zasoby.nZasoby = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // Created once the form is open, so it holds only what the buttons ask for.
    COpenRecorder recorder;
    // The supply has no supplier: its button opens nothing.
    const struct
    {
        int command;
        int opened;
    } cases[] = {{kProstrVice, kTplProstrForm}, {kSkladVice, kTplSkladyForm}, {kOrgVice, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        recorder.m_opened.clear();
        ZyrSendCommand(form, c.command);
        EXPECT_EQ(recorder.TemplateIds(), c.opened ? std::vector<int>{c.opened} : std::vector<int>{});
    }
}

// The person picker offers the persons of the processor's organisation whatever organisation the context held.
TEST_P(SupplyViewTest, ThePersonPickerOpensTheListInTheProcessorsOrganisation)
{
    CZasobyForm* form = OpenForm(1, u"Zasoby.nZasoby = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // Organisation 7 is not among the stored ones. The picker must replace it with organisation 1,
    // to which department A belongs.
    Param().SetCurOrg(7);
    COpenRecorder recorder;
    ZyrSendCommand(form, kPickOsoby);
    ASSERT_EQ(recorder.m_opened.size(), 1u);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplOsobyList);
    EXPECT_TRUE(recorder.m_opened[0].Pick());
    EXPECT_EQ(recorder.m_opened[0].context.CurOrg, 1);
}

TEST_P(SupplyViewTest, ATypedUnknownSurnameWarnsAndIsCreatedInTheProcessorsOrganisation)
{
    CZasobyForm* form = OpenForm(1, u"Zasoby.nZasoby = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    CZyrEdit* surname = Edit(form, kPrijmeni);
    ASSERT_TRUE(surname);
    surname->setText(u"Dvořák"_s);
    EXPECT_TRUE(form->NeedsCodeListCheck(kPrijmeni));
    // True means that the unknown surname is let through after the warning; the person is created
    // only by the save below.
    EXPECT_TRUE(surname->ValidateCodeListValue());
    ASSERT_EQ(m_boxes.m_texts.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(m_boxes.m_texts[0].contains(u"dosud není uveden v číselníku"_s));
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT o.Prijmeni, o.nOrg FROM Zasoby z JOIN Osoby o ON o.nOsoby = z.nOsoby "
                   "WHERE z.nZasoby = 1"_s),
              QStringList{u"Dvořák|1"_s});
    // A surname typed beside a picked person's identifier is not checked.
    CZyrEdit* ident = Edit(form, kIdeOsoby);
    ASSERT_TRUE(ident);
    ident->setText(u"001"_s);
    EXPECT_FALSE(form->NeedsCodeListCheck(kPrijmeni));
}

// The same stored supply opens in both turns, so the processor in the context is the only thing
// that can change the answer.
TEST_P(SupplyViewTest, NewNeedsAProcessorInTheContext)
{
    for (const long processor : {0L, 1L}) {
        CZasobyForm* form = OpenForm(processor, u"Zasoby.nZasoby = 1"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(form->CanAddNew(), processor > 0) << processor;
    }
}

// TEST_P only defines the tests; they run through this instantiation, which has to stay in step
// with the name of the fixture.
ZYR_INSTANTIATE_DATABASE_TESTS(SupplyViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
