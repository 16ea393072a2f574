#include "query/view/pages/WizQOpen.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelCommandIds.h"
#include "query/view/mappages/WizQMapShp.h"
#include "query/view/plans/WizQKpBudovy.h"
#include "query/view/plans/WizQKpObj.h"
#include "query/view/plans/WizQKpOhrozeni.h"
#include "query/view/plans/WizQKpOpa.h"
#include "query/view/plans/WizQKpPotreby.h"
#include "query/view/plans/WizQOpaPostupy.h"
#include "query/view/plans/WizQOpaZdroje.h"
#include "query/view/registers/WizQDzCodes.h"
#include "query/view/registers/WizQDzOrg.h"
#include "query/view/registers/WizQDzOsoby.h"
#include "query/view/registers/WizQDzProstr.h"
#include "query/view/registers/WizQDzRiziko.h"
#include "query/view/registers/WizQDzSklady.h"
#include "query/view/registers/WizQDzSmlouvy.h"
#include "query/view/registers/WizQDzZdroje.h"
#include "query/view/registers/WizQInfra.h"
#include "query/view/registers/WizQObce.h"
#include "query/view/registers/WizQSkupiny.h"

#include <algorithm>
#include <map>

namespace {

using CPageFactory = CWizQPageFactory;

template <class Page> constexpr CPageFactory PageOf = WizQPageOf<Page>;

template <long Kind> std::unique_ptr<CWizQPage> MapShpPageOf()
{
    return std::make_unique<CWizQMapShp>(Kind);
}

// The event-solution page with the event kind of its code.
template <long kind> std::unique_ptr<CWizQPage> EventPageOf()
{
    auto page = std::make_unique<CWizQMuRes>();
    page->PresetEventKind(kind);
    return page;
}

// The page with the overview that its command presets.
template <class Page, long Overview> std::unique_ptr<CWizQPage> PresetPageOf()
{
    auto page = std::make_unique<Page>();
    page->SetPresetOverview(Overview);
    return page;
}

struct SQueryCode
{
    int code;
    CPageFactory page; // null: the page is not in the program yet
};

// The codes of the sheet; the received-items and dispatched-items pages have codes of their own,
// apart from the person update and the measure-card import.
constexpr SQueryCode kQueryCodes[] = {
    {kQryKpBudovy, PageOf<CWizQKpBudovy>},
    {kQryDzCinnosti, PageOf<CWizQDzCinnosti>},
    {kQryDzDusledky, PageOf<CWizQDzDusledky>},
    {kQryInfraDopravny, PageOf<CWizQInfraDopravny>},
    {kQryInfraMosty, PageOf<CWizQInfraMosty>},
    {kQryInfraTunely, PageOf<CWizQInfraTunely>},
    {kQryInfraUseky, PageOf<CWizQInfraUseky>},
    {kQryKpObj, PageOf<CWizQKpObj>},
    {kQryMapPodkl, nullptr},
    {kQryMapZakrSkup, nullptr},
    {kQryDzMJ, PageOf<CWizQDzMJ>},
    {kQryDzNd, PageOf<CWizQDzNd>},
    {kQryDzNeblatky, PageOf<CWizQDzNeblatky>},
    {kQryObce, PageOf<CWizQObce>},
    {kQryDzObr, PageOf<CWizQDzObr>},
    {kQryKpOhrozeni, PageOf<CWizQKpOhrozeni>},
    {kQryKpOpa, PageOf<CWizQKpOpa>},
    {kQryKpOpaProstr, PageOf<CWizQKpOpaProstr>},
    {kQryKpOpaSily, PageOf<CWizQKpOpaSily>},
    {kQryKpOpaSlozky, PageOf<CWizQKpOpaSlozky>},
    {kQryKpOpaUkoly, PageOf<CWizQKpOpaUkoly>},
    {kQryDzOrg, PageOf<CWizQDzOrg>},
    {kQryDzOrgStrukt, PageOf<CWizQDzOrgStrukt>},
    {kQryDzOsoby, PageOf<CWizQDzOsoby>},
    {kQryKpPotreby, PageOf<CWizQKpPotreby>},
    {kQryDzPracov, PageOf<CWizQDzPracov>},
    {kQryDzPriciny, PageOf<CWizQDzPriciny>},
    {kQryDzProstr, PageOf<CWizQDzProstr>},
    {kQryDzRizMista, PageOf<CWizQDzRizMista>},
    {kQryMapShpBody, MapShpPageOf<0>},
    {kQryMapShpPlochy, MapShpPageOf<2>},
    {kQryShpSkup, nullptr},
    {kQryMapShpUseky, MapShpPageOf<1>},
    {kQryDzSklady, PageOf<CWizQDzSklady>},
    {kQrySkupiny, PageOf<CWizQSkupiny>},
    {kQryDzSluzby, PageOf<CWizQDzSluzby>},
    {kQryKpSluzbyStav, PageOf<CWizQKpSluzbyStav>},
    {kQryDzSmlouvy, PageOf<CWizQDzSmlouvy>},
    {kQryMuRes, PageOf<CWizQMuRes>},
    {kQryMuResProstr, PageOf<CWizQMuResProstr>},
    {kQryMuResSily, PageOf<CWizQMuResSily>},
    {kQryMuResSlozky, PageOf<CWizQMuResSlozky>},
    {kQryMuResUkoly, PageOf<CWizQMuResUkoly>},
    {kQryKpUlozeniNL, PageOf<CWizQKpUlozeniNL>},
    {kQryVlaky, PageOf<CWizQVlaky>},
    {kQryKpZasoby, PageOf<CWizQKpZasoby>},
    {kQryDzZdrojeProstr, PageOf<CWizQDzZdrojeProstr>},
    {kQryDzZdrojeSily, PageOf<CWizQDzZdrojeSily>},
    {kQryDzZdrojeSluzby, PageOf<CWizQDzZdrojeSluzby>},
    {kQryEvidDoklObratyQmt, nullptr},
    {kQryEvidZukaPoz, nullptr},
    {kQryEvidZukaPozPol, nullptr},
    {kQryEvidZukaObraty, nullptr},
    {kQryHlasPar, nullptr},
    {kQryHlasSit, nullptr},
    {kQryInfraTrate, PageOf<CWizQInfraTrate>},
    {kQryInfraVlecky, PageOf<CWizQInfraVlecky>},
    {kQryMuResSimul, EventPageOf<0>},
    {kQryMuResSkut, EventPageOf<1>},
    {kQryDzZdrojeProstrUct, PresetPageOf<CWizQDzZdrojeProstr, 7>},
    {kQryEvidDoklPrevody, nullptr},
    {kQryEvidDoklProtokoly, nullptr},
    {kQryEvidDoklPrijmy, nullptr},
    {kQryEvidDoklPrijmyQmt, nullptr},
    {kQryEvidDoklVydeje, nullptr},
    {kQryEvidDoklVydejeQmt, nullptr},
    {kQryDzZdrojeProstrObraty, PresetPageOf<CWizQDzZdrojeProstr, 27>},
    {kQryDzZdrojeProstrPohyby, PresetPageOf<CWizQDzZdrojeProstr, 28>},
    {kQryEvidZukaNaskl, nullptr},
    {kQryEvidZukaVyskl, nullptr},
    {kQryDzCzCpa, PageOf<CWizQDzCzCpa>},
};

// The pages that the modules above enter at start.
std::map<int, CWizQPageFactory>& RegisteredPages()
{
    static std::map<int, CWizQPageFactory> pages;
    return pages;
}

// The sheet's own pages are there from the start.
CZyrRegistrants& PageRegistrants()
{
    static CZyrRegistrants registrants = [] {
        CZyrRegistrants sheet(QStringLiteral("stránky hledání"));
        const CZyrRegistrant registrant(QStringLiteral("query/view"));
        for (const SQueryCode& entry : kQueryCodes) {
            if (entry.page)
                sheet.Claim(entry.code);
        }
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
        std::vector<int> list;
        for (const SQueryCode& entry : kQueryCodes)
            list.push_back(entry.code);
        std::sort(list.begin(), list.end());
        return list;
    }();
    return codes;
}

std::unique_ptr<CWizQPage> CWizQOpen::NewPage(int nQueryId)
{
    for (const SQueryCode& entry : kQueryCodes) {
        if (entry.code == nQueryId && entry.page)
            return entry.page();
    }
    const auto registered = RegisteredPages().find(nQueryId);
    return registered != RegisteredPages().end() && registered->second ? registered->second() : nullptr;
}

void CWizQOpen::RegisterPage(int nQueryId, CWizQPageFactory factory)
{
    PageRegistrants().Claim(nQueryId);
    RegisteredPages().emplace(nQueryId, factory);
}

void CWizQOpen::CreateQueryPage()
{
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
    m_pSheet = std::make_unique<CWizQOpen>();
    m_pSheet->SetQueryId(m_nQueryId);
    m_pSheet->CreateQueryPage();
    if (!m_pSheet->HasQueryPage())
        return false;
    const int result = m_pSheet->DoModal();
    return result == kCmdWizFinish || result == 1;
}

bool QelRunQuerySearch(int nQueryId, CZyrParamCreate*)
{
    if (!CWizQOpen::NewPage(nQueryId))
        return false;
    CTrWizQOpen command;
    command.SetQueryId(nQueryId);
    command.Execute();
    return true;
}
