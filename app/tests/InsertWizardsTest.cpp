#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "measures/RsAnPrj.h"
#include "measures/forms/view/MimUdalForm.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/insert/view/WizInsKu.h"
#include "notify/insert/view/WizInsOrgRow.h"
#include "notify/view/NotifyCommandIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "plan/view/WizInsKp.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/CommandRecorder.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

void Grab(QWidget& widget, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(u"app-"_s + name + u".png"_s));
}

// The four insert commands reached through their command ids in the started program, on the own node's organisation
// "Hasiči" (71) with its processor (81) and solver (91), and the solver "Cizí štáb" (92) of another node.
class InsertWizardsTest : public AppStartedTest
{
protected:
    void AfterStart(const QString&) override
    {
        m_nOwn = QelGetParam()->GetOwnNode();
        const QString own = QString::number(m_nOwn);
        const QString other = QString::number(m_nOwn + 1);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-UZ-OTHER', 'Cizí uzel')"_s.arg(other));
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (71, 'G-O-71', %1, 'Hasiči'), (72, 'G-O-72', %2, "
             "'Cizí')"_s.arg(own, other));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (81, 'G-Z-81', %1, 71, 'Odbor KŘ')"_s.arg(own));
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (91, 'G-R-91', %1, 71, 'Odbor KŘ'), "
             "(92, 'G-R-92', %2, 72, 'Cizí štáb')"_s.arg(own, other));
        m_request.m_pCallerView = &m_caller;
    }
    void Exec(const QString& sql) { App().GetDatabase()->ExecuteSQL(sql); }
    // The command through the program's manager, with the user's steps on its sheet (none: no sheet may show).
    template <class Sheet> bool RunCommand(int id, CZyrParamCreate* request, std::function<void(Sheet&)> steps)
    {
        m_bShown = false;
        QTimer::singleShot(0, CaseObject(), [this, steps] {
            auto* sheet = dynamic_cast<Sheet*>(QApplication::activeModalWidget());
            m_bShown = sheet != nullptr;
            if (sheet && steps)
                steps(*sheet);
            else if (sheet)
                ZyrSendCommand(sheet, kCmdCancel);
        });
        App().m_boxes.m_texts.clear();
        m_caller.m_commands.clear();
        CZyrDocManager* manager = ZyrGetDocManager();
        COpenRecorder views;
        const bool ok = manager->OpenTemplate(id, request);
        m_views << OpenedWithContext(views);
        return ok;
    }

    long m_nOwn = 0;
    bool m_bShown = false;
    CCommandRecorder m_caller;
    CQelParamCreate m_request;
    // What the command opened, each view as OpenedWithContext spells it.
    QStringList m_views;
};

// 1412 and 1411: Finish with an empty name stays with the message; a finished page makes one row of the own node
// under the chosen organisation, the caller reloads and no form opens.
TEST_P(InsertWizardsTest, TheProcessorAndSolverCommandsMakeTheirRow)
{
    const struct
    {
        int id;
        const char* table;
        const char* message;
    } cases[] = {
        {kCmdInsertProcessor, "Zpr", "Pole \"Název zpracovatele\" není vyplněné !"},
        {kCmdInsertSolver, "Res", "Pole \"Název řešitele\" není vyplněné !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QStringList messages;
        EXPECT_TRUE(RunCommand<CWizInsOrgRow>(c.id, &m_request, [&](CWizInsOrgRow& sheet) {
            sheet.m_page.Organisations()->setCurrentText(u"Hasiči"_s);
            Grab(sheet, QString::number(c.id));
            ZyrSendCommand(&sheet, kCmdWizFinish);
            messages = App().m_boxes.m_texts;
            sheet.m_page.Names()->setEditText(u"Nové oddělení"_s);
            ZyrSendCommand(&sheet, kCmdWizFinish);
        }));
        EXPECT_TRUE(m_bShown);
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Rows(u"SELECT nOrg, nUzlu FROM %1 WHERE Naz%1 = 'Nové oddělení'"_s.arg(QLatin1String(c.table))),
                  QStringList{u"71|%1"_s.arg(m_nOwn)});
        EXPECT_EQ(m_caller.m_commands, QStringList{u"%1:0"_s.arg(kCmdReload)});
        EXPECT_TRUE(m_views.isEmpty());
    }
}

