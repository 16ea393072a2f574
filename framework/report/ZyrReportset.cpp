/*
 * Lays the chosen template out as a strip of pages kPageHeight tall and measures or draws parts of
 * it. Pages are added only as far as a requested rectangle needs, and each keeps the layout state
 * it starts and ends with, so a page can be laid out again without those before it. The template's
 * one current layout state is shared, so a method positions it before it lays out or draws.
 * Printed pages are cut from the strip between the top and bottom set beforehand.
 */
#include "framework/report/ZyrReportset.h"

#include "framework/data/ZyrClock.h"
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportTemplate.h"

CZyrReportset::CZyrReportset() = default;

CZyrReportset::~CZyrReportset() = default;

const CZyrClock& CZyrReportset::GetClock() const
{
    return m_pClock ? *m_pClock : CZyrClock::System();
}

CZyrReportTemplate* CZyrReportset::AddTemplate(CZyrReportTemplate* pTemplate)
{
    if (!pTemplate)
        return nullptr;
    std::unique_ptr<CZyrReportTemplate> owned(pTemplate);
    if (pTemplate->IsListBound() && !m_pCallingList)
        return nullptr;
    pTemplate->SetReportset(this);
    m_templates.push_back(std::move(owned));
    return pTemplate;
}

bool CZyrReportset::ChooseTemplate(CZyrReportTemplate* pTemplate)
{
    m_pChosen = pTemplate;
    BuildTemplate();
    m_nReportWidth = pTemplate->GetReportWidth();
    if (!pTemplate->IsDataOpen() && !pTemplate->OpenData())
        return false;
    // Rows and pages of the previous build no longer apply; nothing is laid out anew until
    // EnsurePages asks for it.
    ClearPrintedPages();
    ClearPages();
    return true;
}

void CZyrReportset::BuildTemplate()
{
    if (!m_pChosen)
        return;
    // The template is built for the page of the printer it prints on.
    if (m_pPrintInfo)
        m_paperSize = m_pPrintInfo->GetDeviceSize();
    m_pChosen->Clear();
    m_pChosen->SetContexts(true);
    m_pChosen->Build();
    m_pChosen->SetContexts(false);
}

// ---- The strip.

void CZyrReportset::ClearPages()
{
    m_pages.clear();
    m_bLaidOutToEnd = false;
    m_nLastPageHeight = 0;
}

void CZyrReportset::AddPage()
{
    if (m_bLaidOutToEnd || !m_pChosen)
        return;
    auto page = std::make_unique<CZyrReportPage>();
    if (!m_pages.empty()) {
        page->SetStartState(m_pages.back()->GetEndState());
    } else {
        if (!m_pChosen->BeginReport())
            return;
        page->SetStartState(m_pChosen->GetLayoutState());
    }
    m_pChosen->SetLayoutState(page->GetStartState());
    const int rest = m_pChosen->LayoutPage(kPageHeight, nullptr);
    // A positive rest means that the report ended inside this page: 9700 left gives a last page of
    // 20000. An exact fit leaves 0, so the end stays open and another page is tried when needed.
    if (rest > 0) {
        m_bLaidOutToEnd = true;
        m_nLastPageHeight = kPageHeight - rest;
    }
    page->SetEndState(m_pChosen->GetLayoutState());
    m_pages.push_back(std::move(page));
}

int CZyrReportset::GetReportHeight() const
{
    if (m_pages.empty())
        return 0;
    const int pages = int(m_pages.size());
    return m_bLaidOutToEnd ? (pages - 1) * kPageHeight + m_nLastPageHeight : pages * kPageHeight;
}

bool CZyrReportset::EnsurePages(const CZyrReportDrawInfo::SRect& rect)
{
    if (!m_pChosen || m_pChosen->IsNothingToPrint())
        return false;
    bool added = false;
    // One page beyond the rectangle is laid out as well: a bottom of 30000 gives three pages, as 2
    // * 29700 is still within 59700. The 64-bit arithmetic keeps large coordinates from
    // overflowing.
    while (!m_bLaidOutToEnd && qint64(m_pages.size()) * kPageHeight <= qint64(rect.bottom) + kPageHeight) {
        const size_t before = m_pages.size();
        AddPage();
        // A report that cannot begin lays out nothing, and nothing can be shown.
        if (m_pages.size() == before)
            return false;
        added = true;
    }
    if (added && m_onPagesAdded)
        m_onPagesAdded();
    return !(m_bLaidOutToEnd && GetReportHeight() < rect.top);
}

