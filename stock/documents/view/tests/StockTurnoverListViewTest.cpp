#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/documents/view/EvidDoklPolObratyList.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The accounting item R1 of means "Deka" in store S1, price index 3, holds 10 at 2 a unit; the
// auxiliary unit counts 2.5 per unit. Posted receipt 100 of 6 on 1 March 2024, unposted receipt
// 101 of 50 on 5 March, posted receipt 102 of 4 on 1 July and posted issue 103 of 1 on 1 August.
class StockTurnoverListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ) VALUES (7, 'G-MJ-7', 'ks', 'kus'), "
                        "(8, 'G-MJ-8', 'bal', 'balení')"_s);
        Db().ExecuteSQL(
            u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, nMJPom, KoefMJPom, JeZaokrMJPom) "
            "VALUES (5, 'G-PR-5', %1, 'Deka', 7, 8, 2.5, 'N')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                        "(10, 'G-ES-10', %1, 'S1')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                        "nProstr, nEvidSkladu, CenIndex, CenJedn, CenJednPresn, MnoUct, CenUctCelk, Umisteni) VALUES "
                        "(30, 'G-A-30', %1, 1, 'R1', 'Deka S1', 5, 10, 3, 2, 2, 10, 20, 'Regál 3')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                        "JeStavAkt) VALUES (100, 'G-ED-100', %1, 0, 'P1', '2024-03-01 00:00:00', 'A'), "
                        "(101, 'G-ED-101', %1, 0, 'P2', '2024-03-05 00:00:00', 'N'), "
                        "(102, 'G-ED-102', %1, 0, 'P3', '2024-07-01 00:00:00', 'A'), "
                        "(103, 'G-ED-103', %1, 1, 'V1', '2024-08-01 00:00:00', 'A')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                        "VALUES (200, 'G-EP-200', %1, 100, 30, 1, 6), (201, 'G-EP-201', %1, 101, 30, 1, 50), "
                        "(202, 'G-EP-202', %1, 102, 30, 1, 4), (203, 'G-EP-203', %1, 103, 30, 0, 1)"_s.arg(own));
    }
    template <typename Rs, typename List> List* Open(int templateId, const CZyrDateTime& from, const CZyrDateTime& to)
    {
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        Param().SetYear(0);
        Param().SetPeriodFrom(from);
        Param().SetPeriodTo(to);
        auto* list = OpenInFrame<Rs>(m_frames, new List, templateId, QString());
        if (list)
            list->LoadAllRows();
        return list;
    }
    // The first row's cells, numbers as plain decimals.
    static QString Row(const CZyrListView& list, std::initializer_list<QString> columns)
    {
        QStringList cells;
        for (const QString& column : columns) {
            const int at = list.FindColumn(column);
            QString text = at > 0 ? list.GetCellText(0, at) : u"<none>"_s;
            if (!column.startsWith(u"varDat"_s))
                text = QString::number(text.remove(u' ').replace(u',', u'.').toDouble());
            cells << (text.isEmpty() ? u"-"_s : text);
        }
        return cells.join(u'|');
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

const CZyrDateTime kNone = CZyrDateTime::NullDate();

// A stock group sums its posted movements in the period; the state at the period's end is the
// current one less what came after and plus what left after, and equals the current one without
// an end; the auxiliary unit's state follows from it. The item's place, which the list does not
// show, takes nothing from its group.
TEST_P(StockTurnoverListViewTest, TheTurnoverShowsTheStateAtThePeriodsEnd)
{
    const struct
    {
        const char* title;
        CZyrDateTime from;
        CZyrDateTime to;
        QString row;
        bool endShown;
    } cases[] = {
        {"first half of 2024", CZyrDateTime(2024, 1, 1), CZyrDateTime(2024, 6, 30), u"6|0|10|4|1|7|17.5|8|2|14"_s,
         true},
        {"no end", CZyrDateTime(2024, 1, 1), kNone, u"10|1|10|0|0|10|25|0|0|20"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* list = Open<CRsEvidDoklObraty, CEvidDoklPolObratyList>(kTplEvidDoklPolObratyList, c.from, c.to);
        ASSERT_TRUE(list) << Boxes().toStdString();
        ASSERT_EQ(list->GetRowCount(), 1);
        EXPECT_EQ(Row(*list, {u"sum(Mno * Znam)"_s, u"sum(-1 * Mno * (Znam - 1))"_s, u"varMnoStav"_s, u"varMnoPrijem"_s,
                              u"varMnoVydej"_s, u"varMnoZasMJ"_s, u"varMnoZasPom"_s, u"varCenPrijem"_s,
                              u"varCenVydej"_s, u"varCenZas"_s}),
                  c.row);
        EXPECT_FALSE(list->GetCellText(0, list->FindColumn(u"varDatOd"_s)).isEmpty());
        EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"varDatDo"_s)).isEmpty(), !c.endShown);
    }
}

