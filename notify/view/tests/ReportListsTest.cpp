/*
 * Opens the template, report, parameter and allowed-value lists over rows written straight into a
 * test database and compares what they show with literal Czech texts. The fixture adds a small set
 * of rows shared by the tests; a test then inserts what else it needs, sets the current node and
 * opens its list through OpenInFrame, so the data is in place before the list reads it. Captions
 * and cell texts are joined into strings, which lets one comparison cover content and row order
 * together. Three tests also act on an open list: they paste a held template, send chosen
 * templates and sort by a column.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/util/ZyrFolders.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/RsSitParHodn.h"
#include "notify/reports/view/HlasCastCtrlList.h"
#include "notify/reports/view/HlasParCtrlList.h"
#include "notify/reports/view/HlasParList.h"
#include "notify/reports/view/HlasSablList.h"
#include "notify/reports/view/HlasSitList.h"
#include "notify/reports/view/SitParHodnList.h"
#include "notify/reports/view/SitParList.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The captions of the list's columns in their order.
QStringList Captions(const CZyrListView* list)
{
    // Column 0 is left out, and the loop ends at the first empty caption, so it relies on
    // GetColumnCaptionAt returning an empty text past the last column. A column without a caption
    // in the middle would cut the result short there.
    QStringList captions;
    for (int column = 1; !list->GetColumnCaptionAt(column).isEmpty(); ++column)
        captions << list->GetColumnCaptionAt(column);
    return captions;
}

// Two templates of the own node, one of another node and a report of the own node's event 10.
class ReportListsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp ends that function alone and control comes
        // back here, so the state has to be asked for. Without the return the inserts would run on
        // a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Taken by value because replace changes the text in place and the elements of the braced
        // list are const. The sign # stands for the own node's key and @ for the other node's, so
        // neither may occur in the data itself.
        for (QString sql : {
                 // nUdal tells a template from a report: rows 1 to 3 of Hlas leave it NULL, row 4
                 // points to event 10, inserted just before. Row 3 repeats the ident S01 of row 2
                 // under the other node. Tests that add rows have to avoid these keys.
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal) VALUES (10, 'G-UD-10', #, 'E1')"_s,
                 u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, KomVypln, KdoPredkl) "
                 "VALUES (1, 'G-H-1', #, NULL, NULL, 'S02', 'Vichřice', 'Vyplní starosta', 'Starosta'), "
                 "(2, 'G-H-2', #, NULL, NULL, 'S01', 'Povodeň - S01', 'Stav hladin', 'Hasiči'), "
                 "(3, 'G-H-3', @, NULL, NULL, 'S01', 'Cizí šablona', NULL, NULL), "
                 "(4, 'G-H-4', #, 10, 1, 'H01', 'Hlášení', NULL, NULL)"_s,
             })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
    }
};

TEST_P(ReportListsTest, TheTemplatesOfTheNodeShowByNameWithTheirTexts)
{
    Param().SetCurNode(m_nOwnNode);
    auto* list = OpenInFrame<CRsHlasSabl>(m_frames, new CHlasSablList, kTplHlasSablList, QString());
    ASSERT_NE(list, nullptr);
    const QStringList captions = Captions(list);
    const QStringList expected = {u"Název hlášení"_s,      u"Ident. šabl."_s,          u"Komentář k vyplnění"_s,
                                  u"Komentář k termínu"_s, u"Komentář k předložení"_s, u"Kdo předkládá"_s,
                                  u"Kdo přebírá"_s,        u"Komu na vědomí"_s,        u"Datum aktualizace"_s,
                                  u"Osoba aktualizace"_s};
    // The comparison starts at the first expected caption and runs to the last column, so columns
    // ahead of it are ignored while an extra one at the end, a missing one or a changed order
    // fails. The joined captions are printed to show what was really there.
    EXPECT_EQ(captions.mid(captions.indexOf(u"Název hlášení"_s)), expected) << captions.join(u'|').toStdString();
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row)
        rows << QStringList{list->GetCellText(row, list->FindColumn(u"NazHlas"_s)),
                            list->GetCellText(row, list->FindColumn(u"IdeHlas"_s)),
                            list->GetCellText(row, list->FindColumn(u"KdoPredkl"_s))}
                    .join(u'|');
    // Template 2 comes before template 1, so the order is not that of the keys. Row 3 is missing
    // because of its node and row 4 because it belongs to an event.
    EXPECT_EQ(rows, (QStringList{u"Povodeň - S01|S01|Hasiči"_s, u"Vichřice|S02|Starosta"_s}));
}

// Pasting needs something held; the held key stays after a paste, so a second paste makes a third copy.
TEST_P(ReportListsTest, ATemplateKeptInMemoryIsPastedAsANewTemplateAgainAndAgain)
{
    // The held key lives in the parameters and not in the list, so it is set to 0 first; otherwise
    // the check that nothing can be pasted would depend on what was held before.
    Param().SetMemoryHlas(0);
    Param().SetCurNode(m_nOwnNode);
    auto* list = OpenInFrame<CRsHlasSabl>(m_frames, new CHlasSablList, kTplHlasSablList, QString());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->CanAddFromStored()) << "nothing held";
    // Storing works on the current row, so the row is found by key 2 and not by its position,
    // which depends on the sorting.
    list->SetCurrentRow(list->FindRowByKey(2));
    ZyrSendCommand(list, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryHlas(), 2);
    EXPECT_TRUE(list->CanAddFromStored());
    // The command is sent twice with no new store between. The second paste therefore has to work
    // from the key still held, although the list has been reloaded by the first.
    ZyrSendCommand(list, kCmdAddFromStored);
    ZyrSendCommand(list, kCmdAddFromStored);
    EXPECT_EQ(Param().GetMemoryHlas(), 2);
    // A copy takes the next free ident of the node, and the ident inside its name changes along
    // with it: S01 and S02 are taken, so "Povodeň - S01" is copied as S03 "Povodeň - S03" and then
    // as S04 "Povodeň - S04". The condition on nUdal keeps report 4, with ident H01, out of the
    // result.
    EXPECT_EQ(
        QueryRows(Db(), u"SELECT IdeHlas, NazHlas FROM Hlas WHERE nUzlu = %1 AND nUdal IS NULL ORDER BY IdeHlas"_s.arg(
                            m_nOwnNode)),
        (QStringList{u"S01|Povodeň - S01"_s, u"S02|Vichřice"_s, u"S03|Povodeň - S03"_s, u"S04|Povodeň - S04"_s}));
    EXPECT_EQ(list->GetRowCount(), 4) << "the list reloads after each paste";
}

// The solver's organisation and the reporting person's are two joins of one table: each column shows its own.
TEST_P(ReportListsTest, TheReportsShowTheirEventSolverAndPersonByEventAndTheNewestFirst)
{
    // The measure's type is looked up by its GUID, so the test does not depend on the key the type
    // has in the database.
    const QString measure = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
    // The rows form two chains to Org. Event 10 leads to measure 40, solver 30 and organisation 20
    // "Kraj"; report 4 leads to person 70 and organisation 21 "Obec". Report 5 hangs on the same
    // event but has no person, so the second chain is empty for it.
    for (
        QString sql : {
            // M in these texts stands for the type key. It is replaced together with its comma,
            // which is then put back, so that a capital M elsewhere in a text would not be touched
            // unless a comma followed it.
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-O-20', #, 'Kraj'), (21, 'G-O-21', #, 'Obec')"_s,
            u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, nOrg) VALUES (30, 'G-R-30', #, 'Štáb', 20)"_s,
            u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, IdeAnPrj, NazAnPrj) VALUES (40, 'G-AP-40', "
            "#, M, 30, 'R1', 'Řešení povodně')"_s,
            u"UPDATE Udal SET nAnPrj = 40, NazEvidUdal = 'Povodeň' WHERE nUdal = 10"_s,
            u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, IdeOsoby, Jmeno, Prijmeni, nOrg) VALUES (70, 'G-OS-70', #, "
            "'OS1', 'Jan', 'Novák', 21)"_s,
            u"UPDATE Hlas SET nOsobyHlas = 70, DatHlas = {ts '2026-03-01 08:00:00'} WHERE nHlas = 4"_s,
            u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, DatHlas) VALUES (5, 'G-H-5', #, "
            "10, 2, 'H01', 'Hlášení', {ts '2026-03-02 08:00:00'})"_s,
        })
        Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)).replace(u"M,"_s, measure + u","_s));
    Param().SetCurNode(m_nOwnNode);
    auto* list = OpenInFrame<CRsHlasSit>(m_frames, new CHlasSitList, kTplHlasSitList, QString());
    ASSERT_NE(list, nullptr);
    const QStringList captions = Captions(list);
    const qsizetype first = captions.indexOf(u"Název organizace řešitele"_s);
    // indexOf gives -1 for a missing caption, and the count below would then be one too high
    // instead of pointing to the cause, so the test stops here.
    ASSERT_GE(first, 0) << captions.join(u'|').toStdString();
    EXPECT_EQ(captions.size() - first, 25) << captions.join(u'|').toStdString();
    EXPECT_EQ(captions.mid(first, 3),
              (QStringList{u"Název organizace řešitele"_s, u"Název řešitele"_s, u"Evid.č.kriz.sit."_s}));
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        QStringList texts;
        // Both organisation columns are called NazOrg, so they are asked for with their table:
        // OrgRes for the solver's and Org for the person's. Were the two joins mixed up, "Kraj"
        // and "Obec" would change places in the row of report 4.
        for (const char* column : {"OrgRes.NazOrg", "Res.NazRes", "IdeEvidUdal", "NazAnPrj", "PorHlas",
                                   "varOsobyFullPrijmeni", "Org.NazOrg"})
            texts << list->GetCellText(row, list->FindColumn(QString::fromLatin1(column)));
        rows << texts.join(u'|');
    }
    // Report 5 of 2 March stands above report 4 of 1 March. Its last two cells are empty but the
    // row is still there, so a report without a person must not drop out of the list. The person's
    // name is shown with the surname first.
    EXPECT_EQ(rows,
              (QStringList{u"Kraj|Štáb|E1|Řešení povodně|2||"_s, u"Kraj|Štáb|E1|Řešení povodně|1|Novák Jan|Obec"_s}));
}

TEST_P(ReportListsTest, TheParametersShowByNameWithTheTextOfTheirFormat)
{
    // KodSitPar is the format: 0 shows as "Text", 1 as "Číslo" and 2 as "Datum", one definition
    // for each. One arg call fills in all three places marked %1.
    Db().ExecuteSQL(u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar, KomSitPar) VALUES "
                    "(7, 'G-SP-7', %1, 'Srážky', 0, 'mm za hodinu'), (8, 'G-SP-8', %1, 'Hladina', 1, NULL), "
                    "(9, 'G-SP-9', %1, 'Začátek', 2, NULL)"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    auto* list = OpenInFrame<CRsSitPar>(m_frames, new CSitParList, kTplSitParList, QString());
    ASSERT_NE(list, nullptr);
    const QStringList captions = Captions(list);
    const QStringList expected = {u"Název situačního parametru"_s, u"Formát sit. par."_s,
                                  u"Komentář k situačnímu parametru"_s, u"Datum aktualizace"_s, u"Osoba aktualizace"_s};
    EXPECT_EQ(captions.mid(captions.indexOf(expected[0])), expected) << captions.join(u'|').toStdString();
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row)
        rows << list->GetCellText(row, list->FindColumn(u"NazSitPar"_s)) + u'|' +
                    list->GetCellText(row, list->FindColumn(u"varNazKodSitPar"_s)) + u'|' +
                    list->GetCellText(row, list->FindColumn(u"KomSitPar"_s));
    // The keys 7, 8 and 9 come out as 8, 7, 9, which is the order of the names. A NULL comment
    // shows as an empty cell.
    EXPECT_EQ(rows, (QStringList{u"Hladina|Číslo|"_s, u"Srážky|Text|mm za hodinu"_s, u"Začátek|Datum|"_s}));
}

// The allowed values of parameter 7 by their order and then by value, each kind in its own list.
TEST_P(ReportListsTest, TheAllowedValuesShowByOrderThenValueWithoutTheNodesColumns)
{
    Db().ExecuteSQL(u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES "
                    "(7, 'G-SP-7', %1, 'Stav', 0), (8, 'G-SP-8', %1, 'Jiný', 0)"_s.arg(m_nOwnNode));
    // Values 1 to 3 carry a text and 4 and 5 a number, all for parameter 7; value 6 belongs to
    // parameter 8 and must not show. The keys run against the expected order, so rows left in the
    // order of insertion would fail.
    Db().ExecuteSQL(u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, PorSitParHodn, HodnParText, "
                    "HodnParNum) VALUES (1, 'G-V-1', %1, 7, 2, 'vysoký', NULL), (2, 'G-V-2', %1, 7, 1, 'nízký', NULL), "
                    "(3, 'G-V-3', %1, 7, 2, 'bdělost', NULL), (4, 'G-V-4', %1, 7, 1, NULL, 20), "
                    "(5, 'G-V-5', %1, 7, 1, NULL, 3), (6, 'G-V-6', %1, 8, 1, 'cizí', NULL)"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    // Here the captions are taken from column 1 on, with none skipped, so a node column at the
    // front of the list would break the comparison. The result reads
    // "caption;caption=value|order;value|order".
    const auto shown = [](CZyrListView* list, const char* value, const char* order) {
        const QStringList captions = Captions(list);
        QStringList rows;
        for (int row = 0; row < list->GetRowCount(); ++row)
            rows << list->GetCellText(row, list->FindColumn(QString::fromLatin1(value))) + u'|' +
                        list->GetCellText(row, list->FindColumn(QString::fromLatin1(order)));
        return captions.join(u';') + u'=' + rows.join(u';');
    };
    auto* texts = OpenInFrame<CRsSitParHodnText>(m_frames, new CSitParHodnTextList, kTplSitParForm, u"nSitPar = 7"_s);
    ASSERT_NE(texts, nullptr);
    // "nízký" leads with order 1; "bdělost" and "vysoký" share order 2 and fall back to their
    // text, although "vysoký" was inserted first.
    EXPECT_EQ(shown(texts, "HodnParText", "PorSitParHodn"),
              u"Povinný text;Poř. textu;Datum aktualizace;Osoba aktualizace=nízký|1;bdělost|2;vysoký|2"_s);
    auto* numbers = OpenInFrame<CRsSitParHodnNum>(m_frames, new CSitParHodnNumList, kTplSitParForm, u"nSitPar = 7"_s);
    ASSERT_NE(numbers, nullptr);
    const QString numberRows = shown(numbers, "HodnParNum", "PorSitParHodn");
    EXPECT_TRUE(numberRows.startsWith(u"Povinné číslo;Poř. čísla;Datum aktualizace;Osoba aktualizace="_s))
        << numberRows.toStdString();
    // The two numbers are checked by their beginnings, not as whole texts, so the decimals a cell
    // may show do not matter. The count makes sure that the three text values are not among the
    // rows.
    EXPECT_EQ(numbers->GetRowCount(), 2);
    // By value as numbers: 3 before 20.
    EXPECT_TRUE(numbers->GetCellText(0, numbers->FindColumn(u"HodnParNum"_s)).startsWith(u'3'))
        << numberRows.toStdString();
    EXPECT_TRUE(numbers->GetCellText(1, numbers->FindColumn(u"HodnParNum"_s)).startsWith(u"20"_s))
        << numberRows.toStdString();
}

// The lists inside the template and report forms: the parts of report 4 by number and then by name,
// the parameters of one part by order and then by the definition's name, a report's with the
// value filled in; a template's lists leave the report's notes and values out.
TEST_P(ReportListsTest, ThePartsAndParametersOfOneReportShowInTheirOrderWithTheirDefinitions)
{
    // Report 4 gets parts 11 to 13, while part 14 belongs to template 2 and shows that the filter
    // holds. Part 11 has three parameters, two of them with order 1, and parameter 24 sits in part
    // 12 for the same reason as part 14. Parameter 23 has its own INSERT because its value goes to
    // HodnParNum and not to HodnParText.
    for (QString sql : {
             u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar, KomSitPar) VALUES "
             "(7, 'G-SP-7', #, 'Srážky', 0, 'mm za hodinu'), (8, 'G-SP-8', #, 'Hladina', 1, 'v metrech'), "
             "(9, 'G-SP-9', #, 'Začátek', 0, NULL)"_s,
             u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast, KomHlasCast, "
             "PoznHlasCast) VALUES (11, 'G-HC-11', #, 4, 2, 'Průběh', 'Popište průběh', 'Voda stoupá'), "
             "(12, 'G-HC-12', #, 4, 1, 'Úvod', NULL, NULL), (13, 'G-HC-13', #, 4, 1, 'Anotace', NULL, 'Krátce'), "
             "(14, 'G-HC-14', #, 2, 1, 'Šablonová', NULL, NULL)"_s,
             u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, PoznHlasPar, "
             "HodnParText) VALUES (21, 'G-HP-21', #, 11, 7, 2, 'odhad', 'silné'), "
             "(22, 'G-HP-22', #, 11, 9, 1, NULL, 'ráno'), (24, 'G-HP-24', #, 12, 7, 1, NULL, 'slabé')"_s,
             u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, HodnParNum) "
             "VALUES (23, 'G-HP-23', #, 11, 8, 1, 2)"_s,
         })
        Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
    Param().SetCurNode(m_nOwnNode);
    // The first of the given columns also marks where the captions start, so whatever stands
    // before it in the list is not compared. All columns after it count, including those whose
    // cells are not read.
    const auto shown = [](CZyrListView* list, std::initializer_list<const char*> columns) {
        const QStringList captions = Captions(list);
        QStringList rows;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            QStringList texts;
            for (const char* column : columns)
                texts << list->GetCellText(row, list->FindColumn(QString::fromLatin1(column)));
            rows << texts.join(u'|');
        }
        return captions
                   .mid(captions.indexOf(
                       list->GetColumnCaptionAt(list->FindColumn(QString::fromLatin1(*columns.begin())))))
                   .join(u';') +
               u'=' + rows.join(u';');
    };
    // The template lists are given the rows of report 4 as well. Part 11 does have the note "Voda
    // stoupá" and its parameters do have values, so what the template lists leave out is missing
    // from their columns and not from the data. varHodnPar puts values of either kind into one
    // column: "2" comes from HodnParNum, "ráno" and "silné" from HodnParText.
    const struct
    {
        const char* name;
        CZyrListView* list;
        std::initializer_list<const char*> columns;
        QString filter;
        QString expected;
    } cases[] = {
        {"template parts",
         new CHlasSablCastCtrlList,
         {"PorHlasCast", "NazHlasCast", "KomHlasCast"},
         u"nHlas = 4"_s,
         u"Č. části hláš.;Název části hlášení;Komentář k části hlášení;Datum aktualizace;Osoba aktualizace="
         "1|Anotace|;1|Úvod|;2|Průběh|Popište průběh"_s},
        {"report parts",
         new CHlasSitCastCtrlList,
         {"PorHlasCast", "NazHlasCast", "PoznHlasCast", "KomHlasCast"},
         u"nHlas = 4"_s,
         u"Č. části hláš.;Název části hlášení;Poznámka k části hlášení;Komentář k části hlášení;"
         "Datum aktualizace;Osoba aktualizace=1|Anotace|Krátce|;1|Úvod||;2|Průběh|Voda stoupá|Popište průběh"_s},
        {"template parameters",
         new CHlasSablParCtrlList,
         {"PorHlasPar", "NazSitPar", "KomSitPar"},
         u"nHlasCast = 11"_s,
         u"Poř. sit. par.;Název situačního parametru;Komentář k situačnímu parametru;Datum aktualizace;"
         "Osoba aktualizace=1|Hladina|v metrech;1|Začátek|;2|Srážky|mm za hodinu"_s},
        {"report parameters",
         new CHlasSitParCtrlList,
         {"PorHlasPar", "NazSitPar", "varHodnPar", "PoznHlasPar"},
         u"nHlasCast = 11"_s,
         u"Poř. sit. par.;Název situačního parametru;Vyplněná hodnota;Poznámka k sit. par.;"
         "Komentář k situačnímu parametru;Datum aktualizace;Osoba aktualizace=1|Hladina|2|;1|Začátek|ráno|;"
         "2|Srážky|silné|odhad"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrListView* list = nullptr;
        // OpenInFrame needs the recordset class that fits the list, so the parts and the
        // parameters are told apart at run time. The static_cast holds because a list that is not
        // a CHlasCastCtrlList is a CHlasParCtrlList in this table; a case with a third kind of
        // list needs its own branch.
        if (auto* parts = dynamic_cast<CHlasCastCtrlList*>(c.list))
            list = OpenInFrame<CRsHlasCast>(m_frames, parts, kTplHlasSitForm, c.filter);
        else
            list = OpenInFrame<CRsHlasPar>(m_frames, static_cast<CHlasParCtrlList*>(c.list), kTplHlasSitForm, c.filter);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(shown(list, c.columns), c.expected);
    }
}

// Sending chosen templates asks with the Czech plural of their number and hands the transfer
// command its mode, a file on the desktop named by the own node's order number and the number of
// templates, and their keys in list order.
TEST_P(ReportListsTest, ChosenTemplatesGoToTheTransferAsOneDesktopFileAfterTheQuestion)
{
    // The first arg fills all the places marked %1 with the key and the second puts the node into
    // %2: key 10 gives 'G-H-10', 'T10' and 'Šablona 10'. With templates 1 and 2 of the fixture the
    // list then has seven rows, enough for the third Czech plural form.
    for (int key = 10; key < 15; ++key)
        Db().ExecuteSQL(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, IdeHlas, NazHlas) VALUES (%1, 'G-H-%1', %2, 'T%1', "
                        "'Šablona %1')"_s.arg(key)
                            .arg(m_nOwnNode));
    Db().ExecuteSQL(u"UPDATE Uzle SET PorUzlu = 5 WHERE nUzlu = %1"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    COpenRecorder recorder;
    auto* list = OpenInFrame<CRsHlasSabl>(m_frames, new CHlasSablList, kTplHlasSablList, QString());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 7);
    // The numbers 1, 3 and 7 stand for the plural forms "záznam", "záznamy" and "záznamů". An
    // empty file means that no transfer may start: with nothing chosen there is a message instead
    // of the question, and with the answer No the question is asked but nothing follows. In
    // "Situacni_sablony_5_3.nst" the 5 is PorUzlu set above and the 3 the number chosen.
    const struct
    {
        int chosen;
        EZyrAnswer answer;
        QStringList boxes;
        QString file;
    } cases[] = {
        {0, EZyrAnswer::Yes, {u"Není vybrán žádný záznam !"_s}, QString()},
        {1, EZyrAnswer::Yes, {u"Přejete si opravdu 1 záznam odeslat?"_s}, u"Situacni_sablony_5_1.nst"_s},
        {3, EZyrAnswer::No, {u"Přejete si opravdu 3 záznamy odeslat?"_s}, QString()},
        {3, EZyrAnswer::Yes, {u"Přejete si opravdu 3 záznamy odeslat?"_s}, u"Situacni_sablony_5_3.nst"_s},
        {7, EZyrAnswer::Yes, {u"Přejete si opravdu 7 záznamů odeslat?"_s}, u"Situacni_sablony_5_7.nst"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // One list serves all the cases, so the selection of the case before has to go first. For
        // the case of 0 it also makes sure that no row is selected.
        list->selectionModel()->clearSelection();
        // Chosen from the bottom up: the keys still go in the list's order.
        std::vector<long> expectedKeys;
        // Select adds to what is already selected, and Rows widens the one cell to its whole row.
        // For 3 the rows are chosen as 2, 1, 0, while the expected keys are gathered as 0, 1, 2.
        for (int row = c.chosen - 1; row >= 0; --row)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        for (int row = 0; row < c.chosen; ++row)
            expectedKeys.push_back(list->GetRowKey(row));
        // Texts and openings are recorded, so both are emptied before the command; the answer has
        // to be set by then too, as the question comes up while the command runs.
        m_boxes.m_texts.clear();
        m_boxes.m_answer = c.answer;
        recorder.m_opened.clear();
        ZyrSendCommand(list, kCmdSendSelected);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        if (c.file.isEmpty()) {
            EXPECT_TRUE(recorder.m_opened.empty());
            continue;
        }
        // The whole list of openings is compared, so a second transfer would fail as well. It also
        // makes sure that there is a last opening to take the request from.
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kCmdTransfer});
        const auto* transfer = recorder.Last().RequestAs<CQelCommandParam>();
        ASSERT_NE(transfer, nullptr);
        const CQelCommandParam& request = *transfer;
        EXPECT_EQ(request.m_nExportMode, CHlasSablList::kExportModeTemplates);
        EXPECT_EQ(request.m_strFileName, GetDesktopFolder() + c.file);
        EXPECT_EQ(request.m_recordKeys, expectedKeys);
    }
}

// The reports with their parameters: a report of three parts of two parameters each is six rows,
// by part and parameter order; sorting by the numeric value orders by it and then by the name.
TEST_P(ReportListsTest, TheReportParametersShowOneRowPerParameterAndSortByTheirValue)
{
    // The parameters are numbered so that "Srážky" comes before "Hladina" within a part, against
    // the order of the names. The values 2 and 3 occur twice each, which leaves the sorting below
    // something to settle by name.
    for (
        QString sql : {
            u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES (7, 'G-SP-7', #, 'Srážky', "
            "1), (8, 'G-SP-8', #, 'Hladina', 1)"_s,
            u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast) VALUES "
            "(11, 'G-HC-11', #, 4, 1, 'Úvod'), (12, 'G-HC-12', #, 4, 2, 'Průběh'), (13, 'G-HC-13', #, 4, 3, 'Výhled')"_s,
            u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, HodnParNum) VALUES "
            "(21, 'G-HP-21', #, 11, 7, 1, 5), (22, 'G-HP-22', #, 11, 8, 2, 2), (23, 'G-HP-23', #, 12, 7, 1, 2), "
            "(24, 'G-HP-24', #, 12, 8, 2, 7), (25, 'G-HP-25', #, 13, 7, 1, 3), (26, 'G-HP-26', #, 13, 8, 2, 3)"_s,
        })
        Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
    Param().SetCurNode(m_nOwnNode);
    // This list runs on the same recordset class as the list of reports, but shows a row for a
    // parameter where that one shows a row for a report.
    auto* list = OpenInFrame<CRsHlasSit>(m_frames, new CHlasParList, kTplHlasParList, QString());
    ASSERT_NE(list, nullptr);
    const QStringList captions = Captions(list);
    const qsizetype first = captions.indexOf(u"Název organizace řešitele"_s);
    ASSERT_GE(first, 0) << captions.join(u'|').toStdString();
    EXPECT_EQ(captions.size() - first, 33) << captions.join(u'|').toStdString();
    EXPECT_EQ(
        captions.mid(first + 4, 7),
        (QStringList{u"Datum a čas situace"_s, u"Poř. sit. par."_s, u"Název situačního parametru"_s,
                     u"Hodnota číselná"_s, u"Hodnota textová"_s, u"Hodnota datumová"_s, u"Poznámka k sit. par."_s}));
    // Reads the list anew at each call, so the same function serves before and after the sorting.
    // Of the number it keeps what stands before the decimal comma: "5,00" would give "5", and a
    // text without a comma stays whole.
    const auto rows = [list] {
        QStringList texts;
        for (int row = 0; row < list->GetRowCount(); ++row)
            texts << list->GetCellText(row, list->FindColumn(u"NazHlasCast"_s)) + u'|' +
                         list->GetCellText(row, list->FindColumn(u"NazSitPar"_s)) + u'|' +
                         list->GetCellText(row, list->FindColumn(u"HodnParNum"_s)).section(u',', 0, 0);
        return texts;
    };
    EXPECT_EQ(rows(), (QStringList{u"Úvod|Srážky|5"_s, u"Úvod|Hladina|2"_s, u"Průběh|Srážky|2"_s, u"Průběh|Hladina|7"_s,
                                   u"Výhled|Srážky|3"_s, u"Výhled|Hladina|3"_s}));

    // OnColumnClick takes an index one lower than the one FindColumn returns, hence the 1 taken
    // off. The click opens a menu as a child of the list, and the sort is chosen from there by its
    // command, not by its caption.
    list->OnColumnClick(list->FindColumn(u"HodnParNum"_s) - 1);
    QMenu* menu = list->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (ZyrActionCommandId(action) == kCmdSortAscending)
            action->trigger();
    }
    menu->close();
    // The two rows with value 3 show the second key at work: "Výhled" had "Srážky" first by
    // parameter order and now has "Hladina" first by name. The two rows with value 2 come from
    // different parts and are ordered by name as well.
    EXPECT_EQ(rows(), (QStringList{u"Úvod|Hladina|2"_s, u"Průběh|Srážky|2"_s, u"Výhled|Hladina|3"_s,
                                   u"Výhled|Srážky|3"_s, u"Úvod|Srážky|5"_s, u"Průběh|Hladina|7"_s}));
}

// Tests written with TEST_P run only once they are instantiated with parameters, which this line
// does for the class.
ZYR_INSTANTIATE_DATABASE_TESTS(ReportListsTest);

} // namespace ZYR_UNITY_ID
} // namespace
