/*
 * Tests the inventory forms and the bulk inventory list against a database. SetUp stores a small
 * set of stores, groups, items and inventories with fixed keys, and the tests refer to those keys
 * and count those rows, so a changed row there changes expected results here. Most tests open a
 * form, send it a command and compare the message texts and the lists caught by a recorder. Where
 * the scope itself matters, the recorded context or filter is used to open the real list.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklPolOrgList.h"
#include "stock/records/view/EvidInventForm.h"
#include "stock/records/view/EvidInventHromList.h"
#include "stock/records/view/EvidInventZukaForm.h"
#include "stock/records/view/EvidUctList.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The name of group 20. The tests put it into filters and expected messages, so it is kept in one
// place.
const QString kPkw = u"01. PKW - účelové disponibilní - u"_s;

// Two stores with accounting items in two groups, a crisis situation, and inventories of every scope.
class InventoryFormViewTest : public RegisterViewTest
{
protected:
    // The rows are inserted so that referenced ones come first: stores, groups and the situation
    // before the items and inventories that name them.
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // When the base has skipped or failed there may be no database to fill, so nothing more is
        // done.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES "
                        "(10, 'G-ES-10', %1, 'S1', '1'), (11, 'G-ES-11', %1, 'S2', '2')"_s.arg(node));
        // Group 21 is named O'Neil; the quote is doubled for SQL and lets the tests check that
        // filters built from the name stay valid.
        Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) "
                        "VALUES (20, 'G-IS-20', %1, '%2'), (21, 'G-IS-21', %1, 'O''Neil')"_s.arg(node, kPkw));
        Db().ExecuteSQL(
            u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal) VALUES (30, 'G-U-30', %1, 'KS1')"_s.arg(node));
        // U1 lies in store 10 and group 20, U2 shares just the store and U3 just the group, so a
        // list that drops either condition shows a row too many.
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nEvidSkladu, "
                        "nEvidInventSkup) VALUES (50, 'G-A-50', %1, 1, 'U1', 10, 20), (51, 'G-A-51', %1, 1, 'U2', 10, "
                        "21), (52, 'G-A-52', %1, 1, 'U3', 11, 20)"_s.arg(node));
        // The scopes differ on purpose: 40 has a group and a store, 41 a group and a situation, 42
        // a store alone, 43 the quoted group alone and 44 nothing.
        Db().ExecuteSQL(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, NazEvidInvent, nEvidInventSkup, "
                        "nEvidSkladu, nUdal) VALUES (40, 'G-EI-40', %1, 'Sklad', 20, 10, NULL), (41, 'G-EI-41', %1, "
                        "'Krize', 20, NULL, 30), (42, 'G-EI-42', %1, 'Bez skupiny', NULL, 10, NULL), (43, 'G-EI-43', "
                        "%1, 'Irsko', 21, NULL, NULL), (44, 'G-EI-44', %1, 'Nic', NULL, NULL, NULL)"_s.arg(node));
    }
    void SetDesignation(int designation)
    {
        // Open forms go first, as they were built for the former role. The caches are reloaded
        // after the update, so that the role is read from the new value, and the node is then
        // chosen again.
        m_frames.clear();
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        Param().LoadCaches();
        Param().SetCurNode(m_nOwnNode);
    }
    template <typename Form> Form* OpenInventory(int templateId, long key)
    {
        // The node is set anew for each form, as earlier commands may have worked with the same
        // shared context.
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsEvidInvent>(m_frames, new Form, templateId, u"EvidInvent.nEvidInvent = %1"_s.arg(key));
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    QString OwnNodeName() { return Rows(u"SELECT NazUzlu FROM Uzle WHERE nUzlu = %1"_s.arg(m_nOwnNode)).value(0); }
};

// The store commands need a store, the crisis-situation ones need none, each saying so with a group or without one;
// without a group only the movements open a list and the inventory list names the missing group; what they open
// carries the inventory's scope.
TEST_P(InventoryFormViewTest, EachCommandOpensItsListOnlyForItsScope)
{
    // Starts with a space because each case puts its own noun before it, such as "Příjmy".
    const QString storeNeeded = u" je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"_s;
    const QString movementsRefused = u"Příjmy a výdeje není možné zobrazit, \npokud je vyplněno číslo evidenčního "
                                     "skladu !"_s;
    const QString allGroups = u"Není vyplněn název inventurní skupiny,\nbudou zobrazeny příjmy a výdeje za všechny "
                              "inventurní skupiny !"_s;
    // An empty list of boxes means the command must stay silent, and an empty list of opened
    // templates that it must open nothing. Inventory 42 with the accounting items expects both: a
    // missing group is refused without a word.
    const struct
    {
        const char* what;
        long inventory;
        int command;
        QStringList boxes;
        std::vector<int> opened;
        // Left empty where the opened list takes its scope from the context instead of a filter.
        QString filter;
    } cases[] = {
        {"store movements of a store", 40, kPrehledPkw, {movementsRefused}, {}, {}},
        {"store movements without a group", 42, kPrijmyVydejeUzly, {movementsRefused}, {}, {}},
        {"receipts without a store", 41, kPrijmy, {u"Příjmy"_s + storeNeeded}, {}, {}},
        {"transfers without a store", 41, kPrevody, {u"Převody"_s + storeNeeded}, {}, {}},
        {"items without a group", 42, kUcetniPolozky, {}, {}, {}},
        {"receipts without a group", 42, kPrijmy, {}, {}, {}},
        {"receipts of neither group nor store", 44, kPrijmy, {u"Příjmy"_s + storeNeeded}, {}, {}},
        {"items of neither group nor store", 44, kUcetniPolozky, {u"Účetní položky"_s + storeNeeded}, {}, {}},
        {"inventory list without a group",
         42,
         kInventurniSeznam,
         {u"Pole \"Název inventurní skupiny\" není vyplněné !"_s},
         {},
         {}},
        {"crisis inventory of a store",
         40,
         kInventuraKrizSit,
         {u"Inventuru mimořádné události není možné vytvořit, \npokud je vyplněno číslo evidenčního skladu !"_s},
         {},
         {}},
        {"receipts", 40, kPrijmy, {}, {kTplEvidDoklPolPriList}, {}},
        {"issues", 40, kVydeje, {}, {kTplEvidDoklPolVydList}, {}},
        {"transfers", 40, kPrevody, {}, {kTplEvidDoklPolPodList}, {}},
        {"movements of a group and event",
         41,
         kPrijmyVydejeUzly,
         {},
         {kTplEvidDoklPolOrgList},
         u"NazEvidInventSkup = '%1' AND IdeEvidUdal = 'KS1'"_s.arg(kPkw)},
        {"handed-out PKW of a quoted group",
         43,
         kPrehledPkw,
         {},
         {kTplEvidDoklPolOrgDList},
         u"NazEvidInventSkup = 'O''Neil' AND IdeEvidUdal IS NOT NULL"_s},
        {"movements of nothing",
         44,
         kPrijmyVydejeUzly,
         {allGroups},
         {kTplEvidDoklPolOrgList},
         u"IdeEvidUdal IS NOT NULL"_s},
        // The documents are written without a message.
        {"inventory list", 40, kInventurniSeznam, {}, {}, {}},
        {"crisis inventory", 41, kInventuraKrizSit, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* form = OpenInventory<CEvidInventForm>(kTplEvidInventForm, c.inventory);
        ASSERT_TRUE(form) << Boxes().toStdString();
        // Cleared after the form has opened, so that only the command's own messages are compared.
        m_boxes.m_texts.clear();
        // Created after the form for the same reason: just what the command opens is recorded.
        COpenRecorder recorder;
        ZyrSendCommand(form, c.command);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        EXPECT_EQ(recorder.TemplateIds(), c.opened);
        // With nothing opened there is no last entry to look at.
        if (c.opened.empty())
            continue;
        EXPECT_EQ(recorder.Last().Filter(), c.filter);
        // The cases that open a list without a filter all use inventory 40, so its store 10 and
        // group 20 can stand here as fixed keys.
        if (c.filter.isEmpty()) {
            EXPECT_EQ(recorder.Last().context.CurEvidSklad, 10);
            EXPECT_EQ(recorder.Last().context.CurInventSkup, 20);
        }
    }
}

// The accounting items of an inventory are the store's items of its group, in the variant of the node's role.
TEST_P(InventoryFormViewTest, TheAccountingItemsAreThoseOfTheStoreAndGroup)
{
    // Designation 1 is the ordinary node and 2 the QMT node; the same button has to choose a
    // different template for each.
    for (const auto& [designation, templateId] : {std::pair{1, kTplEvidUctList}, std::pair{2, kTplEvidUctQmtList}}) {
        SCOPED_TRACE(designation);
        SetDesignation(designation);
        auto* form = OpenInventory<CEvidInventForm>(kTplEvidInventForm, 40);
        ASSERT_TRUE(form) << Boxes().toStdString();
        COpenRecorder recorder;
        ZyrSendCommand(form, kUcetniPolozky);
        ASSERT_EQ(recorder.TemplateIds(), std::vector<int>{templateId});
        // The recorder keeps the list from really opening, so its scope is carried over into the
        // context by hand before a list is opened on it.
        const CQelParam::CContext& context = recorder.Last().context;
        Param().SetCurEvidSklad(context.CurEvidSklad);
        Param().SetCurInventSkup(context.CurInventSkup);
        // The template was compared above; here the plain list is used in both rounds to see which
        // rows the scope gives.
        auto* list = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CEvidUctList, kTplEvidUctList, QString());
        ASSERT_TRUE(list) << Boxes().toStdString();
        list->LoadAllRows();
        // U2 would mean that the group was ignored, U3 that the store was.
        EXPECT_EQ(Cells(*list, {u"IdeAnZdroje"_s}), QStringList{u"U1"_s});
    }
}

// The movements of a group with a quote open their list.
TEST_P(InventoryFormViewTest, AQuotedGroupOpensTheMovementsList)
{
    // Inventory 43 belongs to the group O'Neil and has neither store nor situation.
    auto* form = OpenInventory<CEvidInventForm>(kTplEvidInventForm, 43);
    ASSERT_TRUE(form) << Boxes().toStdString();
    COpenRecorder recorder;
    ZyrSendCommand(form, kPrijmyVydejeUzly);
    ASSERT_EQ(recorder.TemplateIds(), std::vector<int>{kTplEvidDoklPolOrgList});
    // Opening a list with the recorded filter runs it as SQL, which a comparison of texts would
    // not do; a badly quoted name would fail here.
    auto* list = OpenInFrame<CRsEvidDoklPoh>(m_frames, new CEvidDoklPolOrgList, kTplEvidDoklPolOrgList,
                                             recorder.Last().Filter());
    EXPECT_TRUE(list) << Boxes().toStdString();
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
}

// A new inventory shows its defaults and needs its group.
TEST_P(InventoryFormViewTest, ANewInventoryIsNamedDatedAndNeedsItsGroup)
{
    Param().SetCurNode(m_nOwnNode);
    // The condition 1 = 0 matches no row, so the form starts without an existing inventory.
    auto* form = OpenInFrame<CRsEvidInvent>(m_frames, new CEvidInventFormAdd, kTplEvidInventFormAdd, u"1 = 0"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    // The form may have entered the new state by itself; the command is sent only when it has not.
    if (form->GetState() != CZyrRecordView::kNew)
        ZyrSendCommand(form, kCmdNew);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    CZyrDateTime today;
    // Today's date is formatted the same way as the field shows it.
    today.SetToday();
    EXPECT_EQ(Text(form, kNazEvidInvent), u"Inventura"_s);
    EXPECT_EQ(Text(form, kPocPolStr), u"15"_s);
    EXPECT_EQ(Text(form, kDatEvidInvent), today.Format(true));
    // No group was chosen, so saving has to name that field.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Inventurní skupina\" není vyplněné !"_s});
    // Still the five inventories of SetUp: the refused one was not stored.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidInvent"_s), QStringList{u"5"_s});
}

// A new inventory keeps the group chosen with its record store or with its crisis situation, shown again once saved;
// while one of the two is chosen the other is not offered.
TEST_P(InventoryFormViewTest, ANewInventoryKeepsItsGroupWithItsStoreOrItsCrisisSituation)
{
    // Each case gives the field to choose and its text, the field that must then be disabled, and
    // the stored group, store and situation keys.
    const struct
    {
        int chosen;
        QString text;
        int other;
        QString stored;
    } cases[] = {
        {kEvidSklad, u"S2"_s, kIdeEvidUdal, u"21|11|<NULL>"_s},
        {kIdeEvidUdal, u"KS1"_s, kEvidSklad, u"21|<NULL>|30"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The rounds share one database and one message list, so whatever the former round left is
        // cleared first.
        m_frames.clear();
        m_boxes.m_texts.clear();
        // The keys of SetUp end at 44; anything above was saved by the former round.
        Db().ExecuteSQL(u"DELETE FROM EvidInvent WHERE nEvidInvent > 44"_s);
        Param().SetCurNode(m_nOwnNode);
        auto* form = OpenInFrame<CRsEvidInvent>(m_frames, new CEvidInventFormAdd, kTplEvidInventFormAdd, u"1 = 0"_s);
        ASSERT_TRUE(form) << Boxes().toStdString();
        if (form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        // Group 21 is taken only by inventory 43, without a store or situation, so adding either
        // makes a scope that is still free.
        UserChooses(form, kInventSkup, u"O'Neil"_s);
        UserChooses(form, c.chosen, c.text);
        // The disabled state is checked before saving, while the record is still being entered.
        EXPECT_FALSE(form->GetControl(c.other)->isEnabled());
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Boxes(), QString());
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        // The new row is found by its key above 44. For S2 it holds group 21, store 11 and no
        // situation; for KS1 group 21, no store and situation 30.
        EXPECT_EQ(Rows(u"SELECT nEvidInventSkup, nEvidSkladu, nUdal FROM EvidInvent WHERE nEvidInvent > 44"_s),
                  QStringList{c.stored});
        // Read after the save, so the fields must still find their texts for the stored keys.
        EXPECT_EQ(Text(form, kInventSkup), u"O'Neil"_s);
        EXPECT_EQ(Text(form, c.chosen), c.text);
    }
}

// A new inventory of a scope another one has is refused by the scope's fields and what they show: the group's name,
// the store's or the crisis situation's identifier, never their keys; nothing is stored.
TEST_P(InventoryFormViewTest, ANewInventoryOfATakenScopeIsRefusedByWhatItsFieldsShow)
{
    // Both scopes are taken in SetUp: group 20 with store S1 by inventory 40, and group 20 with
    // situation KS1 by inventory 41.
    const struct
    {
        int chosen;
        QString text;
        QString condition;
    } cases[] = {
        {kEvidSklad, u"S1"_s, u"Inventurní skupina = %1, Evidenční sklad = S1"_s.arg(kPkw)},
        {kIdeEvidUdal, u"KS1"_s, u"Inventurní skupina = %1, Evid.č.kriz.sit. = KS1"_s.arg(kPkw)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        auto* form = OpenInFrame<CRsEvidInvent>(m_frames, new CEvidInventFormAdd, kTplEvidInventFormAdd, u"1 = 0"_s);
        ASSERT_TRUE(form) << Boxes().toStdString();
        if (form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        UserChooses(form, kInventSkup, kPkw);
        UserChooses(form, c.chosen, c.text);
        // Cleared right before saving, so messages from opening or choosing do not mix with the
        // refusal.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        // The whole text is compared, so a key shown in place of a name or identifier would fail
        // the test.
        EXPECT_EQ(Boxes(), ZyrLoadString(kStrDuplicateRecord).arg(u"Inventury"_s, c.condition));
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidInvent"_s), QStringList{u"5"_s});
    }
}

// A QMT node offers the register's inventory instead of the transfers.
TEST_P(InventoryFormViewTest, AQmtNodeShowsTheRegisterInventoryInsteadOfTheTransfers)
{
    // Both roles are tried in turn, since a button hidden on each node would otherwise pass half
    // of the checks.
    for (const int designation : {1, 2}) {
        SCOPED_TRACE(designation);
        SetDesignation(designation);
        auto* form = OpenInventory<CEvidInventForm>(kTplEvidInventForm, 40);
        ASSERT_TRUE(form) << Boxes().toStdString();
        const bool qmt = designation == 2;
        // isHidden tells whether the control itself was hidden; isVisible would also depend on its
        // parent window being shown.
        EXPECT_EQ(!form->GetControl(kInventuraZepo)->isHidden(), qmt);
        EXPECT_EQ(!form->GetControl(kPrevody)->isHidden(), !qmt);
    }
}

// The unit's resources need the OSS and its unit, and open for both.
TEST_P(InventoryFormViewTest, TheResourcesOfALogisticsInventoryNeedTheOssAndItsUnit)
{
    const QString node = QString::number(m_nOwnNode);
    // Inventory 45 names the organisation but leaves NazOrgStrukt1 empty, and 46 has no
    // organisation at all.
    Db().ExecuteSQL(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, NazEvidInvent, NazOrg1, NazOrgStrukt1, "
                    "NazOrgStrukt2) VALUES (45, 'G-EI-45', %1, 'OSS', 'Ministerstvo vnitra', NULL, 'Brno'), (46, "
                    "'G-EI-46', %1, 'Bez OSS', NULL, NULL, 'Brno')"_s.arg(node));
    // The message depends on both the command and the gap: for the same button, 45 is asked for
    // the unit and 46 for the organisation.
    const struct
    {
        long inventory;
        int command;
        QString box;
    } cases[] = {
        {45, kUcetniPolozky, u"Zdroje prostředků je možné zobrazit, \npouze pokud je vyplněna OJ OSS!"_s},
        {46, kUcetniPolozky, u"Zdroje prostředků je možné zobrazit, \npouze pokud je vyplněna OSS!"_s},
        {46, kInventurniSeznam, u"Inventurní seznam je možné zobrazit, \npouze pokud je vyplněna OSS!"_s},
        {45, kPrijmy, u"Naskladnění je možné zobrazit, \npouze pokud je vyplněn sklad !"_s},
        {45, kUcetniStav, u"Účetní stav je možné zobrazit, \npouze pokud je vyplněn sklad !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        auto* form = OpenInventory<CEvidInventZukaForm>(kTplEvidInventZukaForm, c.inventory);
        ASSERT_TRUE(form) << Boxes().toStdString();
        // Forms are opened anew in each round, so messages are cleared after the opening and
        // before the command.
        m_boxes.m_texts.clear();
        COpenRecorder recorder;
        ZyrSendCommand(form, c.command);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.box});
        // Besides the message, nothing may open.
        EXPECT_TRUE(recorder.m_opened.empty());
    }
}

// With the OSS and its unit, their resources open for both.
TEST_P(InventoryFormViewTest, TheResourcesOfALogisticsInventoryOpenForItsOssAndUnit)
{
    const QString node = QString::number(m_nOwnNode);
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (80, 'G-O-80', %1, 'Úřad')"_s.arg(node));
    // Unit 82, Odbor, lies under the top unit 81, which bears the organisation's own name.
    Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, "
                    "JePobocka) VALUES (81, 'G-OS-81', %1, 80, NULL, 'Úřad', 'N'), (82, 'G-OS-82', %1, 80, 81, "
                    "'Odbor', 'N')"_s.arg(node));
    // The inventory holds names, not keys, so the command has to find organisation 80 and unit 82
    // by them.
    Db().ExecuteSQL(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, NazEvidInvent, NazOrg1, NazOrgStrukt1, "
                    "NazOrgStrukt2) VALUES (48, 'G-EI-48', %1, 'Úřad', 'Úřad', 'Odbor', 'Brno')"_s.arg(node));
    auto* form = OpenInventory<CEvidInventZukaForm>(kTplEvidInventZukaForm, 48);
    ASSERT_TRUE(form) << Boxes().toStdString();
    m_boxes.m_texts.clear();
    COpenRecorder recorder;
    ZyrSendCommand(form, kUcetniPolozky);
    // Checked first, because a message here explains why no list was recorded.
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    ASSERT_EQ(recorder.TemplateIds(), std::vector<int>{kTplZdrojeProstrList});
    // Unit 82 and not 81 shows that the unit was found by its own name, not taken from the top of
    // the tree.
    EXPECT_EQ(recorder.Last().context.CurOrg, 80);
    EXPECT_EQ(recorder.Last().context.CurOrgStrukt, 82);
}

// The bulk inventory chooses among the inventories of a group and an organisation: each with its store's kind,
// department and building, the building's organisation and municipality, and the node, sorted by store, building and
// name.
TEST_P(InventoryFormViewTest, TheBulkInventoryListShowsEachInventoryWithItsStoreAndBuilding)
{
    const QString node = QString::number(m_nOwnNode);
    // The rows build a chain for store 10: municipality, address and organisation come before the
    // building that leads to them, and the building before the store that is tied to it.
    Db().ExecuteSQL(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, NazOrp) VALUES (70, 'G-ORP-70', %1, 'Kolín')"_s.arg(node));
    Db().ExecuteSQL(
        u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, nOrp) VALUES (71, 'G-AD-71', %1, 'Pečky', 70)"_s.arg(
            node));
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (72, 'G-O-72', %1, 'Správa')"_s.arg(node));
    Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, IdeBudovy, ZkrBudovy, nOrg, nAdresy) "
                    "VALUES (5, 'G-B-5', %1, 'Hala', 'B1', 'H', 72, 71)"_s.arg(node));
    Db().ExecuteSQL(u"INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, nUzlu, IdeDruhZasob) VALUES (73, 'G-DZ-73', %1, "
                    "'PZ')"_s.arg(node));
    Db().ExecuteSQL(
        u"INSERT INTO Rezorty (nRezortu, gRezortu, nUzlu, IdeRezortu) VALUES (74, 'G-R-74', %1, 'MV')"_s.arg(node));
    // The store from SetUp gets its building, kind and department here; JeArchiv is set because
    // the list's filter asks for 'N'.
    Db().ExecuteSQL(u"UPDATE EvidSklady SET nBudovy = 5, nDruhZasob = 73, nRezortu = 74, JeArchiv = 'N' WHERE "
                    "nEvidSkladu = 10"_s);
    // A second inventory of the same group and store, told apart by its situation. Its key 47 is
    // higher than 40 but its name Jaro comes before Sklad, so sorting by key would give the wrong
    // order.
    Db().ExecuteSQL(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, NazEvidInvent, nEvidInventSkup, "
                    "nEvidSkladu, nUdal) VALUES (47, 'G-EI-47', %1, 'Jaro', 20, 10, 30)"_s.arg(node));
    Param().SetCurNode(m_nOwnNode);
    // The filter reaches through the joined tables: the group's name, the building's organisation
    // and the store's archive flag. Inventories 41, 43 and 44 have no store and 42 has no group,
    // so they drop out.
    auto* list = OpenInFrame<CRsEvidInvent>(
        m_frames, new CEvidInventHromList, 0,
        u"EvidInventSkup.NazEvidInventSkup = '%1' AND Org.NazOrg = 'Správa' AND JeArchiv = 'N'"_s.arg(kPkw));
    ASSERT_TRUE(list) << Boxes().toStdString();
    list->LoadAllRows();
    // The two rows agree in store and building, so their order rests on the inventory's name
    // alone.
    EXPECT_EQ(Cells(*list, {u"IdeEvidSkladu"_s, u"NazBudovy"_s, u"IdeDruhZasob"_s, u"IdeRezortu"_s, u"NazUzlu"_s,
                            u"NazEvidInvent"_s, u"IdeBudovy"_s, u"NazOrg"_s, u"ZkrBudovy"_s, u"NazOrp"_s, u"Misto"_s}),
              (QStringList{u"S1|Hala|PZ|MV|%1|Jaro|B1|Správa|H|Kolín|Pečky"_s.arg(OwnNodeName()),
                           u"S1|Hala|PZ|MV|%1|Sklad|B1|Správa|H|Kolín|Pečky"_s.arg(OwnNodeName())}));
}

// Tests written with TEST_P run only when their suite is instantiated, so this line has to stay.
ZYR_INSTANTIATE_DATABASE_TESTS(InventoryFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
