/*
 * Checks the pages that narrow an export: the crisis plan with its processor, document and
 * chapter, the threat tables with an optional processor, and the stock tables with their document
 * filters. SeedPlans() supplies the rows behind the first two, and the literal keys in the
 * expectations refer to those rows. The tests walk back and forth within one sheet, because much
 * of what they verify is which values a page keeps, refreshes or drops when it is shown again.
 */
#include "exchange/transfer/view/tests/WizPrenTest.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/testkit/TreeItems.h"
#include "plan/RsKp.h"
#include "plan/documents/view/KpObjTree.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;
using namespace WizPrenTesting;

// The pages that choose what an export takes: the crisis plan's chapters, the threat and the stock tables.
class WizPrenTablesTest : public WizPrenTest
{
};

TEST_P(WizPrenTablesTest, TheCrisisPlanPagesChooseAChapterAndRebuildTheTreeOnlyForAnotherDocument)
{
    // Has to run before the sheet is opened, since the lists of the plan pages are offered from
    // the stored rows.
    SeedPlans();
    CTrWizPrenChoice choice = Choice(8445);
    choice.exportMode = 2;
    CWizPren sheet;
    sheet.Open(choice);
    ASSERT_EQ(ActivePage(sheet), 8445);
    // The fields are chosen from the top down, because each list depends on the choice above it.
    // Choose() also returns the entries offered, which is what the next expectations compare.
    Choose(sheet.m_pageKpZpr, kNodeControl, u"Krajský úřad"_s);
    // The organisations of the node's processors, and the processors of the organisation chosen.
    EXPECT_EQ(Choose(sheet.m_pageKpZpr, kNazOrg, u"Krajský úřad"_s),
              (QStringList{u"Hasičský záchranný sbor"_s, u"Krajský úřad"_s}));
    EXPECT_EQ(Choose(sheet.m_pageKpZpr, kNazZpr, u"Odbor krizového řízení"_s),
              QStringList{u"Odbor krizového řízení"_s});
    Grab(sheet);
    Next(sheet);
    ASSERT_EQ(ActivePage(sheet), 8443) << Boxes().join(u'\n').toStdString();
    // The other organisation's processor of the same name has a plan of its own, which is not offered.
    EXPECT_EQ(Choose(sheet.m_pageKpKp, kNazKp, u"Krizový plán"_s), QStringList{u"Krizový plán"_s});
    // Two versions are offered under one name, so the name alone does not identify a document; the
    // version settles it.
    EXPECT_EQ(Choose(sheet.m_pageKpKp, kIdeVerKp, u"1.0"_s), (QStringList{u"1.0"_s, u"2.0"_s}));
    Grab(sheet);
    Next(sheet);
    ASSERT_EQ(ActivePage(sheet), 8444) << Boxes().join(u'\n').toStdString();
    // The pointer is kept for the rest of the test. It belongs to the page, which lives as long as
    // the sheet, and the blocks below rely on it across page changes.
    CKpObjTree* tree = sheet.m_pageKpKpobj.GetTree();
    // In the compared texts two spaces stand for one level, so "Povodně" lies under "Ohrožení" and
    // the root is the document with its version.
    EXPECT_EQ(TreeItemTexts(tree),
              (QStringList{u"Krizový plán, verze: 1.0#3"_s, u"  Úvod#4"_s, u"  Ohrožení#4"_s, u"    Povodně#4"_s}));
    // The chapter is selected by its key and not its text, and the same 62 must come out as
    // kpChapter after Next.
    ASSERT_TRUE(SelectTreeKey(tree, 62));
    EXPECT_TRUE(Button(sheet.m_pageKpKpobj, kSubchapters)->isChecked());
    Grab(sheet);
    Next(sheet);
    ASSERT_EQ(ActivePage(sheet), 8447);
    EXPECT_EQ(sheet.GetChoice().kpChapter, 62);
    EXPECT_TRUE(sheet.GetChoice().kpWithSubchapters);

    {
        SCOPED_TRACE("back and forth without another document: the tree and its chapter stay");
        // The address of the root item serves as the mark of the tree. If the page filled the tree
        // again the root would be another item, even with the same texts.
        const QTreeWidgetItem* root = tree->topLevelItem(0);
        Back(sheet);
        // Unticked after the first Back, when the chapter page is active again. The new value has
        // to survive two more pages back and the way forward.
        Button(sheet.m_pageKpKpobj, kSubchapters)->click();
        Back(sheet);
        Back(sheet);
        ASSERT_EQ(ActivePage(sheet), 8445);
        for (const auto& [id, text] :
             {std::pair{kNodeControl, u"Krajský úřad"_s}, std::pair{kNazOrg, u"Krajský úřad"_s},
              std::pair{kNazZpr, u"Odbor krizového řízení"_s}})
            EXPECT_EQ(ComboOf(sheet.m_pageKpZpr, id)->currentText(), text);
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8443) << Boxes().join(u'\n').toStdString();
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8444) << Boxes().join(u'\n').toStdString();
        EXPECT_EQ(tree->topLevelItem(0), root);
        EXPECT_EQ(tree->GetCurrentKey(), 62);
        Next(sheet);
        EXPECT_EQ(sheet.GetChoice().kpChapter, 62);
        EXPECT_FALSE(sheet.GetChoice().kpWithSubchapters);
    }
    {
        SCOPED_TRACE("another version is another document: its tree, no chapter chosen");
        // Two steps back from the file page: over the chapter page to the page of the document.
        Back(sheet);
        Back(sheet);
        Choose(sheet.m_pageKpKp, kIdeVerKp, u"2.0"_s);
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8444) << Boxes().join(u'\n').toStdString();
        // Version 1.0 has key 50 and version 2.0 has key 51, so the page must now hold the tree of
        // another document.
        EXPECT_EQ(sheet.m_pageKpKpobj.GetTreeDocument(), 51);
        EXPECT_EQ(TreeItemTexts(tree), (QStringList{u"Krizový plán, verze: 2.0#3"_s, u"  Část A#4"_s}));
        // Key 0 means that no chapter is selected. Keeping 62 here would point to a chapter of the
        // other version.
        EXPECT_EQ(tree->GetCurrentKey(), 0);
    }
}

