/*
 * Cuts the report into printed pages, numbered row by row, and gives their rectangles. PlaceOf
 * turns a page number into a row and a column, and PaginateTo measures the missing rows in order,
 * as each begins where the bodies before it end. The three height vectors grow together, one entry
 * for each row. PaginateTo must have reached a page's row before its rectangles are asked for,
 * since an unmeasured row has no heights.
 */
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportset.h"

#include <numeric>

int CZyrReportset::GetPageColumnCount(int nPrintableWidth) const
{
    // A report of exactly n printable widths has n page columns.
    if (nPrintableWidth <= 0)
        return 1;
    return qMax(1, (m_nReportWidth + nPrintableWidth - 1) / nPrintableWidth);
}

CZyrReportset::SPagePlace CZyrReportset::PlaceOf(const CZyrPrintInfo& info) const
{
    SPagePlace place;
    place.nWidth = qMax(1, info.m_rectDraw.right - info.m_rectDraw.left + 1);
    const int columns = GetPageColumnCount(place.nWidth);
    const int page = qMax(1, info.m_nCurPage);
    // With 3 columns, page 5 lies in row 4 / 3 + 1 = 2 and column 5 - 3 = 2; both count from 1.
    place.nRow = (page - 1) / columns + 1;
    place.nColumn = page - (place.nRow - 1) * columns;
    return place;
}

int CZyrReportset::GetPrintedRowTop(int n) const
{
    // The sum of the first n bodies is where the row after them begins. An n outside the measured
    // rows gives 0.
    if (n < 1 || size_t(n) > m_bodyHeights.size())
        return 0;
    return std::accumulate(m_bodyHeights.begin(), m_bodyHeights.begin() + n, 0);
}

CZyrReportDrawInfo::SRect CZyrReportset::GetBodyRect(const CZyrPrintInfo& info) const
{
    const SPagePlace place = PlaceOf(info);
    const int left = (place.nColumn - 1) * place.nWidth;
    // The edges are inclusive: bodies of 25000 and 24000 put the second row at 25000 to 48999.
    return {.left = left,
            .top = GetPrintedRowTop(place.nRow - 1),
            .right = left + place.nWidth - 1,
            .bottom = GetPrintedRowTop(place.nRow) - 1};
}

CZyrReportDrawInfo::SRect CZyrReportset::GetHeadRect(const CZyrPrintInfo& info) const
{
    const SPagePlace place = PlaceOf(info);
    const int left = (place.nColumn - 1) * place.nWidth;
    const size_t row = size_t(place.nRow - 1);
    const int height = row < m_headHeights.size() ? m_headHeights[row] : 0;
    // A height of 0 gives a bottom of -1, which is an empty rectangle with inclusive edges.
    return {.left = left, .top = 0, .right = left + place.nWidth - 1, .bottom = height - 1};
}

CZyrReportDrawInfo::SRect CZyrReportset::GetFootRect(const CZyrPrintInfo& info) const
{
    const SPagePlace place = PlaceOf(info);
    const int left = (place.nColumn - 1) * place.nWidth;
    const size_t row = size_t(place.nRow - 1);
    const int height = row < m_footHeights.size() ? m_footHeights[row] : 0;
    return {.left = left, .top = 0, .right = left + place.nWidth - 1, .bottom = height - 1};
}

bool CZyrReportset::IsLastPageRow(const CZyrPrintInfo& info) const
{
    return m_bAllRowsKnown && PlaceOf(info).nRow >= m_nRowCount;
}

bool CZyrReportset::PaginateTo(const CZyrPrintInfo& info)
{
    if (!m_pChosen || m_pChosen->IsNothingToPrint())
        return true;
    const SPagePlace place = PlaceOf(info);
    // This is one less than the rectangle's real height, as its edges are inclusive. It is added
    // to y below to get an inclusive bottom.
    const int height = info.m_rectDraw.bottom - info.m_rectDraw.top;
    const int left = (place.nColumn - 1) * place.nWidth;
    while (!m_bAllRowsKnown && int(m_bodyHeights.size()) < place.nRow) {
        const int y = GetPrintedRowTop(int(m_bodyHeights.size()));
        // The body's end is not known before the foot's height is, so top and bottom both stand at
        // the row's start and the foot is measured for the section there.
        SetPrintedPageTop(y);
        SetPrintedPageBottom(y);
        const int head = GetPageHeadHeightAt();
        const int foot = GetPageFootHeightAt();
        int body = MeasurePrintedPage(
            {.left = left, .top = y, .right = left + place.nWidth - 1, .bottom = y + height - head - foot});
        // A row that takes no body would be measured again and again: it takes the whole page.
        if (body <= 0)
            body = height + 1;
        m_headHeights.push_back(head);
        m_bodyHeights.push_back(body);
        m_footHeights.push_back(foot);
        UpdateCompleteness();
    }
    return true;
}

bool CZyrReportset::CanPrintPage(CZyrPrintInfo& info) const
{
    if (HasNothingToPrint()) {
        info.m_nMaxPage = 0;
        return false;
    }
    const SPagePlace place = PlaceOf(info);
    const bool lastColumn = place.nColumn >= GetPageColumnCount(place.nWidth);
    bool lastRow = false;
    bool beyond = false;
    if (m_bAllRowsKnown) {
        lastRow = place.nRow == m_nRowCount;
        beyond = place.nRow > m_nRowCount;
    }
    // The maximum page is set only on the last column of the last row. Until all rows are known, a
    // page counts as printable.
    if (lastColumn && lastRow)
        info.m_nMaxPage = info.m_nCurPage;
    return !beyond;
}

void CZyrReportset::ClearPrintedPages()
{
    m_bodyHeights.clear();
    m_headHeights.clear();
    m_footHeights.clear();
    UpdateCompleteness();
}

void CZyrReportset::UpdateCompleteness()
{
    // A strip that could not begin after a row was measured has no page at all.
    if (!m_bodyHeights.empty() && GetPageCount() == 0) {
        m_bAllRowsKnown = true;
        m_nRowCount = 0;
        return;
    }
    const int known = GetPrintedRowTop(int(m_bodyHeights.size()));
    // Measuring a row may lay out more of the strip, so this is decided again after each one: the
    // strip must have ended and the bodies must cover its height. Until then the row count stays
    // 0.
    m_bAllRowsKnown = IsLaidOutToEnd() && known >= GetReportHeight();
    m_nRowCount = m_bAllRowsKnown ? int(m_bodyHeights.size()) : 0;
}
