/*
 * Finds the search page of a query code and runs the modal sheet that shows it. Pages come from
 * two places: a fixed table of the code-list pages and a map that RegisterPage fills, with one
 * claim list guarding both against a second page for a code. QelRunQuerySearch first checks that
 * the code has a page, then runs a CTrWizQOpen, whose DoPrepare builds the sheet and shows it. The
 * query code must be set before CreateQueryPage, which picks the page from it.
 */
#include "query/view/pages/WizQOpen.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ids/QelCommandIds.h"
#include "query/view/codelists/WizQDzCodes.h"
#include "query/view/codelists/WizQObce.h"

#include <algorithm>
#include <map>

namespace {

using CPageFactory = CWizQPageFactory;

// A plain function pointer known at compile time, so kOwnPages can be constexpr and no page is
// built until a factory is called.
template <class Page> constexpr CPageFactory PageOf = WizQPageOf<Page>;

// The codes of the sheet, whether a page is built for them or not; the received-items and
// dispatched-items pages have codes of their own, apart from the person update and the
// measure-card import.
constexpr int kQueryCodes[] = {
    kQryKpBudovy,
    kQryDzCinnosti,
    kQryDzDusledky,
    kQryInfraDopravny,
    kQryInfraMosty,
    kQryInfraTunely,
    kQryInfraUseky,
    kQryKpObj,
    kQryMapPodkl,
    kQryMapZakrSkup,
    kQryDzMJ,
    kQryDzNd,
    kQryDzNeblatky,
    kQryObce,
    kQryDzObr,
    kQryKpOhrozeni,
    kQryKpOpa,
    kQryKpOpaProstr,
    kQryKpOpaSily,
    kQryKpOpaSlozky,
    kQryKpOpaUkoly,
    kQryDzOrg,
    kQryDzOrgStrukt,
    kQryDzOsoby,
    kQryKpPotreby,
    kQryDzPracov,
    kQryDzPriciny,
    kQryDzProstr,
    kQryDzRizMista,
    kQryMapShpBody,
    kQryMapShpPlochy,
    kQryShpSkup,
    kQryMapShpUseky,
    kQryDzSklady,
    kQrySkupiny,
    kQryDzSluzby,
    kQryKpSluzbyStav,
    kQryDzSmlouvy,
    kQryMuRes,
    kQryMuResProstr,
    kQryMuResSily,
    kQryMuResSlozky,
    kQryMuResUkoly,
    kQryKpUlozeniNL,
    kQryVlaky,
    kQryKpZasoby,
    kQryDzZdrojeProstr,
    kQryDzZdrojeSily,
    kQryDzZdrojeSluzby,
    kQryEvidDoklObratyQmt,
    kQryEvidZukaPoz,
    kQryEvidZukaPozPol,
    kQryEvidZukaObraty,
    kQryHlasPar,
    kQryHlasSit,
    kQryInfraTrate,
    kQryInfraVlecky,
    kQryMuResSimul,
    kQryMuResSkut,
    kQryDzZdrojeProstrUct,
    kQryEvidDoklPrevody,
    kQryEvidDoklProtokoly,
    kQryEvidDoklPrijmy,
    kQryEvidDoklPrijmyQmt,
    kQryEvidDoklVydeje,
    kQryEvidDoklVydejeQmt,
    kQryDzZdrojeProstrObraty,
    kQryDzZdrojeProstrPohyby,
    kQryEvidZukaNaskl,
    kQryEvidZukaVyskl,
    kQryDzCzCpa,
};

struct SQueryPage
{
    int code;
    CPageFactory page;
};

// The pages of the code lists, which lie below the sheet; the modules above enter their own.
constexpr SQueryPage kOwnPages[] = {
    {kQryDzMJ, PageOf<CWizQDzMJ>},       {kQryDzNd, PageOf<CWizQDzNd>}, {kQryDzObr, PageOf<CWizQDzObr>},
    {kQryDzCzCpa, PageOf<CWizQDzCzCpa>}, {kQryObce, PageOf<CWizQObce>},
};

// The pages that the modules above enter at start.
std::map<int, CWizQPageFactory>& RegisteredPages()
{
    // Constructed on the first call, so a registration made while another source file initialises
    // its statics still finds a ready map.
    static std::map<int, CWizQPageFactory> pages;
    return pages;
}

// The sheet's own pages are there from the start.
CZyrRegistrants& PageRegistrants()
{
    static CZyrRegistrants registrants = [] {
        CZyrRegistrants sheet(QStringLiteral("stránky hledání"));
        const CZyrRegistrant registrant(QStringLiteral("query/view"));
        // With the own codes claimed before any outside claim gets in, registering kQryObce, for
        // example, collides here instead of adding a map entry that NewPage would never reach.
        for (const SQueryPage& entry : kOwnPages)
            sheet.Claim(entry.code);
        return sheet;
    }();
    return registrants;
}

} // namespace

