/*
 * Seeds one report with the rows it depends on, opens it through the document manager, and checks
 * that the form is whole before and after a PDF is stored. SetUp writes the chain from the
 * organisation down to the report, and Open filters the form to that report's key. The case reads
 * the solver's text first, then stores a small file and confirms the link in the database before
 * looking at the form again.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "app/tests/walks/WholeControls.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "measures/RsAnPrj.h"
#include "notify/reports/view/HlasSitForm.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A report of an event solved by a solver with long names, opened as the user opens it.
class SituationReportWindowTest : public AppStartedTest
{
protected:
    void SetUp() override
    {
        AppStartedTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString measure =
            Rows(u"SELECT nTypu FROM Typy WHERE gTypu = '%1'"_s.arg(CRsAnPrj::kPlanMeasureGuid)).value(0);
        // Parents come first, as each later row names the key of the one before it. Each copy is
        // edited in place: with node 7 and type 12, "#, M, 30" becomes "7, 12, 30".
        for (QString sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-O-20', #, "
                 "'Krajský úřad Středočeského kraje')"_s,
                 u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, nOrg) VALUES (30, 'G-R-30', #, "
                 "'Krizový štáb kraje pro povodně a sucho', 20)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
                 "(40, 'G-AP-40', #, M, 30, 'R1', 'Povodeň', 1)"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, nAnPrj) VALUES (10, 'G-UD-10', #, 'E1', 40)"_s,
                 u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, DatSit) VALUES (1, "
                 "'G-H-1', #, 10, 1, 'H01', 'Hlášení', {ts '2026-03-01 08:30:00'})"_s,
             })
            App().GetDatabase()->ExecuteSQL(
                sql.replace(u'#', QString::number(QelGetParam()->GetOwnNode())).replace(u"M,"_s, measure + u","_s));
    }
    // The ASSERT macros need a void function, so a failed opening is only recorded here and the
    // caller asserts on the returned pointer.
    CHlasSitForm* Open()
    {
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        CZyrParamCreate request;
        request.m_strFilter = u"Hlas.nHlas = 1"_s;
        EXPECT_TRUE(Manager().OpenTemplate(kTplHlasSitForm, &request));
        QApplication::processEvents();
        return FindChildOfClass<CHlasSitForm>(Manager().FindTemplate(kTplHlasSitForm)->FindOpenFrame());
    }
};

// The solver's name and organisation are read whole, and the report's buttons stay whole when a document is
// inserted and the buttons change.
TEST_P(SituationReportWindowTest, TheReportOpensWholeAndStaysWholeWithItsDocument)
{
    CHlasSitForm* form = Open();
    ASSERT_NE(form, nullptr);
    const auto* solver = qobject_cast<const QLineEdit*>(form->GetControl(kNazOwner));
    ASSERT_NE(solver, nullptr);
    EXPECT_EQ(solver->text(), u"Krizový štáb kraje pro povodně a sucho, Krajský úřad Středočeského kraje"_s);
    EXPECT_TRUE(solver->isReadOnly()) << "the solver is shown to be read, and edited in its own form";
    ExpectFormWhole(form, u"1731-report"_s);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"Zprava.pdf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    // Closing flushes the buffered bytes to disk before the form is given the path.
    file.close();
    form->StorePdf(path);
    QApplication::processEvents();
    // SetUp leaves nSoub out of the insert, so a count of 1 shows that StorePdf linked the
    // document.
    ASSERT_EQ(Rows(u"SELECT COUNT(*) FROM Hlas WHERE nSoub IS NOT NULL"_s), QStringList{u"1"_s});
    ExpectFormWhole(form, u"1731-report-with-pdf"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(SituationReportWindowTest);

} // namespace ZYR_UNITY_ID
} // namespace