// The clip moves from strip to page coordinates: a top of 30000 gives the page with index 1 and a
// clip top of 300. The clip is left alone when no page is found.
const CZyrReportPage* CZyrReportset::FindPage(CZyrReportDrawInfo& info)
{
    if (!EnsurePages(info.GetClip()))
        return nullptr;
    const int k = info.GetClip().top / kPageHeight;
    if (k < 0 || size_t(k) >= m_pages.size())
        return nullptr;
    info.Clip().MoveUp(kPageHeight * k);
    return m_pages[size_t(k)].get();
}

// Leaves the layout state at the top of rect by laying its page out again from the page's start
// without drawing. The scratch info takes the clip move of FindPage, so rect keeps its strip
// coordinates.
int CZyrReportset::PositionAt(const CZyrReportDrawInfo::SRect& rect)
{
    CZyrReportDrawInfo scratch;
    scratch.SetClip(rect);
    const CZyrReportPage* page = FindPage(scratch);
    if (!page)
        return 0;
    m_pChosen->SetLayoutState(page->GetStartState());
    return m_pChosen->LayoutPage(rect.top % kPageHeight, nullptr);
}

int CZyrReportset::MeasureTo(int y)
{
    return PositionAt({.left = 0, .top = y, .right = 0, .bottom = y});
}

void CZyrReportset::DrawRect(CZyrReportDrawInfo& info)
{
    const CZyrReportPage* page = FindPage(info);
    if (!page)
        return;
    m_pChosen->SetLayoutState(page->GetStartState());
    m_pChosen->DrawRect(info);
}

// ---- Printed pages.

int CZyrReportset::GetPageHeadHeightAt()
{
    MeasureTo(m_nPrintedTop);
    const CZyrReportSection* section = m_pChosen ? m_pChosen->GetLayoutState().m_pSection : nullptr;
    return section ? section->GetPageHeadHeight() : 0;
}

int CZyrReportset::GetPageFootHeightAt()
{
    // The foot is that of the section at the printed bottom, which can differ from the section at
    // the top.
    MeasureTo(m_nPrintedBottom);
    const CZyrReportSection* section = m_pChosen ? m_pChosen->GetLayoutState().m_pSection : nullptr;
    return section ? section->GetPageFootHeight() : 0;
}

void CZyrReportset::DrawPageHeads(CZyrReportDrawInfo& info)
{
    MeasureTo(m_nPrintedTop);
    m_pChosen->GetLayoutState().RestoreVariables(m_pChosen->GetVariables());
    m_pChosen->ResetPageVariables();
    m_pChosen->LayoutPageHeads(info);
}

void CZyrReportset::DrawPageFoots(CZyrReportDrawInfo& info)
{
    MeasureTo(m_nPrintedTop);
    m_pChosen->GetLayoutState().RestoreVariables(m_pChosen->GetVariables());
    m_pChosen->ResetPageVariables();
    // The reset page variables are captured into the layout state before the body is laid out once
    // more without drawing, so that the foots follow a layout which began with them.
    CZyrReportState state = m_pChosen->GetLayoutState();
    state.CaptureVariables(m_pChosen->GetVariables());
    m_pChosen->SetLayoutState(state);
    m_pChosen->LayoutPage(m_nPrintedBottom - m_nPrintedTop + 1, nullptr);
    m_pChosen->LayoutPageFoots(info);
}

int CZyrReportset::MeasurePrintedPage(const CZyrReportDrawInfo::SRect& rect)
{
    CZyrReportDrawInfo info;
    info.SetPageMode(true);
    info.SetClip(rect);
    CZyrReportDrawInfo::SRect page = rect;
    page.MoveUp(PositionAt(rect));
    info.SetPageRect(page);
    const int full = rect.Height();
    int height = full;
    // A rest of 0 means a full page, and the empty height at its end is left to the next one:
    // 25000 with 1200 empty takes 23800. A page on which the report ends keeps the full height.
    if (m_pChosen && m_pChosen->LayoutPage(height, &info) == 0) {
        height -= info.GetEmptyHeight();
        // An item taller than the body cannot be kept whole: it is cut at the full height.
        if (height <= 0)
            height = full;
    }
    return height;
}