CWizQOpen::CWizQOpen(QWidget* parent) : CZyrPropertySheetEx(kCaption, parent)
{
    EnableClearButton();
}

const std::vector<int>& CWizQOpen::GetQueryCodes()
{
    static const std::vector<int> codes = [] {
        std::vector<int> list(std::begin(kQueryCodes), std::end(kQueryCodes));
        std::sort(list.begin(), list.end());
        return list;
    }();
    return codes;
}

// Builds a new page on each call, and the caller owns it. A null factory in the map counts as no
// page.
std::unique_ptr<CWizQPage> CWizQOpen::NewPage(int nQueryId)
{
    for (const SQueryPage& entry : kOwnPages) {
        if (entry.code == nQueryId)
            return entry.page();
    }
    const auto registered = RegisteredPages().find(nQueryId);
    return registered != RegisteredPages().end() && registered->second ? registered->second() : nullptr;
}

void CWizQOpen::RegisterPage(int nQueryId, CWizQPageFactory factory)
{
    // The claim comes first because it throws on a taken code; the map then stays as it was.
    PageRegistrants().Claim(nQueryId);
    RegisteredPages().emplace(nQueryId, factory);
}

void CWizQOpen::CreateQueryPage()
{
    // Without a page m_pPage stays null, which DoPrepare detects through HasQueryPage before it
    // shows anything.
    std::unique_ptr<CWizQPage> page = NewPage(m_nQueryId);
    if (!page)
        return;
    m_pPage = page.release();
    AddPage(m_pPage);
}

CTrWizQOpen::CTrWizQOpen() : CZyrTransaction(ZyrAppDatabase(), false)
{
    SetUseTransaction(false);
    SetRight(-2, -1);
}

CTrWizQOpen::~CTrWizQOpen() = default;

bool CTrWizQOpen::DoPrepare()
{
    // The sheet is a member, so it outlives this call and goes with the command or the next
    // DoPrepare.
    m_pSheet = std::make_unique<CWizQOpen>();
    m_pSheet->SetQueryId(m_nQueryId);
    m_pSheet->SetCallerFrame(m_pCallerFrame);
    m_pSheet->CreateQueryPage();
    if (!m_pSheet->HasQueryPage())
        return false;
    const int result = m_pSheet->DoModal();
    return result == kCmdWizFinish || result == 1;
}

bool QelRunQuerySearch(int nQueryId, CZyrParamCreate* pRequest)
{
    // The page made here only answers whether the code has one and is destroyed at once; the sheet
    // creates its own. True therefore means that the search was started, not that the user
    // finished it.
    if (!CWizQOpen::NewPage(nQueryId))
        return false;
    CTrWizQOpen command;
    command.SetQueryId(nQueryId);
    command.SetCallerFrame(pRequest ? pRequest->m_pCallerFrame : nullptr);
    command.Execute();
    return true;
}
