/*
 * Checks the Word summaries that CTrQelWrdZdroje makes from the rows of a list: movement cards, a
 * balance and a calculation. A test opens a list with Open, and Write passes its recordset, node
 * and QMT flag to a new summary, runs it, and returns the table rows as text with the cells joined
 * by "|". One test goes through the list's own export command instead, and so uses the shared
 * office object of GetWord in place of the fixture's. The last test breaks the writing at chosen
 * texts and expects no document to remain.
 */
#include "stock/reports/view/TrQelWrdZdroje.h"

#include "framework/document/ZyrDocContent.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/office/WordFaultInjection.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/tests/support/TestTools.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ZdrojeProstrList.h"
#include "stock/documents/view/EvidDoklPolOrgList.h"
#include "stock/records/view/EvidUctList.h"
#include "stock/reports/view/tests/WordPdfPages.h"
#include "stock/reports/view/tests/WordTableRows.h"
#include "stock/view/StockTemplateIds.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Store S1 and group G1 of the own node: Deka (R1, sub-item P1, partie A, batch Š1) holds 2.5 by
// the books at 2 a unit and 3 in fact, Stan (R2) has no accounting quantity and 10 by the books.
// Hasiči took in 6 of R1 and issued 2 of it to Obec.
class TrQelWrdZdrojeTest : public RegisterViewTest
{
protected:
    // Inserts two accounting items and one document in each direction. The expected totals are
    // worked out from these amounts, so the two have to be changed together.
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The default type of means is found by its guid, as its key is not fixed. The result
        // replaces %T in the Prostr insert below.
        const QString type =
            Rows(u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + CRsProstr::kDefaultTypeGuid + u"'"_s).value(0);
        // The order matters: units come before means, means, stores and groups before the
        // accounting items, and documents before their items. The placeholder %N becomes the key
        // of the fixture's own node.
        for (const QString& sql : {
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %N, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ) VALUES "
                 "(20, 'G-P-20', %N, 'Deka', %T, 5), (21, 'G-P-21', %N, 'Stan', %T, 5)"_s,
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                 "(10, 'G-ES-10', %N, 'S1')"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) "
                 "VALUES (20, 'G-EI-20', %N, 'G1')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn, MnoStav, MnoUct, CenStavCelk, CenUctCelk, "
                 "Podpol, Partie, Sarze) VALUES "
                 "(1, 'G-A-1', %N, 1, 'R1', 'Deka', 20, 10, 20, 2, 2, 3, 2.5, 6, 5, 'P1', 'A', 'Š1'), "
                 "(2, 'G-A-2', %N, 1, 'R2', 'Stan', 21, 10, 20, 5, 5, 1, NULL, 10, 10, NULL, NULL, NULL)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                 "JeStavAkt, NazOrg1, NazOrg2, nEvidSkladu, nEvidInventSkup) VALUES "
                 "(100, 'G-ED-100', %N, 0, 'P1', '2024-03-01 00:00:00', 'A', 'Hasiči', NULL, 10, 20), "
                 "(101, 'G-ED-101', %N, 1, 'V1', '2024-03-02 00:00:00', 'A', 'Hasiči', 'Obec', 10, 20)"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-EP-200', %N, 100, 1, 1, 6), (201, 'G-EP-201', %N, 101, 1, 0, 2)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)).replace(u"%T"_s, type));
    }

    // Opens a list of the given class over the given recordset in a new frame. The frames of an
    // earlier call are cleared first, so a pointer from that call must not be used any more. The
    // result can be null, which the tests assert before going on.
    template <typename Rs, typename List> List* Open(int templateId)
    {
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        auto* list = OpenInFrame<Rs>(m_frames, new List, templateId, QString());
        // Rows are loaded in full, so that the row counts and the row loop in the tests cover the
        // whole recordset.
        if (list)
            list->LoadAllRows();
        return list;
    }

    // The summary of the list's rows on the test's office object: its tables' rows and its paragraphs.
    QStringList Write(CBaseList& list, int kind, bool qmt)
    {
        // The kind is fixed when the summary is made; the office object, the rows, the node and
        // the QMT flag must be set before Execute.
        CTrQelWrdZdroje summary(kind);
        summary.SetMsWord(&m_word);
        summary.SetSource(list.GetRecordset());
        summary.SetNode(list.GetCurNode());
        summary.SetQmt(qmt);
        EXPECT_TRUE(summary.Execute()) << summary.GetErrorText().toStdString();
        // Returns just the table rows of the first section. Titles and other paragraphs are
        // checked through Body.
        return WordTableRows(m_word.GetActiveDocument().model.m_sections.front().body);
    }

    // Each paragraph ends in "\r" here, so a test that includes it proves that a title is a whole
    // paragraph and not the start of a longer one.
    QString Body() { return ZyrDocStoryText(m_word.GetActiveDocument().model.m_sections.front().body); }

    // Separate from the shared object behind GetWord, so documents written by one do not show in
    // the other.
    CZyrMsWord m_word;
};

