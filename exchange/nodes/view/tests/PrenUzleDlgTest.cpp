/*
 * Drives the node dialog through its widgets and checks what the user sees and which answer each
 * way of closing gives. A test fills the dialog's public arrays and flag, shows it and then reads
 * the list model or sends a key or a click. Shown turns the list into plain strings, so that one
 * comparison covers captions, widths, order and cells. Each case builds a dialog of its own, so
 * nothing carries over between cases.
 */
#include "exchange/nodes/view/PrenUzleDlg.h"

#include "exchange/view/ExchangeControlIds.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptions.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class PrenUzleDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QelRegisterEntityCaptions();
        QelRegisterExchangeModule();
    }

    // The list's header and rows as the user reads them, cells joined by " | ".
    static QStringList Shown(const CPrenUzleDlg& dialog)
    {
        // A missing or differently typed control gives the text "no list", so the comparison fails
        // readably instead of following a null pointer.
        const auto* list = dynamic_cast<const CListViewEx*>(ZyrFindControl(&dialog, kNodeList));
        if (!list)
            return {u"no list"_s};
        const CZyrListModel* model = list->GetListModel();
        QStringList header;
        // Caption and width share one text, as in "Ident. uzlu 250", so a changed width fails the
        // test too.
        for (int c = 0; c < model->columnCount(); ++c)
            header << model->headerData(c, Qt::Horizontal).toString() + u' ' + QString::number(list->columnWidth(c));
        QStringList rows{header.join(u" | "_s)};
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->GetCell(r, c);
            rows << cells.join(u" | "_s);
        }
        return rows;
    }

    static void Press(CPrenUzleDlg& dialog, Qt::Key key)
    {
        // sendEvent delivers at once, so the result can be read right after the call. The key goes
        // to the dialog itself, not to a focused child.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
    }

    CUiTestApp m_app;
};

TEST_F(PrenUzleDlgTest, TheNodesShowInTheCallersOrderAndTheWarningOnlyWithTheOwnNode)
{
    struct Case
    {
        const char* name;
        QStringList names;
        QStringList guids;
        bool ownNode;
        QStringList shown;
    };
    const QString header = u"Název uzlu 370 | Ident. uzlu 250"_s;
    // The second case is sorted neither by name nor by identifier (G-2, G-1, G-3), so a list that
    // sorted its rows would fail.
    const std::vector<Case> cases = {
        {"one foreign node", {u"Obec Lhota"_s}, {u"G-2"_s}, false, {header, u"Obec Lhota | G-2"_s}},
        {"the own node among them, unsorted",
         {u"Obec Lhota"_s, u"Krajský úřad"_s, u"Alfa"_s},
         {u"G-2"_s, u"G-1"_s, u"G-3"_s},
         true,
         {header, u"Obec Lhota | G-2"_s, u"Krajský úřad | G-1"_s, u"Alfa | G-3"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPrenUzleDlg dialog;
        // The arrays are parallel: the name and the identifier at one index make one row. They are
        // filled before show().
        dialog.m_arrNazUzlu = c.names;
        dialog.m_arrGidUzlu = c.guids;
        dialog.m_bOwnNodeInFile = c.ownNode;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), u"Uzle"_s);
        EXPECT_EQ(Shown(dialog), c.shown);
        // At its first size the dialog shows both columns whole.
        const auto* list = dialog.findChild<QTableView*>();
        ASSERT_NE(list, nullptr);
        // The header's length is the sum of the column widths, here 370 + 250 = 620, and must fit
        // the viewport without scrolling.
        EXPECT_LE(list->horizontalHeader()->length(), list->viewport()->width());
        const QWidget* warning = ZyrFindControl(&dialog, kOwnNodeWarning);
        ASSERT_NE(warning, nullptr);
        // isVisible() is true only once the dialog itself is shown, so this check has to follow
        // show().
        EXPECT_EQ(warning->isVisible(), c.ownNode);
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            dialog.grab().save(folder + u"/8349-"_s + (c.ownNode ? u"own"_s : u"foreign"_s) + u".png"_s);
    }
}

TEST_F(PrenUzleDlgTest, EnterAndEscAnswerNoAndAnoGoesOn)
{
    struct Case
    {
        const char* name;
        std::function<void(CPrenUzleDlg&)> act;
        int result;
    };
    const std::vector<Case> cases = {
        {"Enter", [](CPrenUzleDlg& d) { Press(d, Qt::Key_Return); }, QDialog::Rejected},
        {"Esc", [](CPrenUzleDlg& d) { Press(d, Qt::Key_Escape); }, QDialog::Rejected},
        {"Ano", [](CPrenUzleDlg& d) { qobject_cast<QPushButton*>(ZyrFindControl(&d, 1))->click(); }, QDialog::Accepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPrenUzleDlg dialog;
        dialog.m_arrNazUzlu = {u"Obec Lhota"_s};
        dialog.m_arrGidUzlu = {u"G-2"_s};
        // A new dialog's result is 0, the same as Rejected. With -1 a key that does nothing fails
        // the test instead of passing as a "no".
        dialog.setResult(-1);
        dialog.show();
        c.act(dialog);
        EXPECT_EQ(dialog.result(), c.result);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
