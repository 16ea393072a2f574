#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "measures/RsAnPrj.h"
#include "notify/reports/TrCopyHlas.h"
#include "notify/reports/view/HlasNewPage.h"
#include "notify/reports/view/HlasPage.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The real event 10 E1 of resolution R1 "Povodeň" of solver "Štáb" of "Kraj" with its report 1
// (number 1), and the own node's template 2 S01 "Povodeň".
class NewReportPagesTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString measure = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        for (QString sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-O-20', #, 'Kraj')"_s,
                 u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, nOrg) VALUES (30, 'G-R-30', #, 'Štáb', 20)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, IdeAnPrj, NazAnPrj, KodReseni) "
                 "VALUES (40, 'G-AP-40', #, M, 30, 'R1', 'Povodeň', 1)"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal) VALUES (10, 'G-UD-10', #, 40, 'E1')"_s,
                 u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, DatHlas) VALUES "
                 "(1, 'G-H-1', #, 10, 1, 'H01', 'Hlášení', {ts '2026-03-01 08:00:00'}), "
                 "(2, 'G-H-2', #, NULL, NULL, 'S01', 'Povodeň', NULL)"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)).replace(u"M,"_s, measure + u","_s));
        Param().SetCurNode(m_nOwnNode);
    }

    QStringList NewReports()
    {
        return QueryRows(Db(), u"SELECT nUdal, PorHlas, NazHlas FROM Hlas WHERE nHlas > 2 ORDER BY nHlas"_s);
    }
};

// What the user does on the shown page before Finish; the page's texts as it was shown come back.
using Action = std::function<void(CHlasNewPage&)>;

CHlasNewPage::SheetRunner Answer(const Action& action, QStringList& shown)
{
    return [&action, &shown](CZyrPropertySheetEx& sheet) {
        sheet.Start();
        auto* page = FindChildOfClass<CHlasNewPage>(&sheet);
        if (!page)
            return int(kCmdCancel);
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            sheet.grab().save(folder + u"/8733.png"_s);
        shown.clear();
        shown << (qobject_cast<QRadioButton*>(ZyrFindControl(page, kReal))->isChecked() ? u"real"_s : u"simulated"_s);
        for (const int id : {kNazOrgRes, kNazRes, kNazUdalosti, kIdeUdalosti, kIdeEvidUdal, kPorHlas, kIdeHlas})
            shown << ZyrGetWindowText(ZyrFindControl(page, id));
        action(*page);
        ZyrSendCommand(&sheet, kCmdWizFinish);
        // A refused Finish leaves the sheet open: the user cancels it then.
        if (sheet.isVisible())
            ZyrSendCommand(&sheet, kCmdCancel);
        return sheet.GetResult();
    };
}

// The text as the user types it: the edit says it was edited.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

QLineEdit* EditOf(CZyrPropertyPageEx& page, int id)
{
    return qobject_cast<QLineEdit*>(ZyrFindControl(&page, id));
}

// The new-report page proposes the latest report with its event; the user may keep it, name a
// template instead (which empties the number) or leave both empty, which Finish refuses.
TEST_P(NewReportPagesTest, TheNewReportPageProposesTheLatestReportAndTakesTheUsersChoice)
{
    const struct
    {
        const char* name;
        Action action;
        QStringList boxes;
        QStringList created;
    } cases[] = {
        {"the proposed report", [](CHlasNewPage&) {}, {}, {u"10|2|Hlášení"_s}},
        {"a typed template identifier empties the number",
         [](CHlasNewPage& page) {
             EditOf(page, kIdeHlas)->clear();
             TypeInto(EditOf(page, kIdeHlas), u"S01"_s);
             EXPECT_EQ(EditOf(page, kPorHlas)->text(), QString());
         },
         {},
         {u"10|2|Hlášení"_s, u"10|3|Povodeň"_s}},
        {"neither a number nor an identifier",
         [](CHlasNewPage& page) { EditOf(page, kPorHlas)->clear(); },
         {u"Pole \"Číslo hlášení nebo ident. situační šablony\" není vyplněné !"_s},
         {u"10|2|Hlášení"_s, u"10|3|Povodeň"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        QStringList shown;
        const CHlasNewPage::SheetRunner answer = Answer(c.action, shown);
        CTrCopyHlas copy(CTrCopyHlas::kNewReportPage, nullptr);
        copy.SetPageRunner([&answer](CTrCopyHlas& command) { return CHlasNewPage::Run(command, answer); });
        EXPECT_EQ(copy.Execute(), c.boxes.isEmpty());
        EXPECT_EQ(shown,
                  (QStringList{u"real"_s, u"Kraj"_s, u"Štáb"_s, u"Povodeň"_s, u"R1"_s, u"E1"_s, u"1"_s, QString()}));
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        EXPECT_EQ(NewReports(), c.created);
        // Report 1 stays the latest for the next case.
        Db().ExecuteSQL(u"UPDATE Hlas SET DatHlas = {ts '2026-01-01 08:00:00'} WHERE nHlas > 2"_s);
    }
}

// With nothing to follow the page does not appear: the user is sent to make a template first.
TEST_P(NewReportPagesTest, WithoutReportsAndTemplatesTheNewTemplateFormOpensInsteadOfThePage)
{
    Db().ExecuteSQL(u"DELETE FROM Hlas"_s);
    COpenRecorder recorder;
    Param().SetCurNode(m_nOtherNode);
    bool shown = false;
    CTrCopyHlas copy(CTrCopyHlas::kNewReportPage, nullptr);
    copy.SetPageRunner([&shown](CTrCopyHlas& command) {
        return CHlasNewPage::Run(command, [&shown](CZyrPropertySheetEx&) {
            shown = true;
            return int(kCmdCancel);
        });
    });
    EXPECT_FALSE(copy.Execute());
    EXPECT_FALSE(shown);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Nebylo nalezeno žádné předchozí hlášení ani situační šablona!\n\n"
                                           "Vytvořte alespoň jednu situační šablonu."_s});
    EXPECT_EQ(OpenedNodes(recorder), (std::vector<std::pair<int, long>>{{kTplHlasSablFormAdd, m_nOwnNode}}));
}

// The template page of the event form: a typed identifier makes the event's report from that
// template; an empty one is refused by its caption.
TEST_P(NewReportPagesTest, TheTemplatePageMakesTheEventsReportFromTheTypedTemplate)
{
    const struct
    {
        const char* typed;
        QStringList boxes;
        QStringList created;
    } cases[] = {
        {"", {u"Pole \"Ident. šabl\" není vyplněné !"_s}, {}},
        {"S01", {}, {u"10|2|Povodeň"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_boxes.m_texts.clear();
        CTrCopyHlas copy(CTrCopyHlas::kTemplatePage, nullptr);
        copy.SetEventKey(10);
        copy.SetPageRunner([&c](CTrCopyHlas& command) {
            return CHlasPage::Run(command, [&c](CZyrPropertySheetEx& sheet) {
                sheet.Start();
                auto* page = FindChildOfClass<CHlasPage>(&sheet);
                if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
                    sheet.grab().save(folder + u"/8699.png"_s);
                TypeInto(page->IdentifierEdit(), QString::fromUtf8(c.typed));
                ZyrSendCommand(&sheet, kCmdWizFinish);
                if (sheet.isVisible())
                    ZyrSendCommand(&sheet, kCmdCancel);
                return sheet.GetResult();
            });
        });
        EXPECT_EQ(copy.Execute(), c.boxes.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        EXPECT_EQ(NewReports(), c.created);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(NewReportPagesTest);

} // namespace ZYR_UNITY_ID
} // namespace