// A turnover row opens the movements of its group in the period, the unit price as a number.
TEST_P(StockTurnoverListViewTest, ATurnoverRowOpensItsMovementsInThePeriod)
{
    auto* list = Open<CRsEvidDoklObraty, CEvidDoklPolObratyList>(kTplEvidDoklPolObratyList, CZyrDateTime(2024, 1, 1),
                                                                 CZyrDateTime(2024, 6, 30));
    ASSERT_TRUE(list) << Boxes().toStdString();
    ASSERT_EQ(list->GetRowCount(), 1);
    COpenRecorder recorder;
    list->SetCurrentRow(0);
    list->OpenDetail();
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklPolPohObratyList});
    const QString filter = recorder.Last().Filter();
    EXPECT_TRUE(filter.startsWith(u"NazOrg1 IS NULL  AND IdeEvidSkladu = 'S1' AND NazProstr = 'Deka' AND "
                                  "CenIndex = 3 AND AnZdroje.Podpol IS NULL  AND AnZdroje.Partie IS NULL  AND "
                                  "CenJedn = 2.00 AND DatEvidDokl >= "_s))
        << filter.toStdString();
    m_frames.clear();
    auto* movements =
        OpenInFrame<CRsEvidDoklPoh>(m_frames, new CEvidDoklPolPohObratyList, kTplEvidDoklPolPohObratyList, filter);
    ASSERT_TRUE(movements) << Boxes().toStdString();
    movements->LoadAllRows();
    QStringList rows = Cells(*movements, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s});
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"P1|R1"_s, u"P2|R1"_s}));
}

// The accounting items' groups show their posted movements within the period beside the states,
// and a row opens its accounting items on the list's node.
TEST_P(StockTurnoverListViewTest, TheStateListShowsThePeriodsMovements)
{
    auto* list = Open<CRsEvidDoklStavyObraty, CEvidDoklPolStavyObratyList>(
        kTplEvidDoklPolStavyObratyList, CZyrDateTime(2024, 1, 1), CZyrDateTime(2024, 6, 30));
    ASSERT_TRUE(list) << Boxes().toStdString();
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(Row(*list, {u"varMnoPrijemObd"_s, u"varMnoVydejObd"_s, u"varMnoStav"_s, u"varMnoPrijem"_s,
                          u"varMnoVydej"_s, u"varMnoZasMJ"_s}),
              u"6|0|10|4|1|7"_s);
    COpenRecorder recorder;
    list->SetCurrentRow(0);
    list->OpenDetail();
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplEvidUctQmtList});
    EXPECT_EQ(recorder.Last().Filter(), u"AnZdroje.nUzlu = %1 AND IdeEvidSkladu = 'S1' AND NazProstr = 'Deka' AND "
                                        "CenIndex = 3 AND AnZdroje.Podpol IS NULL  AND AnZdroje.Partie IS NULL  AND "
                                        "CenJedn = 2.00"_s.arg(m_nOwnNode));
}

