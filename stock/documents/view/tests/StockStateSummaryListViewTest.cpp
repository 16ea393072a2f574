#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/resources/ClassifyReasonForMovements.h"
#include "stock/documents/view/EvidStavPohShrList.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The accounting items R1 (exact price 2, state 10) and R2 (price 3) of store S1. In March 2024:
// receipt P1 of 10 R1 without a reason, issue V1 of 4 R1 for "Ostatní" (internal), issue V2 of 2 R1
// for a reason that is not internal, transfer T1 of 3 from R1 to R2 without a reason, transfer T2 of
// 1 from R2 to R1 for service (internal), protocol H1 of 1 R1. Receipt P0 of 7 R1 is of January,
// receipt P3 of 5 R1 of March is not posted.
class StockStateSummaryListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ) VALUES (7, 'G-MJ-7', 'ks', 'kus')"_s);
        Db().ExecuteSQL(
            u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (5, 'G-PR-5', %1, 'Deka', 7)"_s.arg(
                own));
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, NazEvidSkladu) "
                        "VALUES (10, 'G-ES-10', %1, 'S1', 'Sklad jedna')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) "
                        "VALUES (20, 'G-EI-20', %1, 'G1')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                        "nProstr, nEvidSkladu, nEvidInventSkup, MnoUct, CenJedn, CenJednPresn, CenUctCelk) VALUES "
                        "(30, 'G-A-30', %1, 1, 'R1', 'Deka S1', 5, 10, 20, 10, 2, 2, 20), "
                        "(31, 'G-A-31', %1, 1, 'R2', 'Deka S2', 5, 10, 20, 0, 3, 3, 0)"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                        "KodDuvodu, JeStavAkt) VALUES "
                        "(100, 'G-ED-100', %1, 0, 'P1', '2024-03-05 00:00:00', NULL, 'A'), "
                        "(101, 'G-ED-101', %1, 1, 'V1', '2024-03-10 00:00:00', 3, 'A'), "
                        "(102, 'G-ED-102', %1, 1, 'V2', '2024-03-12 00:00:00', 1, 'A'), "
                        "(103, 'G-ED-103', %1, 3, 'T1', '2024-03-15 00:00:00', NULL, 'A'), "
                        "(104, 'G-ED-104', %1, 3, 'T2', '2024-03-25 00:00:00', 12, 'A'), "
                        "(105, 'G-ED-105', %1, 2, 'H1', '2024-03-26 00:00:00', NULL, 'A'), "
                        "(106, 'G-ED-106', %1, 0, 'P0', '2024-01-10 00:00:00', NULL, 'A'), "
                        "(107, 'G-ED-107', %1, 0, 'P3', '2024-03-20 00:00:00', NULL, 'N')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                        "VALUES (200, 'G-EP-200', %1, 100, 30, 1, 10), (201, 'G-EP-201', %1, 101, 30, 0, 4), "
                        "(202, 'G-EP-202', %1, 102, 30, 0, 2), (203, 'G-EP-203', %1, 103, 30, 0, 3), "
                        "(204, 'G-EP-204', %1, 103, 31, 1, 3), (205, 'G-EP-205', %1, 104, 31, 0, 1), "
                        "(206, 'G-EP-206', %1, 104, 30, 1, 1), (207, 'G-EP-207', %1, 105, 30, 0, 1), "
                        "(208, 'G-EP-208', %1, 106, 30, 1, 7), (209, 'G-EP-209', %1, 107, 30, 1, 5)"_s.arg(own));
    }
    // The list as its search page opens it: the period and the choice set in the context.
    template <typename Rs, typename List>
    List* Open(int templateId, const QString& filter, const CZyrDateTime& from, const CZyrDateTime& to,
               bool withoutInternal)
    {
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        Param().SetPeriodFrom(from);
        Param().SetPeriodTo(to);
        Param().SetPeriodOption(withoutInternal);
        auto* list = OpenInFrame<Rs>(m_frames, new List, templateId, filter);
        if (list)
            list->LoadAllRows();
        return list;
    }
    // A number as plain decimals, any other text as it is.
    static QString Number(const QString& text)
    {
        bool number = false;
        const double value = QString(text).remove(u' ').replace(u',', u'.').toDouble(&number);
        return number ? QString::number(value) : text;
    }
    // The cells of the rows, numbers as plain decimals, in the list's order.
    static QStringList Rows(const CZyrListView& list, const QStringList& columns)
    {
        QStringList rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns) {
                const int at = list.FindColumn(column);
                cells << (at > 0 ? Number(list.GetCellText(row, at)) : u"<none>"_s);
            }
            rows << cells.join(u'|');
        }
        return rows;
    }
    static int RowOf(const CZyrListView& list, const QString& column, const QString& value)
    {
        for (int row = 0; row < list.GetRowCount(); ++row) {
            if (list.GetCellText(row, list.FindColumn(column)) == value)
                return row;
        }
        return -1;
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

const CZyrDateTime kNone = CZyrDateTime::NullDate();
const CZyrDateTime kMarch1(2024, 3, 1);
const CZyrDateTime kMarch31(2024, 3, 31);

const QStringList kPlainSums = {u"IdeAnZdroje"_s,        u"MnoUct"_s,
                                u"varPOH_PrijemMno"_s,   u"varPOH_PrijemCena"_s,
                                u"varPOH_VydejMno"_s,    u"varPOH_VydejCena"_s,
                                u"varPOH_PrevodMnoNa"_s, u"varPOH_PrevodCenaNa"_s,
                                u"varPOH_PrevodMnoZ"_s,  u"varPOH_PrevodCenaZ"_s};
const QStringList kWithoutInternalSums = {u"IdeAnZdroje"_s,
                                          u"MnoUct"_s,
                                          u"varPOH_PrijemMnoNevn"_s,
                                          u"varPOH_PrijemCenaNevn"_s,
                                          u"varPOH_VydejMnoNevn"_s,
                                          u"varPOH_VydejCenaNevn"_s,
                                          u"varPOH_PrevodMnoNaNevn"_s,
                                          u"varPOH_PrevodCenaNaNevn"_s,
                                          u"varPOH_PrevodMnoZNevn"_s,
                                          u"varPOH_PrevodCenaZNevn"_s};

// The state list sums each accounting item's posted movements dated in the period: receipts and
// issues whatever their direction, transfers onto and off it apart, protocols never. With the
// choice set it shows the sums without the internal reasons, in which a document without a reason
// still counts.
TEST_P(StockStateSummaryListViewTest, TheStateListSumsThePostedMovementsOfThePeriod)
{
    ASSERT_TRUE(ClassifyReasonForMovements(3));
    ASSERT_TRUE(ClassifyReasonForMovements(12));
    ASSERT_FALSE(ClassifyReasonForMovements(1));
    const struct
    {
        const char* title;
        CZyrDateTime from;
        CZyrDateTime to;
        bool withoutInternal;
        QStringList rows;
    } cases[] = {
        {"March", kMarch1, kMarch31, false, {u"R1|10|10|20|6|12|1|2|3|6"_s, u"R2|0|0|0|0|0|3|9|1|3"_s}},
        {"March without internal", kMarch1, kMarch31, true, {u"R1|10|10|20|2|4|0|0|3|6"_s, u"R2|0|0|0|0|0|3|9|0|0"_s}},
        {"no period", kNone, kNone, false, {u"R1|10|17|34|6|12|1|2|3|6"_s, u"R2|0|0|0|0|0|3|9|1|3"_s}},
        {"from March 13",
         CZyrDateTime(2024, 3, 13),
         kNone,
         false,
         {u"R1|10|0|0|0|0|1|2|3|6"_s, u"R2|0|0|0|0|0|3|9|1|3"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* list = Open<CRsAnZdrojeProstrObmenyParPohyby, CEvidStavSPohShrList>(kTplEvidStavSPohShrList, QString(),
                                                                                  c.from, c.to, c.withoutInternal);
        ASSERT_TRUE(list) << Boxes().toStdString();
        const QStringList& shown = c.withoutInternal ? kWithoutInternalSums : kPlainSums;
        EXPECT_EQ(list->FindColumn(kPlainSums[2]) > 0, !c.withoutInternal);
        EXPECT_EQ(Rows(*list, shown), c.rows);
        EXPECT_FALSE(list->CanDelete());
        EXPECT_FALSE(list->CanAddNew());
        EXPECT_EQ(list->FindColumn(u"NazUzlu"_s), -1);
    }
}

// Enter on an accounting item opens its movements with the state list's period and choice, and the
// movement list opened so shows exactly the movements those sums added up.
TEST_P(StockStateSummaryListViewTest, AnItemDrillsDownToTheMovementsOfItsSums)
{
    for (const bool withoutInternal : {false, true}) {
        SCOPED_TRACE(withoutInternal ? "without internal" : "all");
        auto* states = Open<CRsAnZdrojeProstrObmenyParPohyby, CEvidStavSPohShrList>(kTplEvidStavSPohShrList, QString(),
                                                                                    kMarch1, kMarch31, withoutInternal);
        ASSERT_TRUE(states) << Boxes().toStdString();
        const int row = RowOf(*states, u"IdeAnZdroje"_s, u"R1"_s);
        ASSERT_GE(row, 0);
        // What a later search page left in the context does not reach the drill-down.
        Param().SetPeriodFrom(kNone);
        Param().SetPeriodTo(kNone);
        Param().SetPeriodOption(!withoutInternal);
        COpenRecorder recorder;
        states->SetCurrentRow(row);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(states, &enter);
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplEvidStavPohShrList});
        const COpenRecorder::SOpened& opened = recorder.Last();
        EXPECT_EQ(opened.Filter(), u"AnZdroje.nAnZdroje = 30"_s);
        EXPECT_EQ(opened.context.PeriodFrom, kMarch1);
        EXPECT_EQ(opened.context.PeriodTo, kMarch31);
        EXPECT_EQ(opened.context.PeriodOption, withoutInternal);
        auto* movements = Open<CRsEvidDoklPohObmenyPar, CEvidStavPohShrList>(
            kTplEvidStavPohShrList, opened.Filter(), opened.context.PeriodFrom, opened.context.PeriodTo,
            opened.context.PeriodOption);
        ASSERT_TRUE(movements) << Boxes().toStdString();
        const QStringList all = {u"T2|Převod|na|1|2"_s, u"T1|Převod|z|3|6"_s, u"V2|Výdej|z|2|4"_s, u"V1|Výdej|z|4|8"_s,
                                 u"P1|Příjem|na|10|20"_s};
        const QStringList withoutInternalRows = {u"T1|Převod|z|3|6"_s, u"V2|Výdej|z|2|4"_s, u"P1|Příjem|na|10|20"_s};
        EXPECT_EQ(Rows(*movements, {u"IdeEvidDokl"_s, u"varTypPohybu"_s, u"varSmerPohybu"_s, u"Mno"_s,
                                    u"round(CenJednPresn * Mno, 2)"_s}),
                  withoutInternal ? withoutInternalRows : all);
    }
}

// The period holds against an opener's condition with OR; a row opens its document's form by kind;
// the printed list totals the quantity and the value.
TEST_P(StockStateSummaryListViewTest, TheMovementListKeepsThePeriodAndOpensTheDocument)
{
    auto* movements = Open<CRsEvidDoklPohObmenyPar, CEvidStavPohShrList>(
        kTplEvidStavPohShrList, u"IdeEvidDokl = 'P1' OR IdeEvidDokl = 'P0' OR IdeEvidDokl = 'T1'"_s, kMarch1, kMarch31,
        false);
    ASSERT_TRUE(movements) << Boxes().toStdString();
    EXPECT_EQ(Rows(*movements, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s, u"varSmerPohybu"_s}),
              (QStringList{u"T1|R1|z"_s, u"T1|R2|na"_s, u"P1|R1|na"_s}));
    EXPECT_TRUE(movements->TestColumnAttribute(4, movements->FindColumn(u"Mno"_s)));
    EXPECT_TRUE(movements->TestColumnAttribute(4, movements->FindColumn(u"round(CenJednPresn * Mno, 2)"_s)));
    EXPECT_EQ(movements->FindColumn(u"NazUzlu"_s), -1);
    EXPECT_FALSE(movements->CanDelete());
    EXPECT_FALSE(movements->CanAddNew());
    const struct
    {
        const char* document;
        int form;
    } cases[] = {{"T1", kTplEvidDoklPodForm}, {"P1", kTplEvidDoklPriForm}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const int row = RowOf(*movements, u"IdeEvidDokl"_s, QLatin1String(c.document));
        ASSERT_GE(row, 0);
        COpenRecorder recorder;
        movements->SetCurrentRow(row);
        movements->OpenDetail();
        ASSERT_EQ(recorder.TemplateIds(), std::vector{c.form});
        EXPECT_EQ(recorder.Last().Filter(), u"nEvidDokl = %1"_s.arg(movements->GetCurrentKey()));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockStateSummaryListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
