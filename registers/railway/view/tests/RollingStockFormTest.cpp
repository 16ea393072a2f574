/*
 * Tests the forms, edit members and lists for vehicle series, car series, car types and car
 * holders. AddRollingStock seeds a small set of rows whose keys the expectations rely on, and the
 * tests open a form, fill it, send commands and compare messages, rows or the openings that
 * COpenRecorder caught. The current node and the chosen series or type travel in the shared
 * context behind Param(). Starting a view resets that context, so loops that open several views
 * set the node again before each.
 */
#include "codelists/view/CodeListsControlIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/testkit/LookupKeys.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraDopravnyEd.h"
#include "registers/railway/view/infra/InfraUsekyEd.h"
#include "registers/railway/view/vlaky/VlakyEd.h"
#include "registers/railway/view/vlaky/VlakyVozidlaEd.h"
#include "registers/railway/view/vlaky/VlakyVozidlaForm.h"
#include "registers/railway/view/vlaky/VlakyVozyEd.h"
#include "registers/railway/view/vlaky/VlakyVozyForm.h"
#include "registers/railway/view/vlaky/VlakyVozyOrgForm.h"
#include "registers/railway/view/vlaky/VlakyVozyOrgList.h"
#include "registers/railway/view/vlaky/VlakyVozyTypyEd.h"
#include "registers/railway/view/vlaky/VlakyVozyTypyForm.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Base for the rolling-stock tests: it makes the own node current and offers the seed rows and a
// reader of the holder list. AddRollingStock is not part of SetUp, so tests that count from an
// empty table can leave it out.
class RollingStockFormTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // The base may have skipped or failed without a usable database, and its early return does
        // not carry over to this function.
        if (IsSkipped() || HasFatalFailure())
            return;
        // New rows are expected in this node: the series test reads it back from nUzlu.
        Param().SetCurNode(m_nOwnNode);
    }
    void SetText(CZyrRecordView* form, int id, const QString& text)
    {
        // A missing control or one of another type fails here with its id. As ASSERT leaves only
        // this helper, the test itself continues.
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }
    // Series R1 (freight) and R2 (passenger), types T1 and T2; series R1 of type T1 is held by ČD
    // Cargo and by Unipetrol, series R2 of type T1 by ČD; none of type T2.
    void AddRollingStock()
    {
        const QString node = QString::number(m_nOwnNode);
        // Series and types come before the holders that refer to them. QString::arg replaces every
        // %1 of a statement, so one call puts the node into all its rows.
        for (const QString& sql : {
                 u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, NazRadyVozu) VALUES "
                 "(1, 'G-VV-1', %1, 0, 'R1', 'Cisternový'), (2, 'G-VV-2', %1, 1, 'R2', 'Lůžkový')"_s,
                 u"INSERT INTO VlakyVozyTypy (nVlakyVozyTypy, gVlakyVozyTypy, nUzlu, IdeTypuVozu, NazTypuVozu, "
                 "NazOrgVyrobce) VALUES (1, 'G-VT-1', %1, 'T1', 'Čtyřnápravový', 'Tatravagónka'), "
                 "(2, 'G-VT-2', %1, 'T2', 'Dvounápravový', 'Vagónka Studénka')"_s,
                 u"INSERT INTO VlakyVozyOrg (nVlakyVozyOrg, gVlakyVozyOrg, nUzlu, nVlakyVozu, nVlakyVozyTypy, "
                 "NazOrgDrzitele, NazOrgVlastnika, MnoVozu) VALUES (1, 'G-VO-1', %1, 1, 1, 'ČD Cargo', 'ČD', 10), "
                 "(2, 'G-VO-2', %1, 1, 1, 'Unipetrol', 'Unipetrol', 4), (3, 'G-VO-3', %1, 2, 1, 'ČD', 'ČD', 2)"_s,
             })
            Db().ExecuteSQL(sql.arg(node));
    }
    // The holders that a holder list built now shows, as "series|type|holder" in code order.
    QStringList HolderRows()
    {
        auto* list = new CVlakyVozyOrgList;
        // A marker and not an empty list, since an empty list is a valid result for a type without
        // holders and would hide the failure.
        if (!Open(list, kTplVlakyVozyOrgList, std::make_unique<CRsVlakyVozyOrg>()))
            return {u"<not opened>"_s};
        // All rows are loaded before the cells are read, so the result does not depend on how many
        // the list fetched at first.
        list->LoadAllRows();
        QStringList rows = Cells(*list, {u"IdeRadyVozu"_s, u"IdeTypuVozu"_s, u"NazOrgDrzitele"_s});
        // Sorting compares character codes, so "Unipetrol" comes before "ČD Cargo": Č lies beyond
        // the ASCII letters. Expected lists must be written in that order.
        rows.sort();
        return rows;
    }
};

