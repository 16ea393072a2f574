/*
 * Runs the lists and forms of needs (Potreby) and service states (SluzbyStav) on a seeded database
 * and checks them by control texts, message boxes and SQL. SetUp inserts the rows; Open and
 * OpenList put the wanted processor into the shared parameters first and build the window
 * afterwards, and the tests then drive it with commands, clicks or typed text. Messages gather in
 * m_boxes, so a step that is judged by its messages starts from an emptied list. Windows asked for
 * by buttons and pickers are read from a COpenRecorder that is made just before the action.
 * Several tests walk a table of cases whose std::function opens a fresh form for each turn.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/ListRows.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/processorrecords/PotrebyForm.h"
#include "registers/resources/view/processorrecords/PotrebyList.h"
#include "registers/resources/view/processorrecords/SluzbyStavForm.h"
#include "registers/resources/view/processorrecords/SluzbyStavList.h"
#include "registers/resources/view/tests/RecordedOpens.h"
#include "registers/services/view/ServicesTemplateIds.h"

#include <QPushButton>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// TypeKey turns these GUIDs into the keys of stored types, and SetUp hangs one type below each:
// 901 'Doprava' under the services' root and 902 'Textil' under the means' root. Looking the keys
// up keeps the tests free of the numbers the database happens to use.
constexpr char kServiceTypesRoot[] = "CC93E375-7A76-4B5D-81E9-00E60D382453";
constexpr char kMeansTypesRoot[] = "5C37F183-C02A-4585-89A5-9CF98C552ABB";

// The fire brigade (1) has the departments A (1) and B (2) with a unit each; a haulier supplies.
// Department A needs blankets quarterly and tents without a period and has its transport secured;
// department B needs blankets.
class ProcessorRecordsViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure inside the base SetUp leaves only that function, so control
        // comes back here. Without this check the inserts would run against a database that was
        // not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString root = QString::number(TypeKey(QString::fromLatin1(kServiceTypesRoot)));
        const QString meansRoot = QString::number(TypeKey(QString::fromLatin1(kMeansTypesRoot)));
        // The statements run in this order because later rows name earlier keys: organisations
        // come before their units and departments, and measuring units and items before the needs.
        // The loop body replaces %2 and %3 as plain text before arg fills in the node.
        // QString::arg fills the lowest marker it finds, so with arg first the Typy statement,
        // which has no %1, would get the node number as its parent type.
        for (const QString& sql : {
                 u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu) VALUES (901, 'G-T-901', %2, 'Doprava'), "
                 "(902, 'G-T-902', %3, 'Textil')"_s,
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči'), "
                 "(2, 'G-O-2', %1, 'Dopravce')"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
                 "(1, 'G-OS-1', %1, 1, 'Hasiči'), (2, 'G-OS-2', %1, 1, 'Sklad')"_s,
                 u"UPDATE OrgStrukt SET nOrgStruktVys = 1 WHERE nOrgStrukt = 2"_s,
                 u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (1, 'G-Z-1', %1, 1, 'Odbor A'), "
                 "(2, 'G-Z-2', %1, 1, 'Odbor B')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (1, 'G-MJ-1', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, KodObdobi) VALUES "
                 "(1, 'G-P-1', %1, 'Deka', 1, 4), (2, 'G-P-2', %1, 'Stan', 1, NULL)"_s,
                 u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nTypuSluzby) VALUES "
                 "(1, 'G-S-1', %1, 'Přeprava', 901)"_s,
                 u"INSERT INTO Potreby (nPotreby, gPotreby, nUzlu, nZpr, nProstr, nOrgDodav, nOrgStrukt, "
                 "MnoNezbytne) VALUES (1, 'G-PT-1', %1, 1, 1, 2, 2, '10'), (2, 'G-PT-2', %1, 1, 2, NULL, 2, '3'), "
                 "(3, 'G-PT-3', %1, 2, 1, NULL, 2, '4')"_s,
                 u"INSERT INTO SluzbyStav (nSluzbyStav, gSluzbyStav, nUzlu, nZpr, nSluzby, nOrgDodav, nOrgStrukt) "
                 "VALUES (1, 'G-SS-1', %1, 1, 1, 2, 2)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%2"_s, root).replace(u"%3"_s, meansRoot).arg(node));
        Param().SetCurNode(m_nOwnNode);
    }
    // The form takes the context processor when it is constructed.
    template <typename Rs, typename Form> Form* Open(int templateId, long processor, const QString& filter)
    {
        // Node and processor must be set before "new Form" in the return statement is evaluated.
        // Set later, the form would be built for the processor of an earlier call. The result is
        // null when the form does not open, so callers assert on it before they use it.
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(processor);
        return OpenInFrame<Rs>(m_frames, new Form, templateId, filter);
    }
    // Works like Open, but with an empty filter: which rows appear is left to the context
    // processor and the allNodes flag. The flag is set between construction and opening, so the
    // list has it by the time it opens and its columns can be checked.
    template <typename Rs, typename List> List* OpenList(int templateId, long processor, bool allNodes)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(processor);
        auto* list = new List;
        list->SetAllNodes(allNodes);
        return OpenInFrame<Rs>(m_frames, list, templateId, QString());
    }
    // Sets the field from code, unlike UserTypes, which other tests use to imitate a user. A combo
    // takes the item found by its text, and a text it does not find is not reported here;
    // CheckRequiredAndDuplicate therefore reads the field back after each call.
    static void SetText(CZyrRecordView* form, int id, const QString& text)
    {
        QWidget* control = form->GetControl(id);
        // dynamic_cast gives null for a null pointer too, so an id without a control and a control
        // of another class both end in the last branch and fail the test with the id.
        if (auto* edit = dynamic_cast<CZyrEdit*>(control))
            edit->setText(text);
        else if (auto* combo = dynamic_cast<CZyrComboBox*>(control))
            combo->SelectString(text);
        else
            ADD_FAILURE() << "no field " << id;
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        QWidget* control = form->GetControl(id);
        if (auto* edit = dynamic_cast<CZyrEdit*>(control))
            return edit->GetText();
        // The "?" stands for a control that is neither an edit nor a combo, or is not there. An
        // empty string would look the same as an empty field and could let a comparison pass.
        auto* combo = dynamic_cast<CZyrComboBox*>(control);
        return combo ? combo->currentText() : u"?"_s;
    }
    // Fills the fields one after another (a type combo without an empty item always holds a
    // type): before each one the save names that field's caption;
    // with all filled the row is saved, and a second such row in the node is refused.
    void CheckRequiredAndDuplicate(const std::function<CZyrRecordView*()>& open,
                                   const std::vector<std::tuple<int, QString, QString>>& fields,
                                   const QString& savedQuery, const QStringList& saved)
    {
        // The table has to be empty beforehand, because savedQuery reads all of it; both callers
        // delete its rows first. Round 0 stores the one row, and round 1 types the same values
        // into a new form and must leave the table as it was. A failing ASSERT returns from this
        // helper only, not from the test, so the callers do nothing after it.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first row" : "duplicate");
            CZyrRecordView* form = open();
            ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
            // The fields must be listed in the order in which the save complains about them, since
            // each refused save is expected to give exactly one message. For the need that makes
            // four refused saves, for the unit, the item, the amount and the measuring unit, and
            // then the save that counts.
            for (const auto& [id, text, caption] : fields) {
                m_boxes.m_texts.clear();
                ZyrSendCommand(form, kCmdSave);
                EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"%1\" není vyplněné !"_s.arg(caption)});
                SetText(form, id, text);
                EXPECT_EQ(Text(form, id), text);
            }
            m_boxes.m_texts.clear();
            ZyrSendCommand(form, kCmdSave);
            if (round == 0) {
                EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
                EXPECT_EQ(Rows(savedQuery), saved);
            } else {
                // Asserted first so that a duplicate accepted without a word fails here. The text
                // is then searched for a fragment only, because the full message is not fixed by
                // this test.
                ASSERT_FALSE(m_boxes.m_texts.isEmpty());
                EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"nepovoleně duplicitní"_s))
                    << m_boxes.m_texts.join(u'|').toStdString();
                // The same expected rows as in round 0: a refusal that still stored a second row
                // would show up here even though the message was right.
                EXPECT_EQ(Rows(savedQuery), saved);
            }
        }
    }
};

TEST_P(ProcessorRecordsViewTest, TheListsShowTheContextProcessorsRowsInTheirColumnOrder)
{
    // Processor 1 sees its two needs and its service state, and processor 2 its one need and no
    // state. Processor 0 narrows nothing, so the needs of both departments appear, sorted by item:
    // Deka from the haulier, Deka without a supplier, Stan. An empty supplier or period shows as
    // an empty part between the bars, as in "Stan||3|ks|".
    const struct
    {
        long processor;
        bool allNodes;
        QStringList needs;
        QStringList states;
    } cases[] = {
        {1, false, {u"Deka|Dopravce|10|ks|Čtvrtletí"_s, u"Stan||3|ks|"_s}, {u"Dopravce|Přeprava|Doprava"_s}},
        {2, true, {u"Deka||4|ks|Čtvrtletí"_s}, {}},
        {0,
         false,
         {u"Deka|Dopravce|10|ks|Čtvrtletí"_s, u"Deka||4|ks|Čtvrtletí"_s, u"Stan||3|ks|"_s},
         {u"Dopravce|Přeprava|Doprava"_s}},
    };
    // The columns here pick the texts to compare; needOrder below is the longer list used for the
    // positions. Period code 4 of the blankets comes out as "Čtvrtletí", and the tents with a NULL
    // code give an empty text.
    const QStringList needColumns = {u"NazProstr"_s, u"OrgDod.NazOrg"_s, u"MnoNezbytne"_s, u"IdeMJ"_s,
                                     u"varNameObdobi"_s};
    const QStringList needOrder = {u"NazProstr"_s,  u"NazTypu"_s,       u"OrgDod.NazOrg"_s, u"MnoNezbytne"_s,
                                   u"IdeMJ"_s,      u"varNameObdobi"_s, u"IdeSmlouvy"_s,    u"Prijmeni"_s,
                                   u"Org.NazOrg"_s, u"Zpr.NazZpr"_s,    u"NazOrgStrukt"_s,  u"Potreby.w_datupd"_s};
    const QStringList stateColumns = {u"OrgDod.NazOrg"_s, u"NazSluzby"_s, u"NazTypu"_s};
    const QStringList stateOrder = {u"OrgDod.NazOrg"_s, u"NazSluzby"_s,    u"NazTypu"_s,
                                    u"NazSmlouvy"_s,    u"Prijmeni"_s,     u"Org.NazOrg"_s,
                                    u"Zpr.NazZpr"_s,    u"NazOrgStrukt"_s, u"SluzbyStav.w_datupd"_s};
    // The columns that exist stand in the given order; the processor's two only with all nodes.
    const auto checkOrder = [](CZyrListView* list, const QStringList& order, bool allNodes) {
        // Starting from -1 lets the first column stand at index 0 and still pass the "greater
        // than" test.
        int last = -1;
        for (const QString& column : order) {
            const int index = list->FindColumn(column);
            const bool allNodesColumn = column == u"Org.NazOrg"_s || column == u"Zpr.NazZpr"_s;
            // The two sides agree in two situations: an ordinary column is found, or one of the
            // processor's two columns is found exactly when all nodes are shown. With allNodes
            // false, "Zpr.NazZpr" must give a negative index, so false equals false and the check
            // passes.
            EXPECT_EQ(index >= 0, !allNodesColumn || allNodes) << column.toStdString();
            // An absent column has no position, so it is passed over and last keeps its value. The
            // next column is then compared with the last one that was found.
            if (index < 0)
                continue;
            // Only the relative order is checked. Columns not named in the list may stand in
            // between without failing the test.
            EXPECT_GT(index, last) << column.toStdString();
            last = index;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.processor);
        auto* needs = OpenList<CRsPotreby, CPotrebyList>(kTplPotrebyList, c.processor, c.allNodes);
        ASSERT_TRUE(needs) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(ListRowTexts(needs, needColumns), c.needs);
        checkOrder(needs, needOrder, c.allNodes);
        auto* states = OpenList<CRsSluzbyStav, CSluzbyStavList>(kTplSluzbyStavList, c.processor, c.allNodes);
        ASSERT_TRUE(states) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(ListRowTexts(states, stateColumns), c.states);
        checkOrder(states, stateOrder, c.allNodes);
    }
}

TEST_P(ProcessorRecordsViewTest, AServiceStateNeedsItsFieldsAndStandsOncePerProcessorServiceAndSupplier)
{
    // The seeded state belongs to processor 1, but the helper's query has no WHERE, so that row
    // would appear next to the expected "2|1|2" (department B, transport, haulier).
    Db().ExecuteSQL(u"DELETE FROM SluzbyStav"_s);
    CheckRequiredAndDuplicate(
        [this] { return Open<CRsSluzbyStav, CSluzbyStavFormAdd>(kTplSluzbyStavFormAdd, 2, u"nUzlu = 0"_s); },
        {
            {kNazOrgStrukt, u"Sklad"_s, u"Org. jednotka zpracovatele"_s},
            {kNazOrgDod, u"Dopravce"_s, u"Dodavatel služby"_s},
            {kNazSluzby, u"Přeprava"_s, u"Název služby"_s},
        },
        u"SELECT nZpr, nSluzby, nOrgDodav FROM SluzbyStav"_s, {u"2|1|2"_s});
}

TEST_P(ProcessorRecordsViewTest, ANeedNeedsItsFieldsAndStandsOncePerProcessorItemAndSupplier)
{
    // No supplier is typed in this test, so the stored row has NULL there. The second round
    // therefore also shows that two needs with the same item and no supplier count as duplicates.
    // The cast in the query makes the amount compare as 5, whatever decimals the column keeps.
    Db().ExecuteSQL(u"DELETE FROM Potreby"_s);
    CheckRequiredAndDuplicate(
        [this] { return Open<CRsPotreby, CPotrebyFormAdd>(kTplPotrebyFormAdd, 2, u"nUzlu = 0"_s); },
        {
            {kNazOrgStrukt, u"Sklad"_s, u"Org. jednotka zpracovatele"_s},
            {kNazProstr, u"Stan"_s, u"Název prostředku"_s},
            {kMnoNezbytne, u"5"_s, u"Nezbytné (spotřebovávané) množství"_s},
            {kIdeMJPotreby, u"ks"_s, u"MJ"_s},
        },
        u"SELECT nZpr, nProstr, nOrgDodav, CAST(MnoNezbytne AS INTEGER) FROM Potreby"_s, {u"2|2|<NULL>|5"_s});
}

TEST_P(ProcessorRecordsViewTest, TheFormsShowTheProcessorAndDoNotOpenOnAnUnknownOne)
{
    // The field shows the department together with its organisation, both found from the context
    // key: 1 gives "Odbor A, Hasiči", and 2 below gives "Odbor B, Hasiči".
    CZyrRecordView* need = Open<CRsPotreby, CPotrebyFormAdd>(kTplPotrebyFormAdd, 1, u"nUzlu = 0"_s);
    ASSERT_TRUE(need) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(need, kNazZpr), u"Odbor A, Hasiči"_s);
    CZyrRecordView* state = Open<CRsSluzbyStav, CSluzbyStavFormAdd>(kTplSluzbyStavFormAdd, 2, u"nUzlu = 0"_s);
    ASSERT_TRUE(state) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(state, kNazZpr), u"Odbor B, Hasiči"_s);
    // A contract name or a surname is checked against its code list only without its number.
    for (const auto& [field, partner] :
         {std::pair{kNazSmlouvy, kIdeSmlouvy}, std::pair{kPrijmeniSluzbyStav, kIdeOsobySluzbyStav}}) {
        SetText(state, field, u"Nová"_s);
        SetText(state, partner, QString());
        EXPECT_TRUE(state->NeedsCodeListCheck(field)) << field;
        SetText(state, partner, u"007"_s);
        EXPECT_FALSE(state->NeedsCodeListCheck(field)) << field;
    }
    // The service has no number field beside it that could settle which row is meant, so its name
    // is to be checked as soon as it is filled.
    SetText(state, kNazSluzby, u"Přeprava"_s);
    EXPECT_TRUE(state->NeedsCodeListCheck(kNazSluzby));
    // No department has the key 99, so opening must give null. The extra parentheses are needed
    // because the preprocessor would otherwise take the comma between the template arguments as
    // the end of the macro's argument.
    EXPECT_FALSE((Open<CRsPotreby, CPotrebyFormAdd>(kTplPotrebyFormAdd, 99, u"nUzlu = 0"_s)));
    EXPECT_FALSE((Open<CRsSluzbyStav, CSluzbyStavFormAdd>(kTplSluzbyStavFormAdd, 99, u"nUzlu = 0"_s)));
}

TEST_P(ProcessorRecordsViewTest, APickedItemBringsItsUnitAndPeriod)
{
    auto* form = Open<CRsPotreby, CPotrebyForm>(kTplPotrebyForm, 1, u"Potreby.nPotreby = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // The cast is unchecked and holds because Open was called with CRsPotreby as the recordset
    // type. The pick below needs the need's own m_pProstr as its target.
    auto* need = static_cast<CRsPotreby*>(form->GetRecordset());
    CRsProstr means;
    means.InitializeWithoutLookups();
    means.SetKeyFilter(1);
    ASSERT_TRUE(means.Open());
    // Plays the part of the list handing back the picked row, without opening a list. One call has
    // to fill three controls: the name, the unit "ks" reached through nMJ = 1, and the period
    // "Čtvrtletí" from code 4.
    form->ExchangeSingleControl(kPickProstr, &means, false, need->m_pProstr);
    EXPECT_EQ(Text(form, kNazProstr), u"Deka"_s);
    EXPECT_EQ(Text(form, kIdeMJPotreby), u"ks"_s);
    EXPECT_EQ(Text(form, kKodObdobi), u"Čtvrtletí"_s);
}

// The "O ... více" buttons, clicked as a user clicks them, open the form of the row their field
// shows, once; an empty field opens nothing.
TEST_P(ProcessorRecordsViewTest, AMoreAboutButtonOpensTheFormOfItsFieldsRowOnce)
{
    // The form saves a valid record before it opens another window; the blankets get their kind.
    Db().ExecuteSQL(u"UPDATE Prostr SET nTypuProstr = 902 WHERE nProstr = 1"_s);
    // Returns a function and does not open the form at once. Otherwise building the cases array
    // would open all the forms before the first case ran.
    const auto need = [this](long key) {
        return [this, key] {
            return Open<CRsPotreby, CPotrebyForm>(kTplPotrebyForm, 1, u"Potreby.nPotreby = %1"_s.arg(key));
        };
    };
    const auto state = [this] {
        return Open<CRsSluzbyStav, CSluzbyStavForm>(kTplSluzbyStavForm, 1, u"SluzbyStav.nSluzbyStav = 1"_s);
    };
    // An empty opened means that the click must open nothing, and row is then empty too, so the
    // filter is not looked at. The item and the service are found in the filter by their names,
    // the supplier by the GUID 'G-O-2'.
    const struct
    {
        const char* name;
        std::function<CZyrRecordView*()> open;
        int button;
        std::vector<int> opened;
        QString row; // what the request's filter names the row by
    } cases[] = {
        {"need's item", need(1), kProstrVice, {kTplProstrForm}, u"'Deka'"_s},
        {"need's supplier", need(1), kOrgVice, {kTplOrgExtForm}, u"'G-O-2'"_s},
        {"need without a supplier", need(2), kOrgVice, {}, QString()},
        {"need without a contract", need(1), kSmlouvaVice, {}, QString()},
        {"state's service", state, kSluzbaVice, {kTplSluzbyForm}, u"'Přeprava'"_s},
        {"state's supplier", state, kOrgDodVice, {kTplOrgExtForm}, u"'G-O-2'"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrRecordView* form = c.open();
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        auto* button = dynamic_cast<QPushButton*>(form->GetControl(c.button));
        ASSERT_TRUE(button);
        // Made once the form stands, so what it records comes from the click. The whole vector of
        // ids is compared below, so a button that opened its form twice would fail with two equal
        // ids.
        COpenRecorder recorder;
        button->click();
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        const std::vector<int> opened = recorder.TemplateIds();
        EXPECT_EQ(opened, c.opened);
        if (!c.row.isEmpty()) {
            // The size is asserted before first() is called, since first() on an empty list is not
            // allowed.
            ASSERT_EQ(Filters(recorder).size(), 1);
            EXPECT_TRUE(Filters(recorder).first().contains(c.row)) << Filters(recorder).first().toStdString();
        }
    }
}

// The person pickers offer the persons of the processor's organisation whatever organisation the context held.
TEST_P(ProcessorRecordsViewTest, ThePersonPickersOpenTheListInTheProcessorsOrganisation)
{
    const struct
    {
        const char* name;
        std::function<CZyrRecordView*()> open;
        int picker;
    } cases[] = {
        {"need", [this] { return Open<CRsPotreby, CPotrebyForm>(kTplPotrebyForm, 1, u"Potreby.nPotreby = 1"_s); },
         kPickOsoby},
        {"service state",
         [this] {
             return Open<CRsSluzbyStav, CSluzbyStavForm>(kTplSluzbyStavForm, 1, u"SluzbyStav.nSluzbyStav = 1"_s);
         },
         kPickOsobySluzbyStav},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrRecordView* form = c.open();
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // Set after the form has opened and just before the command, so the context holds the
        // haulier (2) at the moment of the pick. The list must still open with organisation 1, to
        // which department A belongs; a picker that passed the context on would give 2.
        Param().SetCurOrg(2);
        COpenRecorder recorder;
        ZyrSendCommand(form, c.picker);
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.m_opened[0].templateId, kTplOsobyList);
        // Checks that the list was opened for picking a row and not merely for viewing.
        EXPECT_TRUE(recorder.m_opened[0].Pick());
        EXPECT_EQ(recorder.m_opened[0].context.CurOrg, 1);
    }
}

// GoogleTest joins parameters and test bodies when it registers the tests at start-up, so the
// tests defined below this line are run as well.
ZYR_INSTANTIATE_DATABASE_TESTS(ProcessorRecordsViewTest);

// The form's New after a save, and a save refused as a duplicate: the user types other items over
// the refused ones, and the save links the items he typed, not those of the refused try.
TEST_P(ProcessorRecordsViewTest, AnItemRetypedAfterARefusedSaveIsTheOneSaved)
{
    // Both tables are emptied because the rows expected at the end are complete: the first save
    // and the retyped one, in key order.
    Db().ExecuteSQL(u"DELETE FROM Potreby"_s);
    Db().ExecuteSQL(u"DELETE FROM SluzbyStav"_s);
    Db().ExecuteSQL(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nTypuSluzby) VALUES "
                    "(2, 'G-S-2', %1, 'Ubytování', 901)"_s.arg(m_nOwnNode));
    // The user's codes and the GUIDs identify the items too, so that one left from the refused item would
    // find it again.
    Db().ExecuteSQL(u"UPDATE Prostr SET UzivKod = CASE nProstr WHEN 1 THEN 'D' ELSE 'S' END"_s);
    Db().ExecuteSQL(u"UPDATE Sluzby SET UzivKod = CASE nSluzby WHEN 1 THEN 'P' ELSE 'U' END"_s);
    using Fields = std::vector<std::pair<int, QString>>;
    // The field told holds the messages of the last save. A supplier unknown to the catalogue is
    // announced and added, while "Hasiči" and "Ubytování" are stored already, so the second case
    // expects silence. The retyped lists name only the changed fields; unit, amount and measuring
    // unit stay from the refused try.
    const struct
    {
        const char* form;
        std::function<CZyrRecordView*()> open;
        Fields first;
        Fields retyped;
        QStringList told;
        QString saved;
        QStringList rows;
    } cases[] = {
        {"need",
         [this] { return Open<CRsPotreby, CPotrebyFormAdd>(kTplPotrebyFormAdd, 1, u"nUzlu = 0"_s); },
         {{kNazOrgStrukt, u"Sklad"_s},
          {kNazProstr, u"Deka"_s},
          {kMnoNezbytne, u"5"_s},
          {kIdeMJPotreby, u"ks"_s},
          {kNazOrg, u"Dopravce"_s}},
         {{kNazProstr, u"Stan"_s}, {kNazOrg, u"Nová firma"_s}},
         {u"Organizace dodavatele \"Nová firma\" dosud není uveden v číselníku !\n\n Při uložení bude automaticky do "
          u"číselníku  "
          "doplněn !"_s},
         u"SELECT p.nProstr, o.NazOrg FROM Potreby p JOIN Org o ON o.nOrg = p.nOrgDodav ORDER BY p.nPotreby"_s,
         {u"1|Dopravce"_s, u"2|Nová firma"_s}},
        {"service state",
         [this] { return Open<CRsSluzbyStav, CSluzbyStavFormAdd>(kTplSluzbyStavFormAdd, 1, u"nUzlu = 0"_s); },
         {{kNazOrgStrukt, u"Sklad"_s},
          {kNazOrgDod, u"Dopravce"_s},
          {kNazSluzby, u"Přeprava"_s},
          {kTypSluzby, u"Doprava"_s}},
         {{kNazOrgDod, u"Hasiči"_s}, {kNazSluzby, u"Ubytování"_s}},
         {},
         u"SELECT nSluzby, nOrgDodav FROM SluzbyStav ORDER BY nSluzbyStav"_s,
         {u"1|2"_s, u"2|1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        CZyrRecordView* form = c.open();
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // The messages are cleared after the typing and before the command, so the checks that
        // follow see only what the save itself said.
        const auto save = [&](const Fields& fields) {
            for (const auto& [id, text] : fields)
                UserTypes(form, id, text);
            m_boxes.m_texts.clear();
            ZyrSendCommand(form, kCmdSave);
        };
        save(c.first);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        // New followed by the same values brings about the refusal. The form then still holds the
        // refused items, and the third save must store row 2 with "Stan" and the new firm, not
        // with key 1 left over from "Deka".
        ZyrSendCommand(form, kCmdNew);
        save(c.first);
        EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"nepovoleně duplicitní"_s))
            << m_boxes.m_texts.join(u'|').toStdString();
        save(c.retyped);
        EXPECT_EQ(m_boxes.m_texts, c.told);
        EXPECT_EQ(Rows(c.saved), c.rows);
    }
}

// A contract typed by its name into a need or a service state, opened from its list's row: a name of no contract
// concludes a new one, numbered in the node between the processor's organisation and the supplier, and the record
// links it; the name of a stored contract links that contract. Nothing is dropped and no other contract is added.
TEST_P(ProcessorRecordsViewTest, ATypedContractIsLinkedAndANameOfNoContractConcludesANewOne)
{
    Db().ExecuteSQL(u"UPDATE Prostr SET nTypuProstr = 902 WHERE nProstr = 1"_s);
    Db().ExecuteSQL(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy, nOrgPrij, nOrgPosk) "
                    "VALUES (7, 'G-SM-7', %1, '007', 'Rámcová', 1, 2)"_s.arg(m_nOwnNode));
    const auto need = [this] {
        return static_cast<CZyrRecordView*>(
            Open<CRsPotreby, CPotrebyForm>(kTplPotrebyForm, 1, u"Potreby.nPotreby = 1"_s));
    };
    const auto state = [this] {
        return static_cast<CZyrRecordView*>(
            Open<CRsSluzbyStav, CSluzbyStavForm>(kTplSluzbyStavForm, 1, u"SluzbyStav.nSluzbyStav = 1"_s));
    };
    // The number of the contract the record links.
    const QString needLink =
        u"SELECT s.IdeSmlouvy FROM Potreby p JOIN Smlouvy s ON s.nSmlouvy = p.nSmlouvy WHERE p.nPotreby = 1"_s;
    const QString stateLink =
        u"SELECT s.IdeSmlouvy FROM SluzbyStav t JOIN Smlouvy s ON s.nSmlouvy = t.nSmlouvy WHERE t.nSluzbyStav = 1"_s;
    // Reads the whole table, so a contract added by mistake shows as well as a lost one. In the
    // new ones the processor's organisation (1) stands in nOrgPrij and the supplier (2) in
    // nOrgPosk, as in the stored contract.
    const QString contracts = u"SELECT IdeSmlouvy, NazSmlouvy, nOrgPrij, nOrgPosk FROM Smlouvy ORDER BY nSmlouvy"_s;
    const struct
    {
        const char* name;
        std::function<CZyrRecordView*()> open;
        QString typed;
        QString link;
        QString shownNumber;
        QStringList contracts;
    } cases[] = {
        {"need, a stored contract", need, u"Rámcová"_s, needLink, u"007"_s, {u"007|Rámcová|1|2"_s}},
        {"need, a new contract", need, u"Dodatek"_s, needLink, u"008"_s, {u"007|Rámcová|1|2"_s, u"008|Dodatek|1|2"_s}},
        {"service state, a stored contract", state, u"Rámcová"_s, stateLink, u"007"_s, {u"007|Rámcová|1|2"_s}},
        {"service state, a new contract",
         state,
         u"Přeprava osob"_s,
         stateLink,
         u"008"_s,
         {u"007|Rámcová|1|2"_s, u"008|Přeprava osob|1|2"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The links are cleared before the contracts are deleted, so no record points to a deleted
        // contract in between. The reset also makes the expected numbers hold for each case: with
        // 007 alone in the table the next number is 008, whereas a contract left from an earlier
        // case would shift it.
        Db().ExecuteSQL(u"UPDATE Potreby SET nSmlouvy = NULL"_s);
        Db().ExecuteSQL(u"UPDATE SluzbyStav SET nSmlouvy = NULL"_s);
        Db().ExecuteSQL(u"DELETE FROM Smlouvy WHERE nSmlouvy <> 7"_s);
        CZyrRecordView* form = c.open();
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_TRUE(UserTypesAndSaves(form, kNazSmlouvy, c.typed, m_boxes.m_texts));
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        // The query uses an inner join, so a record without a link gives no row at all and the
        // comparison with one number fails.
        EXPECT_EQ(Rows(c.link), QStringList{c.shownNumber});
        EXPECT_EQ(Rows(contracts), c.contracts);
        EXPECT_EQ(Text(form, kNazSmlouvy), c.typed);
        EXPECT_EQ(Text(form, kIdeSmlouvy), c.shownNumber);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
