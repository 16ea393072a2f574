/*
 * Lays out the bands of one section into a given height, drawing when the draw info has a device
 * and only measuring otherwise. Layout walks the body bands from the current one, PlaceDetail
 * repeats a band over the rows, and PlaceBar places one band and returns the height left. A band
 * cut at the end of the height keeps the line to go on from in its resume offset. Page heads and
 * foots have their own pass, which moves the same current band, so that band has to be set anew
 * between passes. The template must be set before a band is placed.
 */
#include "framework/report/ZyrReportSection.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportTemplate.h"

#include <QPainter>

namespace {

bool IsHead(const CZyrReportBar* pBand)
{
    return dynamic_cast<const CZyrRBPageHead*>(pBand) != nullptr;
}

bool IsFoot(const CZyrReportBar* pBand)
{
    return dynamic_cast<const CZyrRBPageFoot*>(pBand) != nullptr;
}

} // namespace

CZyrReportSection::CZyrReportSection() = default;

CZyrReportSection::~CZyrReportSection() = default;

bool CZyrReportSection::IsEnd(const CZyrRecordset* pRecordset)
{
    // No recordset counts as one at its end, so a band without one places no detail rows.
    return !pRecordset || pRecordset->IsEOF();
}

// Takes ownership of the band. The first band added with a recordset decides the main one, whose
// end finishes the section, so a band needs its recordset before this call.
CZyrReportBar* CZyrReportSection::AddBar(CZyrReportBar* pBand)
{
    m_bands.emplace_back(pBand);
    pBand->SetSection(this);
    if (CZyrRecordset* recordset = pBand->GetRecordset()) {
        if (!m_pMainRecordset)
            m_pMainRecordset = recordset;
        if (m_pTemplate)
            m_pTemplate->AddRecordset(recordset);
    }
    return pBand;
}

size_t CZyrReportSection::IndexOf(const CZyrReportBar* pBand) const
{
    for (size_t i = 0; i < m_bands.size(); ++i) {
        if (m_bands[i].get() == pBand)
            return i;
    }
    // Null or a band of another section gives the number of bands, which ends the layout loops
    // before their first step.
    return m_bands.size();
}

int CZyrReportSection::GetWidth() const
{
    int width = 0;
    for (const auto& band : m_bands)
        width = qMax(width, band->GetWidth());
    return width;
}

int CZyrReportSection::GetPageHeadHeight() const
{
    int height = 0;
    for (const auto& band : m_bands) {
        if (IsHead(band.get()))
            height += band->GetHeight();
    }
    return height;
}

int CZyrReportSection::GetPageFootHeight() const
{
    int height = 0;
    for (const auto& band : m_bands) {
        if (IsFoot(band.get()))
            height += band->GetHeight();
    }
    return height;
}

CZyrReportBar* CZyrReportSection::FirstBodyBar() const
{
    for (const auto& band : m_bands) {
        if (!band->IsPageBand())
            return band.get();
    }
    // A section with nothing but page bands gives its first one; null means that it has no bands.
    return m_bands.empty() ? nullptr : m_bands.front().get();
}

CZyrReportBar* CZyrReportSection::FirstPageHead() const
{
    for (const auto& band : m_bands) {
        if (IsHead(band.get()))
            return band.get();
    }
    return nullptr;
}

CZyrReportBar* CZyrReportSection::FirstPageFoot() const
{
    for (const auto& band : m_bands) {
        if (IsFoot(band.get()))
            return band.get();
    }
    return nullptr;
}