// A new series without its code is refused by the code's caption and stores nothing; with the
// code it is stored with its numbers.
TEST_P(RollingStockFormTest, ANewSeriesNeedsItsCode)
{
    // The condition on key 0 matches no row, which together with the Add form gives a new record.
    auto* form = new CVlakyVozidlaFormAdd;
    ASSERT_TRUE(
        Open(form, kTplVlakyVozidlaFormAdd, std::make_unique<CRsVlakyVozidla>(), u"VlakyVozidla.nVlakyVozidla = 0"_s));
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // Everything but the code is filled in, so the refusal can concern the code alone.
    SetText(form, kNazRadyVozidla, u"Eso"_s);
    SetText(form, kHmoVozidla, u"84000"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Řada\" není vyplněné !"_s});
    // This test seeds nothing, hence zero and not an unchanged count.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM VlakyVozidla"_s), QStringList{u"0"_s});

    // The same form goes on after the refusal. Name and number are not typed again, so the row
    // read below also shows that a refused save keeps what was entered.
    SetText(form, kIdeRadyVozidla, u"363"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeRadyVozidla, NazRadyVozidla, HmoVozidla, nUzlu FROM VlakyVozidla"_s),
              QStringList{u"363|Eso|84000|%1"_s.arg(m_nOwnNode)});
}