// An item without movements shows its zeros as the item with movements shows its numbers: each number column keeps one
// decimal separator and one count of decimals, values with two, the states with five, the movements without
// trailing zeros.
TEST_P(StockTurnoverListViewTest, EveryNumberColumnShowsItsNumbersInOneFormat)
{
    Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (6, 'G-PR-6', %1, 'Rouška', "
                    "7)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                    "nEvidSkladu, CenIndex, CenJedn, CenJednPresn, MnoUct, CenUctCelk) VALUES "
                    "(31, 'G-A-31', %1, 1, 'R2', 'Rouška S1', 6, 10, 0, 1, 1, 0, 0)"_s.arg(m_nOwnNode));
    auto* list = Open<CRsEvidDoklStavyObraty, CEvidDoklPolStavyObratyList>(
        kTplEvidDoklPolStavyObratyList, CZyrDateTime(2024, 1, 1), CZyrDateTime(2024, 6, 30));
    ASSERT_TRUE(list) << Boxes().toStdString();
    ASSERT_EQ(list->GetRowCount(), 2);
    // The decimals after the comma, "none" for a whole number; a point is no separator the list shows.
    const auto shape = [](const QString& text) {
        if (text.contains(u'.'))
            return u"point"_s;
        const qsizetype comma = text.indexOf(u',');
        return comma < 0 ? u"none"_s : QString::number(text.size() - comma - 1);
    };
    const struct
    {
        const char* column;
        const char* decimals;
    } columns[] = {
        {"varCenZas", "2"},          {"varCenPrijem", "2"},      {"varCenVydej", "2"},     {"varCenStav", "2"},
        {"varMnoZasMJ", "5"},        {"varMnoStav", "5"},        {"varMnoPrijem", "none"}, {"varMnoVydej", "none"},
        {"varMnoPrijemObd", "none"}, {"varMnoVydejObd", "none"},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        const int at = list->FindColumn(QLatin1String(c.column));
        ASSERT_GT(at, 0);
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(shape(list->GetCellText(row, at)), QLatin1String(c.decimals))
                << row << ": " << list->GetCellText(row, at).toStdString();
    }
}

// On a list of all nodes the node's name groups too, and a row of another node opens the accounting
// items of that node.
TEST_P(StockTurnoverListViewTest, AnAllNodesStateRowOpensTheItemsOfItsNode)
{
    Db().ExecuteSQL(u"UPDATE AnZdroje SET nUzlu = %1 WHERE nAnZdroje = 30"_s.arg(m_nOtherNode));
    m_frames.clear();
    Param().SetCurNode(m_nOwnNode);
    Param().SetPeriodFrom(kNone);
    Param().SetPeriodTo(kNone);
    auto* view = new CEvidDoklPolStavyObratyList;
    view->SetAllNodes(true);
    auto* list = OpenInFrame<CRsEvidDoklStavyObraty>(m_frames, view, kTplEvidDoklPolStavyObratyList, QString());
    ASSERT_TRUE(list) << Boxes().toStdString();
    list->LoadAllRows();
    ASSERT_EQ(list->GetRowCount(), 1);
    const QString nodeName = list->GetCellText(0, list->FindColumn(u"NazUzlu"_s));
    EXPECT_EQ(Param().FindNodeByName(nodeName), m_nOtherNode) << nodeName.toStdString();
    EXPECT_EQ(Row(*list, {u"varMnoStav"_s, u"varMnoZasMJ"_s}), u"10|10"_s);
    COpenRecorder recorder;
    list->SetCurrentRow(0);
    list->OpenDetail();
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplEvidUctQmtList});
    EXPECT_TRUE(recorder.Last().Filter().startsWith(u"AnZdroje.nUzlu = %1 AND "_s.arg(m_nOtherNode)))
        << recorder.Last().Filter().toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockTurnoverListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
