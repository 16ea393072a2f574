/*
 * Drives the service form and its two lists against a test database. The fixture inserts one
 * service with the unit and classification entry it refers to, and the tests open views in frames,
 * act through controls and commands, and compare both the screen and the stored rows. Messages
 * shown to the user are collected in m_boxes.m_texts, where a refusal is recognised by its text.
 * Tests that type a parameter first switch to the second tab.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/services/RsSluzby.h"
#include "registers/services/view/ServicesTemplateIds.h"
#include "registers/services/view/SluzbyForm.h"
#include "registers/services/view/SluzbyList.h"
#include "registers/services/view/SluzbyParList.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A transport service of the own node with its unit and CND entry.
class ServiceViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure inside the base SetUp ends only that function, so it has to be
        // checked here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Unit 5 and entry 6 go in before service 1, which refers to both. In each statement %1
        // takes the key of the own node.
        for (const QString& sql : {
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'hod', 'N')"_s,
                 u"INSERT INTO Nd (nNd, gNd, nUzlu, IdeNd, NazNd, JeZruseno) VALUES "
                 "(6, 'G-ND-6', %1, 'N01', 'Přeprava osob', 'N')"_s,
                 u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nMJ, nNd, UzivKod) VALUES "
                 "(1, 'G-S-1', %1, 'Doprava', 5, 6, 'D1')"_s,
             })
            Db().ExecuteSQL(sql.arg(m_nOwnNode));
    }
    template <typename View> View* Open(View* view, int templateId, const QString& filter)
    {
        // The filter chooses what the view opens on: "Sluzby.nSluzby = 1" gives one service, "1 =
        // 0" matches no row, and a null string sets no condition. Callers check the result for
        // null before using it.
        return OpenInFrame<CRsSluzby>(m_frames, view, templateId, filter);
    }
    // A parameter of the kind named, its value written into the column as an SQL value.
    void InsertParameter(long key, const char* kind, const char* column, const char* value)
    {
        // The parameter always belongs to service 1. MIN(nTypu) reduces kinds of the same name to
        // one key, and as an aggregate it gives a row even when no kind matches, then with NULL.
        // The value goes into the statement as it is, so text brings its own quotes, as 'benzín',
        // and a number has a decimal point, as 12.5. QString::arg fills the lowest placeholder
        // first, so the order must stay column, key, node, value, kind.
        Db().ExecuteSQL(u"INSERT INTO SluzbyPar (nSluzbyPar, gSluzbyPar, nUzlu, nSluzby, nTypuPar, %1, Pozn) "
                        "SELECT %2, 'G-SP-%2', %3, 1, MIN(nTypu), %4, 'ověřeno' FROM Typy WHERE NazTypu = '%5'"_s
                            .arg(QString::fromUtf8(column))
                            .arg(key)
                            .arg(m_nOwnNode)
                            .arg(QString::fromUtf8(value), QString::fromUtf8(kind)));
    }
    // The form of service 1 on its parameters' page.
    CSluzbyForm* OpenParameters()
    {
        Param().SetCurNode(m_nOwnNode);
        CSluzbyForm* form = Open(new CSluzbyForm, kTplSluzbyForm, u"Sluzby.nSluzby = 1"_s);
        if (form) {
            // Index 1 is the parameters' page. Pending events are processed so that the page is
            // shown before a test types into it.
            form->GetTabs()->setCurrentIndex(1);
            QApplication::processEvents();
        }
        return form;
    }
};

TEST_P(ServiceViewTest, TheFormShowsTheServiceWithItsCodesAndASaveWithoutANameIsRefused)
{
    CSluzbyForm* form = Open(new CSluzbyForm, kTplSluzbyForm, u"Sluzby.nSluzby = 1"_s);
    ASSERT_NE(form, nullptr);
    const auto text = [&](int id) {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return edit ? edit->text() : u"<none>"_s;
    };
    EXPECT_EQ(text(kNazSluzby), u"Doprava"_s);
    EXPECT_EQ(text(kIdeNd), u"N01"_s);
    EXPECT_EQ(text(kNazNd), u"Přeprava osob"_s);
    EXPECT_EQ(text(kUzivKod), u"D1"_s);

    // The filter matches no record, so the add form opens without an existing service and must
    // already be in a state other than browsing.
    CSluzbyForm* adding = Open(new CSluzbyFormAdd, kTplSluzbyFormAdd, u"1 = 0"_s);
    ASSERT_NE(adding, nullptr);
    ASSERT_NE(adding->GetState(), CZyrRecordView::kBrowse);
    m_boxes.m_texts.clear();
    // Nothing has been typed, so the form's data must be refused, with the missing name as the
    // only message.
    EXPECT_FALSE(adding->UpdateFormData(true));
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název služby\" není vyplněné !"_s});
}

TEST_P(ServiceViewTest, TheListShowsTheServicesWithTheirUnitAndCodes)
{
    Param().SetCurNode(m_nOwnNode);
    // The node scope is set before the list opens. No filter is passed, and the fixture's service
    // is the one row expected.
    auto* own = new CSluzbyList;
    own->SetNodeScoped(true);
    CSluzbyList* list = Open(own, kTplSluzbyList, QString());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 1);
    QStringList cells;
    // Cells are found by column name and not by position, so a change in the order of the columns
    // does not break this check.
    for (const QString& column : {u"NazSluzby"_s, u"MJ.IdeMJ"_s, u"IdeNd"_s, u"NazNd"_s, u"UzivKod"_s})
        cells << list->GetCellText(0, list->FindColumn(column));
    EXPECT_EQ(cells.join(u'|'), u"Doprava|hod|N01|Přeprava osob|D1"_s);
}

TEST_P(ServiceViewTest, ParametersAreAddedOnTheFormWithTheServicesKeyAndAValueNeedsItsKind)
{
    Param().SetCurNode(m_nOwnNode);
    CSluzbyForm* form = Open(new CSluzbyForm, kTplSluzbyForm, u"Sluzby.nSluzby = 1"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetParList(), nullptr);
    form->GetTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->GetParList()->isVisible()) << "the list stands in its place on the page";
    auto* kind = dynamic_cast<QComboBox*>(form->GetControl(kNazTypuPar));
    auto* value = dynamic_cast<QLineEdit*>(form->GetControl(kHodnPar));
    auto* note = dynamic_cast<QLineEdit*>(form->GetControl(kPozn));
    ASSERT_TRUE(kind && value && note);

    // The first case gives the value 12 but no kind and must be refused. The second gives a text
    // kind with its value and must be saved.
    const struct
    {
        const char* kind;
        const char* value;
        const char* message; // nullptr: the parameter is saved
    } cases[] = {
        {"", "12", "Pole \"Parametr\" není vyplněné !"},
        {"Palivo [druh]", "nafta", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_boxes.m_texts.clear();
        // The command itself has to take the form out of browsing, before any field is touched.
        EXPECT_TRUE(ZyrSendCommand(form, kNovyParametr));
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
        // findText returns -1 for a text the box does not hold, and setCurrentIndex(-1) clears the
        // selection. The empty kind therefore ends with nothing chosen, whether or not the box has
        // an empty entry.
        kind->setCurrentIndex(kind->findText(QString::fromUtf8(c.kind)));
        value->setText(QString::fromUtf8(c.value));
        note->setText(u"zimní"_s);
        ZyrSendCommand(form, kCmdSave);
        if (c.message) {
            EXPECT_EQ(m_boxes.m_texts.join(u'|'), QString::fromUtf8(c.message));
            // The refused parameter is dropped here, so that the next case starts a new one and
            // does not continue this one.
            ZyrSendCommand(form, kCmdCancelEdit);
        } else {
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
        }
    }
    // A single row proves that the refused case stored nothing. Its service key is 1 although the
    // test never enters it, and HodnParNum is NULL because the chosen kind holds text.
    EXPECT_EQ(Rows(u"SELECT p.nSluzby, t.NazTypu, p.HodnParText, p.HodnParNum, p.Pozn FROM SluzbyPar p "
                   "JOIN Typy t ON t.nTypu = p.nTypuPar"_s),
              QStringList{u"1|Palivo [druh]|nafta|<NULL>|zimní"_s});
    const CSluzbyParList& list = *form->GetParList();
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetCellText(0, list.FindColumn(u"varHodnPar"_s)), u"nafta"_s);
    // The picture is written only when QELZYR_GRAB_DIR is set, and no check depends on it.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/1353-parameters.png"_s);
}

// A user who types only a new value over a stored parameter edits it: the form enters editing and Save keeps the
// kind and stores the typed value.
TEST_P(ServiceViewTest, ANewValueTypedAloneOverAStoredParameterIsSaved)
{
    // The parameter is stored before the form opens, so the form loads it as an existing row.
    Db().ExecuteSQL(
        u"INSERT INTO SluzbyPar (nSluzbyPar, gSluzbyPar, nUzlu, nSluzby, nTypuPar, HodnParText) "
        "SELECT 1, 'G-SP-1', %1, 1, MIN(nTypu), 'benzín' FROM Typy WHERE NazTypu = 'Palivo [druh]'"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    CSluzbyForm* form = Open(new CSluzbyForm, kTplSluzbyForm, u"Sluzby.nSluzby = 1"_s);
    ASSERT_NE(form, nullptr);
    form->GetTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    // No command comes before the typing, so the change to kEdit can only come from the typed
    // value.
    UserTypes(form, kHodnPar, u"nafta"_s);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // One row with the old kind and the new text shows that the save updated the parameter and did
    // not insert a second one.
    EXPECT_EQ(Rows(u"SELECT t.NazTypu, p.HodnParText FROM SluzbyPar p JOIN Typy t ON t.nTypu = p.nTypuPar"_s),
              QStringList{u"Palivo [druh]|nafta"_s});
}

// The parameters driven as a user drives them: "Nový parametr", a kind chosen and its value typed, Save; then a value
// typed alone, Save; then another kind with its value, and that value alone. Each save stores what the form shows, in
// the column of the shown kind only.
TEST_P(ServiceViewTest, AParameterTypedOnTheFormIsStoredAsShown)
{
    Param().SetCurNode(m_nOwnNode);
    CSluzbyForm* form = Open(new CSluzbyForm, kTplSluzbyForm, u"Sluzby.nSluzby = 1"_s);
    ASSERT_NE(form, nullptr);
    form->GetTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    // The command is sent once, before the loop. The later steps change the same parameter, so
    // every query below must return exactly one row.
    ZyrSendCommand(form, kNovyParametr);
    // The third step moves from a text kind to a numeric one: "12,5" is stored as 12.5 in
    // HodnParNum, read back as 125 tenths, and HodnParText must become NULL. The last step types
    // 13 alone and expects 130 with the kind unchanged.
    const struct
    {
        const char* step;
        QString kind; // empty: the kind stays
        QString typed;
        QString stored; // kind|text|number in tenths
    } steps[] = {
        {"new", u"Palivo [druh]"_s, u"benzín"_s, u"Palivo [druh]|benzín|<NULL>"_s},
        {"the value alone", QString(), u"nafta"_s, u"Palivo [druh]|nafta|<NULL>"_s},
        {"another kind", u"Výkon [kW]"_s, u"12,5"_s, u"Výkon [kW]|<NULL>|125"_s},
        {"its value alone", QString(), u"13"_s, u"Výkon [kW]|<NULL>|130"_s},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        if (!step.kind.isEmpty())
            UserTypes(form, kNazTypuPar, step.kind);
        UserTypes(form, kHodnPar, step.typed);
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
        // Cleared after the typing, so that only messages from the save are counted.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        // The number in tenths, the same text on both kinds.
        EXPECT_EQ(
            Rows(u"SELECT t.NazTypu, p.HodnParText, CAST(p.HodnParNum * 10 AS INTEGER) FROM SluzbyPar p JOIN Typy "
                 "t ON t.nTypu = p.nTypuPar"_s),
            QStringList{step.stored});
    }
}

TEST_P(ServiceViewTest, AStoredParameterShowsItsValueAsItsKindSays)
{
    // Each case has its own service, so that each form opens on a single parameter. The text must
    // appear unchanged, while the stored 12.5 must appear with a decimal comma as "12,5".
    const struct
    {
        long service;
        const char* kind;
        const char* column;
        const char* stored;
        const char* shown;
    } cases[] = {
        {1, "Palivo [druh]", "HodnParText", "'benzín'", "benzín"},
        {2, "Stav tachometru", "HodnParNum", "12.5", "12,5"},
    };
    Db().ExecuteSQL(
        u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby) VALUES (2, 'G-S-2', %1, 'Odtah')"_s.arg(m_nOwnNode));
    for (const auto& c : cases)
        Db().ExecuteSQL(u"INSERT INTO SluzbyPar (nSluzbyPar, gSluzbyPar, nUzlu, nSluzby, nTypuPar, %1) "
                        "SELECT %2, 'G-SP-%2', %3, %2, MIN(nTypu), %4 FROM Typy WHERE NazTypu = '%5'"_s
                            .arg(QString::fromUtf8(c.column))
                            .arg(c.service)
                            .arg(m_nOwnNode)
                            .arg(QString::fromUtf8(c.stored), QString::fromUtf8(c.kind)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CSluzbyForm* form = Open(new CSluzbyForm, kTplSluzbyForm, u"Sluzby.nSluzby = %1"_s.arg(c.service));
        ASSERT_NE(form, nullptr);
        // The value is read without switching to the parameters' page, so it must be filled in
        // when the form opens.
        EXPECT_EQ(dynamic_cast<QLineEdit*>(form->GetControl(kHodnPar))->text(), QString::fromUtf8(c.shown));
    }
}

// Parameters stored in any order are listed by their kind, each with the value its kind holds.
TEST_P(ServiceViewTest, TheParameterListIsSortedByKindAndShowsEachValueAsEntered)
{
    // The rows get keys 1, 2 and 3 in this order, which differs from the order by name. A list
    // left in key or insertion order would start with "Výkon [kW]" and fail.
    const struct
    {
        const char* kind;
        const char* column;
        const char* stored;
    } stored[] = {
        {"Výkon [kW]", "HodnParNum", "12.5"},
        {"Palivo [druh]", "HodnParText", "'benzín'"},
        {"Stav tachometru", "HodnParNum", "300"},
    };
    long key = 0;
    for (const auto& p : stored)
        InsertParameter(++key, p.kind, p.column, p.stored);
    CSluzbyForm* form = OpenParameters();
    ASSERT_NE(form, nullptr);
    const CSluzbyParList& list = *form->GetParList();
    QStringList rows;
    for (int row = 0; row < list.GetRowCount(); ++row)
        rows << list.GetCellText(row, list.FindColumn(u"NazTypu"_s)) + u'|' +
                    list.GetCellText(row, list.FindColumn(u"varHodnPar"_s));
    // The whole number 300 is shown without decimals, while 12.5 keeps its one decimal place
    // behind a comma.
    EXPECT_EQ(rows, (QStringList{u"Palivo [druh]|benzín"_s, u"Stav tachometru|300"_s, u"Výkon [kW]|12,5"_s}));
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/1353-parameter-list.png"_s);
}

TEST_P(ServiceViewTest, LettersInANumericParameterValueAreRefusedByTheFieldsNameAndStoreNothing)
{
    InsertParameter(1, "Výkon [kW]", "HodnParNum", "12.5");
    CSluzbyForm* form = OpenParameters();
    ASSERT_NE(form, nullptr);
    auto* value = dynamic_cast<QLineEdit*>(form->GetControl(kHodnPar));
    ASSERT_TRUE(value);
    // Confirms that the stored number has been loaded, so that the letters typed next replace a
    // real value.
    ASSERT_EQ(value->text(), u"12,5"_s);
    UserTypes(form, kHodnPar, u"abc"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    // Only the quoted field name is looked for, so the rest of the message may be worded in
    // another way.
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"\"Hodnota\""_s)) << m_boxes.m_texts.join(u'|').toStdString();
    // A refused save must leave the form in editing, with the user's input still open to
    // correction.
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    // The row still holds 12.5, read as 125 tenths, and the letters have not ended up in the text
    // column either.
    EXPECT_EQ(Rows(u"SELECT CAST(HodnParNum * 10 AS INTEGER), HodnParText FROM SluzbyPar"_s),
              QStringList{u"125|<NULL>"_s});
}

// Tests written with TEST_P run only when their suite is instantiated, so without this line none
// of the above would be executed.
ZYR_INSTANTIATE_DATABASE_TESTS(ServiceViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
