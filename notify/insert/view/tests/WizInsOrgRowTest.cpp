#include "notify/insert/view/WizInsOrgRow.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "notify/insert/TrWizInsOrgRow.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A window that counts the reloads it is told to do.
class CReloadCounter : public QWidget, public CZyrCommandTarget
{
public:
    bool OnCommand(int nId, qintptr) override
    {
        m_nReloads += nId == kCmdReload;
        return nId == kCmdReload;
    }
    bool OnUpdateCommand(CZyrCmdUI&) override { return false; }
    bool event(QEvent* event) override
    {
        bool handled = false;
        if (ZyrDispatchCommandEvent(*this, event, handled))
            return handled;
        return QWidget::event(event);
    }
    int m_nReloads = 0;
};

// The processor and solver wizards over the seeded own node with the organisation "Hasiči", its processor and
// solver "Odbor KŘ", and the organisation "Cizí org." of the other node.
class WizInsOrgRowTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        for (const QString& sql :
             {u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (71, 'G-ORG-71', %1, 'Hasiči'), (72, 'G-ORG-72', "
              "%2, 'Cizí org.')"_s.arg(own, QString::number(m_nOtherNode)),
              u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (81, 'G-ZPR-81', %1, 71, 'Odbor KŘ')"_s.arg(
                  own),
              u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (91, 'G-RES-91', %1, 71, 'Odbor KŘ')"_s.arg(
                  own)})
            Db().ExecuteSQL(sql);
        m_shell.m_pMainWindow = &m_main;
    }
    void TearDown() override
    {
        m_shell.m_pMainWindow = nullptr;
        EntityBaseTest::TearDown();
    }
    // Runs the command from the caller; the user's steps on the sheet once it shows.
    bool Run(CTrWizInsOrgRow& command, const SWizInsOrgRowDecl& decl, std::function<void(CWizInsOrgRow&)> steps)
    {
        QTimer::singleShot(0, CaseObject(), [steps] {
            if (auto* sheet = dynamic_cast<CWizInsOrgRow*>(QApplication::activeModalWidget()))
                steps(*sheet);
            else
                ADD_FAILURE() << "no wizard";
        });
        return CWizInsOrgRow::RunCommand(command, decl);
    }
    // The processor's command or the solver's, called from the caller.
    std::unique_ptr<CTrWizInsOrgRow> Command(bool processor)
    {
        if (processor)
            return std::make_unique<CTrWizInsZpr>(&m_caller);
        return std::make_unique<CTrWizInsRes>(&m_caller);
    }
    static QPushButton* Button(CWizInsOrgRow& sheet, int id)
    {
        return qobject_cast<QPushButton*>(ZyrFindControl(&sheet, id));
    }
    static void Grab(QWidget& widget, const QString& name)
    {
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(name + u".png"_s));
    }

    CReloadCounter m_main;
    CReloadCounter m_caller;
};

struct WizardCase
{
    const char* name;
    bool processor;
    const char* table;
    const char* refused;
};

// Each wizard has one page with Finish only; its organisation combo offers the own node's organisations and the
// names of the chosen one's rows; Finish with an empty name stays with the required-field message; a finished
// wizard makes one row of the own node, the main window and the caller reload, and no form opens.
TEST_P(WizInsOrgRowTest, TheOnePageMakesTheRowOfTheOwnNodeAndTheWindowsReload)
{
    const WizardCase cases[] = {
        {"processor", true, "Zpr", "Pole \"Název zpracovatele\" není vyplněné !"},
        {"solver", false, "Res", "Pole \"Název řešitele\" není vyplněné !"},
    };
    for (const WizardCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        m_main.m_nReloads = m_caller.m_nReloads = 0;
        const std::unique_ptr<CTrWizInsOrgRow> command = Command(c.processor);
        const SWizInsOrgRowDecl& decl = c.processor ? CWizInsOrgRow::kProcessor : CWizInsOrgRow::kSolver;
        QStringList offered, names, shown;
        bool stayed = false;
        const bool ok = Run(*command, decl, [&](CWizInsOrgRow& sheet) {
            CWizInsOrgRowPage& page = sheet.m_page;
            for (int i = 0; i < page.Organisations()->count(); ++i)
                offered << page.Organisations()->itemText(i);
            page.Organisations()->setCurrentText(u"Hasiči"_s);
            for (int i = 0; i < page.Names()->count(); ++i)
                names << page.Names()->itemText(i);
            for (const int id : {kCmdWizBack, kCmdWizNext, kCmdWizFinish})
                if (QPushButton* button = Button(sheet, id); button && button->isVisible() && button->isEnabled())
                    shown << QString::number(id);
            Grab(sheet, u"wizard-"_s + QString::fromUtf8(c.name));
            Button(sheet, kCmdWizFinish)->click();
            stayed = sheet.isVisible();
            page.Names()->setEditText(u"  Oddělení plánování "_s);
            Button(sheet, kCmdWizFinish)->click();
        });
        EXPECT_TRUE(ok) << command->GetErrorText().toStdString();
        EXPECT_EQ(offered, QStringList{u"Hasiči"_s});
        EXPECT_EQ(names, QStringList{u"Odbor KŘ"_s});
        EXPECT_EQ(shown, QStringList{QString::number(kCmdWizFinish)});
        EXPECT_TRUE(stayed);
        EXPECT_EQ(m_boxes.m_texts.value(0), QString::fromUtf8(c.refused));
        EXPECT_EQ(Rows(u"SELECT T.nOrg, T.nUzlu FROM %1 T WHERE T.Naz%1 = 'Oddělení plánování'"_s.arg(
                      QString::fromLatin1(c.table))),
                  QStringList{u"71|%1"_s.arg(m_nOwnNode)});
        EXPECT_GT(command->GetNewKey(), 0);
        EXPECT_EQ(m_main.m_nReloads, 1);
        EXPECT_EQ(m_caller.m_nReloads, 1);
    }
}

