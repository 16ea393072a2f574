/*
 * Checks the search sheet from two sides: that its codes create the right page classes, and that
 * each page, finished untouched, yields the expected list and filter. Both tests register the
 * modules themselves and then walk the codes the sheet reports, so a newly registered code is
 * covered without being added here. The tables only hold what cannot be derived: the class of a
 * code, and the filter of a page whose condition is not empty.
 */
#include "app/seed/QelModules.h"
#include "maps/view/search/WizQMapShp.h"
#include "plan/view/search/WizQKpBudovy.h"
#include "plan/view/search/WizQKpObj.h"
#include "plan/view/search/WizQKpOhrozeni.h"
#include "plan/view/search/WizQKpOpa.h"
#include "plan/view/search/WizQKpPotreby.h"
#include "plan/view/search/WizQOpaPostupy.h"
#include "plan/view/search/WizQOpaZdroje.h"
#include "product/core/ids/QelCommandIds.h"
#include "query/view/codelists/WizQDzCodes.h"
#include "query/view/codelists/WizQObce.h"
#include "query/view/pages/WizQOpen.h"
#include "query/view/pages/WizQPage.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/contracts/view/search/WizQDzSmlouvy.h"
#include "registers/organisations/view/search/WizQDzOrg.h"
#include "registers/persons/view/search/WizQDzOsoby.h"
#include "registers/railway/view/search/WizQInfra.h"
#include "registers/resources/view/search/WizQDzProstr.h"
#include "registers/resources/view/search/WizQSkupiny.h"
#include "registers/sites/view/search/WizQDzNeblatky.h"
#include "registers/warehouses/view/search/WizQDzSklady.h"
#include "registers/warehouses/view/search/WizQDzZdroje.h"
#include "risk/view/search/WizQDzRiziko.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <typeinfo>