// 1410 from the main menu starts on a simulated event and makes its resolution with the event row, then the
// resolution's form opens on it; from the resolution form of a real event it starts on a real event; a context
// solver of another node is refused before any sheet.
TEST_P(InsertWizardsTest, TheEventCommandMakesTheResolutionAndOpensItsForm)
{
    QelGetParam()->SetCurRes(91);
    QelGetParam()->SetCurZpr(81);
    bool simulated = false;
    EXPECT_TRUE(RunCommand<CWizInsKu>(kCmdInsertEvent, nullptr, [&](CWizInsKu& sheet) {
        Grab(sheet, u"1410-1"_s);
        ZyrSendCommand(&sheet, kCmdWizNext);
        simulated = sheet.m_pageTyp.Simulated()->isChecked();
        Grab(sheet, u"1410-2"_s);
        ZyrSendCommand(&sheet, kCmdWizNext);
        sheet.m_pageKu.Name()->setText(u"Cvičení"_s);
        sheet.m_pageKu.Evidence()->setText(u"C-1"_s);
        Grab(sheet, u"1410-3"_s);
        ZyrSendCommand(&sheet, kCmdWizFinish);
    }));
    EXPECT_TRUE(m_bShown);
    EXPECT_TRUE(simulated);
    const QStringList made = Rows(u"SELECT a.nAnPrj, a.KodReseni, a.nRes, a.nUzlu, u.IdeEvidUdal, u.nUzlu FROM AnPrj a "
                                  "JOIN Udal u ON u.nAnPrj = a.nAnPrj"_s);
    ASSERT_EQ(made.size(), 1);
    const QString key = made.front().section(u'|', 0, 0);
    EXPECT_EQ(made.front().section(u'|', 1), u"0|91|%1|C-1|%1"_s.arg(m_nOwn));
    EXPECT_EQ(m_views,
              QStringList{u"%1|own|%2|%3|91|0"_s.arg(kTplMimUdalForm).arg(key).arg(QelGetParam()->GetCurKp())});

    // The resolution form of a real event: its new record starts the command on a real event.
    Exec(u"UPDATE AnPrj SET KodReseni = 1"_s);
    Exec(u"UPDATE Udal SET KodReseni = 1"_s);
    QelGetParam()->SetCurAnPrj(key.toLong());
    QelGetParam()->SetEventKind(CRsAnPrj::kRealEvent);
    ASSERT_TRUE(ZyrGetDocManager()->OpenTemplate(kTplMimUdalForm, nullptr));
    CMimUdalForm* form = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!form)
            form = FindChildOfClass<CMimUdalForm>(window);
    ASSERT_NE(form, nullptr);
    bool real = false;
    m_bShown = false;
    QTimer::singleShot(0, CaseObject(), [&] {
        auto* sheet = dynamic_cast<CWizInsKu*>(QApplication::activeModalWidget());
        m_bShown = sheet != nullptr;
        if (!sheet)
            return;
        real = sheet->m_pageTyp.Real()->isChecked();
        ZyrSendCommand(sheet, kCmdCancel);
    });
    ZyrSendCommand(form, kCmdNew);
    EXPECT_TRUE(m_bShown);
    EXPECT_TRUE(real);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj"_s), QStringList{u"1"_s});
    form->window()->close();

    // Another node's solver in the context: the refusal and no sheet.
    QelGetParam()->SetCurRes(92);
    m_views.clear();
    EXPECT_FALSE(RunCommand<CWizInsKu>(kCmdInsertEvent, nullptr, {}));
    EXPECT_FALSE(m_bShown);
    EXPECT_EQ(App().m_boxes.m_texts, QStringList{u"Nelze vkládat mimořádnou událost do cizího uzlu !"_s});
    EXPECT_TRUE(m_views.isEmpty());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj"_s), QStringList{u"1"_s});
}

// 1409 makes the processor's document from the empty outline with its chapter and opens the document's tree.
TEST_P(InsertWizardsTest, ThePlanCommandMakesTheDocumentWithItsChaptersAndOpensIt)
{
    QelGetParam()->SetCurZpr(81);
    QelGetParam()->SetCurRes(91);
    EXPECT_TRUE(RunCommand<CWizInsKp>(kCmdInsertPlanDocument, &m_request, [&](CWizInsKp& sheet) {
        Grab(sheet, u"1409-1"_s);
        ZyrSendCommand(&sheet, kCmdWizNext);
        sheet.m_pageKp.Name()->setEditText(u"Havarijní plán"_s);
        sheet.m_pageKp.Version()->setText(u"1.0"_s);
        Grab(sheet, u"1409-2"_s);
        ZyrSendCommand(&sheet, kCmdWizFinish);
    }));
    EXPECT_TRUE(m_bShown);
    const QStringList made = Rows(u"SELECT nKp, nZpr, KodTypuKp, nUzlu FROM Kp WHERE NazKp = 'Havarijní plán'"_s);
    ASSERT_EQ(made.size(), 1);
    const QString key = made.front().section(u'|', 0, 0);
    EXPECT_EQ(made.front().section(u'|', 1), u"81|201|%1"_s.arg(m_nOwn));
    EXPECT_EQ(Rows(u"SELECT NazKpObj, nKpObjVys FROM KpObj WHERE nKp = %1"_s.arg(key)),
              QStringList{u"Dokument bez osnovy|<NULL>"_s});
    EXPECT_EQ(m_caller.m_commands, QStringList{u"%1:0"_s.arg(kCmdReload)});
    EXPECT_EQ(m_views,
              QStringList{u"%1|own|%2|%3|0|81"_s.arg(kTplKpObjTreeZpr).arg(QelGetParam()->GetCurAnPrj()).arg(key)});
}

ZYR_INSTANTIATE_DATABASE_TESTS(InsertWizardsTest);

} // namespace ZYR_UNITY_ID
} // namespace