// An organisation typed that the register lacks: the processor's page stays with the code-list message and makes no
// organisation until one of the register is chosen; the solver's page takes it and the solver brings it along.
TEST_P(WizInsOrgRowTest, AProcessorJoinsAnOrganisationOfTheRegisterAndASolverMayBringANewOne)
{
    const struct
    {
        const char* name;
        bool processor;
        QStringList refused;
        QStringList organisations;
    } cases[] = {
        {"processor",
         true,
         {u"Název organizace zpracovatele s hodnotou \"Obecní úřad\" není uveden v číselníku,\nzadejte tuto hodnotu "
          "do číselníku nebo číselník aktualizujte !"_s},
         {u"Cizí org."_s, u"Hasiči"_s}},
        {"solver", false, {}, {u"Cizí org."_s, u"Hasiči"_s, u"Obecní úřad"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        const std::unique_ptr<CTrWizInsOrgRow> command = Command(c.processor);
        const SWizInsOrgRowDecl& decl = c.processor ? CWizInsOrgRow::kProcessor : CWizInsOrgRow::kSolver;
        bool stayed = false;
        EXPECT_TRUE(Run(*command, decl, [&](CWizInsOrgRow& sheet) {
            CWizInsOrgRowPage& page = sheet.m_page;
            page.Organisations()->setEditText(u"Obecní úřad"_s);
            page.Names()->setEditText(u"Krizový štáb"_s);
            Button(sheet, kCmdWizFinish)->click();
            stayed = sheet.isVisible();
            if (stayed) {
                page.Organisations()->setCurrentText(u"Hasiči"_s);
                page.Names()->setEditText(u"Krizový štáb"_s);
                Button(sheet, kCmdWizFinish)->click();
            }
        })) << command->GetErrorText().toStdString();
        EXPECT_EQ(stayed, c.processor);
        EXPECT_EQ(m_boxes.m_texts, c.refused);
        EXPECT_EQ(Rows(u"SELECT NazOrg FROM Org ORDER BY NazOrg"_s), c.organisations);
        EXPECT_GT(command->GetNewKey(), 0);
    }
}

// Typed quickly, key by key, with Tab between the fields: each letter lands in the field the user went to, and the
// processor is made under the organisation chosen by its name.
TEST_P(WizInsOrgRowTest, QuickTypingLandsInTheFieldTheUserWentTo)
{
    CTrWizInsZpr command(&m_caller);
    QString organisation;
    QString name;
    EXPECT_TRUE(Run(command, CWizInsOrgRow::kProcessor, [&](CWizInsOrgRow& sheet) {
        CWizInsOrgRowPage& page = sheet.m_page;
        sheet.activateWindow();
        QApplication::processEvents();
        page.Organisations()->setFocus();
        QApplication::processEvents();
        const auto type = [](const QString& text) {
            for (const QChar character : text) {
                QWidget* focused = QApplication::focusWidget();
                ASSERT_NE(focused, nullptr);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
                QApplication::sendEvent(focused, &press);
            }
        };
        type(u"Hasiči"_s);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        type(u"Krizový štáb"_s);
        organisation = page.Organisations()->currentText();
        name = page.Names()->currentText();
        Button(sheet, kCmdWizFinish)->click();
    })) << command.GetErrorText().toStdString();
    EXPECT_EQ(organisation, u"Hasiči"_s);
    EXPECT_EQ(name, u"Krizový štáb"_s);
    EXPECT_EQ(Rows(u"SELECT T.nOrg FROM Zpr T WHERE T.NazZpr = 'Krizový štáb'"_s), QStringList{u"71"_s});
}

// A cancelled wizard makes nothing and nothing reloads.
TEST_P(WizInsOrgRowTest, ACancelMakesNothing)
{
    CTrWizInsZpr command(&m_caller);
    EXPECT_FALSE(Run(command, CWizInsOrgRow::kProcessor, [](CWizInsOrgRow& sheet) {
        sheet.m_page.Organisations()->setCurrentText(u"Hasiči"_s);
        sheet.m_page.Names()->setEditText(u"Nový"_s);
        ZyrSendCommand(&sheet, kCmdCancel);
    }));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Zpr"_s), QStringList{u"1"_s});
    EXPECT_EQ(m_main.m_nReloads + m_caller.m_nReloads, 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizInsOrgRowTest);

} // namespace ZYR_UNITY_ID
} // namespace