// The issued and returned means: a card per movement row, "Stav" of the totals received less issued.
TEST_P(TrQelWrdZdrojeTest, TheMovementListPrintsCardsAndTotals)
{
    auto* list = Open<CRsEvidDoklPoh, CEvidDoklPolOrgDList>(kTplEvidDoklPolOrgDList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // One row for each document item: 6 in by receipt P1 and 2 out by issue V1.
    ASSERT_EQ(list->GetRowCount(), 2);
    const QStringList rows = Write(*list, CTrQelWrdZdroje::kIssuedReturned, false);
    EXPECT_TRUE(Body().startsWith(u"Přehled vydaných a vrácených PKW\r"_s)) << Body().toStdString();
    // A card per row in the list's own order.
    const auto card = [](const QString& organisation, const QString& figures, const QString& prices) {
        // Builds the seven table rows expected of one card. Just the receiving organisation, the
        // quantities and the prices differ between the two cards; fields without a value keep
        // their label with nothing after it.
        return QStringList{u"Název zdroje: Deka|Ident.zdr.: R1"_s,
                           u"Evid.název kriz.sit.: |Evid.č.kriz.sit.: "_s,
                           u"Inventurní skupina: G1|Evidenční sklad: S1"_s,
                           u"Ochraňovatel: Hasiči|"_s,
                           u"Vydáno pro organizaci: "_s + organisation + u"|MJ: ks"_s,
                           figures,
                           prices};
    };
    // The expectation follows the order the list shows, so the test does not depend on its
    // sorting. An empty NazOrg2 marks the receipt: 6 x 2 = 12,00 in. The other row is the issue to
    // Obec: 2 x 2 = 4,00 out, with a negative state because nothing came in on that row.
    QStringList expected;
    for (int row = 0; row < list->GetRowCount(); ++row)
        expected << (list->GetCellText(row, list->FindColumn(u"NazOrg2"_s)).isEmpty()
                         ? card(QString(), u"Přijato: 6|Vydáno: 0|Stav: 6"_s,
                                u"Cena za příjem: 12,00|Cena za výdej: 0,00|Cena stav: 12,00"_s)
                         : card(u"Obec"_s, u"Přijato: 0|Vydáno: 2|Stav: -2"_s,
                                u"Cena za příjem: 0,00|Cena za výdej: 4,00|Cena stav: -4,00"_s));
    // The totals add up the two cards: 6 - 2 = 4 in quantity and 12 - 4 = 8,00 in price.
    expected << u"Přijato: 6|Vydáno: 2|Stav: 4"_s << u"Cena za příjem: 12,00|Cena za výdej: 4,00|Cena stav: 8,00"_s;
    // Comparing the joined rows also catches a missing, extra or misplaced row, and a failure
    // shows both texts in full.
    EXPECT_EQ(rows.join(u'\n'), expected.join(u'\n'));
    EXPECT_TRUE(Body().contains(u"\rCelkem:\r"_s));

    // The checks on the model above need no office suite; just the PDF part from here on does.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // Holds the converted files and is deleted with them at the end of the test.
    QTemporaryDir folder;
    // The pages are joined with a space because the test asks whether the texts are printed, not
    // on which page.
    const QString pdf = WordPdfPages(m_word.GetActiveDocument().model, folder.path(), u"karty"_s).join(u' ');
    for (const QString& text : {u"Přehled vydaných a vrácených PKW"_s, u"Vydáno pro organizaci: Obec"_s, u"Celkem:"_s,
                                u"Stav: 4"_s, u"Cena stav: 8,00"_s})
        EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << "\n" << pdf.toStdString();
}

// The balance of a QMT node's accounting items: the node's name on every card, the QMT row, and an
// empty quantity that shows its bare label and adds nothing.
TEST_P(TrQelWrdZdrojeTest, TheAccountingItemsPrintTheirBalance)
{
    auto* list = Open<CRsAnZdrojeProstr, CEvidUctQmtList>(kTplEvidUctQmtList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(list->GetRowCount(), 2);
    const QString node = Param().GetNodeName(m_nOwnNode);
    // With an empty name the count of cards below would match on the bare cell border and prove
    // nothing about the node.
    ASSERT_FALSE(node.isEmpty());
    // The same list is written twice with the flag changed, so a difference between the runs comes
    // from the flag and not from the data.
    for (const bool qmt : {true, false}) {
        SCOPED_TRACE(qmt ? "QMT" : "other");
        const QStringList rows = Write(*list, CTrQelWrdZdroje::kBalance, qmt);
        EXPECT_TRUE(Body().startsWith(u"Bilance prostředků\r"_s)) << Body().toStdString();
        // Two matches, one card for each accounting item; the node's name is expected with either
        // value of the flag.
        EXPECT_EQ(rows.count(u"Inventurní skupina: G1|"_s + node), 2) << rows.join(u'\n').toStdString();
        // The row with sub-item, partie, batch and nomen belongs to QMT alone, so its presence
        // must equal the flag.
        EXPECT_EQ(rows.contains(u"Podpol.: P1|Partie: A|Šarže: Š1|Nomen: "_s), qmt) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows.contains(u"Evidenční sklad: S1|Rezort: |C.index: |Mno účetní: 2,5"_s))
            << rows.join(u'\n').toStdString();
        // R2 has a NULL quantity: its cell is the label without colon or number, which sets it
        // apart from a zero.
        EXPECT_TRUE(rows.contains(u"Evidenční sklad: S1|Rezort: |C.index: |Mno účetní"_s));
        // The missing quantity of R2 adds nothing, so the total stays at 2.5, while its price
        // still counts: 5 + 10 = 15,00.
        EXPECT_EQ(rows.last(), u"Mno účetní: 2,5|Cena účetní: 15,00"_s);
    }
}

// The calculation of the means from the means summary's own command, written by this module's
// runner, and an unknown kind, which writes nothing.
TEST_P(TrQelWrdZdrojeTest, TheMeansSummaryPrintsItsCalculation)
{
    // The list's command finds the summary by this name. Without a registered runner the export
    // below could not reach it.
    ASSERT_TRUE(QelFindCommandRunner(u"CTrQelWrdZdroje"_s));
    auto* list = Open<CRsAnZdrojeProstr, CZdrojeProstrSumnpList>(kTplZdrojeProstrList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(list->GetRowCount(), 2);
    // The shared object may hold documents from earlier work; closing them makes the count of one
    // below mean this export.
    GetWord().Quit();
    // Leaves the shared object without documents for later tests, even when an assertion ends this
    // one early.
    const auto quit = qScopeGuard([] { GetWord().Quit(); });
    // Takes the user's route: the list runs its command and the runner creates and executes the
    // summary, with none of the setters called here.
    list->ExportToWord();
    ASSERT_EQ(GetWord().GetDocuments().size(), 1u) << m_boxes.m_texts.join(u'|').toStdString();
    const CZyrDocStory& body = GetWord().GetActiveDocument().model.m_sections.front().body;
    EXPECT_TRUE(ZyrDocStoryText(body).startsWith(u"Kalkulace prostředků\r"_s));
    const QStringList rows = WordTableRows(body);
    // Actual less booked quantity is summed by item: R1 gives 3 - 2.5 = 0.5 and R2, without a
    // booked quantity, gives nothing. The total is therefore 0,5 and not 4 - 2.5 = 1,5. Prices are
    // 6 + 10 = 16 against 5 + 10 = 15.
    EXPECT_EQ(rows.mid(rows.size() - 2), (QStringList{u"Mno akt.: 4|Mno účetní: 2,5|Rozdíl mno: 0,5"_s,
                                                      u"Cena akt.: 16,00|Cena účetní: 15,00|Rozdíl cen: 1,00"_s}));

    m_boxes.m_texts.clear();
    // Kind 3 has no summary. Execute must return false and name the number in its message.
    CTrQelWrdZdroje unknown(3);
    unknown.SetMsWord(&m_word);
    unknown.SetSource(list->GetRecordset());
    EXPECT_FALSE(unknown.Execute());
    EXPECT_EQ(m_boxes.m_texts,
              QStringList{u"Funkce sestavy zdrojů do MS Word nebyla pro typ = '3' implementována !"_s});
    // This test writes to m_word nowhere else, so an empty list shows that the unknown kind was
    // refused before a document was left there.
    EXPECT_TRUE(m_word.GetDocuments().empty());
}

// The office program failing in the title, in the middle of the second card or in the totals: the
// layer's error is shown and no half-written document is left to hand over.
TEST_P(TrQelWrdZdrojeTest, AnOfficeFailureWhileWritingLeavesNoDocument)
{
    auto* list = Open<CRsEvidDoklPoh, CEvidDoklPolOrgDList>(kTplEvidDoklPolOrgDList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(list->GetRowCount(), 2);
    const struct
    {
        // Names the case in the trace of a failure.
        const char* where;
        // The start of the text at whose typing the office object is made to fail.
        QString typed;
        // Which occurrence fails. The organisation label is typed once on a card, so 2 means the
        // second card, when the first is already complete.
        int nth;
    } cases[] = {
        {"title", u"Přehled vydaných"_s, 1},
        {"second card", u"Vydáno pro organizaci"_s, 2},
        {"totals", u"Celkem:"_s, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The messages are compared as a whole list below, so those of the previous case have to
        // go first.
        m_boxes.m_texts.clear();
        CTrQelWrdZdroje summary(CTrQelWrdZdroje::kIssuedReturned);
        summary.SetMsWord(&m_word);
        summary.SetSource(list->GetRecordset());
        // Has to exist before Execute and lasts to the end of this pass, so the next case starts
        // with its own fault and the write after the loop with none.
        const CWordFaultInjection fault(c.typed, c.nth);
        EXPECT_FALSE(summary.Execute());
        // Makes sure that the run failed at the chosen text. A changed label would otherwise go
        // unnoticed if the run failed for another reason.
        EXPECT_TRUE(fault.HasFired());
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Dokument MS Word se nepodařilo vygenerovat  !"_s});
        // Unlike a stock document that fails half way, which is kept, an unfinished summary is
        // closed again.
        EXPECT_TRUE(m_word.GetDocuments().empty());
    }
    // The same office object writes the whole summary once nothing fails.
    const QStringList rows = Write(*list, CTrQelWrdZdroje::kIssuedReturned, false);
    // The last row holds the complete price totals, so the writing went through to the end after
    // three failures on the same object.
    EXPECT_EQ(rows.last(), u"Cena za příjem: 12,00|Cena za výdej: 4,00|Cena stav: 8,00"_s);
    // Just the successful run has left a document; the three failed ones added none.
    EXPECT_EQ(m_word.GetDocuments().size(), 1u);
}

// Supplies the parameters for the TEST_P cases above, which do not run without it.
ZYR_INSTANTIATE_DATABASE_TESTS(TrQelWrdZdrojeTest);

} // namespace ZYR_UNITY_ID
} // namespace
