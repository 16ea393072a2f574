#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "measures/RsAnPrj.h"
#include "notify/reports/view/HlasNewPage.h"
#include "notify/reports/view/HlasPage.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Finishes the new-report page as it is proposed; says when no page appeared.
void FinishProposedPage(bool& shown)
{
    QTimer::singleShot(0, CaseObject(), [&shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* sheet = dynamic_cast<CZyrPropertySheetEx*>(window);
                sheet && sheet->isVisible() && FindChildOfClass<CHlasNewPage>(sheet)) {
                shown = true;
                ZyrSendCommand(sheet, kCmdWizFinish);
                return;
            }
        }
    });
}

// Names the template on the template page and finishes it; says when no page appeared.
void FinishTemplatePage(const QString& identifier, bool& shown)
{
    QTimer::singleShot(0, CaseObject(), [identifier, &shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* sheet = dynamic_cast<CZyrPropertySheetEx*>(window);
            CHlasPage* page = sheet && sheet->isVisible() ? FindChildOfClass<CHlasPage>(sheet) : nullptr;
            if (!page)
                continue;
            shown = true;
            page->IdentifierEdit()->setText(identifier);
            ZyrSendCommand(sheet, kCmdWizFinish);
            return;
        }
    });
}

class NewSituationReportTest : public AppStartedTest
{
protected:
    // The command through the program's manager; what the command opens goes to the views.
    // Each view kept as "template|filter|own or other node".
    bool RunMenu(QStringList& views, CZyrParamCreate* request = nullptr)
    {
        CZyrDocManager* manager = ZyrGetDocManager();
        COpenRecorder recorder;
        const bool ok = manager->OpenTemplate(kCmdInsertSituationReport, request);
        for (const COpenRecorder::SOpened& opened : recorder.m_opened)
            views << u"%1|%2|%3"_s.arg(opened.templateId)
                         .arg(opened.Filter())
                         .arg(opened.context.CurNode == QelGetParam()->GetOwnNode() ? u"own"_s : u"other"_s);
        return ok;
    }
    void Exec(QString sql)
    {
        App().GetDatabase()->ExecuteSQL(sql.replace(u'#', QString::number(QelGetParam()->GetOwnNode())));
    }
};

// The menu's new report: with one report of an event the proposed page makes report 2 of that event
// with the source's situation time, texts and part values, and opens it in the report form; the
// event form's new report comes from the template its page names; with neither a report nor a
// template the message names templates and the new-template form opens.
TEST_P(NewSituationReportTest, TheMenuMakesTheNextReportOfTheLatestOrSendsTheUserToMakeATemplate)
{
    const QString measure = QString::number([this] {
        const QStringList key = Rows(u"SELECT nTypu FROM Typy WHERE gTypu = '%1'"_s.arg(CRsAnPrj::kPlanMeasureGuid));
        return key.value(0).toLong();
    }());
    for (const QString& sql : {
             u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-O-20', #, 'Kraj')"_s,
             u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, nOrg) VALUES (30, 'G-R-30', #, 'Štáb', 20)"_s,
             u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
             "(40, 'G-AP-40', #, "_s +
                 measure + u", 30, 'R1', 'Povodeň', 1)"_s,
             u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal) VALUES (10, 'G-UD-10', #, 40, 'E1')"_s,
             u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, KomVypln, DatSit, DatHlas) "
             "VALUES (1, 'G-H-1', #, 10, 1, 'H01', 'Hlášení', 'Vyplní štáb', {ts '2026-03-01 07:00:00'}, "
             "{ts '2026-03-01 08:00:00'})"_s,
             u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES (7, 'G-SP-7', #, "
             "'Hladina', 1)"_s,
             u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast) VALUES "
             "(11, 'G-HC-11', #, 1, 1, 'Stav')"_s,
             u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, HodnParText) VALUES "
             "(21, 'G-HP-21', #, 11, 7, 1, 'stoupá')"_s,
         })
        Exec(sql);
    bool shown = false;
    FinishProposedPage(shown);
    QelGetParam()->SetCurNode(0);
    QStringList views;
    EXPECT_TRUE(RunMenu(views));
    EXPECT_TRUE(shown);
    const QStringList created =
        Rows(u"SELECT h.nHlas, h.nUdal, h.PorHlas, h.KomVypln, p.HodnParText FROM Hlas h JOIN HlasCast c ON "
             "c.nHlas = h.nHlas JOIN HlasPar p ON p.nHlasCast = c.nHlasCast WHERE h.nHlas <> 1 AND h.DatSit = "
             "{ts '2026-03-01 07:00:00'}"_s);
    ASSERT_EQ(created.size(), 1);
    EXPECT_TRUE(created.front().endsWith(u"|10|2|Vyplní štáb|stoupá"_s)) << created.front().toStdString();
    EXPECT_EQ(views,
              QStringList{u"%1|Hlas.nHlas = %2|own"_s.arg(kTplHlasSitForm).arg(created.front().section(u'|', 0, 0))});

    // The event form's new report: the template page names the template, the form opens the report.
    Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, IdeHlas, NazHlas, KomVypln) VALUES (5, 'G-H-5', #, 'S01', "
         "'Povodeň', 'Ze šablony')"_s);
    CQelCommandParam fromForm;
    fromForm.m_nOwnerKey = 10;
    shown = false;
    FinishTemplatePage(u"S01"_s, shown);
    views.clear();
    EXPECT_TRUE(RunMenu(views, &fromForm));
    EXPECT_TRUE(shown);
    EXPECT_EQ(Rows(u"SELECT nUdal, PorHlas, KomVypln FROM Hlas WHERE nHlas = %1"_s.arg(fromForm.m_nNewKey)),
              QStringList{u"10|3|Ze šablony"_s});
    EXPECT_EQ(views, QStringList());

    // Nothing to follow: no page, the message, and the new-template form.
    for (const char* table : {"HlasPar", "HlasCast", "Hlas"})
        Exec(u"DELETE FROM %1"_s.arg(QLatin1String(table)));
    App().m_boxes.m_texts.clear();
    shown = false;
    FinishProposedPage(shown);
    QelGetParam()->SetCurNode(0);
    views.clear();
    EXPECT_FALSE(RunMenu(views));
    EXPECT_FALSE(shown);
    EXPECT_EQ(App().m_boxes.m_texts.value(0), u"Nebylo nalezeno žádné předchozí hlášení ani situační šablona!\n\n"
                                              "Vytvořte alespoň jednu situační šablonu."_s);
    EXPECT_EQ(views, QStringList{u"%1||own"_s.arg(kTplHlasSablFormAdd)});
}

ZYR_INSTANTIATE_DATABASE_TESTS(NewSituationReportTest);

} // namespace ZYR_UNITY_ID
} // namespace