int CZyrReportSection::PlaceBar(int height, CZyrReportBar* pBand, CZyrReportDrawInfo* pInfo)
{
    const int off = pBand->GetResumeOffset();
    const bool pageMode = pInfo && pInfo->IsPageMode();
    if (pageMode) {
        const int distance = pBand->FindPageBreak(off);
        if (distance >= 0) {
            pBand->SetResumeOffset(off + distance + 1);
            pInfo->SetEmptyHeight(height - distance - 1);
            return 0;
        }
    }
    const int rest = pBand->GetHeight() - off;
    // The test against the full page height lets a band that may not split be cut on an untouched
    // page; without it, a band taller than the page would be refused even there.
    if (pageMode && rest > height && !pBand->MaySplit() && height != pInfo->GetPageRect().Height()) {
        pBand->SetResumeOffset(0);
        pInfo->SetEmptyHeight(height);
        return 0;
    }
    int left = height - rest;
    int last = pBand->GetHeight() - 1;
    if (left < 0) {
        last = off + height - 1;
        pBand->SetResumeOffset(last + 1);
        left = 0;
        if (pageMode)
            pInfo->SetEmptyHeight(pBand->CountCoveredLines(last, off));
    } else {
        pBand->SetResumeOffset(0);
    }
    // An item counts where its top line is placed, so one that is cut across two pages is added
    // once. This happens without a device too: a measuring pass changes the variables just as a
    // drawing pass does.
    for (const auto& position : pBand->GetPositions()) {
        const int y = position->GetPoint().y();
        if (y >= off && y <= last)
            m_pTemplate->AccumulateVariables(position->GetItem());
    }
    if (pInfo && pInfo->GetDevice()) {
        QPainter* painter = pInfo->GetDevice();
        const QPoint origin = pInfo->GetOrigin();
        if (!pBand->GetPositions().empty()) {
            const CZyrReportDrawInfo::SRect saved = pInfo->GetClip();
            pInfo->SetClip({.left = saved.left, .top = off, .right = saved.right, .bottom = last});
            // A cut item ends at the cut.
            painter->save();
            // Wide enough to cut only above and below; the height is the number of lines placed
            // now.
            painter->setClipRect(QRect(-0x3fffffff / 2, origin.y(), 0x3fffffff, last - off + 1), Qt::IntersectClip);
            pBand->DrawItems(*pInfo);
            painter->restore();
            pInfo->SetClip(saved);
        }
        pInfo->SetOrigin(QPoint(origin.x(), origin.y() + last - off + 1));
    }
    // Waits for the band's last line and comes after the drawing, so the band's own items are
    // drawn before the reset.
    if (pBand->GetResumeOffset() == 0)
        m_pTemplate->ResetVariables(pBand);
    return left;
}

int CZyrReportSection::PlaceDetail(int height, CZyrReportBar* pBand, CZyrReportDrawInfo* pInfo)
{
    CZyrRecordset* recordset = pBand->GetRecordset();
    bool atEnd = IsEnd(recordset);
    bool groupBreak = false;
    while (!atEnd) {
        // Tested before each row is placed, so the recordset stays on the first row of the next
        // group.
        if (IsGroupBreak()) {
            groupBreak = true;
            break;
        }
        height = PlaceBar(height, pBand, pInfo);
        // A row whose band was cut stays current, so the next call goes on with the same row.
        if (pBand->GetResumeOffset() == 0)
            recordset->MoveNextRow();
        // Leaves without looking at the end again: when the last row fills the page, the finished
        // flag is set only by the next call, which finds no row.
        if (height == 0)
            break;
        atEnd = IsEnd(recordset);
    }
    if (atEnd && recordset == m_pMainRecordset)
        m_bFinished = true;
    if (groupBreak)
        recordset->SetRunStart();
    return height;
}

int CZyrReportSection::Layout(int height, CZyrReportDrawInfo* pInfo)
{
    size_t i = IndexOf(m_pCurrentBand);
    bool first = true;
    while (i < m_bands.size() && height > 0) {
        CZyrReportBar* band = m_bands[i].get();
        m_pCurrentBand = band;
        if (band->IsPageBand()) {
            ++i;
            continue;
        }
        // Only the first body band of a call may go on from a cut; a later one could still hold an
        // offset from an earlier pass.
        if (!first)
            band->SetResumeOffset(0);
        first = false;
        // A head that goes on after a cut has its level open already; opening it again would add a
        // second one.
        if (dynamic_cast<const CZyrRBGroupHead*>(band) && band->GetResumeOffset() == 0)
            OpenGroup(band);
        height = band->IsOncePerRow() ? PlaceDetail(height, band, pInfo) : PlaceBar(height, band, pInfo);
        size_t next = i + 1;
        if (dynamic_cast<const CZyrRBGroupFoot*>(band) && band->GetResumeOffset() == 0) {
            CZyrRecordset* groups = band->GetRecordset();
            if (!IsEnd(groups))
                groups->MoveNextRow();
            if (groups && IsEnd(groups) && groups == m_pMainRecordset)
                m_bFinished = true;
            CZyrReportBar* head = nullptr;
            if (!m_groups.empty()) {
                head = m_groups.back().pHead;
                CloseGroup();
            }
            // The level is closed by now, so only outer levels are compared. With outer value A, a
            // move from A/1 to A/2 keeps the key A and returns to the inner head; a move to B/1
            // gives key B and goes on to the next band.
            if (!IsEnd(groups) && !IsGroupBreak() && head)
                next = IndexOf(head);
        }
        i = next;
    }
    // The height ran out just as a band ended, so the next call should start at another band,
    // unless this one still has rows. The search begins at i, which may point back to a group
    // head. A final band has to wait for the finished flag: until then the current band stays, and
    // a detail band of the main recordset sets the flag on the next call, when it finds no row.
    if (m_pCurrentBand && m_pCurrentBand->GetResumeOffset() == 0 && height == 0) {
        const CZyrRecordset* recordset = m_pCurrentBand->GetRecordset();
        if (!(m_pCurrentBand->ContinuesWhileRows() && !IsEnd(recordset))) {
            CZyrReportBar* candidate = nullptr;
            for (size_t k = i; k < m_bands.size() && !candidate; ++k) {
                if (!m_bands[k]->IsPageBand())
                    candidate = m_bands[k].get();
            }
            if (!candidate) {
                // Filled exactly after the last band: the section has nothing more to place.
                m_pCurrentBand = nullptr;
            } else if (!(candidate->IsFinalBand() && !m_bFinished)) {
                candidate->SetResumeOffset(0);
                m_pCurrentBand = candidate;
            }
        }
    }
    return height;
}