namespace {
namespace ZYR_UNITY_ID {

// Each module enters its own search pages from its entry point: with every module registered,
// every code of the sheet opens a page, each the class of its code.
TEST(SearchPagesTest, EveryCodeOfTheSheetOpensThePageOfItsModule)
{
    // Must come before the codes are read, as the modules are what enters them. Registering here
    // also lets the test run alone.
    QelRegisterModules();
    // Several codes may share one class: kQryMuRes, kQryMuResSimul and kQryMuResSkut all open
    // CWizQMuRes, and the three map codes open CWizQMapShp. A code should have one row only,
    // because the search below stops at the first match.
    const struct
    {
        int code;
        // A reference, since type_info objects cannot be copied.
        const std::type_info& page;
    } built[] = {
        {kQryDzMJ, typeid(CWizQDzMJ)},
        {kQryDzNd, typeid(CWizQDzNd)},
        {kQryDzNeblatky, typeid(CWizQDzNeblatky)},
        {kQryDzObr, typeid(CWizQDzObr)},
        {kQryDzOrg, typeid(CWizQDzOrg)},
        {kQryDzOrgStrukt, typeid(CWizQDzOrgStrukt)},
        {kQryDzOsoby, typeid(CWizQDzOsoby)},
        {kQryDzCzCpa, typeid(CWizQDzCzCpa)},
        {kQryKpOpa, typeid(CWizQKpOpa)},
        {kQryMuRes, typeid(CWizQMuRes)},
        {kQryMuResSimul, typeid(CWizQMuRes)},
        {kQryMuResSkut, typeid(CWizQMuRes)},
        {kQryKpOpaSily, typeid(CWizQKpOpaSily)},
        {kQryMuResSily, typeid(CWizQMuResSily)},
        {kQryKpOpaProstr, typeid(CWizQKpOpaProstr)},
        {kQryMuResProstr, typeid(CWizQMuResProstr)},
        {kQryKpOpaSlozky, typeid(CWizQKpOpaSlozky)},
        {kQryKpOpaUkoly, typeid(CWizQKpOpaUkoly)},
        {kQryMuResSlozky, typeid(CWizQMuResSlozky)},
        {kQryMuResUkoly, typeid(CWizQMuResUkoly)},
        {kQryDzSmlouvy, typeid(CWizQDzSmlouvy)},
        {kQryDzCinnosti, typeid(CWizQDzCinnosti)},
        {kQryDzRizMista, typeid(CWizQDzRizMista)},
        {kQryDzPriciny, typeid(CWizQDzPriciny)},
        {kQryDzDusledky, typeid(CWizQDzDusledky)},
        {kQryKpObj, typeid(CWizQKpObj)},
        {kQryKpOhrozeni, typeid(CWizQKpOhrozeni)},
        {kQryDzZdrojeSily, typeid(CWizQDzZdrojeSily)},
        {kQryDzZdrojeSluzby, typeid(CWizQDzZdrojeSluzby)},
        {kQryDzZdrojeProstr, typeid(CWizQDzZdrojeProstr)},
        {kQryDzZdrojeProstrUct, typeid(CWizQDzZdrojeProstr)},
        {kQryDzZdrojeProstrObraty, typeid(CWizQDzZdrojeProstr)},
        {kQryDzZdrojeProstrPohyby, typeid(CWizQDzZdrojeProstr)},
        {kQryDzProstr, typeid(CWizQDzProstr)},
        {kQryDzSluzby, typeid(CWizQDzSluzby)},
        {kQryDzSklady, typeid(CWizQDzSklady)},
        {kQryDzPracov, typeid(CWizQDzPracov)},
        {kQryKpBudovy, typeid(CWizQKpBudovy)},
        {kQryKpUlozeniNL, typeid(CWizQKpUlozeniNL)},
        {kQryKpPotreby, typeid(CWizQKpPotreby)},
        {kQryKpZasoby, typeid(CWizQKpZasoby)},
        {kQryKpSluzbyStav, typeid(CWizQKpSluzbyStav)},
        {kQryObce, typeid(CWizQObce)},
        {kQrySkupiny, typeid(CWizQSkupiny)},
        {kQryMapShpBody, typeid(CWizQMapShp)},
        {kQryMapShpUseky, typeid(CWizQMapShp)},
        {kQryMapShpPlochy, typeid(CWizQMapShp)},
        {kQryInfraDopravny, typeid(CWizQInfraDopravny)},
        {kQryInfraUseky, typeid(CWizQInfraUseky)},
        {kQryInfraMosty, typeid(CWizQInfraMosty)},
        {kQryInfraTunely, typeid(CWizQInfraTunely)},
        {kQryVlaky, typeid(CWizQVlaky)},
        {kQryInfraTrate, typeid(CWizQInfraTrate)},
        {kQryInfraVlecky, typeid(CWizQInfraVlecky)},
    };
    // Goes from the sheet to the table; the loop after it goes from the table to the sheet.
    // Together they catch a code that opens no page, a wrong class, and a table row whose code the
    // sheet lacks.
    for (int code : CWizQOpen::GetQueryCodes()) {
        const std::unique_ptr<CWizQPage> page = CWizQOpen::NewPage(code);
        // Fatal on purpose, as the page is dereferenced next; the remaining codes are then not
        // checked.
        ASSERT_NE(page, nullptr) << code;
        EXPECT_EQ(page->GetHeaderTitleId(), CWizQPage::kHeaderTitle);
        const auto* expected =
            std::find_if(std::begin(built), std::end(built), [code](const auto& b) { return b.code == code; });
        // A code without a row has still been checked for a page and its header title; only the
        // comparison of classes is left out. The kQryHlasPar code of the filter table below, for
        // example, has no row here.
        if (expected == std::end(built))
            continue;
        // Through a reference to the base, typeid gives the class of the object itself. The
        // comparison is exact, so a class derived from the expected one fails too.
        const CWizQPage& shown = *page;
        EXPECT_EQ(typeid(shown), expected->page) << code;
    }
    // The count must be exactly 1: 0 means that no module entered the code, 2 that it was entered
    // twice. Begin and end come from separate calls, so GetQueryCodes is relied on to return the
    // same container both times.
    for (const auto& b : built)
        EXPECT_EQ(std::count(CWizQOpen::GetQueryCodes().begin(), CWizQOpen::GetQueryCodes().end(), b.code), 1)
            << b.code;
}

// Every search page of the modules, opened afresh as the menu opens it.
class SearchPagesUntouchedTest : public WizQPageTest
{
protected:
    void SetUp() override
    {
        // Each case registers for itself and does not depend on the test above having run first.
        QelRegisterModules();
        WizQPageTest::SetUp();
    }
};

// A page finished as it starts searches without a choice of its own: its condition is empty but for the terms its
// builder always adds (a node is never preset, so every node's rows are found).
TEST_P(SearchPagesUntouchedTest, EveryPageFinishedAsItStartsSearchesEveryNode)
{
    // Shared by the three kQryKpOpa codes Prostr, Sily and Ukoly. Slozky has its own entry, as its
    // filter lacks the PorPrjHrany term; the kQryMuRes codes split the same way.
    const QString processors = QStringLiteral("AnPrj.nZpr IS NOT NULL AND PorPrjHrany>0");
    const QString simulatedEvents =
        QStringLiteral("AnPrj.nRes IS NOT NULL AND PorPrjHrany>0 AND AnPrjHlv.KodReseni = 0");
    // Built at run time because the node comes from the fixture: with node 7 it reads
    // "EvidDokl.nUzlu = 7". The two codes that use it are the exception to searching every node.
    const QString ownNode = QStringLiteral("EvidDokl.nUzlu = %1").arg(m_nOwnNode);
    // The filters are compared as whole strings, so spacing and the order of terms count,
    // including the space that ends the kQryKpOhrozeni entry. A change in a page's builder that
    // keeps the meaning but alters the text must be repeated here.
    const std::map<int, QString> fixedTerms = {
        {kQryKpObj, QStringLiteral("Kp.nZpr IS NOT NULL")},
        {kQryKpOhrozeni, QStringLiteral("Org.nUzlu IS NOT NULL ")},
        {kQryKpOpaProstr, processors},
        {kQryKpOpaSily, processors},
        {kQryKpOpaSlozky, QStringLiteral("AnPrj.nZpr IS NOT NULL")},
        {kQryKpOpaUkoly, processors},
        {kQryMuResProstr, simulatedEvents},
        {kQryMuResSily, simulatedEvents},
        {kQryMuResSlozky, QStringLiteral("AnPrj.nRes IS NOT NULL AND AnPrjHlv.KodReseni = 0")},
        {kQryMuResUkoly, simulatedEvents},
        {kQryEvidZukaPoz, ownNode},
        {kQryEvidZukaPozPol, ownNode},
        {kQryHlasPar, QStringLiteral("KodReseni = 0")},
        {kQryHlasSit, QStringLiteral("KodReseni = 0")},
    };
    for (int code : CWizQOpen::GetQueryCodes()) {
        // Codes without a page are passed over here, since the test above already fails for them.
        // The page made for this check is destroyed at once; Show opens the one that is tested.
        if (!CWizQOpen::NewPage(code))
            continue;
        // Adds the code to any failure reported in this round, which the messages below do not
        // name themselves.
        SCOPED_TRACE(code);
        ASSERT_NE(Show(code), nullptr);
        Grab(QStringLiteral("wizq-untouched-%1").arg(code));
        // Nothing is entered between Show and Finish, so whatever the filter holds was put there
        // by the page itself.
        const SWizQOpened opened = Finish();
        EXPECT_NE(opened.templateId, 0) << "the finish opens the page's list";
        const auto fixed = fixedTerms.find(code);
        // A code missing from the table must give an empty filter. A null QString equals an empty
        // one, so either passes. A new page that always adds a term therefore fails here until it
        // gets an entry.
        EXPECT_EQ(opened.filter, fixed == fixedTerms.end() ? QString() : fixed->second);
    }
}

// The parameterised cases above run only through this instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(SearchPagesUntouchedTest);

} // namespace ZYR_UNITY_ID
} // namespace