// A new car type without its code is refused by the code's caption and stores nothing.
TEST_P(RollingStockFormTest, ANewCarTypeNeedsItsCode)
{
    auto* form = new CVlakyVozyTypyFormAdd;
    ASSERT_TRUE(Open(form, kTplVlakyVozyTypyFormAdd, std::make_unique<CRsVlakyVozyTypy>(),
                     u"VlakyVozyTypy.nVlakyVozyTypy = 0"_s));
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // The description is filled and the code left empty; the message names the code by its
    // caption, "Typ".
    SetText(form, kNazTypuVozu, u"Plošinový"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Typ\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM VlakyVozyTypy"_s), QStringList{u"0"_s});

    SetText(form, kIdeTypuVozu, u"Res"_s);
    SetText(form, kNazOrgVyrobce, u"Tatravagónka"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // The description typed before the refusal is stored along with the code and the manufacturer
    // added after it.
    EXPECT_EQ(Rows(u"SELECT IdeTypuVozu, NazTypuVozu, NazOrgVyrobce FROM VlakyVozyTypy"_s),
              QStringList{u"Res|Plošinový|Tatravagónka"_s});
}

// Each rolling-stock member names its column, its caption, the list it picks from and its picker.
TEST_P(RollingStockFormTest, TheMembersNameTheirColumnCaptionListAndPicker)
{
    // Many members share a column and a list. The identifiers of a start point for a section, a
    // train and a vehicle all read IdeDopravny, have the caption "Ident. Z" and use the same list,
    // so only the picker tells them apart. A mixed-up picker would put the picked point into
    // another field.
    const struct
    {
        const SQelEditSpec& spec;
        QString column;
        QString caption;
        int lookup;
        // 0 for a member without a picker of its own.
        int picker;
    } cases[] = {
        {QE::IdeRadyVozidla, u"IdeRadyVozidla"_s, u"Řada"_s, kTplVlakyVozidlaList, kPickIdeRadyVozidla},
        {QE::NazRadyVozidla, u"NazRadyVozidla"_s, u"Popis řady"_s, kTplVlakyVozidlaList, 0},
        {QE::IdeTypuVozu, u"IdeTypuVozu"_s, u"Typ"_s, kTplVlakyVozyTypyList, kPickIdeTypuVozu},
        {QE::IdeRadyVozu, u"IdeRadyVozu"_s, u"Řada"_s, kTplVlakyVozyList, kPickIdeRadyVozu},
        {QE::NazRadyVozu, u"NazRadyVozu"_s, u"Popis vozu"_s, kTplVlakyVozyList, 0},
        {QE::IdeVlaku, u"IdeVlaku"_s, u"Ident. vlaku QELKD"_s, kTplVlakyList, 0},
        {QE::NazVlaku, u"NazVlaku"_s, u"Název vlaku"_s, kTplVlakyList, 0},
        {QE::IdeUseku, u"IdeUseku"_s, u"Číslo úseku"_s, kTplInfraUsekyList, kPickIdeUseku},
        {QE::IdeDopravny, u"IdeDopravny"_s, u"Evid.číslo"_s, kTplInfraDopravnyList, 0},
        {QE::NazDopravny, u"NazDopravny"_s, u"Název dopr. bodu"_s, kTplInfraDopravnyList, 0},
        {QE::IdeDopravnyBodu, u"IdeDopravny"_s, u"Ident.dopr."_s, kTplInfraDopravnyList, kPickIdeDopravnyBodu},
        {QE::NazDopravnyBodu, u"NazDopravny"_s, u"Dopravna"_s, kTplInfraDopravnyList, kPickNazDopravnyBodu},
        {QE::IdeDopravnyZ, u"IdeDopravny"_s, u"Ident. Z"_s, kTplInfraDopravnyList, kPickIdeDopravnyZ},
        {QE::IdeDopravnyDo, u"IdeDopravny"_s, u"Ident. Do"_s, kTplInfraDopravnyList, kPickIdeDopravnyDo},
        {QE::NazDopravnyZ, u"NazDopravny"_s, u"Z dopravny"_s, kTplInfraDopravnyList, kPickNazDopravnyZ},
        {QE::NazDopravnyDo, u"NazDopravny"_s, u"Do dopravny"_s, kTplInfraDopravnyList, kPickNazDopravnyDo},
        {QE::IdeDopravnyVlakuZ, u"IdeDopravny"_s, u"Ident. Z"_s, kTplInfraDopravnyList, kPickIdeDopravnyVlakuZ},
        {QE::IdeDopravnyVlakuDo, u"IdeDopravny"_s, u"Ident. Do"_s, kTplInfraDopravnyList, kPickIdeDopravnyVlakuDo},
        {QE::NazDopravnyVlakuZ, u"NazDopravny"_s, u"Z dopravny"_s, kTplInfraDopravnyList, kPickNazDopravnyVlakuZ},
        {QE::NazDopravnyVlakuDo, u"NazDopravny"_s, u"Do dopravny"_s, kTplInfraDopravnyList, kPickNazDopravnyVlakuDo},
        {QE::IdeDopravnyVozidlaZ, u"IdeDopravny"_s, u"Ident. Z"_s, kTplInfraDopravnyList, kPickIdeDopravnyVozidlaZ},
        {QE::IdeDopravnyVozidlaDo, u"IdeDopravny"_s, u"Ident. Do"_s, kTplInfraDopravnyList, kPickIdeDopravnyVozidlaDo},
        {QE::NazDopravnyVozidlaZ, u"NazDopravny"_s, u"Z dopravny"_s, kTplInfraDopravnyList, kPickNazDopravnyVozidlaZ},
        {QE::NazDopravnyVozidlaDo, u"NazDopravny"_s, u"Do dopravny"_s, kTplInfraDopravnyList,
         kPickNazDopravnyVozidlaDo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        QWidget form;
        CRsVlakyVozidla series;
        // Declared after the widget and the recordset it is bound to, so it is destroyed before
        // both. Its owner is the unique_ptr, and the widget must not be left to delete it as a
        // child.
        std::unique_ptr<CZyrEdit> edit(QelNewMember(c.spec));
        auto* member = dynamic_cast<CQelEditMember*>(edit.get());
        ASSERT_NE(member, nullptr);
        // Every member is bound to the same field of a vehicle series, whatever it stands for.
        // NazDopravnyZ must still answer "NazDopravny" and "Z dopravny", which shows that the
        // names come from its spec and not from the bound field.
        ASSERT_TRUE(member->Bind(&form, kIdeRadyVozidla, &series.m_strIdeRadyVozidla, &series));
        EXPECT_EQ(member->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(member->GetCaptionId()), c.caption);
        EXPECT_EQ(member->GetLookupTemplateId(), c.lookup);
        EXPECT_EQ(member->GetLookupTargetId(), c.picker);
    }
}

// The series field with a car-kind combo linked finds only the series of the kind chosen there;
// without one, by the typed code alone.
TEST_P(RollingStockFormTest, TheSeriesFieldWithALinkedKindFindsOnlySeriesOfThatKind)
{
    AddRollingStock();
    // R3 adds a second passenger series that must be found, and X4 a passenger series that must
    // not: its kind fits but its code does not begin with the typed "R".
    Db().ExecuteSQL(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu) VALUES "
                    "(3, 'G-VV-3', %1, 1, 'R3'), (4, 'G-VV-4', %1, 1, 'X4')"_s.arg(m_nOwnNode));
    QWidget form;
    // Holds the pseudo-null value for "no kind" until one is chosen. It is declared ahead of the
    // combo that keeps its address.
    long kind = kPseudoNullLong;
    std::unique_ptr<CZyrComboBox> combo(QelNewMember(QL::DruhVozu));
    auto* kinds = dynamic_cast<CZyrComboBoxWithN*>(combo.get());
    ASSERT_NE(kinds, nullptr);
    ASSERT_TRUE(kinds->Bind(&form, kDruhVozu, &kind, nullptr));
    // With "R" typed, passenger gives keys 2 and 3, freight gives key 1, and no link gives 1, 2
    // and 3. X4 is missing from every answer because of its code.
    const struct
    {
        QString chosen; // empty: no combo linked
        QList<long> keys;
    } cases[] = {
        {u"Osobní"_s, {2, 3}},
        {u"Nákladní"_s, {1}},
        {QString(), {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        QString value;
        CRsVlakyVozy series(&ZyrDb());
        // A new member for each case, so that a combo linked in one case cannot reach the next.
        std::unique_ptr<CZyrEdit> edit(QelNewMember(QE::IdeRadyVozu));
        auto* member = dynamic_cast<CQelKeyLinkEd*>(edit.get());
        ASSERT_NE(member, nullptr);
        // In the last case the link is left out, yet the combo still shows "Nákladní" from the
        // case before. Finding all three R series proves that a combo on the same form counts only
        // when linked.
        if (!c.chosen.isEmpty()) {
            kinds->setCurrentIndex(kinds->findText(c.chosen));
            ASSERT_EQ(kinds->currentText(), c.chosen);
            member->m_pCombo = kinds;
        }
        ASSERT_TRUE(member->Bind(&form, kIdeRadyVozu, &value, &series));
        member->setText(u"R"_s);
        // On a failure the query condition is printed, which shows whether the kind or the code
        // went wrong.
        EXPECT_EQ(LookupKeys(*member), c.keys) << member->GetQueryCondition().toStdString();
    }
}

// Each form refuses its first empty required field by its caption, in the order of the form, and
// stores nothing until the last one is filled.
TEST_P(RollingStockFormTest, EachFormRefusesItsEmptyRequiredFieldsInOrderAndStoresNothing)
{
    AddRollingStock();
    // Clears the kind explicitly, so that the later refusal for "Druh vozu" does not depend on
    // what the box holds when the form opens.
    const auto chooseNoKind = [](CZyrRecordView* form) {
        auto* kinds = dynamic_cast<QComboBox*>(form->GetControl(kDruhVozu));
        ASSERT_NE(kinds, nullptr);
        kinds->setCurrentIndex(kinds->findText(QString()));
        ASSERT_TRUE(kinds->currentText().isEmpty());
    };
    // The text "Osobní" is stored as 1, which is what the saved row "R3|1" checks.
    const auto chooseKind = [](CZyrRecordView* form) {
        auto* kinds = dynamic_cast<QComboBox*>(form->GetControl(kDruhVozu));
        ASSERT_NE(kinds, nullptr);
        kinds->setCurrentIndex(kinds->findText(u"Osobní"_s));
    };
    // One round of filling and saving. Rounds build on each other in the same form: what one
    // filled stays, and the next refusal must name the next field still empty.
    struct Step
    {
        std::function<void(CZyrRecordView*)> fill; // what the user does before the save
        QString refused;                           // the caption named, empty when the save passes
    };
    const struct
    {
        const char* name;
        // Creates the form and hands it back through the reference, so the steps can work with it
        // whatever its class.
        std::function<bool(CZyrRecordView*&)> open;
        QString count;
        std::vector<Step> steps;
        // Query for the row stored by the last step; its expected result stands in savedRows.
        QString saved;
    } cases[] = {
        {"car series",
         [this](CZyrRecordView*& form) {
             form = new CVlakyVozyFormAdd;
             // The pointer was just set to this class, so the cast back is exact; Open gets the
             // concrete form.
             return Open(static_cast<CVlakyVozyFormAdd*>(form), kTplVlakyVozyFormAdd, std::make_unique<CRsVlakyVozy>(),
                         u"VlakyVozy.nVlakyVozu = 0"_s);
         },
         u"SELECT COUNT(*) FROM VlakyVozy"_s,
         {{chooseNoKind, u"Řada"_s},
          {[](CZyrRecordView* form) { ::Type(*form, kIdeRadyVozu, u"R3"_s); }, u"Druh vozu"_s},
          {chooseKind, QString()}},
         u"SELECT IdeRadyVozu, DruhVozu FROM VlakyVozy WHERE IdeRadyVozu = 'R3'"_s},
        {"car holder",
         [this](CZyrRecordView*& form) {
             // Code fields are committed as well as typed here, since the row stores the keys of
             // the series and the type and these must be looked up from the codes.
             form = new CVlakyVozyOrgFormAdd;
             return Open(static_cast<CVlakyVozyOrgFormAdd*>(form), kTplVlakyVozyOrgFormAdd,
                         std::make_unique<CRsVlakyVozyOrg>(), u"VlakyVozyOrg.nVlakyVozyOrg = 0"_s);
         },
         u"SELECT COUNT(*) FROM VlakyVozyOrg"_s,
         {{[](CZyrRecordView* form) { ::TypeAndCommit(*form, kNazOrgVlastnika, u"ČD"_s); }, u"Řada"_s},
          {[](CZyrRecordView* form) { ::TypeAndCommit(*form, kIdeRadyVozu, u"R2"_s); }, u"Typ"_s},
          {[](CZyrRecordView* form) { ::TypeAndCommit(*form, kIdeTypuVozu, u"T2"_s); }, u"Držitel"_s},
          {[](CZyrRecordView* form) { ::TypeAndCommit(*form, kNazOrgDrzitele, u"Arriva"_s); }, QString()}},
         u"SELECT nVlakyVozu, nVlakyVozyTypy, NazOrgDrzitele FROM VlakyVozyOrg WHERE NazOrgDrzitele = 'Arriva'"_s},
    };
    // One entry per case in the same order, because index advances once at the end of each case.
    // In "2|2|Arriva" the first 2 is the key of series R2 and the second that of type T2.
    const QStringList savedRows[] = {{u"R3|1"_s}, {u"2|2|Arriva"_s}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The form before reset the context as it started: this one opens in the own node again.
        Param().SetCurNode(m_nOwnNode);
        // Counted before the form opens, as the seed has rows already: two series and three
        // holders. A refused save must leave exactly this count.
        const QStringList before = Rows(c.count);
        CZyrRecordView* form = nullptr;
        ASSERT_TRUE(c.open(form)) << m_boxes.m_texts.join(u'|').toStdString();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.refused.toStdString());
            step.fill(form);
            // Cleared after the filling, so that a message raised by typing or committing does not
            // mix with those of the save.
            m_boxes.m_texts.clear();
            ZyrSendCommand(form, kCmdSave);
            // The step with an empty caption is the one that passes; it must bring no message at
            // all, and the stored row is checked after the loop.
            if (step.refused.isEmpty()) {
                EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
                continue;
            }
            EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"%1\" není vyplněné !"_s.arg(step.refused)});
            EXPECT_EQ(Rows(c.count), before);
        }
        EXPECT_EQ(Rows(c.saved), savedRows[index++]);
    }
}

