/*
 * Collects a band's items at fixed points, measures the band for page breaking and draws the part
 * of it inside a clip. The ways of adding an item all end in AddItem, which records the position,
 * keeps the content's bottom up to date and registers the item with the template. The template is
 * reached through the section, so SetSection has to come before AddItem for that registration to
 * happen. The derived bands differ in the flags and margins their constructors set.
 */
#include "framework/report/ZyrReportBar.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrStyle.h"

namespace {

// Beyond these the graphics interface of the printed reports could not address a point.
constexpr int kDeviceLimit = 32000;

} // namespace

CZyrReportBar::CZyrReportBar(CZyrRecordset* pRecordset) : m_pRecordset(pRecordset) {}

CZyrReportBar::~CZyrReportBar() = default;

CZyrReportTemplate* CZyrReportBar::GetTemplate() const
{
    return m_pSection ? m_pSection->GetTemplate() : nullptr;
}

const CZyrClock& CZyrReportBar::GetClock() const
{
    const CZyrReportTemplate* pTemplate = GetTemplate();
    return pTemplate ? pTemplate->GetClock() : CZyrClock::System();
}

// The item must not be null. Its height is read once here, so an item that grows later does not
// raise the band's height.
CZyrReportItem* CZyrReportBar::AddItem(CZyrReportItem* pItem, int x, int y, bool registerFields)
{
    if (registerFields && m_pRecordset) {
        if (const auto* field = dynamic_cast<const CZyrRIField*>(pItem)) {
            m_pRecordset->AddFetchColumn(field->GetFieldName(), true);
        } else if (const auto* multi = dynamic_cast<const CZyrRIFieldMulti*>(pItem)) {
            for (int i = 0; i < multi->GetFields().GetCount(); ++i)
                m_pRecordset->AddFetchColumn(multi->GetFields().GetFieldName(i), true);
        }
    }
    m_positions.push_back(std::make_unique<CZyrReportItemPosition>(pItem, x, y));
    pItem->SetBand(this);
    CZyrReportTemplate* pTemplate = GetTemplate();
    // Without a template the item still gets its place in the band, but neither it nor its style
    // is registered.
    if (pTemplate) {
        if (dynamic_cast<const CZyrRBPageHead*>(this))
            pTemplate->SetHasPageHead(true);
        if (dynamic_cast<const CZyrRBPageFoot*>(this))
            pTemplate->SetHasPageFoot(true);
        if (CZyrStyle* style = pItem->GetStyle()) {
            pTemplate->AddStyle(style);
            if (!style->IsGdiReady())
                style->CreateGdiObjects();
        }
        pTemplate->AddItem(pItem);
    }
    // A page break only marks a line; counting it would lengthen the band.
    if (!dynamic_cast<const CZyrRIPageBreak*>(pItem))
        m_nContentBottom = qMax(m_nContentBottom, y + pItem->GetSize().height());
    return pItem;
}

CZyrReportItem* CZyrReportBar::AddItemNext(CZyrReportItem* pItem, bool registerFields)
{
    // The break goes on the band's last line, bottom margin included: content down to 60 and a
    // margin of 10 give a height of 70 and a break at 69.
    if (dynamic_cast<const CZyrRIPageBreak*>(pItem))
        return AddItem(pItem, m_positions.empty() ? m_nItemGap : m_positions.back()->GetPoint().x(), GetHeight() - 1,
                       registerFields);
    if (m_positions.empty())
        return AddItem(pItem, m_nItemGap, m_nTopMargin, registerFields);
    // With a gap of 100, an item at x 100 that is 250 wide puts the next one at x 450, on the same
    // y.
    const CZyrReportItemPosition& last = *m_positions.back();
    return AddItem(pItem, m_nItemGap + last.GetPoint().x() + last.GetItem()->GetSize().width(), last.GetPoint().y(),
                   registerFields);
}

