#pragma once

#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrReportState.h"

#include <QMargins>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class CZyrClock;
class CZyrListView;
class CZyrRecordset;
class CZyrReportTemplate;

// One report window's report set: the chosen template, the page size and margins it is built
// for, and the page model: the strip of logical pages laid out lazily, and the printed pages cut
// from it with their page heads and foots.
class CZyrReportset
{
public:
    static constexpr int kPageHeight = 29700;

    CZyrReportset();
    virtual ~CZyrReportset();
    CZyrReportset(const CZyrReportset&) = delete;
    CZyrReportset& operator=(const CZyrReportset&) = delete;

    // Takes the template; a list-bound one is refused (deleted, null returned) without a calling list.
    CZyrReportTemplate* AddTemplate(CZyrReportTemplate* pTemplate);
    // Clears and builds the template for the page, opens its data and starts a new strip.
    bool ChooseTemplate(CZyrReportTemplate* pTemplate);
    CZyrReportTemplate* GetTemplate() const { return m_pChosen; }

    void SetCallingList(CZyrListView* pList) { m_pCallingList = pList; }
    CZyrListView* GetCallingList() const { return m_pCallingList; }
    void SetDocumentRecordset(CZyrRecordset* pRecordset) { m_pDocumentRecordset = pRecordset; }
    CZyrRecordset* GetDocumentRecordset() const { return m_pDocumentRecordset; }
    // The paper in 0.01 mm (A4 until a printer gives its own) and the report view's margins.
    void SetPaperSize(QSize size) { m_paperSize = size; }
    QSize GetPaperSize() const { return m_paperSize; }
    void SetMargins(QMargins margins) { m_margins = margins; }
    QMargins GetMargins() const { return m_margins; }
    void SetClock(const CZyrClock* pClock) { m_pClock = pClock; }
    const CZyrClock& GetClock() const;
    // Called when pages were added, so that a view can update its scroll sizes.
    void SetPagesAddedHook(std::function<void()> hook) { m_onPagesAdded = std::move(hook); }

    // ---- The strip of logical pages.
    void ClearPages();
    void AddPage();
    int GetReportHeight() const;
    int GetPageCount() const { return int(m_pages.size()); }
    bool IsLaidOutToEnd() const { return m_bLaidOutToEnd; }
    bool EnsurePages(const CZyrReportDrawInfo::SRect& rect);
    const CZyrReportPage* FindPage(CZyrReportDrawInfo& info);
    int PositionAt(const CZyrReportDrawInfo::SRect& rect);
    int MeasureTo(int y);
    void DrawRect(CZyrReportDrawInfo& info);

    // ---- Printed pages.
    void SetPrintedPageTop(int y) { m_nPrintedTop = y; }
    void SetPrintedPageBottom(int y) { m_nPrintedBottom = y; }
    int GetPageHeadHeightAt();
    int GetPageFootHeightAt();
    void DrawPageHeads(CZyrReportDrawInfo& info);
    void DrawPageFoots(CZyrReportDrawInfo& info);
    int MeasurePrintedPage(const CZyrReportDrawInfo::SRect& rect);
    int GetReportWidth() const { return m_nReportWidth; }

private:
    std::vector<std::unique_ptr<CZyrReportTemplate>> m_templates;
    CZyrReportTemplate* m_pChosen = nullptr;
    CZyrListView* m_pCallingList = nullptr;
    CZyrRecordset* m_pDocumentRecordset = nullptr;
    QSize m_paperSize{21000, 29700};
    QMargins m_margins{100, 100, 100, 100};
    const CZyrClock* m_pClock = nullptr;
    std::function<void()> m_onPagesAdded;
    std::vector<std::unique_ptr<CZyrReportPage>> m_pages;
    bool m_bLaidOutToEnd = false;
    int m_nLastPageHeight = 0;
    int m_nPrintedTop = 0;
    int m_nPrintedBottom = 0;
    int m_nReportWidth = 0;
};