// "Seznam držitelů" of a saved series or type asks for the holder list with that row in the
// context, and the list shows only its holders; of an unsaved one it asks for nothing. A holder
// list opened afterwards shows all holders of the node.
TEST_P(RollingStockFormTest, TheHolderButtonListsTheHoldersOfTheSavedSeriesOrType)
{
    AddRollingStock();
    // Each case opens a form in its own way and lists what the button should leave behind. Both
    // keys 0 mark a new record, for which nothing may open.
    const struct
    {
        const char* name;
        std::function<bool()> open;
        // The series and type expected in the context. At most one is set, since the button limits
        // the list by the row of its own form only.
        long series;
        long type;
        QStringList holders;
    } cases[] = {
        {"saved series",
         [this]() {
             return Open(new CVlakyVozyForm, kTplVlakyVozyForm, std::make_unique<CRsVlakyVozy>(),
                         u"VlakyVozy.nVlakyVozu = 1"_s);
         },
         1,
         0,
         {u"R1|T1|Unipetrol"_s, u"R1|T1|ČD Cargo"_s}},
        {"saved type",
         [this]() {
             return Open(new CVlakyVozyTypyForm, kTplVlakyVozyTypyForm, std::make_unique<CRsVlakyVozyTypy>(),
                         u"VlakyVozyTypy.nVlakyVozyTypy = 1"_s);
         },
         0,
         1,
         {u"R1|T1|Unipetrol"_s, u"R1|T1|ČD Cargo"_s, u"R2|T1|ČD"_s}},
        {"saved type without holders",
         [this]() {
             // Type T2 has no holder: the list must still open and show no rows, unlike the new
             // records below, for which no list is asked for.
             return Open(new CVlakyVozyTypyForm, kTplVlakyVozyTypyForm, std::make_unique<CRsVlakyVozyTypy>(),
                         u"VlakyVozyTypy.nVlakyVozyTypy = 2"_s);
         },
         0,
         2,
         {}},
        {"new series",
         [this]() {
             return Open(new CVlakyVozyFormAdd, kTplVlakyVozyFormAdd, std::make_unique<CRsVlakyVozy>(),
                         u"VlakyVozy.nVlakyVozu = 0"_s);
         },
         0,
         0,
         {}},
        {"new type",
         [this]() {
             return Open(new CVlakyVozyTypyFormAdd, kTplVlakyVozyTypyFormAdd, std::make_unique<CRsVlakyVozyTypy>(),
                         u"VlakyVozyTypy.nVlakyVozyTypy = 0"_s);
         },
         0,
         0,
         {}},
    };
    // The three seeded holders, in the order HolderRows sorts them.
    const QStringList all = {u"R1|T1|Unipetrol"_s, u"R1|T1|ČD Cargo"_s, u"R2|T1|ČD"_s};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed on each pass, because the views started in the pass before have reset the
        // context.
        Param().SetCurNode(m_nOwnNode);
        ASSERT_TRUE(c.open()) << m_boxes.m_texts.join(u'|').toStdString();
        // The frame added last holds the form just opened; frames of earlier cases may stand
        // before it.
        auto* form = dynamic_cast<CZyrRecordView*>(m_frames.back()->GetActiveView());
        ASSERT_NE(form, nullptr);
        std::vector<int> opened;
        {
            // The recorder lives only for the command. Its ids are copied out so that they can be
            // compared after it is gone, while HolderRows opens its list without it.
            COpenRecorder recorder;
            ZyrSendCommand(form, kSeznamDrzitelu);
            opened = recorder.TemplateIds();
        }
        if (c.series == 0 && c.type == 0) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        EXPECT_EQ(opened, std::vector<int>{kTplVlakyVozyOrgList});
        // Both keys are read before HolderRows, because starting the list clears them.
        EXPECT_EQ(Param().GetCurVlakyVozy(), c.series);
        EXPECT_EQ(Param().GetCurWagonType(), c.type);
        // The list takes its limit from the context the button left. Series 1 leaves holders 1 and
        // 2, type 1 leaves all three, and type 2 leaves none.
        EXPECT_EQ(HolderRows(), c.holders);
        // The list's start reset the context: the next holder list, as from the tree, shows all.
        EXPECT_EQ(Param().GetCurVlakyVozy(), 0);
        EXPECT_EQ(Param().GetCurWagonType(), 0);
        // The node was reset together with the keys, so it is set again; with no series or type in
        // the context the list is limited by the node alone.
        Param().SetCurNode(m_nOwnNode);
        EXPECT_EQ(HolderRows(), all);
    }
}