// What the crisis-plan pages refuse on Next, and let go of on Back.
TEST_P(WizPrenTablesTest, TheCrisisPlanPagesRefuseAnEmptyFieldAndADocumentVersionThatIsNotStored)
{
    SeedPlans();
    // Returns a function that fills the row later, in the loop. The capture by value is needed,
    // because the parameters no longer exist by then.
    const auto processor = [](long node, const QString& organisation, const QString& name) {
        return [=](CRsKp& document) {
            document.m_pZpr->m_pOrg->m_nUzlu = node;
            document.m_pZpr->m_pOrg->m_strNazOrg = organisation;
            document.m_pZpr->m_strNazZpr = name;
        };
    };
    // Key, name and version are set independently, so that a row can combine a key with a version
    // that does not belong to it.
    const auto plan = [](long key, const QString& name, const QString& version) {
        return [=](CRsKp& document) {
            document.m_nKp = key;
            document.m_strNazKp = name;
            document.m_strIdeVerKp = version;
        };
    };
    struct Case
    {
        const char* name;
        int page;
        std::function<void(CRsKp&)> fill;
        QString box;
    };
    // The fields are checked from the top and the first empty one is named: with the node missing,
    // the box speaks of the node although the other two are empty as well. In the last two rows
    // nothing is empty. Key 50 with version "3.0" is refused although the key is valid, and
    // version "1.0" without a key is refused although such a version is stored, so key and text
    // must agree.
    const Case cases[] = {
        {"no node", 8445, processor(kPseudoNullLong, QString(), QString()), u"Pole \"Název uzlu\" není vyplněné !"_s},
        {"no organisation", 8445, processor(1, QString(), QString()),
         u"Pole \"Název organizace zpracovatele\" není vyplněné !"_s},
        {"no processor", 8445, processor(1, u"Krajský úřad"_s, QString()),
         u"Pole \"Název zpracovatele\" není vyplněné !"_s},
        {"no document", 8443, plan(kPseudoNullLong, QString(), QString()),
         u"Pole \"Název dokumentu\" není vyplněné !"_s},
        {"no version", 8443, plan(kPseudoNullLong, u"Krizový plán"_s, QString()),
         u"Pole \"Verze dokumentu\" není vyplněné !"_s},
        {"a version typed over the list keeps the document chosen before", 8443, plan(50, u"Krizový plán"_s, u"3.0"_s),
         u"Dokument krizového plánování 'Krizový plán' ve verzi '3.0' nebyl nalezen !"_s},
        {"a version never chosen", 8443, plan(kPseudoNullLong, u"Krizový plán"_s, u"1.0"_s),
         u"Dokument krizového plánování 'Krizový plán' ve verzi '1.0' nebyl nalezen !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTrWizPrenChoice choice = Choice(c.page);
        choice.exportMode = 2;
        // A new sheet for each row, so that a value filled in by one row cannot make the next one
        // pass.
        CWizPren sheet;
        sheet.Open(choice);
        ASSERT_EQ(ActivePage(sheet), c.page);
        c.fill(*sheet.GetDocument());
        // Shows the values just written to the row in the controls; Next then finds them there.
        sheet.GetActivePage()->UpdateData(false);
        Product().m_messages.m_messages.clear();
        Next(sheet);
        EXPECT_EQ(ActivePage(sheet), c.page);
        EXPECT_EQ(Boxes(), QStringList{c.box});
        // Cleared between the two moves to show that Back does no checking: it leaves the page
        // with the same bad values and posts nothing.
        Product().m_messages.m_messages.clear();
        Back(sheet);
        EXPECT_NE(ActivePage(sheet), c.page);
        EXPECT_EQ(Boxes(), QStringList());
    }
}

TEST_P(WizPrenTablesTest, TheThreatTablesTakeTheNodeOverAndNarrowToAProcessorOnlyWithItsOrganisation)
{
    SeedPlans();
    CTrWizPrenChoice choice = Choice(8451);
    choice.exportMode = 3;
    CWizPren sheet;
    sheet.Open(choice);
    ASSERT_EQ(ActivePage(sheet), 8451);
    CWizPrenExpXls& tables = sheet.m_pageXls;
    // With no node chosen the page answers -1.
    EXPECT_EQ(tables.GetNode(), -1);
    Choose(tables, kNodeControl, u"Krajský úřad"_s);
    Next(sheet);
    ASSERT_EQ(ActivePage(sheet), 8611);
    EXPECT_EQ(tables.GetNode(), 1);
    CWizPrenExpXls2& threats = sheet.m_pageXls2;
    // This page has no choice of node of its own; it displays the one taken over from the page
    // before.
    EXPECT_EQ(Edit(threats, kNodeNameWizPrenXlsLast)->text(), u"Krajský úřad"_s);
    // The list begins with an empty entry, because here, unlike on the crisis-plan pages, the
    // processor may be left out.
    EXPECT_EQ(Choose(threats, kNazOrg, QString()),
              (QStringList{QString(), u"Hasičský záchranný sbor"_s, u"Krajský úřad"_s}));
    struct Case
    {
        const char* name;
        QString organisation;
        QString processor;
        // The key expected from GetProcessor(), with -1 for no processor found.
        long key;
        QString box;
    };
    // The same processor name exists in two organisations and gives 31 or 30, so it is resolved
    // only together with its organisation. A pair that the node does not have gives -1 but is let
    // through without a box. What is refused is half a pair: an organisation alone or a processor
    // alone.
    const Case cases[] = {
        {"neither", QString(), QString(), -1, QString()},
        {"the processor of the organisation", u"Hasičský záchranný sbor"_s, u"Odbor krizového řízení"_s, 31, QString()},
        {"the same name in the other organisation", u"Krajský úřad"_s, u"Odbor krizového řízení"_s, 30, QString()},
        {"a name the node lacks", u"Krajský úřad"_s, u"Odbor, který není"_s, -1, QString()},
        {"another node's processor", u"Obecní úřad Lhota"_s, u"Starosta"_s, -1, QString()},
        {"an organisation alone", u"Krajský úřad"_s, QString(), -1, u"Pole \"Název zpracovatele\" není vyplněné !"_s},
        {"a processor alone", QString(), u"Odbor krizového řízení"_s, -1,
         u"Pole \"Název organizace zpracovatele\" není vyplněné !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is typed and not picked from the list, since several rows use names that the
        // list does not offer.
        ComboOf(threats, kNazOrg)->setEditText(c.organisation);
        ComboOf(threats, kNazZpr)->setEditText(c.processor);
        EXPECT_EQ(threats.GetProcessor(), c.key);
        Product().m_messages.m_messages.clear();
        // Called on the page itself instead of pressing Finish, so the sheet stays where it is for
        // the next row. It returns false exactly when a box is expected.
        EXPECT_EQ(threats.OnWizardFinish(), c.box.isEmpty());
        EXPECT_EQ(Boxes(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        if (c.box.isEmpty()) {
            // Checked only for accepted rows, as a refused one need not have passed its value on
            // to the choice.
            EXPECT_EQ(sheet.GetChoice().excelProcessor, c.key);
        }
    }
    {
        SCOPED_TRACE("another node chosen after going back");
        // The last row above left a processor name in its field. Finding both fields empty after
        // the change of node therefore shows that the page cleared them.
        Back(sheet);
        Choose(tables, kNodeControl, u"Obec Lhota"_s);
        Next(sheet);
        ASSERT_EQ(ActivePage(sheet), 8611);
        EXPECT_EQ(Edit(threats, kNodeNameWizPrenXlsLast)->text(), u"Obec Lhota"_s);
        EXPECT_EQ(ComboOf(threats, kNazOrg)->currentText(), QString());
        EXPECT_EQ(ComboOf(threats, kNazZpr)->currentText(), QString());
        EXPECT_EQ(Choose(threats, kNazOrg, u"Obecní úřad Lhota"_s), (QStringList{QString(), u"Obecní úřad Lhota"_s}));
        // The list follows the organisation of the new node, and the key found is 32, a processor
        // that was refused as another node's a moment ago.
        EXPECT_EQ(Choose(threats, kNazZpr, u"Starosta"_s), QStringList{u"Starosta"_s});
        EXPECT_EQ(threats.GetProcessor(), 32);
    }
    {
        SCOPED_TRACE("no node");
        Back(sheet);
        // The empty entry takes the choice back, so GetNode() returns to -1 and the next page
        // shows no node name.
        Choose(tables, kNodeControl, QString());
        EXPECT_EQ(tables.GetNode(), -1);
        Next(sheet);
        EXPECT_EQ(Edit(threats, kNodeNameWizPrenXlsLast)->text(), QString());
    }
}

TEST_P(WizPrenTablesTest, TheStockTablesFilterTheDocumentsAndOfferTheZepoStatesOnlyOnQmtNodes)
{
    // The stock tables on 8702 are what follows the register tables when this flag is set; without
    // it Next leads to the threat tables on 8611.
    m_pEdition->m_bTpkv = true;
    struct Filters
    {
        QString receipt;
        QString issue;
        QString batch;
        QString receiptFilter;
        QString issueFilter;
        QString batchFilter;
    };
    // An empty field leaves only the condition on KodEvidDokl, which is 0 for receipts and 1 for
    // issues; the batch then has no filter at all. A quote in the text is doubled for SQL: V'02
    // becomes 'V''02'. Without that it would end the literal early and break the condition.
    const Filters filters[] = {
        {QString(), QString(), QString(), u"KodEvidDokl = 0"_s, u"KodEvidDokl = 1"_s, QString()},
        {u"P-01"_s, u"V'02"_s, u"A'1"_s, u"KodEvidDokl = 0 AND IdeEvidDokl = 'P-01'"_s,
         u"KodEvidDokl = 1 AND IdeEvidDokl = 'V''02'"_s, u"Partie = 'A''1'"_s},
    };
    for (const int designation : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(designation);
        m_shell.m_pContext->m_nDesignation = designation;
        // Of the six designations tried, only 2 and 3 count as QMT nodes.
        const bool qmt = designation == 2 || designation == 3;
        CTrWizPrenChoice choice = Choice(8702);
        choice.exportMode = 3;
        CWizPren sheet;
        sheet.Open(choice);
        ASSERT_EQ(ActivePage(sheet), 8702);
        CWizPrenExpXls3& stock = sheet.m_pageXls3;
        // The sheet is not shown in this test, so isVisible() would be false throughout.
        // isVisibleTo() tells whether the control would appear if the sheet did.
        EXPECT_EQ(ZyrFindControl(&stock, kZakres)->isVisibleTo(&sheet), qmt);
        for (const Filters& f : filters) {
            Edit(stock, kReceiptIdent)->setText(f.receipt);
            Edit(stock, kIssueIdent)->setText(f.issue);
            Edit(stock, kPartie)->setText(f.batch);
            // Set to a definite state instead of clicked, since the same sheet is used for both
            // filter rows.
            Button(stock, kZepo)->setChecked(!f.batch.isEmpty());
            // The receipt and issue filters apply to each designation and can be read at once. The
            // batch filter and the tick are read after the page has been left and shown again.
            EXPECT_EQ(stock.GetReceiptFilter(), f.receiptFilter);
            EXPECT_EQ(stock.GetIssueFilter(), f.issueFilter);
            // A page shown again hides what a node without the ZEPO states may not export.
            Back(sheet);
            Next(sheet);
            ASSERT_EQ(ActivePage(sheet), 8702);
            // With batch A'1, designation 2 keeps the filter Partie = 'A''1' and the tick, while
            // designation 0 loses both, although they were entered.
            EXPECT_EQ(stock.GetBatchFilter(), qmt ? f.batchFilter : QString());
            EXPECT_EQ(stock.IsTicked(kZepo), qmt && !f.batch.isEmpty());
        }
    }
}

// Runs the suite for the parameters of the database tests; TEST_P alone would only define the
// bodies.
ZYR_INSTANTIATE_DATABASE_TESTS(WizPrenTablesTest);

} // namespace ZYR_UNITY_ID
} // namespace
