/*
 * These tests open the lists of threats and of their analysis over seeded rows, and check which
 * rows and columns they show and what their commands do. The rows a list shows follow from the
 * context in Param, not from a filter given at opening, so SetContext comes before Open, and the
 * cases of a table carry functions that create the list at the right moment. Openings of other
 * views are caught by m_recorder, installed for the length of each test and read for template,
 * filter and context. Message boxes are read from m_boxes, while Product().m_messages supplies the
 * answers to questions and the texts of the copy test. Commands that ask in a dialog need their
 * answer queued beforehand.
 */
#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "risk/testkit/RiskTestProgress.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCommandIds.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/analysis/OhrozeniAnalysisLists.h"
#include "risk/view/threats/OhrozDetailLists.h"
#include "risk/view/threats/OhrozeniCopyDialog.h"
#include "risk/view/threats/OhrozeniList.h"
#include "risk/view/threats/OhrozeniMrList.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A user whom every right is refused.
class CRefusedUser : public CZyrUser
{
public:
    // The name is more than decoration: the refusal quotes it, and the recount test compares that
    // message word for word.
    CRefusedUser() { SetNameAndPassword(u"novak"_s, QString()); }
    bool IsAccessDenied(long, long) const override { return true; }
};

// Processors 31 "Hasiči" (organisation "Alfa") and 32 "Policie" ("Beta"); risk place 1
// "Chemička" in building 1 "Sklad"; the threats of the own node 1 "Požár" (31, group 1, place 1,
// yearly risk 100, map object 5 with coordinates), 2 "Vítr" (31, not evaluated, map object 6
// without coordinates), 3 "Povodeň" (32, group 1, risk 50) and another node's threat 4 "Cizí" of
// processor 31; the consequences "Škoda" of 1 (yearly risk 7) and 3 (risk 9) and "Oheň" of 1 (not
// evaluated); the cause "Blesk" of 1 and 2 and "Jiskra" of 3; building 2 "Škola" threatened by 1
// and 3.
class ThreatListViewTest : public EntityBaseTest
{
protected:
    // Seeds the rows first and installs the recorder last. When the base test was skipped or
    // failed, neither happens and m_recorder stays empty.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Works as a template: '#' becomes the own node and '@' the other node, on a copy of each
        // statement. The yearly risks 100, 50 and NULL of the threats, and 7, 9 and NULL of the
        // consequences, are chosen so that an order by risk differs from the order of the keys or
        // has to place a missing value.
        for (
            QString sql : {
                u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', #, 'Alfa'), "
                "(11, 'G-O-11', #, 'Beta')"_s,
                u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (31, 'G-Z-31', #, 'Hasiči', 10), "
                "(32, 'G-Z-32', #, 'Policie', 11)"_s,
                u"INSERT INTO OhrozSkup (nOhrozSkup, gOhrozSkup, nUzlu, NazOhrozSkup) VALUES (1, 'G-OS-1', #, 'Živly')"_s,
                u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (1, 'G-B-1', #, 'Sklad'), "
                "(2, 'G-B-2', #, 'Škola')"_s,
                u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista, nBudovy) VALUES "
                "(1, 'G-R-1', #, 'Chemička', 1)"_s,
                u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES (5, 'G-SHP-5', #, 2, 'Les', "
                u"'A'), "
                "(6, 'G-SHP-6', #, 2, 'Pole', 'N')"_s,
                u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, IdeOhrozeni, nOhrozSkup, "
                "nRizMista, UrovRizRokSum, nShp) VALUES (1, 'G-T-1', #, 31, 'Požár', '001', 1, 1, 100, 5), "
                "(2, 'G-T-2', #, 31, 'Vítr', '002', NULL, NULL, NULL, 6), "
                "(3, 'G-T-3', #, 32, 'Povodeň', '003', 1, NULL, 50, NULL), "
                "(4, 'G-T-4', @, 31, 'Cizí', '004', NULL, NULL, NULL, NULL)"_s,
                u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (1, 'G-D-1', #, 'Škoda'), "
                "(2, 'G-D-2', #, 'Oheň')"_s,
                u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku, UrovRizRok) VALUES "
                "(1, 'G-OD-1', #, 1, 1, 7), (2, 'G-OD-2', #, 1, 2, NULL), (3, 'G-OD-3', #, 3, 1, 9)"_s,
                u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES (1, 'G-P-1', #, 'Blesk'), "
                "(2, 'G-P-2', #, 'Jiskra')"_s,
                u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nPriciny) VALUES "
                "(1, 'G-OP-1', #, 1, 1), (2, 'G-OP-2', #, 2, 1), (3, 'G-OP-3', #, 3, 2)"_s,
                u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES "
                "(1, 'G-OB-1', #, 1, 2), (2, 'G-OB-2', #, 3, 2)"_s,
            })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
        m_recorder.emplace();
    }
    // The recorder is removed before the base tears down, because it sits on top of the document
    // manager that belongs to the base. If the setup ended early the optional is empty and reset
    // does nothing.
    void TearDown() override
    {
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    // The context a list reads: the own node, and of the fields only the one given.
    void SetContext(const std::function<void(CQelParam&)>& set)
    {
        // Everything is cleared first, so a processor or group from the case before does not
        // narrow the next list. The function runs last and may therefore also replace the node set
        // here, as the copy test does. An empty function leaves the node as the sole setting.
        Param().Reset();
        Param().SetCurNode(m_nOwnNode);
        if (set)
            set(Param());
    }
    // The filter is empty on purpose: what the list shows is decided by the context in force at
    // this moment. The type of the view is passed through, so a caller gets its own list class
    // back without a cast.
    template <typename View> View* Open(View* view, int templateId)
    {
        return OpenInFrame<CRsOhrozeni>(m_frames, view, templateId, QString());
    }
    // The cells of the list's rows in the columns, joined by "|".
    static QStringList Cells(CZyrListView* list, const QStringList& columns)
    {
        // All rows are loaded before they are counted, so the comparison covers the whole result
        // and not a first portion of it.
        list->LoadAllRows();
        QStringList rows;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns)
                cells << list->GetCellText(row, list->FindColumn(column));
            rows << cells.join(u'|');
        }
        return rows;
    }
    void Select(CZyrListView* list, const QStringList& keys)
    {
        // The first key replaces the old selection and becomes the current row; the others are
        // added without moving it. For "1", "3", "2" threat 1 stays current while three rows are
        // selected. Keys must differ, since the first one repeated later would clear what was
        // added in between.
        QItemSelectionModel* selection = list->selectionModel();
        for (const QString& key : keys) {
            // Rows are found by key and not by position, so the cases hold whatever the sort of
            // the list is.
            const QModelIndex index = list->model()->index(list->FindRowByKey(key.toLong()), 0);
            if (key == keys.front())
                selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            else
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// Each list shows the rows that its context admits, in its sort; the threats not yet evaluated
// come last in a descending sort of the risk, and a threat without consequences shows once.
TEST_P(ThreatListViewTest, EachListShowsTheRowsOfItsContextInItsSort)
{
    using Set = std::function<void(CQelParam&)>;
    const struct
    {
        const char* name;
        // A function and not a ready list, because the list has to be created after the context of
        // its case is set.
        std::function<CZyrListView*()> open;
        // Left empty where the node alone limits the list.
        Set context;
        // Some names carry their table and some do not; they are the names FindColumn knows the
        // columns by in that list.
        QStringList columns;
        // The order is part of the expectation. In the overview of the node the risks 100 and 50
        // come first, then the threat without one. For processor 31 "Cizí" precedes "Vítr", both
        // without a risk, although its key 4 is higher than 2. The consequences run 9, 7, none,
        // and end with "Vítr", whose missing consequence leaves an empty cell.
        QStringList rows;
    } cases[] = {
        {"overview of the node",
         [&] { return Open(new COhrozeniList, kTplOhrozeniList); },
         {},
         {u"NazOhrozeni"_s},
         {u"Požár"_s, u"Povodeň"_s, u"Vítr"_s}},
        {"overview of a processor, of every node",
         [&] { return Open(new COhrozeniList, kTplOhrozeniList); },
         [](CQelParam& p) { p.SetCurZpr(31); },
         {u"NazOhrozeni"_s},
         {u"Požár"_s, u"Cizí"_s, u"Vítr"_s}},
        {"overview of a group",
         [&] { return Open(new COhrozeniList, kTplOhrozeniList); },
         [](CQelParam& p) { p.SetCurOhrozSkup(1); },
         {u"Org.NazOrg"_s, u"NazOhrozeni"_s},
         {u"Alfa|Požár"_s, u"Beta|Povodeň"_s}},
        {"overview of a risk place",
         [&] { return Open(new COhrozeniList, kTplOhrozeniList); },
         [](CQelParam& p) { p.SetCurRizMista(1); },
         {u"NazOhrozeni"_s, u"NazRizMista"_s},
         {u"Požár|Chemička"_s}},
        {"risk levels of a processor",
         [&] { return Open(new COhrozeniMrList, kTplOhrozeniMrList); },
         [](CQelParam& p) { p.SetCurZpr(32); },
         {u"NazOhrozeni"_s},
         {u"Povodeň"_s}},
        {"consequences",
         [&] { return Open(new COhrozeniAnalyzaList, kTplOhrozeniAnalyzaList); },
         {},
         {u"NazOhrozeni"_s, u"NazDusledku"_s},
         {u"Povodeň|Škoda"_s, u"Požár|Škoda"_s, u"Požár|Oheň"_s, u"Vítr|"_s}},
        {"one consequence",
         [&] { return Open(new COhrozeniAnalyzaList, kTplOhrozeniAnalyzaList); },
         [](CQelParam& p) { p.SetCurDusledky(1); },
         {u"NazOhrozeni"_s, u"NazDusledku"_s},
         {u"Povodeň|Škoda"_s, u"Požár|Škoda"_s}},
        {"summed risk of a processor",
         [&] { return Open(new COhrozeniAnalyzaSumList, kTplOhrozeniAnalyzaSumList); },
         [](CQelParam& p) { p.SetCurZpr(31); },
         {u"NazOhrozeni"_s},
         {u"Požár"_s, u"Cizí"_s, u"Vítr"_s}},
        {"prevention measures",
         [&] { return Open(new COhrozeniPrevopaList, kTplOhrozeniPrevopaList); },
         {},
         {u"NazPriciny"_s, u"NazOhrozeni"_s},
         {u"Blesk|Požár"_s, u"Blesk|Vítr"_s, u"Jiskra|Povodeň"_s}},
        {"one cause",
         [&] { return Open(new COhrozeniPricinyList, kTplOhrozeniPricinyList); },
         [](CQelParam& p) { p.SetCurPriciny(1); },
         {u"Ohrozeni.NazOhrozeni"_s, u"NazPriciny"_s},
         {u"Požár|Blesk"_s, u"Vítr|Blesk"_s}},
        {"buildings of a risk place",
         [&] { return Open(new COhrozeniBudovyList, kTplOhrozeniBudovyList); },
         [](CQelParam& p) { p.SetCurRizMista(1); },
         {u"Ohrozeni.NazOhrozeni"_s, u"BudovyOhrozene.NazBudovy"_s, u"BudovyOhrozujici.NazBudovy"_s},
         {u"Požár|Škola|Sklad"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must stay before the opening: the list reads Param when it opens.
        SetContext(c.context);
        CZyrListView* list = c.open();
        ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        // Whole lists are compared, so a row too many, as from a join that multiplies threats,
        // fails the case just like a missing one.
        EXPECT_EQ(Cells(list, c.columns), c.rows);
    }
}

// The analysis lists show the columns of their kind in order; the measure columns come with the
// measures module, which the risk views do not link.
TEST_P(ThreatListViewTest, EachAnalysisListShowsItsColumnsInOrder)
{
    // These two depend on the measures module. JeZachOpa is not among them: the risk levels and
    // the summed risk show it in any case.
    const QStringList measureColumns = {u"NazAnPrj"_s, u"IdeAnPrj"_s};
    const struct
    {
        const char* name;
        std::function<CZyrListView*()> open;
        QStringList columns;
    } cases[] = {
        {"risk levels",
         [&] { return Open(new COhrozeniMrList, kTplOhrozeniMrList); },
         {u"NazOhrozeni"_s, u"IdeOhrozeni"_s, u"RizHodnSumOhrozeni.TextRizOhrozeni"_s, u"RizHodnSumOhrozeni.IndexRiz"_s,
          u"Ohrozeni.UrovRizRokSum"_s, u"Ohrozeni.UrovRizDenSum"_s, u"Ohrozeni.DopadSum"_s, u"TypyOhrozeni.NazTypu"_s,
          u"NazRizMista"_s, u"JeZachOpa"_s, u"NazAnPrj"_s, u"Ohrozeni.w_datupd"_s, u"Ohrozeni.w_osoupd"_s}},
        {"consequences",
         [&] { return Open(new COhrozeniAnalyzaList, kTplOhrozeniAnalyzaList); },
         {u"RizHodnOhrozDusl.TextRizOhrozDusl"_s,
          u"RizHodnOhrozDusl.IndexRiz"_s,
          u"OhrozDusl.UrovRizRok"_s,
          u"OhrozDusl.UrovRizDen"_s,
          u"NazDusledku"_s,
          u"Dopad"_s,
          u"DopadVyp"_s,
          u"JeDopadPrum"_s,
          u"JeCalcDuslNasl"_s,
          u"NazOhrozeni"_s,
          u"IdeOhrozeni"_s,
          u"TypyOhrozeni.NazTypu"_s,
          u"NazRizMista"_s,
          u"NazOhrozSkup"_s,
          u"Ohrozeni.MnoRok"_s,
          u"MnoRok.NazMnoRok"_s,
          u"KoefDopadNas.NazKoefDopad"_s,
          u"KoefDopadDel.NazKoefDopad"_s,
          u"JeOpatreni"_s,
          u"NazAnPrj"_s,
          u"IdeAnPrj"_s,
          u"Ohrozeni.w_datupd"_s,
          u"Ohrozeni.w_osoupd"_s}},
        {"summed risk",
         [&] { return Open(new COhrozeniAnalyzaSumList, kTplOhrozeniAnalyzaSumList); },
         {u"RizHodnSumOhrozeni.TextRizOhrozeni"_s, u"RizHodnSumOhrozeni.IndexRiz"_s, u"Ohrozeni.UrovRizRokSum"_s,
          u"Ohrozeni.UrovRizDenSum"_s, u"Ohrozeni.DopadSum"_s, u"NazOhrozeni"_s, u"IdeOhrozeni"_s,
          u"TypyOhrozeni.NazTypu"_s, u"NazRizMista"_s, u"NazOhrozSkup"_s, u"Ohrozeni.MnoRok"_s, u"MnoRok.NazMnoRok"_s,
          u"KoefDopadNas.NazKoefDopad"_s, u"KoefDopadDel.NazKoefDopad"_s, u"JeZachOpa"_s, u"NazAnPrj"_s,
          u"IdeAnPrj"_s}},
        {"prevention measures",
         [&] { return Open(new COhrozeniPrevopaList, kTplOhrozeniPrevopaList); },
         {u"NazPriciny"_s, u"PravdPriciny"_s, u"NazAnPrj"_s, u"NazOhrozeni"_s, u"IdeOhrozeni"_s,
          u"TypyOhrozeni.NazTypu"_s, u"Ohrozeni.w_datupd"_s, u"Ohrozeni.w_osoupd"_s}},
        {"causes",
         [&] { return Open(new COhrozeniPricinyList, kTplOhrozeniPricinyList); },
         {u"Ohrozeni.NazOhrozeni"_s, u"Ohrozeni.IdeOhrozeni"_s, u"TypyOhrozeni.NazTypu"_s, u"NazRizMista"_s,
          u"NazOhrozSkup"_s, u"Ohrozeni.MnoRok"_s, u"NazPriciny"_s, u"PravdPriciny"_s, u"Ohrozeni.DopadSum"_s,
          u"Ohrozeni.DopadSum * PravdPriciny"_s, u"JePrevOpa"_s, u"NazAnPrj"_s, u"IdeAnPrj"_s, u"OhrozPric.w_datupd"_s,
          u"OhrozPric.w_osoupd"_s}},
        {"buildings",
         [&] { return Open(new COhrozeniBudovyList, kTplOhrozeniBudovyList); },
         {u"Ohrozeni.NazOhrozeni"_s,       u"Ohrozeni.IdeOhrozeni"_s,       u"NazRizMista"_s,
          u"BudovyOhrozene.NazBudovy"_s,   u"OrpOhrozene.NazOrp"_s,         u"AdresyOhrozene.Misto"_s,
          u"AdresyOhrozene.PSC"_s,         u"AdresyOhrozene.Ulice"_s,       u"BudovyOhrozene.MnoOsobMax"_s,
          u"BudovyOhrozene.MnoOsobBydl"_s, u"BudovyOhrozene.MnoOsobPrac"_s, u"BudovyOhrozene.MnoOsobDalsi"_s,
          u"BudovyOhrozujici.NazBudovy"_s, u"OrpOhrozujici.NazOrp"_s,       u"AdresyOhrozujici.Misto"_s,
          u"AdresyOhrozujici.PSC"_s,       u"AdresyOhrozujici.Ulice"_s,     u"NazOhrozSkup"_s,
          u"TypyOhrozeni.NazTypu"_s,       u"OhrozBud.w_datupd"_s,          u"OhrozBud.w_osoupd"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetContext({});
        CZyrListView* list = c.open();
        ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        // Column 0 is the hidden key and a missing column gives -1, so a value above 0 means that
        // the column is there. The test asks the list itself and so holds with the measures module
        // linked or not.
        const bool measures = list->FindColumn(u"NazAnPrj"_s) > 0;
        QStringList expected;
        for (const QString& column : c.columns) {
            // Columns of an absent module are taken out of the expectation, while the order of the
            // rest is kept.
            if (measures || !measureColumns.contains(column))
                expected << column;
        }
        // The key column leads, hidden.
        EXPECT_EQ(list->GetColumnNames().mid(1), expected);
    }
}

// The overview of the node shows its columns in order with their captions and widths; the
// measure's columns only where the measures can be joined.
// Impacts and daily risk levels show their three decimals; a frequency and a probability show as they were typed.
TEST_P(ThreatListViewTest, ImpactsAndDailyLevelsShowTheirThreeDecimals)
{
    // The values have fewer decimals than the lists show: 5 must appear as "5,000" and 0.02 as
    // "0,020", while the frequency 12 gets no decimals at all.
    for (QString sql : {
             u"UPDATE OhrozDusl SET Dopad = 5, DopadVyp = 10, UrovRizDen = 0.02 WHERE nOhrozDusl = 1"_s,
             u"UPDATE Ohrozeni SET MnoRok = 12, PravdOhrozeni = 0.5, DopadSum = 10, UrovRizDenSum = 0.02 "
             "WHERE nOhrozeni = 1"_s,
         })
        Db().ExecuteSQL(sql);
    const struct
    {
        const char* name;
        std::function<CZyrListView*()> open;
        // The name comes first, so the joined text identifies the row as well as its numbers.
        QStringList columns;
        QString shown; // the row of the threat "Požár", or of its consequence "Škoda"
    } cases[] = {
        {"consequences",
         [&] { return Open(new COhrozeniAnalyzaList, kTplOhrozeniAnalyzaList); },
         {u"NazDusledku"_s, u"Dopad"_s, u"DopadVyp"_s, u"OhrozDusl.UrovRizDen"_s, u"Ohrozeni.MnoRok"_s},
         u"Škoda|5,000|10,000|0,020|12"_s},
        {"risk levels",
         [&] { return Open(new COhrozeniMrList, kTplOhrozeniMrList); },
         {u"NazOhrozeni"_s, u"Ohrozeni.DopadSum"_s, u"Ohrozeni.UrovRizDenSum"_s},
         u"Požár|10,000|0,020"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrListView* list = c.open();
        ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        // The other rows keep their fixture values and do not matter, so the list is searched for
        // this row instead of being compared whole.
        EXPECT_TRUE(Cells(list, c.columns).contains(c.shown)) << Cells(list, c.columns).join(u' ').toStdString();
    }
}

TEST_P(ThreatListViewTest, TheOverviewShowsItsColumnsInOrderWithTheirCaptionsAndWidths)
{
    SetContext({});
    auto* list = Open(new COhrozeniList, kTplOhrozeniList);
    ASSERT_NE(list, nullptr);
    const struct
    {
        // The name by which the list finds the column; caption and width below are what the user
        // sees.
        const char* column;
        QString caption;
        // The width before the caption is taken into account; the list works out the one it really
        // uses from both.
        int width;
    } columns[] = {
        {"NazOhrozeni", u"Název ohrožení"_s, 200},
        {"IdeOhrozeni", u"Ident. ohrož."_s, 80},
        {"TypyOhrozeni.NazTypu", u"Typový plán"_s, 100},
        {"NazRizMista", u"Název místa vzniku"_s, 200},
        {"NazOhrozSkup", u"Název skupiny ohrožení"_s, 200},
        {"RizHodnSumOhrozeni.TextRizOhrozeni", u"Hodnocení rizika"_s, 120},
        {"RizHodnSumOhrozeni.IndexRiz", u"Index rizika"_s, 70},
        {"Ohrozeni.UrovRizRokSum", u"Úroveň rizika roční"_s, 120},
        {"Ohrozeni.UrovRizDenSum", u"Úroveň rizika denní"_s, 120},
        {"Ohrozeni.DopadSum", u"Odhadnutý dopad"_s, 120},
        {"Ohrozeni.MnoRok", u"Roční četnost"_s, 90},
        {"MnoRok.NazMnoRok", u"Název roční četnosti"_s, 150},
        {"KoefDopadNas.NazKoefDopad", u"Násobící koeficientu dopadu"_s, 170},
        {"KoefDopadDel.NazKoefDopad", u"Dělící koeficientu dopadu"_s, 150},
        {"JeZachOpa", u"Přijím. op."_s, 65},
        {"NazAnPrj", u"Název záchranného opatření"_s, 200},
        {"IdeAnPrj", u"Ident. opatření"_s, 90},
        {"Ohrozeni.MnoOsobMax", u"Max. počet osob"_s, 100},
        {"Ohrozeni.MnoOsobBydl", u"Počet bydl. osob"_s, 100},
        {"Ohrozeni.MnoOsobPrac", u"Počet prac. osob"_s, 100},
        {"Ohrozeni.MnoOsobDalsi", u"Počet dalš. osob"_s, 100},
        {"Ohrozeni.MnoBudovy", u"Počet ohrož. budov (areálů)"_s, 120},
        {"Ohrozeni.Plocha", u"Ohrož.plocha[m2]"_s, 120},
        {"RizMista.JeKritInfra", u"Krit. infr.?"_s, 65},
        {"JeXY", u"Souřadnice plocha ?"_s, 100},
        {"IdeShp", u"Ident.map.plochy"_s, 100},
        {"NazShp", u"Název mapové plochy"_s, 200},
        {"Prijmeni", u"Příjmení"_s, 120},
        {"Jmeno", u"Jméno"_s, 100},
        {"IdeOsoby", u"Ident.os."_s, 80},
        {"Ohrozeni.w_datupd", u"Datum aktualizace"_s, 120},
        {"Ohrozeni.w_osoupd", u"Osoba aktualizace"_s, 120},
    };
    // Decided once from the list, for the same reason as in the analysis lists. Here JeZachOpa
    // belongs to the dependent columns as well and is skipped with the other two.
    const bool measures = list->FindColumn(u"NazAnPrj"_s) > 0;
    QStringList expected;
    QStringList shown;
    // Starting from 0, the place of the hidden key, forces the first column to stand at 1 or
    // later.
    int previous = 0;
    for (const auto& c : columns) {
        const QString name = QString::fromLatin1(c.column);
        if (!measures && (name == u"JeZachOpa"_s || name == u"NazAnPrj"_s || name == u"IdeAnPrj"_s))
            continue;
        const int index = list->FindColumn(name);
        // Each index must be greater than the last, which fixes the order but allows further
        // columns in between.
        EXPECT_GT(index, previous) << c.column;
        previous = index;
        // The expected width is asked of the list, so it follows the font in use; a fixed number
        // of pixels would hold on one machine and fail on another.
        expected << c.caption + u' ' + QString::number(list->WidthForTitle(c.caption, c.width));
        // The captions do not count the key column, so column 1 has its caption at position 0. For
        // a column that was not found the index is -1, and value returns an empty caption instead
        // of reading outside the list.
        shown << list->GetColumnCaptions().value(index - 1) + u' ' + QString::number(list->GetColumnWidthByName(name));
    }
    // Caption and width are compared as one text for all columns together, so a failure shows
    // every difference at once.
    EXPECT_EQ(shown, expected);
}

// Beside a group's threats the processor leads the overview; otherwise it is fetched but not
// shown. The prevention measures show neither node nor filler, even of all nodes.
TEST_P(ThreatListViewTest, TheProcessorColumnsLeadOnlyForAGroupOrAllNodes)
{
    // 0 stands for no group. The same list is opened for both values, and its columns differ by
    // this field of the context alone.
    for (const long group : {0L, 1L}) {
        SCOPED_TRACE(group);
        SetContext([&](CQelParam& p) { p.SetCurOhrozSkup(group); });
        auto* list = Open(new COhrozeniList, kTplOhrozeniList);
        ASSERT_NE(list, nullptr);
        if (group) {
            // The organisation and the processor take places 1 and 2 and push the threat's name to
            // 3.
            EXPECT_EQ(list->FindColumn(u"Org.NazOrg"_s), 1);
            EXPECT_EQ(list->FindColumn(u"Zpr.NazZpr"_s), 2);
            EXPECT_EQ(list->FindColumn(u"NazOhrozeni"_s), 3);
        } else {
            EXPECT_EQ(list->FindColumn(u"NazOhrozeni"_s), 1);
            // Without a group the column is absent from the view but present in the SELECT, so the
            // value is read although no column shows it.
            EXPECT_EQ(list->FindColumn(u"Org.NazOrg"_s), -1);
            EXPECT_TRUE(list->GetSelectList().contains(u"Org.NazOrg"_s));
        }
    }
    SetContext({});
    auto* measures = new COhrozeniPrevopaList;
    // Set before the list is opened, because the columns are laid out then.
    measures->SetAllNodes(true);
    ASSERT_NE(Open(measures, kTplOhrozeniPrevopaList), nullptr);
    EXPECT_EQ(measures->FindColumn(u"NazPriciny"_s), 1);
    EXPECT_EQ(measures->FindColumn(u"NazUzlu"_s), -1);
}

// With the full column set the overview lists each threat's causes, consequences and buildings,
// names the building that threatens and shows the description's text.
TEST_P(ThreatListViewTest, TheFullColumnSetListsTheRowsOfEachThreat)
{
    CRsDoc doc;
    ASSERT_TRUE(doc.Open());
    doc.AddNew();
    // The description is stored as RTF. In code page 1250 the escapes f8 and ed are the letters ř
    // and í, so the cell must read "Hoří sklad", with the control words and escapes gone.
    doc.m_DataDoc.SetData(QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1250 Ho\\'f8\\'ed sklad\\par}"));
    ASSERT_TRUE(doc.Update());
    // The highest key is that of the document just added, so the test does not have to know the
    // number it was given.
    Db().ExecuteSQL(u"UPDATE Ohrozeni SET nDocPopOhrozeni = (SELECT MAX(nDoc) FROM Doc) WHERE nOhrozeni = 1"_s);
    // Risk place 1 leaves threat 1 as the single row, and gives it the threatening building
    // "Sklad".
    SetContext([](CQelParam& p) { p.SetCurRizMista(1); });
    auto* list = new COhrozeniList;
    // The extra columns are requested before the opening, since the query is put together then.
    list->SetExtraColumnsFlag(true);
    ASSERT_NE(Open(list, kTplOhrozeniList), nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // Several rows of a threat share one cell, each on a line of its own behind "- ". "Oheň"
    // stands before "Škoda" although it was stored after it, so the order does not follow the
    // keys. "Škola" is the building threatened and "Sklad" the one that threatens.
    EXPECT_EQ(Cells(list, {u"varOhrozPric"_s, u"varOhrozDusl"_s, u"varOhrozBud"_s, u"BudovyOhrozujici.NazBudovy"_s,
                           u"nDocPopOhrozeni"_s}),
              QStringList{u"- Blesk|- Oheň\n- Škoda|- Škola|Sklad|Hoří sklad"_s});
}

// Enter opens the threat form with the list's processor, or the threat's own; the buildings'
// list opens the threatened building.
TEST_P(ThreatListViewTest, EnterOpensTheFormWithTheProcessorOfTheListOrOfTheThreat)
{
    const struct
    {
        long context;
        bool buildings;
        // The processor the opened form must receive. With a context of 0 it has to be read from
        // the threat, and threat 3 belongs to processor 32.
        long processor;
        int templateId;
    } cases[] = {
        {0, false, 32, kTplOhrozeniForm},
        {31, false, 31, kTplOhrozeniForm},
        {0, true, 32, kTplOhrozeniBudForm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        SetContext([&](CQelParam& p) { p.SetCurZpr(c.context); });
        // One arm is cast to the base class so that the two list types meet in a common pointer
        // type.
        CZyrListView* list = c.buildings
                                 ? static_cast<CZyrListView*>(Open(new COhrozeniBudovyList, kTplOhrozeniBudovyList))
                                 : Open(new COhrozeniList, kTplOhrozeniList);
        ASSERT_NE(list, nullptr);
        list->LoadAllRows();
        // Threat 1 is in the list of processor 31; threat 3 belongs to 32 and would not be there.
        // The list of buildings is searched by the same key of the threat.
        const long key = c.context ? 1 : 3;
        list->SetCurrentRow(list->FindRowByKey(key));
        // Cleared last before the command, so the record holds what the command opened.
        m_recorder->m_opened.clear();
        ZyrSendCommand(list, kCmdOk);
        ASSERT_EQ(m_recorder->TemplateIds(), std::vector{c.templateId});
        EXPECT_EQ(m_recorder->Last().context.CurZpr, c.processor);
    }
}

// The map shows the current threat's map object, or those of the selected threats that have one;
// a threat without one or with one without coordinates is refused with its message.
TEST_P(ThreatListViewTest, ShowInMapHandsOverTheMapObjectsOfTheThreats)
{
    // The list covers the own node with three kinds of threat: 1 has a map object with
    // coordinates, 2 has one without them and 3 has none.
    SetContext({});
    auto* list = Open(new COhrozeniList, kTplOhrozeniList);
    ASSERT_NE(list, nullptr);
    list->LoadAllRows();
    const struct
    {
        // The first key becomes the current row. One key tests the request for the current threat,
        // several test the request for a selection.
        QStringList selected;
        QString message;
        // For one threat the filter names the object itself. For several it holds "%" where the
        // key belongs, and the keys travel separately in the request.
        QString filter;
        // Filled for a selection only. Of the threats 1, 3 and 2 the middle one has no map object
        // and drops out, leaving 5 and 6. Object 6 is handed over although it has no coordinates;
        // that is a reason to refuse a single threat, not a selection.
        std::vector<long> mapObjects;
    } cases[] = {
        {{u"3"_s}, u"U ohrožení nebyl zadán název mapového objektu!"_s, {}, {}},
        {{u"2"_s}, u"Mapový objekt u budovy nemá souřadnice!"_s, {}, {}},
        {{u"1"_s}, {}, u"Ohrozeni.nShp = 5"_s, {}},
        {{u"1"_s, u"3"_s, u"2"_s}, {}, u"Ohrozeni.nShp = %"_s, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected.join(u',').toStdString());
        m_recorder->m_opened.clear();
        m_boxes.m_texts.clear();
        Select(list, c.selected);
        ZyrSendCommand(list, kCmdShowInMap);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
            // A refusal must end with the message and open no map.
            EXPECT_TRUE(m_recorder->m_opened.empty());
            continue;
        }
        ASSERT_EQ(m_recorder->TemplateIds(), std::vector{kCmdShowDataInMap});
        const COpenRecorder::SOpened& opened = m_recorder->Last();
        EXPECT_EQ(opened.Filter(), c.filter);
        const auto* request = opened.RequestAs<CQelShowInMapParam>();
        ASSERT_NE(request, nullptr);
        // The keys are optional in the request. A single threat leaves them out, and value_or
        // makes that equal to the empty list of the case.
        EXPECT_EQ(request->m_keys.value_or(std::vector<long>{}), c.mapObjects);
        EXPECT_EQ(opened.context.MapObjKind, 6);
    }
}

// Answers the copy dialog when it shows: the name typed and "Ano", or "Ne".
void AnswerCopy(const QString& name, bool yes)
{
    // The lambda copies its arguments, because this function returns at once and the timer fires
    // later, when the dialog runs. It therefore has to be called before the command that opens the
    // dialog.
    QTimer::singleShot(0, CaseObject(), [=] {
        COhrozeniCopyDialog* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Both the type and the visibility are checked, since a dialog that has been closed
            // may still be among the top-level widgets.
            if (auto* shown = dynamic_cast<COhrozeniCopyDialog*>(window); shown && shown->isVisible())
                dialog = shown;
        }
        ASSERT_NE(dialog, nullptr);
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            dialog->grab().save(folder + u"/8610.png"_s);
        // The name is filled in for "Ne" as well, so the refusal is shown to come from the answer
        // and not from an unchanged name.
        qobject_cast<QLineEdit*>(ZyrFindControl(dialog, kNewName))->setText(name);
        if (yes)
            dialog->accept();
        else
            dialog->reject();
    });
}

// A stored threat is copied into the list's processor, which then shows it; "Ne" and the
// unchanged name copy nothing. Another node's list offers no copy, nor a list before a threat
// was stored.
TEST_P(ThreatListViewTest, AStoredThreatIsCopiedIntoTheListsProcessor)
{
    // The stored threat is reset explicitly, so that the first check below really starts with
    // nothing stored.
    Param().SetMemoryOhrozeni(0);
    SetContext([](CQelParam& p) { p.SetCurZpr(32); });
    auto* list = Open(new COhrozeniList, kTplOhrozeniList);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->CanAddFromStored());
    list->LoadAllRows();
    // Threat 3 is the one threat of processor 32, so row 0 is the threat to be copied.
    ASSERT_EQ(list->FindRowByKey(3), 0);
    list->SetCurrentRow(0);
    ZyrSendCommand(list, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryOhrozeni(), 3);
    // The same list offered no copy a moment ago; storing a threat is the one thing that has
    // changed.
    EXPECT_TRUE(list->CanAddFromStored());

    // A function, because the number is taken again after each refusal and compared with the one
    // from before.
    const auto count = [&] { return Rows(u"SELECT COUNT(*) FROM Ohrozeni"_s); };
    const QStringList before = count();
    const struct
    {
        QString name;
        bool yes;
        QString message;
    } refusals[] = {
        {u"Jiný"_s, false, u"Kopírování bylo zrušeno !"_s},
        {u"Povodeň"_s, true, u"Ohrožení s názvem 'Povodeň' již u zpracovatele existuje !"_s},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.message.toStdString());
        Product().m_messages.m_messages.clear();
        // Queued before the command below, which waits for the dialog to be answered.
        AnswerCopy(c.name, c.yes);
        ZyrSendCommand(list, kCmdAddFromStored);
        EXPECT_EQ(Product().m_messages.Texts(), QStringList{c.message});
        EXPECT_EQ(count(), before);
    }
    // The apostrophe in the name would end an SQL string too early unless it is escaped on the way
    // to the database, so this copy tests that too.
    AnswerCopy(u"Povodeň u O'Briena"_s, true);
    ZyrSendCommand(list, kCmdAddFromStored);
    // The list is not opened again: the copy has to appear in the one that ran the command.
    EXPECT_EQ(Cells(list, {u"NazOhrozeni"_s}), (QStringList{u"Povodeň"_s, u"Povodeň u O'Briena"_s}));

    // The function runs after SetContext has put in the own node and replaces it with the other
    // one.
    SetContext([&](CQelParam& p) { p.SetCurNode(m_nOtherNode); });
    auto* foreign = Open(new COhrozeniList, kTplOhrozeniList);
    ASSERT_NE(foreign, nullptr);
    EXPECT_FALSE(foreign->CanAddFromStored());
}

// The recount refuses a user without the list's right and runs nothing.
TEST_P(ThreatListViewTest, TheRecountRefusesAUserWithoutTheRight)
{
    SetContext({});
    auto* list = Open(new COhrozeniList, kTplOhrozeniList);
    ASSERT_NE(list, nullptr);
    // Emptied beforehand, so that any evaluation that ran in spite of the refusal would leave a
    // value to be counted below.
    Db().ExecuteSQL(u"UPDATE OhrozDusl SET UrovRizRok = NULL"_s);
    CRefusedUser user;
    // The user is a local object known by its address, so it has to be taken back before the test
    // ends. No ASSERT may stand between this line and the one that sets null, since it would
    // return with the address still set.
    ZyrSetUser(&user);
    Product().TestCore().m_strUserName = user.GetName();
    m_boxes.m_texts.clear();
    ZyrSendCommand(list, kCmdRecountAll);
    // Reset before the expectations, so the query that follows runs without the refused user.
    ZyrSetUser(nullptr);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Uživatel 'novak' nemá k této funkci přístupové právo!"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OhrozDusl WHERE UrovRizRok IS NOT NULL"_s), QStringList{u"0"_s});
}

// With the right every step runs on its own and says its success; an evaluation refused at its
// question still leaves the list reloaded after the recounts.
TEST_P(ThreatListViewTest, TheRecountRunsEachStepAndReloads)
{
    const QString persons = u"Počty osob v budovách byly úspěšně přepočítány !"_s;
    const QString threatened = u"Počty ohrožených osob v budovách byly úspěšně přepočítány !"_s;
    const QString impacts = u"Důsledky dopadů pro zpracovatele byly úspěšně přepočítány."_s;
    // The fixture's node has no risk bands of its own.
    const QString noBands =
        u"Nebylo nalezeno žádné hodnocení rizika vlastního uzlu, index a hodnocení rizika proto zůstávají prázdné!\n\n"
        "Vyplňte číselník \"Hodnocení rizik\" (Datová základna uzlu - Rizika - Hodnocení rizik)."_s;
    const struct
    {
        // One answer for each question of the four steps, in the order they are asked. The second
        // case agrees to three steps and declines the evaluation.
        std::deque<bool> answers;
        // The messages of the first three steps are the same in both cases. Declining the last
        // replaces the notice about the bands and the final success by the single message of the
        // cancelled evaluation.
        QStringList messages;
    } cases[] = {
        {{true, true, true, true},
         {persons, threatened, impacts, noBands, u"Všechna rizika v uzlu byla vyhodnocena !"_s}},
        {{true, true, true, false}, {persons, threatened, impacts, u"Vyhodnocení bylo zrušeno uživatelem !"_s}},
    };
    RiskTestProgress progress;
    for (const auto& c : cases) {
        // The number of messages, 5 or 4, tells the cases apart in the output and also goes into
        // the new name below.
        SCOPED_TRACE(c.messages.size());
        SetContext([](CQelParam& p) { p.SetCurZpr(31); });
        auto* list = Open(new COhrozeniList, kTplOhrozeniList);
        ASSERT_NE(list, nullptr);
        Product().m_messages.m_answers = c.answers;
        const QString renamed = u"Požár %1"_s.arg(c.messages.size());
        // The name is changed by SQL while the list is already open, so the list cannot know of
        // it. "Požár 5" or "Požár 4" can turn up in its cells only if the command has read the
        // rows again.
        Db().ExecuteSQL(u"UPDATE Ohrozeni SET NazOhrozeni = '%1' WHERE nOhrozeni = 1"_s.arg(renamed));
        m_boxes.m_texts.clear();
        ZyrSendCommand(list, kCmdRecountAll);
        // The order of the messages is compared too, which fixes the order of the steps. On
        // failure the questions asked are printed, as a missing or additional one shifts the
        // answers.
        EXPECT_EQ(m_boxes.m_texts, c.messages) << Product().m_messages.Texts().join(u'|').toStdString();
        EXPECT_TRUE(Cells(list, {u"NazOhrozeni"_s}).contains(renamed)) << "reloaded";
    }
}

// Makes the TEST_P bodies of this suite run; a test added to the fixture needs no entry of its own
// here.
ZYR_INSTANTIATE_DATABASE_TESTS(ThreatListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