// The type picker asks for the car types to pick from; the type picked there fills its code, its
// description and its manufacturer, and the holder row is saved with it.
TEST_P(RollingStockFormTest, APickedTypeFillsItsCodeDescriptionAndManufacturer)
{
    // Holder 3 starts with series R2 and type T1. Type T2 is picked because its code, description
    // and manufacturer all differ from those shown.
    AddRollingStock();
    auto* form = new CVlakyVozyOrgForm;
    ASSERT_TRUE(
        Open(form, kTplVlakyVozyOrgForm, std::make_unique<CRsVlakyVozyOrg>(), u"VlakyVozyOrg.nVlakyVozyOrg = 3"_s));
    ASSERT_EQ(Text(form, kIdeTypuVozu), u"T1"_s);
    // The control id and the master recordset are taken from the recorded request while the
    // recorder exists, then used to return the pick as the list would.
    int source = 0;
    CZyrRecordset* master = nullptr;
    {
        COpenRecorder recorder;
        auto* button = qobject_cast<QPushButton*>(form->GetControl(kPickIdeTypuVozu));
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.Last().templateId, kTplVlakyVozyTypyList);
        // The list must be asked for as a picker, not just for viewing.
        ASSERT_TRUE(recorder.Last().Pick());
        source = recorder.Last().request->m_nCallerControlId;
        master = recorder.Last().request->m_pMasterRecordset;
    }
    CRsVlakyVozyTypy picked(&ZyrDb());
    picked.SetKeyFilter(2);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    // Answers with the id and the recordset that the request itself carried, so the test also
    // shows that the button sent the right ones.
    form->ExchangeSingleControl(source, &picked, false, master);
    EXPECT_EQ(Text(form, kIdeTypuVozu), u"T2"_s);
    EXPECT_EQ(Text(form, kNazTypuVozu), u"Dvounápravový"_s);
    EXPECT_EQ(Text(form, kNazOrgVyrobce), u"Vagónka Studénka"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    // Back in the browse state means that the save went through; on a failure the messages tell
    // why.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // The holder row now stores key 2 in place of 1, so the pick changed the link and not only the
    // texts shown.
    EXPECT_EQ(Rows(u"SELECT nVlakyVozyTypy FROM VlakyVozyOrg WHERE nVlakyVozyOrg = 3"_s), QStringList{u"2"_s});
}

