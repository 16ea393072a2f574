/*
 * Runs the storage list, the substance add form and the storage forms against a database and
 * checks what they show, refuse and store. SetUp writes a small set of rows with literal keys, and
 * the tests lean on those keys: a query for keys above 2 or 3 finds just what a form has added. A
 * test opens a view with OpenInFrame, drives it by commands, clicks or typing, and reads the
 * outcome from controls, message texts or SQL. The texts in m_boxes.m_texts pile up, so they are
 * cleared before a save that must stay silent.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/ListRows.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/testkit/OpenedForms.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/RsUlozeniNL.h"
#include "registers/sites/view/NebLatkyForm.h"
#include "registers/sites/view/NebLatkyList.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/sites/view/UlozeniNLForm.h"
#include "registers/sites/view/UlozeniNLList.h"

#include <QPushButton>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The fire brigade (1) has the depot building with warehouses A and B; the police (2) has the
// station with warehouse C. Chlorine lies in A and C, ammonia in B.
class HazardousSubstanceViewTest : public EntityBaseTest
{
protected:
    // Parent rows go in before the rows that name them: Org, Budovy, Sklady, then UlozeniNL, which
    // also needs NebLatky and MJ. A warehouse has no organisation of its own and reaches one only
    // through its building, so warehouse 3 belongs to organisation 2 by way of building 2.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // GTEST_SKIP and the ASSERT macros leave just the function they stand in, so a base SetUp
        // that gave up still returns here; the check keeps the inserts from running after that.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči'), "
                        "(2, 'G-O-2', %1, 'Policie')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg) VALUES "
                        "(1, 'G-B-1', %1, 'Depo', 1), (2, 'G-B-2', %1, 'Služebna', 2)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu, nBudovy) VALUES "
                        "(1, 'G-S-1', %1, 'Sklad A', '001', 1), (2, 'G-S-2', %1, 'Sklad B', '002', 1), "
                        "(3, 'G-S-3', %1, 'Sklad C', '003', 2)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO NebLatky (nNebLatky, gNebLatky, nUzlu, NazNebLatky, KodUN) VALUES "
                        "(1, 'G-NL-1', %1, 'Chlor', '1017'), (2, 'G-NL-2', %1, 'Amoniak', '1005')"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (1, 'G-MJ-1', %1, 't', 'N')"_s.arg(node));
        // By these rows chlorine (1) lies in warehouse A alone and ammonia (2) in B and C. The
        // 2.500 in warehouse A is what the views show as 2,5.
        Db().ExecuteSQL(u"INSERT INTO UlozeniNL (nUlozeniNL, gUlozeniNL, nUzlu, nSkladu, nNebLatky, MnoUlozeniNL, nMJ) "
                        "VALUES (1, 'G-U-1', %1, 1, 1, 2.500, 1), (2, 'G-U-2', %1, 2, 2, 40, 1), "
                        "(3, 'G-U-3', %1, 3, 2, 0.75, 1)"_s.arg(node));
        Param().SetCurNode(m_nOwnNode);
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        // The question mark tells a missing control, or one that is no CZyrEdit, from a field that
        // is there and empty.
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        return edit ? edit->GetText() : u"?"_s;
    }
};

// Zero in the context means no restriction. With both at zero all three storages come; warehouse 2
// leaves the 40 of ammonia in Sklad B; organisation 1 leaves A and B, since both stand in its
// building 1.
TEST_P(HazardousSubstanceViewTest, TheStorageListShowsTheContextWarehouseOrTheOrganisationsBuildings)
{
    const struct
    {
        long org;
        long warehouse;
        QStringList rows;
    } cases[] = {
        {0, 0, {u"Amoniak|0,75|Sklad C|Policie"_s, u"Amoniak|40|Sklad B|Hasiči"_s, u"Chlor|2,5|Sklad A|Hasiči"_s}},
        {0, 2, {u"Amoniak|40|Sklad B|Hasiči"_s}},
        {1, 0, {u"Amoniak|40|Sklad B|Hasiči"_s, u"Chlor|2,5|Sklad A|Hasiči"_s}},
        {2, 0, {u"Amoniak|0,75|Sklad C|Policie"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.org * 10 + c.warehouse);
        // Both values are set in each pass, zero included, so nothing of the pass before stays in
        // the context. They are set before the list opens, because the filter argument is empty
        // and the context alone narrows the rows.
        Param().SetCurOrg(c.org);
        Param().SetCurSklad(c.warehouse);
        auto* list = OpenInFrame<CRsUlozeniNL>(m_frames, new CUlozeniNLList, kTplUlozeniNLList, QString());
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        // QStringList compares in order, so the 0,75 of Sklad C must stand before the 40 of Sklad
        // B as well as be present.
        EXPECT_EQ(ListRowTexts(list, {u"NazNebLatky"_s, u"MnoUlozeniNL"_s, u"NazSkladu"_s, u"NazOrg"_s}), c.rows);
    }
}

// The two passes depend on their order: the first stores Benzen, the second types the same name
// and must meet a message.
TEST_P(HazardousSubstanceViewTest, ASubstanceIsSavedWithItsNameAndASecondOfTheSameNameRefused)
{
    for (const bool duplicate : {false, true}) {
        SCOPED_TRACE(duplicate);
        // The add form opens on a new record in the node its opener names.
        Param().SetCurNode(m_nOwnNode);
        auto* form = OpenInFrame<CRsNebLatky>(m_frames, new CNebLatkyFormAdd, kTplNebLatkyFormAdd, QString());
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        auto* name = dynamic_cast<CZyrEdit*>(form->GetControl(kNazNebLatky));
        ASSERT_TRUE(name);
        name->setText(u"Benzen"_s);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        // The two sides agree in both passes: no message when duplicate is false, at least one
        // when it is true.
        EXPECT_EQ(m_boxes.m_texts.isEmpty(), !duplicate) << m_boxes.m_texts.join(u'|').toStdString();
    }
    // Keys 1 and 2 are the fixture's. A single Benzen shows both that the first save wrote and
    // that the refused one did not.
    EXPECT_EQ(Rows(u"SELECT NazNebLatky FROM NebLatky WHERE nNebLatky > 2"_s), QStringList{u"Benzen"_s});
}

TEST_P(HazardousSubstanceViewTest, APickedWarehouseBringsItsBuildingAndProcessorAndAQuantityIsRequired)
{
    auto* form =
        OpenInFrame<CRsUlozeniNL>(m_frames, new CUlozeniNLForm, kTplUlozeniNLForm, u"UlozeniNL.nUlozeniNL = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // Storage 1 lies in warehouse 1, which stands in building 1.
    EXPECT_EQ(Text(form, kNazBudovy), u"Depo"_s);
    EXPECT_EQ(Text(form, kMnoUlozeniNL), u"2,5"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // The pick is played without opening a list: a second recordset is narrowed to warehouse 3 and
    // handed to the form under the id of the pick control.
    CRsSklady picked;
    picked.InitializeWithoutLookups();
    picked.SetKeyFilter(3);
    ASSERT_TRUE(picked.Open());
    // The cast is unchecked; it relies on OpenInFrame having opened the form on CRsUlozeniNL.
    auto* storage = static_cast<CRsUlozeniNL*>(form->GetRecordset());
    form->ExchangeSingleControl(kPickSkladu, &picked, false, storage->m_pSklady);
    // Nothing is saved yet. The three texts must follow from the picked row alone: warehouse 3,
    // its building 2 and that building's organisation 2.
    EXPECT_EQ(Text(form, kNazSkladu), u"Sklad C"_s);
    EXPECT_EQ(Text(form, kNazBudovy), u"Služebna"_s);
    EXPECT_EQ(Text(form, kNazOrgZpr), u"Policie"_s);
    auto* quantity = dynamic_cast<CZyrEdit*>(form->GetControl(kMnoUlozeniNL));
    ASSERT_TRUE(quantity);
    quantity->setText(QString());
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"Pole \"Množství\" není vyplněné !"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
    quantity->setText(u"3,25"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // The condition on the quantity makes one row prove both changes: the warehouse went from 1 to
    // 3, and the 3,25 typed with a decimal comma was stored as 3.25.
    EXPECT_EQ(Rows(u"SELECT nSkladu FROM UlozeniNL WHERE nUlozeniNL = 1 AND MnoUlozeniNL = 3.25"_s),
              QStringList{u"3"_s});
}

// The first loop clicks while the fields are still filled, the second empties a field before its
// click. They are kept apart because an emptied field could change what the later buttons are
// tested on.
TEST_P(HazardousSubstanceViewTest, EachMoreButtonOpensTheFormOfTheRowItsFieldShowsAndNothingWithoutTheText)
{
    COpenRecorder recorder;
    auto* form =
        OpenInFrame<CRsUlozeniNL>(m_frames, new CUlozeniNLForm, kTplUlozeniNLForm, u"UlozeniNL.nUlozeniNL = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    auto* storage = static_cast<CRsUlozeniNL*>(form->GetRecordset());
    // The expected rows are pointers to the form's own joined recordsets; the organisation is
    // reached through warehouse and building.
    const struct
    {
        int button;
        int field;
        int templateId;
        CZyrRecordset* row;
    } cases[] = {
        {kNebLatkyVice, kNazNebLatky, kTplNebLatkyForm, storage->m_pNebLatky},
        {kSkladVice, kNazSkladu, kTplSkladyForm, storage->m_pSklady},
        {kOrgVice, kNazOrgZpr, kTplOrgExtForm, storage->m_pSklady->m_pBudovy->m_pOrg.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = qobject_cast<QPushButton*>(form->GetControl(c.button));
        ASSERT_TRUE(button);
        recorder.m_opened.clear();
        button->click();
        // Exactly one open is allowed per click. The node is the own one, in which SetUp wrote the
        // rows.
        EXPECT_EQ(LinkedOpens(recorder), (std::vector<SLinkedOpen>{{c.templateId, c.button, c.row, m_nOwnNode}}));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ::Type(*form, c.field, QString());
        recorder.m_opened.clear();
        qobject_cast<QPushButton*>(form->GetControl(c.button))->click();
        EXPECT_TRUE(recorder.m_opened.empty());
    }
}

// A storage refused as a second one of its substance in its warehouse: the user types another warehouse
// over the refused one, and the save stores the substance in the warehouse he typed.
TEST_P(HazardousSubstanceViewTest, AWarehouseRetypedAfterARefusedSaveIsTheOneSaved)
{
    auto* form = OpenInFrame<CRsUlozeniNL>(m_frames, new CUlozeniNLFormAdd, kTplUlozeniNLFormAdd, QString());
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // Chlor in Sklad A repeats storage 1 of the fixture, so the first save must be refused as a
    // duplicate although the four fields are filled.
    for (const auto& [id, text] : {std::pair{kNazNebLatky, u"Chlor"_s}, std::pair{kMnoUlozeniNL, u"1"_s},
                                   std::pair{kIdeMJ, u"t"_s}, std::pair{kNazSkladu, u"Sklad A"_s}})
        UserTypes(form, id, text);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"nepovoleně duplicitní"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
    // Sklad B holds only ammonia, so chlorine is free there. Only the warehouse is typed again;
    // the other three entries have to survive the refusal.
    UserTypes(form, kNazSkladu, u"Sklad B"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // The text 2|1 is warehouse B with chlorine. A single row above key 3 also shows that the
    // refused save left nothing behind.
    EXPECT_EQ(Rows(u"SELECT nSkladu, nNebLatky FROM UlozeniNL WHERE nUlozeniNL > 3"_s), QStringList{u"2|1"_s});
}

// TEST_P bodies run only for the parameters an instantiation gives them, so a further fixture here
// needs its own such line.
ZYR_INSTANTIATE_DATABASE_TESTS(HazardousSubstanceViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
