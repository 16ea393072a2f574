/*
 * Runs the stock movement overview and two summaries built on the same document items against a
 * small database filled anew for each test. The fixture inserts the rows, opens a list in a frame,
 * turns its rows into joined strings and catches what a key press or a row would open. The tests
 * compare those strings with sums worked out by hand, then feed a summary's drill-down filter back
 * into the overview to see that it selects the items behind the sum. Opening a list clears the
 * frames of the one before, so each test finishes with one list before it opens the next.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/documents/view/EvidDoklPolOrgList.h"
#include "stock/documents/view/EvidDoklPolPohList.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// One means "Deka" in "ks" on the accounting items R1 (store S1) and R2 (store S2) of group G1,
// exact price 2. Of custodian "Sklad CO": issue 101 of 4 R1 to "Dodavatel" entered before receipt
// 100 of 10 R1 from it on the same day; transfer 102 of 3 from R1 to R2 with no partner; on
// another node receipt 103 of 5 R1 from "Pekárna U Jana's".
class StockMovementListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure in the base set-up returns only from that function, so it has
        // to be asked for here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOtherNode);
        // The inserts go from the unit down to the items and their link, so each row names only
        // keys that are already in the database.
        Db().ExecuteSQL(u"INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ) VALUES (7, 'G-MJ-7', 'ks', 'kus')"_s);
        Db().ExecuteSQL(
            u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (5, 'G-PR-5', %1, 'Deka', 7)"_s.arg(
                own));
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                        "(10, 'G-ES-10', %1, 'S1'), (11, 'G-ES-11', %1, 'S2')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) "
                        "VALUES (20, 'G-EI-20', %1, 'G1')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                        "nProstr, nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn) VALUES "
                        "(30, 'G-A-30', %1, 1, 'R1', 'Deka S1', 5, 10, 20, 2, 2), "
                        "(31, 'G-A-31', %1, 1, 'R2', 'Deka S2', 5, 11, 20, 2, 2)"_s.arg(own));
        // KodEvidDokl is 0 for a receipt, 1 for an issue and 3 for a transfer. Documents 101 and
        // 100 share a date and are entered in reverse, so the order of entry alone cannot put the
        // receipt first. The doubled apostrophe is SQL's way to write one inside a literal.
        Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                        "NazOrg1, NazOrg2, JeStavAkt) VALUES "
                        "(101, 'G-ED-101', %1, 1, 'V1', '2024-03-01 00:00:00', 'Sklad CO', 'Dodavatel', 'A'), "
                        "(100, 'G-ED-100', %1, 0, 'P1', '2024-03-01 00:00:00', 'Sklad CO', 'Dodavatel', 'A'), "
                        "(102, 'G-ED-102', %1, 3, 'T1', '2024-04-01 00:00:00', 'Sklad CO', NULL, 'A'), "
                        "(103, 'G-ED-103', %2, 0, 'P2', '2024-05-01 00:00:00', 'Sklad CO', 'Pekárna U Jana''s', "
                        "'A')"_s.arg(own, other));
        // Znam 1 marks an item that comes in and 0 one that goes out; Mno itself is positive in
        // both. The transfer therefore needs two items, 202 out of R1 and 203 into R2.
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                        "VALUES (201, 'G-EP-201', %1, 101, 30, 0, 4), "
                        "(200, 'G-EP-200', %1, 100, 30, 1, 10), (202, 'G-EP-202', %1, 102, 30, 0, 3), "
                        "(203, 'G-EP-203', %1, 102, 31, 1, 3), (204, 'G-EP-204', %2, 103, 30, 1, 5)"_s.arg(own, other));
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, "
                        "nEvidDoklPolDo) VALUES (220, 'G-EV-220', %1, 202, 203)"_s.arg(own));
    }
    // Gives null when the view cannot be opened, so callers assert the result first. A list from
    // an earlier call must not be used after the next one.
    template <typename List> List* Open(int templateId, const QString& filter = QString())
    {
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        Param().SetYear(0);
        auto* list = OpenInFrame<CRsEvidDoklPoh>(m_frames, new List, templateId, filter);
        // The row loops below run to GetRowCount(), so the whole list is loaded before anyone
        // counts or searches it.
        if (list)
            list->LoadAllRows();
        return list;
    }
    // The cells of the rows, numbers as plain decimals, in the list's order.
    static QStringList Rows(const CZyrListView& list, std::initializer_list<QString> columns)
    {
        QStringList rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns) {
                const int at = list.FindColumn(column);
                QString text = at > 0 ? list.GetCellText(row, at) : u"<none>"_s;
                // Only a column whose name holds a parenthesis is read as a number, so "1 200,50"
                // becomes "1200.5". kMnoPrijem has no parenthesis and is compared as the list
                // shows it.
                if (column.contains(u'(')) {
                    text = QString::number(text.remove(u' ').replace(u',', u'.').toDouble());
                }
                cells << text;
            }
            rows << cells.join(u'|');
        }
        return rows;
    }
    // The filter that Enter on the row sends to the movement overview.
    static QString DrillDown(CZyrListView& list, int row)
    {
        // The recorder has to exist before the key is sent. sendEvent returns only after the event
        // is handled, so the result can be read right after it.
        COpenRecorder recorder;
        list.SetCurrentRow(row);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&list, &enter);
        // Another template, a second opening or none at all gives the marker text, which then
        // fails the caller's comparison of the filter.
        if (recorder.TemplateIds() != std::vector{kTplEvidDoklPolPohList})
            return u"<nothing opened>"_s;
        return recorder.Last().Filter();
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// FindColumn gets these expressions as column names, so their spelling and spacing must follow the
// list's own. With Znam 1 and Mno 10 the first gives 10 and the second -1 * 10 * 0 = 0; with Znam
// 0 and Mno 4 they give 0 and -1 * 4 * -1 = 4.
const QString kMnoPrijem = u"Mno * Znam"_s;
const QString kMnoVydej = u"-1 * Mno * (Znam - 1)"_s;
const QString kCenPrijem = u"round(CenJednPresn * Mno * Znam, 2)"_s;
const QString kCenVydej = u"round(-1 * Mno * CenJednPresn * (Znam - 1),2)"_s;

// Every item of every node is a movement with its quantity and value on the side of its direction,
// the receipt before the issue of the same day; a transfer gives its issued and its received side.
TEST_P(StockMovementListViewTest, EachItemIsAMovementOnTheSideOfItsDirection)
{
    auto* list = Open<CEvidDoklPolPohList>(kTplEvidDoklPolPohList);
    ASSERT_TRUE(list) << Boxes().toStdString();
    const QStringList rows =
        Rows(*list, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s, u"NazOrg2"_s, kMnoPrijem, kMnoVydej, kCenPrijem, kCenVydej});
    // The sorted copy checks which rows there are without fixing the order of the whole list; the
    // one order that matters is checked on the unsorted rows.
    QStringList sorted = rows;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{u"P1|R1|Dodavatel|10|0|20|0"_s, u"P2|R1|Pekárna U Jana's|5|0|10|0"_s,
                                   u"T1|R1||0|3|0|6"_s, u"T1|R2||3|0|6|0"_s, u"V1|R1|Dodavatel|0|4|0|8"_s}));
    EXPECT_LT(rows.indexOf(u"P1|R1|Dodavatel|10|0|20|0"_s), rows.indexOf(u"V1|R1|Dodavatel|0|4|0|8"_s));
    EXPECT_GT(list->FindColumn(u"NazUzlu"_s), 0);
    for (const QString& total : {kMnoPrijem, kMnoVydej, kCenPrijem, kCenVydej})
        EXPECT_TRUE(list->TestColumnAttribute(4, list->FindColumn(total))) << total.toStdString();
    EXPECT_FALSE(list->CanDelete());
    EXPECT_FALSE(list->CanAddNew());
}

// A row opens its document in the form of its kind; a document deleted meanwhile opens nothing.
TEST_P(StockMovementListViewTest, ARowOpensItsDocumentByItsKind)
{
    auto* list = Open<CEvidDoklPolPohList>(kTplEvidDoklPolPohList);
    ASSERT_TRUE(list) << Boxes().toStdString();
    const struct
    {
        const char* document;
        int form;
    } cases[] = {{"P1", kTplEvidDoklPriForm}, {"V1", kTplEvidDoklVydForm}, {"T1", kTplEvidDoklPodForm}};
    const int identifier = list->FindColumn(u"IdeEvidDokl"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        int row = 0;
        // An identifier that is not found leaves row at the row count, which the assertion after
        // the loop catches. T1 has two rows, and the first will do because both belong to the same
        // document.
        while (row < list->GetRowCount() && list->GetCellText(row, identifier) != QLatin1String(c.document))
            ++row;
        ASSERT_LT(row, list->GetRowCount());
        COpenRecorder recorder;
        list->SetCurrentRow(row);
        list->OpenDetail();
        EXPECT_EQ(recorder.TemplateIds(), std::vector{c.form});
        // The expectation above does not stop the test, so Last() is asked only when something was
        // opened.
        if (!recorder.m_opened.empty()) {
            // The form is filtered on nEvidDokl by the list's current key, so that key stands for
            // the document and not for the item.
            EXPECT_EQ(recorder.Last().Filter(), u"nEvidDokl = %1"_s.arg(list->GetCurrentKey()));
        }
    }
    int row = 0;
    while (row < list->GetRowCount() && list->GetCellText(row, identifier) != u"P1"_s)
        ++row;
    ASSERT_LT(row, list->GetRowCount());
    // The list is already loaded and keeps its row for P1 while the database loses it. The items
    // go first, so that none is left pointing to a missing document.
    Db().ExecuteSQL(u"DELETE FROM EvidDoklPol WHERE nEvidDokl = 100"_s);
    Db().ExecuteSQL(u"DELETE FROM EvidDokl WHERE nEvidDokl = 100"_s);
    COpenRecorder recorder;
    list->SetCurrentRow(row);
    list->OpenDetail();
    EXPECT_TRUE(recorder.m_opened.empty());
}

// The summary by organisation sums each group of all nodes once, and a group drills down to exactly
// its items: an empty partner as IS NULL, a name with an apostrophe as its literal.
TEST_P(StockMovementListViewTest, TheSummaryByOrganisationSumsAndDrillsDownToItsItems)
{
    const struct
    {
        // The default QString() stands for no partner; Qt treats a null and an empty string as
        // equal, so it matches the empty cell.
        QString partner;
        // Quantity received, issued and their difference, then the same three in value. For
        // "Dodavatel" that is 10, 4 and 10 - 4 = 6, at price 2 then 20, 8 and 12.
        QString sums;
        QString condition;
        QStringList items;
    } cases[] = {
        {u"Dodavatel"_s, u"10|4|6|20|8|12"_s, u"NazOrg2 = 'Dodavatel'"_s, {u"P1|R1"_s, u"V1|R1"_s}},
        {QString(), u"3|3|0|6|6|0"_s, u"NazOrg2 IS NULL "_s, {u"T1|R1"_s, u"T1|R2"_s}},
        {u"Pekárna U Jana's"_s, u"5|0|5|10|0|10"_s, u"NazOrg2 = 'Pekárna U Jana''s'"_s, {u"P2|R1"_s}},
    };
    auto* list = Open<CEvidDoklPolOrgList>(kTplEvidDoklPolOrgList);
    ASSERT_TRUE(list) << Boxes().toStdString();
    ASSERT_EQ(list->GetRowCount(), 3);
    EXPECT_EQ(list->FindColumn(u"NazUzlu"_s), -1);
    // In the difference, Znam - 1 is 0 for a receipt and -1 for an issue, so a receipt adds Mno
    // and an issue takes it off.
    const QStringList sums = {u"sum(Mno * Znam)"_s,
                              u"sum(-1 * Mno * (Znam - 1))"_s,
                              u"sum((Mno * Znam) + (Mno * (Znam - 1)))"_s,
                              u"round(sum(CenJednPresn * Mno * Znam),2)"_s,
                              u"round(sum(CenJednPresn * -1 * Mno * (Znam - 1)),2)"_s,
                              u"round(sum((CenJednPresn * Mno * Znam) + (CenJednPresn * Mno * (Znam - 1))),2)"_s};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner.toStdString());
        // Opened again for each case, because opening the movements at the end of the previous
        // case cleared the summary's frame.
        auto* summary = Open<CEvidDoklPolOrgList>(kTplEvidDoklPolOrgList);
        ASSERT_TRUE(summary) << Boxes().toStdString();
        const int partner = summary->FindColumn(u"NazOrg2"_s);
        int row = 0;
        while (row < summary->GetRowCount() && summary->GetCellText(row, partner) != c.partner)
            ++row;
        ASSERT_LT(row, summary->GetRowCount());
        QStringList cells;
        for (const QString& sum : sums) {
            QString text = summary->GetCellText(row, summary->FindColumn(sum));
            cells << QString::number(text.remove(u' ').replace(u',', u'.').toDouble());
            EXPECT_TRUE(summary->TestColumnAttribute(4, summary->FindColumn(sum))) << sum.toStdString();
        }
        EXPECT_EQ(cells.join(u'|'), c.sums);
        const QString filter = DrillDown(*summary, row);
        // The text is compared whole, including the two spaces that follow each IS NULL.
        EXPECT_EQ(filter, u"EvidInventSkup.NazEvidInventSkup = 'G1' AND IdeEvidUdal IS NULL  AND NazOrg1 = 'Sklad CO' "
                          "AND %1 AND NazProstr = 'Deka' AND IdeMJ = 'ks'"_s.arg(c.condition));
        // Running the filter in the overview shows that it is valid there and selects the group's
        // items, also P2 of the other node.
        auto* movements = Open<CEvidDoklPolPohList>(kTplEvidDoklPolPohList, filter);
        ASSERT_TRUE(movements) << Boxes().toStdString();
        QStringList items = Rows(*movements, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s});
        items.sort();
        EXPECT_EQ(items, c.items);
    }
}

// The summary of issued means groups by store and account item too, its unit drills down by the
// overview's unit column, and only it offers the Word document.
TEST_P(StockMovementListViewTest, TheIssuedMeansSummaryGroupsByStoreAndItem)
{
    auto* list = Open<CEvidDoklPolOrgDList>(kTplEvidDoklPolOrgDList);
    ASSERT_TRUE(list) << Boxes().toStdString();
    QStringList rows = Rows(*list, {u"IdeEvidSkladu"_s, u"IdeAnZdroje"_s, u"NazOrg2"_s, u"MJ.IdeMJ"_s,
                                    u"sum(Mno * Znam)"_s, u"sum(-1 * Mno * (Znam - 1))"_s});
    rows.sort();
    // The transfer, one group of 3 in and 3 out by organisation, splits here into S1 with 3 out
    // and S2 with 3 in. The row without a partner sorts last in S1 because the separator comes
    // after the letters.
    EXPECT_EQ(rows, (QStringList{u"S1|R1|Dodavatel|ks|10|4"_s, u"S1|R1|Pekárna U Jana's|ks|5|0"_s, u"S1|R1||ks|0|3"_s,
                                 u"S2|R2||ks|3|0"_s}));
    int row = 0;
    while (row < list->GetRowCount() && list->GetCellText(row, list->FindColumn(u"IdeAnZdroje"_s)) != u"R2"_s)
        ++row;
    ASSERT_LT(row, list->GetRowCount());
    const QString filter = DrillDown(*list, row);
    EXPECT_TRUE(filter.endsWith(u" AND IdeAnZdroje = 'R2' AND NazAnZdroje = 'Deka S2' AND IdeMJ = 'ks'"_s))
        << filter.toStdString();
    auto* movements = Open<CEvidDoklPolPohList>(kTplEvidDoklPolPohList, filter);
    ASSERT_TRUE(movements) << Boxes().toStdString();
    // The item condition leaves only the receiving side of the transfer.
    EXPECT_EQ(Rows(*movements, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s, kMnoPrijem}), QStringList{u"T1|R2|3"_s});
    const auto wordEnabled = [](CZyrListView& view) {
        // A view that does not handle the command counts as not offering it, just like one that
        // disables it.
        CZyrCmdUI ui(kCmdExportWord);
        view.OnUpdateCommand(ui);
        return ui.IsHandled() && ui.IsEnabled();
    };
    EXPECT_FALSE(wordEnabled(*movements));
    list = Open<CEvidDoklPolOrgDList>(kTplEvidDoklPolOrgDList);
    ASSERT_TRUE(list);
    EXPECT_TRUE(wordEnabled(*list));
    auto* summary = Open<CEvidDoklPolOrgList>(kTplEvidDoklPolOrgList);
    ASSERT_TRUE(summary);
    EXPECT_FALSE(wordEnabled(*summary));
    // Saves a picture only when the variable is set, and takes its value as the target directory.
    if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
        summary->window()->grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/EvidDoklPolOrgList.png"_s);
}

// TEST_P bodies run only for the parameters their suite is instantiated with, so the tests above
// depend on this line.
ZYR_INSTANTIATE_DATABASE_TESTS(StockMovementListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