// "O řadě více" and "O typu více" open the series or the type shown, as the holder row looks it up;
// with the code emptied they open nothing.
TEST_P(RollingStockFormTest, TheMoreButtonsOpenTheSeriesOrTheTypeShown)
{
    // Holder 3 has series key 2 and type key 1. The two differ, so a button that opened the record
    // of the other would be noticed.
    AddRollingStock();
    const struct
    {
        int button;
        int field;
        int form; // 0: nothing opens
        long key;
    } cases[] = {
        {kRadaVice, kIdeRadyVozu, kTplVlakyVozyForm, 2},
        {kTypVice, kIdeTypuVozu, kTplVlakyVozyTypyForm, 1},
        {kRadaVice, kIdeRadyVozu, 0, 0},
        {kTypVice, kIdeTypuVozu, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Param().SetCurNode(m_nOwnNode);
        // A new form for each case, as some cases empty a field and must not affect the next.
        auto* form = new CVlakyVozyOrgForm;
        ASSERT_TRUE(
            Open(form, kTplVlakyVozyOrgForm, std::make_unique<CRsVlakyVozyOrg>(), u"VlakyVozyOrg.nVlakyVozyOrg = 3"_s));
        // Emptied and committed before the recorder exists, so only what the button opens is
        // counted.
        if (c.form == 0)
            ::TypeAndCommit(*form, c.field, QString());
        COpenRecorder recorder;
        auto* button = qobject_cast<QPushButton*>(form->GetControl(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        if (c.form == 0) {
            EXPECT_TRUE(recorder.m_opened.empty());
            continue;
        }
        // ASSERT, because Last() below needs a recorded opening.
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.Last().templateId, c.form);
        ASSERT_NE(recorder.Last().request, nullptr);
        // The opened form is told what to show through the request's master recordset, so its key
        // identifies the series or type: 2 for R2, 1 for T1.
        const CZyrRecordset* shown = recorder.Last().request->m_pMasterRecordset;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetKey(), c.key);
    }
}

// Tests written with TEST_P run only once their suite is instantiated, so without this line none
// of the above would be executed.
ZYR_INSTANTIATE_DATABASE_TESTS(RollingStockFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
