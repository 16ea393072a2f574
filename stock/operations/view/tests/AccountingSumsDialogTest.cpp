/*
 * Checks which accounting sums the dialog shows for an inventory, a group or a store, and when a
 * message appears instead. SetUp inserts a few items whose sums can be added up by hand. Shown
 * runs an opener, reads both fields while the dialog is modal and closes it, so a test gets the
 * result as one text. Each call of Shown first empties m_boxes, so the messages found there belong
 * to the latest run.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/operations/view/EvidUctSumDlg.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/records/view/EvidInventSkupForm.h"
#include "stock/records/view/EvidSkladyForm.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QTimer>
#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Accounting items in stores 10 and 11 and inventory groups 30 and 31; inventories of the own node
// with group and store (60), without a group (61) and without a store (62), and logistics
// inventories with (63) and without (64) a warehouse.
class AccountingSumsDialogTest : public RegisterViewTest
{
protected:
    // A second node beside the own one; inventories 63 and 64 belong to it.
    static constexpr long kLogisticsNode = 7;

    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure in the base class's SetUp returns from that method alone, so
        // it has to be tested here before anything is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, KodUrceniTpkv) VALUES (%1, 'U-7', 'Logistika', 4)"_s.arg(
            kLogisticsNode));
        // The new node is in its table before the caches are loaded, and the current node is set
        // after that. The last test repeats both calls in this order when it changes the node's
        // row.
        Param().LoadCaches();
        Param().SetCurNode(m_nOwnNode);
        // Rows that others refer to go in first: the space, the stores, the groups and the
        // warehouse come before the items and inventories that carry their keys.
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', %1, 'Deka')"_s.arg(node));
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, NazEvidSkladu) VALUES "
             "(10, 'G-ES-10', %1, 'S1', 'Hlavní'), (11, 'G-ES-11', %1, 'S2', 'Vedlejší')"_s.arg(node));
        Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
             "(30, 'G-IS-30', %1, 'Pozemky'), (31, 'G-IS-31', %1, 'Stroje')"_s.arg(node));
        Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu) VALUES (50, 'G-S-50', %1, 'Hala')"_s.arg(node));
        // The expected sums follow from these rows. Items 40 and 41 share group 30: 12.5 + 2 =
        // 14.5 and 1234.5 + 10 = 1244.5. Items 41 and 42 share store 11 and warehouse 50: 2 + 0.25
        // = 2.25 and 10 + 1 = 11. Item 40 is alone in store 10, and item 42 is alone in group 31.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nEvidSkladu, "
             "nEvidInventSkup, nSkladu, MnoUct, CenUctCelk) VALUES "
             "(40, 'G-A-40', %1, 1, 'P1', 20, 10, 30, NULL, 12.50000, 1234.5), "
             "(41, 'G-A-41', %1, 1, 'P2', 20, 11, 30, 50, 2, 10), "
             "(42, 'G-A-42', %1, 1, 'P3', 20, 11, 31, 50, 0.25, 1)"_s.arg(node));
        // Inventory 64 has a group and a store but no warehouse, and 63 has just the warehouse.
        // Together they show that a logistics inventory is judged by its warehouse, whatever else
        // is filled in.
        Exec(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, nEvidInventSkup, nEvidSkladu, nSkladu) "
             "VALUES (60, 'G-EI-60', %1, 30, 10, NULL), (61, 'G-EI-61', %1, NULL, 10, NULL), "
             "(62, 'G-EI-62', %1, 30, NULL, NULL), (63, 'G-EI-63', %2, NULL, NULL, 50), "
             "(64, 'G-EI-64', %2, 30, 10, NULL)"_s.arg(node)
                 .arg(kLogisticsNode));
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }
    // The inventory row as its form holds it.
    static std::unique_ptr<CRsEvidInvent> Inventory(long key)
    {
        auto inventory = std::make_unique<CRsEvidInvent>();
        inventory->InitializeWithoutLookups();
        inventory->SetKeyFilter(key);
        // EXPECT is used because ASSERT needs a function that returns void. A missing row is
        // reported with its key, and the recordset is still returned.
        EXPECT_TRUE(inventory->Open() && !inventory->IsEOF()) << key;
        return inventory;
    }
    // What the sums dialog that the action opens shows, "quantity|price", after the messages of
    // the run; none when no dialog opens. The dialog is closed by its OK button.
    std::optional<QString> Shown(const std::function<void()>& action)
    {
        m_boxes.m_texts.clear();
        std::optional<QString> shown;
        // The action blocks in the dialog's own event loop, so the reading must be queued
        // beforehand and fires inside that loop. The captured reference stays valid because the
        // timer has fired before this method returns, at the latest in processEvents below.
        QTimer::singleShot(0, CaseObject(), [&shown] {
            auto* dialog = dynamic_cast<CEvidUctSumDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = ZyrGetWindowText(dialog->GetControl(kMnoUct)) + u'|' +
                    ZyrGetWindowText(dialog->GetControl(kCenUctCelk));
            // The texts and the picture are taken first, because the OK command ends the dialog.
            GrabWindow(*dialog, u"8189"_s);
            ZyrSendCommand(dialog, kCmdOk);
        });
        action();
        // A timer that found no dialog has not fired yet.
        QApplication::processEvents();
        return shown;
    }
};

// The inventory form's checks come first; a dialog that opens shows the summed quantity without
// trailing zeros and the price as a currency text.
TEST_P(AccountingSumsDialogTest, TheOpenersCheckTheirRecordAndShowTheSums)
{
    const QString noStore = u"Účetní stav je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"_s;
    const QString noWarehouse = u"Účetní stav je možné zobrazit, \npouze pokud je vyplněn sklad !"_s;
    // Inventory 60 means group 30 in store 10, which is item 40 alone. ShowScope takes a group and
    // a store, with 0 for no limit: (30, 0) sums items 40 and 41, and (0, 11) sums 41 and 42. No
    // item matches (31, 10), yet the dialog opens with zeros.
    const struct
    {
        const char* title;
        std::function<void()> open;
        // No value means that no dialog may open, which differs from a dialog with empty fields;
        // that one would read as a lone bar.
        std::optional<QString> shown;
        QStringList boxes;
    } cases[] = {
        {"an inventory: its group in its store",
         [] { CEvidUctSumDlg::ShowInventory(*Inventory(60), false, nullptr); },
         u"12,5|1\u00a0234,50\u00a0Kč"_s,
         {}},
        {"an inventory without a group: nothing",
         [] { CEvidUctSumDlg::ShowInventory(*Inventory(61), false, nullptr); },
         std::nullopt,
         {}},
        {"an inventory without a store: the warning",
         [] { CEvidUctSumDlg::ShowInventory(*Inventory(62), false, nullptr); },
         std::nullopt,
         {noStore}},
        {"a logistics inventory: its warehouse",
         [] { CEvidUctSumDlg::ShowInventory(*Inventory(63), true, nullptr); },
         u"2,25|11,00\u00a0Kč"_s,
         {}},
        {"a logistics inventory without a warehouse: the warning",
         [] { CEvidUctSumDlg::ShowInventory(*Inventory(64), true, nullptr); },
         std::nullopt,
         {noWarehouse}},
        {"a group over all stores",
         [] { CEvidUctSumDlg::ShowScope(30, 0, nullptr); },
         u"14,5|1\u00a0244,50\u00a0Kč"_s,
         {}},
        {"a store", [] { CEvidUctSumDlg::ShowScope(0, 11, nullptr); }, u"2,25|11,00\u00a0Kč"_s, {}},
        {"nothing matches", [] { CEvidUctSumDlg::ShowScope(31, 10, nullptr); }, u"0|0,00\u00a0Kč"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Shown(c.open), c.shown);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
    }
}

// An inventory deleted meanwhile: the command's message, then the dialog with both fields empty.
TEST_P(AccountingSumsDialogTest, AnInventoryThatIsGoneLeavesTheFieldsEmpty)
{
    // The row is loaded before the delete, so the object still holds the key of an inventory that
    // no longer exists.
    const std::unique_ptr<CRsEvidInvent> inventory = Inventory(60);
    Exec(u"DELETE FROM EvidInvent WHERE nEvidInvent = 60"_s);
    // The lone bar proves that the dialog did open with two empty fields; without a dialog the
    // result would have no value.
    EXPECT_EQ(Shown([&] { CEvidUctSumDlg::ShowInventory(*inventory, false, nullptr); }), u"|"_s);
    // ASSERT stops the test here, because front() must not be called on an empty list.
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_TRUE(m_boxes.m_texts.front().contains(u"Inventura nebyla nalezen !"_s))
        << m_boxes.m_texts.front().toStdString();
}

// The group form and the store form of a QMT node open the dialog on their record.
TEST_P(AccountingSumsDialogTest, TheGroupAndStoreFormsOpenTheDialogOnTheirRecord)
{
    // The node's code is changed in the table first and the caches are loaded again afterwards, so
    // that the forms opened below work with the new code.
    Exec(u"UPDATE Uzle SET KodUrceniTpkv = 2 WHERE nUzlu = %1"_s.arg(m_nOwnNode));
    Param().LoadCaches();
    Param().SetCurNode(m_nOwnNode);
    // Group 31 holds item 42 alone, hence 0.25 and 1.00 below.
    auto* group = OpenView<CRsEvidInventSkup>(new CEvidInventSkupForm, kTplEvidInventSkupForm,
                                              u"EvidInventSkup.nEvidInventSkup = 31"_s);
    ASSERT_TRUE(group) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Shown([group] { ZyrSendCommand(group, kUcetniStav); }), u"0,25|1,00\u00a0Kč"_s);
    // Store 10 holds item 40 alone, so its sums equal those of inventory 60 in the first test.
    auto* store =
        OpenView<CRsEvidSklady>(new CEvidSkladyQmtForm, kTplEvidSkladyQmtForm, u"EvidSklady.nEvidSkladu = 10"_s);
    ASSERT_TRUE(store) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Shown([store] { ZyrSendCommand(store, kUcetniStav); }), u"12,5|1\u00a0234,50\u00a0Kč"_s);
}

// The TEST_P cases run for the parameters instantiated here; without this line none of them would
// run.
ZYR_INSTANTIATE_DATABASE_TESTS(AccountingSumsDialogTest);

} // namespace ZYR_UNITY_ID
} // namespace