CZyrReportItem* CZyrReportBar::AddItemAt(const CZyrReportItemPosition* pPosition, bool registerFields)
{
    if (!pPosition || !pPosition->GetItem())
        return nullptr;
    return AddItem(pPosition->GetItem(), pPosition->GetPoint().x(), pPosition->GetPoint().y(), registerFields);
}

int CZyrReportBar::GetWidth() const
{
    int width = 0;
    for (const auto& position : m_positions)
        width = qMax(width, position->GetPoint().x() + position->GetItem()->GetSize().width());
    return width;
}

int CZyrReportBar::FindPageBreak(int line) const
{
    for (const auto& position : m_positions) {
        if (dynamic_cast<const CZyrRIPageBreak*>(position->GetItem()) && position->GetPoint().y() >= line)
            return position->GetPoint().y() - line;
    }
    return -1;
}

int CZyrReportBar::CountCoveredLines(int line, int stopLine) const
{
    int count = 0;
    for (int y = line; y >= stopLine; --y) {
        bool covered = false;
        for (const auto& position : m_positions) {
            const CZyrReportItem& item = *position->GetItem();
            const int top = position->GetPoint().y();
            if (!item.MayBeCut() && y >= top && y < top + item.GetSize().height()) {
                covered = true;
                break;
            }
        }
        if (!covered)
            break;
        ++count;
    }
    return count;
}

void CZyrReportBar::DrawItems(CZyrReportDrawInfo& info)
{
    const QPoint origin = info.GetOrigin();
    const CZyrReportDrawInfo::SRect clip = info.GetClip();
    for (const auto& position : m_positions) {
        CZyrReportItem& item = *position->GetItem();
        const QPoint point = position->GetPoint();
        const int bottom = point.y() + item.GetSize().height() - 1;
        if (bottom < clip.top || point.y() > clip.bottom)
            continue;
        // A printed page holds its own slice: an item wholly left of it belongs to the pages before, and would be
        // drawn into the margin.
        if (info.IsPrinting() && (point.x() > clip.right || point.x() + item.GetSize().width() - 1 < clip.left))
            continue;
        const int x = origin.x() + point.x();
        if (x <= -kDeviceLimit || x + item.GetSize().width() >= kDeviceLimit)
            continue;
        // The clip's top line lands on the origin: with origin y 500 and clip top 200, an item at
        // y 250 is drawn at 550, and one at y 150 starts at 450.
        info.SetOrigin(QPoint(x, origin.y() + point.y() - clip.top));
        item.Draw(info);
    }
    // Each drawn item moved the origin, so the caller's value is put back.
    info.SetOrigin(origin);
}

CZyrRBSingle::CZyrRBSingle(CZyrRecordset* pRecordset) : CZyrReportBar(pRecordset)
{
    m_bOncePerRow = false;
}

CZyrRBPage::CZyrRBPage(CZyrRecordset* pRecordset) : CZyrRBSingle(pRecordset)
{
    m_bPageBand = true;
}

CZyrRBPageHead::CZyrRBPageHead(CZyrRecordset* pRecordset) : CZyrRBPage(pRecordset)
{
    // GetHeight adds this margin, so content down to 60 makes a page head 160 high.
    m_nBottomMargin = 100;
}

CZyrRBEnd::CZyrRBEnd(CZyrRecordset* pRecordset) : CZyrRBSingle(pRecordset)
{
    m_bFinalBand = true;
    m_bMaySplit = false;
}

CZyrRBDetail::CZyrRBDetail(CZyrRecordset* pRecordset) : CZyrReportBar(pRecordset)
{
    m_bOncePerRow = true;
    m_bContinuesWhileRows = true;
    m_bMaySplit = false;
}

CZyrRBGroup::CZyrRBGroup(CZyrRecordset* pRecordset, const QString& field)
    : CZyrRBSingle(pRecordset), m_strFieldName(field)
{
    // The grouping field is fetched even if no item of the band prints it.
    if (pRecordset)
        pRecordset->AddFetchColumn(field, true);
}