int CZyrReportSection::PlacePageBands(int height, CZyrReportDrawInfo* pInfo, bool heads)
{
    size_t i = IndexOf(m_pCurrentBand);
    bool first = true;
    CZyrReportBar* placed = nullptr;
    while (i < m_bands.size() && height > 0) {
        CZyrReportBar* band = m_bands[i++].get();
        m_pCurrentBand = band;
        if (heads ? !IsHead(band) : !IsFoot(band))
            continue;
        if (!first)
            band->SetResumeOffset(0);
        first = false;
        height = PlaceBar(height, band, pInfo);
        placed = band;
    }
    // With the height used up exactly, the current band moves to the next one of the same kind, so
    // that the next call does not repeat the one just placed.
    if (placed && placed->GetResumeOffset() == 0 && height == 0) {
        for (; i < m_bands.size(); ++i) {
            CZyrReportBar* band = m_bands[i].get();
            if (heads ? IsHead(band) : IsFoot(band)) {
                band->SetResumeOffset(0);
                m_pCurrentBand = band;
                break;
            }
        }
    }
    return height;
}

int CZyrReportSection::PlacePageHeads(int height, CZyrReportDrawInfo* pInfo)
{
    return PlacePageBands(height, pInfo, true);
}

int CZyrReportSection::PlacePageFoots(int height, CZyrReportDrawInfo* pInfo)
{
    return PlacePageBands(height, pInfo, false);
}

void CZyrReportSection::OpenGroup(CZyrReportBar* pHead)
{
    // The band must be a CZyrRBGroup, as the cast is not checked. At the end of the recordset the
    // level opens with an empty value.
    const auto* group = static_cast<const CZyrRBGroup*>(pHead);
    CZyrRecordset* recordset = pHead->GetRecordset();
    const QString value = recordset && !recordset->IsEOF()
                              ? recordset->GetFieldTextByName(group->GetFieldName(), false, true)
                              : QString();
    m_groups.push_back({.pHead = pHead, .value = value, .field = group->GetFieldName()});
    RebuildGroupKey();
}

void CZyrReportSection::CloseGroup()
{
    if (!m_groups.empty())
        m_groups.pop_back();
    RebuildGroupKey();
}

// The key is derived from the open levels, outermost first, and has to be rebuilt after each
// change to them.
void CZyrReportSection::RebuildGroupKey()
{
    m_strGroupKey.clear();
    for (const CZyrReportGroupState& group : m_groups)
        m_strGroupKey += group.value;
}

QString CZyrReportSection::ComputeGroupKey() const
{
    CZyrRecordset* recordset = m_pCurrentBand ? m_pCurrentBand->GetRecordset() : nullptr;
    QString key;
    for (const CZyrReportGroupState& group : m_groups) {
        // Read with the same arguments as in OpenGroup, so that equal values give equal texts. The
        // recordset is the current band's, so the result depends on where the layout stands.
        if (recordset && !recordset->IsEOF())
            key += recordset->GetFieldTextByName(group.field, false, true);
    }
    return key;
}

bool CZyrReportSection::IsGroupBreak() const
{
    return !m_groups.empty() && m_strGroupKey != ComputeGroupKey();
}

void CZyrReportSection::SetGroupStates(const std::vector<CZyrReportGroupState>& groups)
{
    m_groups = groups;
    RebuildGroupKey();
}
