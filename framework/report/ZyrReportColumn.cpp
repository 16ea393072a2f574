/*
 * Lays out report columns and makes their items on demand. A column first gets its styles, created
 * or taken over from its anchor, then measures its cells, then takes its place, and only then
 * should its positions be requested, because Cell copies text, size, style and point into the item
 * just once. Columns are chained through their anchors, so an anchor has to be measured and placed
 * before the column that follows it. Hidden columns make no items and pass framing and style
 * creation on to the next visible column. The text, number and currency kinds differ in the items
 * they put into the cells.
 */
#include "framework/report/ZyrReportColumn.h"

#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportTable.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportVariable.h"
#include "framework/report/ZyrStyle.h"

namespace {

const QColor kFramedDetailPen(192, 192, 192);

} // namespace

CZyrReportColumn::CZyrReportColumn(const QString& field, CZyrReportColumn* pAnchor)
    : m_pAnchor(pAnchor), m_strFieldName(field)
{
}

// A null table puts the column back under the template's column order.
void CZyrReportColumn::SetTable(CZyrReportTable* pTable)
{
    m_pTable = pTable;
    m_bInTable = pTable != nullptr;
}

void CZyrReportColumn::SetTitleFromResource(int nStringId)
{
    SetTitle(ZyrReportString(nStringId));
}

CZyrReportColumn* CZyrReportColumn::Next() const
{
    // The order of columns belongs to the table if there is one, otherwise to the template; a
    // column with neither has no successor.
    if (m_bInTable)
        return m_pTable->NextColumn(this);
    return m_pTemplate ? m_pTemplate->NextColumn(this) : nullptr;
}

CZyrReportColumn* CZyrReportColumn::NextVisible()
{
    // The search starts at the column itself, so a visible column returns itself. Callers that
    // want a later one step to Next first.
    CZyrReportColumn* column = this;
    while (column && !column->m_bVisible)
        column = column->Next();
    return column;
}

void CZyrReportColumn::SetVisible(bool visible)
{
    if (!visible) {
        // The next visible column takes over this column's anchor, which closes the hole. With A,
        // B and C in a row, hiding B anchors C to A, and hiding C as well then anchors D to A.
        CZyrReportColumn* next = Next();
        if (next)
            next = next->NextVisible();
        if (next)
            next->m_pAnchor = m_pAnchor;
    }
    m_bVisible = visible;
}

void CZyrReportColumn::SetFramed(bool framed)
{
    // A hidden column hands the frame to the next visible one, so everything below works on that
    // column and not on this.
    CZyrReportColumn* column = NextVisible();
    if (!column)
        return;
    column->m_bFramed = framed;
    if (framed)
        column->m_nColumnGap = 70;
    // Styles that do not exist yet are skipped, so the styles have to be created before the frame
    // can reach them.
    for (CZyrStyle* style : column->m_styles) {
        if (style)
            style->SetFrame(framed);
    }
    if (CZyrStyle* detail = column->m_styles[kDetail])
        detail->SetPenColor(kFramedDetailPen);
}

void CZyrReportColumn::SetTitleFramed(bool framed)
{
    m_bTitleFramed = framed;
    // The gap lies to the left of this column, so a framed title moves closer to its anchor.
    if (framed)
        m_nColumnGap = 70;
    if (m_styles[kTitle])
        m_styles[kTitle]->SetFrame(framed);
}

void CZyrReportColumn::CenterAll()
{
    // Styles taken over from the anchor are shared objects, so centring them centres the anchor's
    // cells too.
    for (CZyrStyle* style : m_styles) {
        if (style)
            style->SetAlignment(CZyrStyle::kAlignCenter);
    }
}

void CZyrReportColumn::CreateStyles(int alignment)
{
    // The styles go to the next visible column instead. If the first column is hidden, its
    // successor has no anchor left to inherit from and would otherwise stay without styles.
    if (!m_bVisible) {
        CZyrReportColumn* next = Next();
        if (next)
            next = next->NextVisible();
        if (next)
            next->CreateStyles(alignment);
        return;
    }
    // The template has to be set by now, since each style is registered with it and the slot keeps
    // the pointer it returns.
    auto add = [this](ECell cell, CZyrStyle* style) { m_styles[cell] = m_pTemplate->AddStyle(style); };
    add(kTitle, new CZyrStyleHeader);
    add(kDetail, new CZyrStyleItemNormal);
    add(kExtra, new CZyrStyleItemBold);
    add(kSummary, new CZyrStyleItemBold);
    // The end cell has a style object of its own, so this flag stays with the summary.
    m_styles[kSummary]->SetHideOnLastPage(true);
    add(kEnd, new CZyrStyleItemBold);
    add(kGroup1, new CZyrStyleItemNormal);
    add(kGroup2, new CZyrStyleItemBold);
    add(kGroup3, new CZyrStyleItemBold);
    // With kAlignNone each style keeps the alignment its class gave it.
    if (alignment != CZyrStyle::kAlignNone) {
        for (CZyrStyle* style : m_styles)
            style->SetAlignment(alignment);
    }
}

void CZyrReportColumn::InheritFromAnchor()
{
    if (!m_pAnchor)
        return;
    // Framing comes before the empty slots are filled: afterwards it would also write into the
    // styles shared with the anchor.
    SetFramed(m_pAnchor->m_bFramed);
    if (!m_bFramed)
        SetTitleFramed(m_pAnchor->m_bTitleFramed);
    // Only missing styles are taken over, so a column that created its own keeps them.
    for (size_t cell = 0; cell < kCellCount; ++cell) {
        if (!m_styles[cell])
            m_styles[cell] = m_pAnchor->m_styles[cell];
    }
}

void CZyrReportColumn::Measure()
{
    // A cell that is not measured keeps the width -1 of a default QSize, which the maximum below
    // ignores.
    if (m_styles[kTitle] && !m_texts[kTitle].isEmpty())
        m_sizes[kTitle] = m_styles[kTitle]->MeasureText(m_texts[kTitle]);
    if (m_styles[kDetail] && m_nWidthChars != 0)
        m_sizes[kDetail] = m_styles[kDetail]->MeasureChars(m_nWidthChars);
    for (size_t cell = kExtra; cell < kCellCount; ++cell) {
        CZyrStyle* style = m_styles[cell];
        if (!style)
            continue;
        if (!m_texts[cell].isEmpty()) {
            m_sizes[cell] = style->MeasureText(m_texts[cell]);
            continue;
        }
        // A cell without a text prints the sums of the column's values, as wide as the detail's characters: the
        // wider letters of a bold face, which the digits of a sum do not have, would widen every column.
        const QSize own = style->MeasureChars(m_nWidthChars);
        m_sizes[cell] = QSize(m_styles[kDetail] ? m_sizes[kDetail].width() : own.width(), own.height());
    }
    // A width set for the column in the list, in characters, takes precedence over the measured
    // cells; 0 or less means there is none.
    const int chars =
        m_bInTable ? m_pTable->GetListColumnWidth(this) : (m_pTemplate ? m_pTemplate->GetListColumnWidth(this) : 0);
    int width = 0;
    if (chars > 0 && m_styles[kDetail]) {
        m_sizes[kDetail] = m_styles[kDetail]->MeasureChars(chars);
        width = m_sizes[kDetail].width();
    } else {
        // The widest cell from title to end decides. The group cells are left out, so a long group
        // text does not widen the column. Title 300, detail 420 and end 380 give 420.
        for (size_t cell = kTitle; cell <= kEnd; ++cell)
            width = qMax(width, m_sizes[cell].width());
    }
    // Every cell gets the common width, group cells included, while the heights stay as measured.
    for (QSize& size : m_sizes)
        size.setWidth(width);
}

void CZyrReportColumn::PlaceFirst()
{
    CZyrReportColumn* column = NextVisible();
    if (!column)
        return;
    QPoint titleOrigin, detailOrigin, summaryOrigin;
    // Zero in these origins means not set, and a default is used in its place where the code below
    // has one.
    if (column->m_bInTable) {
        titleOrigin = column->m_pTable->GetOrigin();
        detailOrigin = column->m_pTable->GetDetailOrigin();
        summaryOrigin = column->m_pTable->GetSummaryOrigin();
    } else {
        titleOrigin = column->m_pTemplate->GetTitleOrigin();
        detailOrigin = column->m_pTemplate->GetDetailOrigin();
        summaryOrigin = column->m_pTemplate->GetSummaryOrigin();
    }
    auto defaultOf = [column](ECell cell) {
        const CZyrStyle* style = column->m_styles[cell];
        return style ? style->GetDefaultPos() : QSize();
    };
    QPoint title = titleOrigin;
    // QPoint::isNull holds only if both coordinates are 0, so an origin of (0, 50) is taken as
    // given.
    if (title.isNull()) {
        const QSize pos = defaultOf(kTitle);
        title = QPoint(pos.width(), pos.height());
    }
    auto& points = column->m_points;
    points[kTitle] = title;
    // The title's x serves all cells, so of the detail and summary origins only the y is used.
    const int x = title.x();
    // Framed cells use fixed heights in the band where the unframed ones ask their style. The
    // detail takes its origin's y as it is, even 0, so framed rows can start at the band's top.
    if (column->m_bFramed) {
        points[kDetail] = QPoint(x, detailOrigin.y());
        points[kSummary] = QPoint(x, summaryOrigin.y() != 0 ? summaryOrigin.y() : 300);
        for (ECell cell : {kEnd, kGroup1, kGroup2, kGroup3})
            points[cell] = QPoint(x, 100);
    } else {
        points[kDetail] = QPoint(x, detailOrigin.y() != 0 ? detailOrigin.y() : defaultOf(kDetail).height());
        points[kSummary] = QPoint(x, summaryOrigin.y() != 0 ? summaryOrigin.y() : defaultOf(kSummary).height());
        for (ECell cell : {kEnd, kGroup1, kGroup2, kGroup3})
            points[cell] = QPoint(x, defaultOf(cell).height());
    }
    points[kExtra] = QPoint(x, defaultOf(kExtra).height());
}

void CZyrReportColumn::PlaceAfterAnchor()
{
    if (!m_pAnchor)
        return;
    const CZyrReportColumn& anchor = *m_pAnchor;
    // An anchor title at x 100, 400 wide, and this column's gap of 70 put the column at 570,
    // before any wrapping.
    int x = anchor.m_points[kTitle].x() + anchor.m_sizes[kTitle].width() + m_nColumnGap;
    const int y = anchor.m_points[kTitle].y();
    int dx = 0;
    // The left offset comes from the first style that exists; without any style it stays 0.
    for (const CZyrStyle* style : m_styles) {
        if (style) {
            dx = style->GetDefaultPos().width();
            break;
        }
    }
    // Only x is taken from the wrapped point; y stays the anchor's, so the titles keep one line.
    x = m_pTemplate->WrapToSlice(x, y, m_sizes[kTitle].width(), dx).x();
    m_points[kTitle] = QPoint(x, y);
    m_points[kDetail] = QPoint(x, anchor.m_points[kDetail].y());
    // The extra cell is placed from the title's y and height, not from the anchor's own extra
    // cell.
    m_points[kExtra] = QPoint(x, y + anchor.m_sizes[kTitle].height() + m_nExtraGap);
    // Copying y from the anchor carries the first column's lines through the whole chain.
    for (ECell cell : {kSummary, kEnd, kGroup1, kGroup2, kGroup3})
        m_points[cell] = QPoint(x, anchor.m_points[cell].y());
}

// A template defined in this file, so it can be used only here. The returned pointer leads into
// the column's own array and is valid as long as the column lives.
template <typename Make> CZyrReportItemPosition* CZyrReportColumn::Cell(EPosition position, ECell cell, Make make)
{
    if (!m_bVisible)
        return nullptr;
    // The item is made from what the cell holds at this moment. Changes to text, size, style or
    // point after the first call no longer reach it.
    if (!m_items[position]) {
        m_items[position] = m_pTemplate->AddItem(make(m_texts[cell], m_sizes[cell], m_styles[cell]));
        m_positions[position].SetItem(m_items[position]);
        m_positions[position].SetPoint(m_points[cell]);
    }
    return &m_positions[position];
}

CZyrReportVariable* CZyrReportColumn::SumVariable(CZyrReportBar* pResetBand, const QString& field,
                                                  const QString* startField)
{
    if (!m_bVisible)
        return nullptr;
    // A column has one such sum. A second call returns the first variable and ignores its own band
    // and fields.
    if (!m_pSumVariable) {
        const QString name = field.isEmpty() ? m_strFieldName : field;
        // The detail item triggers the sum, so GetDetailPosition has to be called before; until
        // then this pointer is null.
        CZyrReportItem* trigger = m_items[kDetailPosition];
        m_pSumVariable =
            m_pTemplate->AddVariable(startField ? new CZyrRVSumWithConst(trigger, pResetBand, name, *startField)
                                                : new CZyrRVSum(trigger, pResetBand, name));
    }
    return m_pSumVariable;
}

CZyrReportVariable* CZyrReportColumn::AddSumVariable(CZyrReportBar* pResetBand, const QString& field)
{
    return SumVariable(pResetBand, field, nullptr);
}

CZyrReportVariable* CZyrReportColumn::AddSumVariableFrom(CZyrReportBar* pResetBand, const QString& field,
                                                         const QString& startField)
{
    return SumVariable(pResetBand, field, &startField);
}

CZyrReportVariable* CZyrReportColumn::GroupVariable(CZyrReportBar* pResetBand, const QString& field)
{
    // Nothing is remembered here: each call adds another variable. GroupCell calls it while making
    // the item, which happens once per cell.
    return m_pTemplate->AddVariable(
        new CZyrRVSum(m_items[kDetailPosition], pResetBand, field.isEmpty() ? m_strFieldName : field));
}

// ---- Text columns.

CZyrReportItemPosition* CZyrRCText::TextCell(EPosition position, ECell cell)
{
    return Cell(position, cell, [](const QString& text, QSize size, CZyrStyle* style) {
        return new CZyrRIText(text, size.width(), size.height(), style);
    });
}

CZyrReportItemPosition* CZyrRCText::GetTitlePosition()
{
    return TextCell(kTitlePosition, kTitle);
}

CZyrReportItemPosition* CZyrRCText::GetDetailPosition()
{
    // The text set for the detail cell is not used; the item prints the column's field.
    return Cell(kDetailPosition, kDetail, [this](const QString&, QSize size, CZyrStyle* style) {
        return new CZyrRIField(GetFieldName(), size.width(), size.height(), style);
    });
}

CZyrReportItemPosition* CZyrRCText::GetExtraPosition()
{
    return TextCell(kExtraPosition, kExtra);
}

CZyrReportItemPosition* CZyrRCText::GetSummaryPosition()
{
    return TextCell(kSummaryPosition, kSummary);
}

CZyrReportItemPosition* CZyrRCText::GetEndPosition()
{
    return TextCell(kEndPosition, kEnd);
}

CZyrReportItemPosition* CZyrReportColumn::SingleCell()
{
    // Uses the text, size, style and point of the end cell but a slot of its own, so a report can
    // have an end item and a single item side by side.
    return Cell(kSinglePosition, kEnd, [this](const QString&, QSize size, CZyrStyle* style) {
        return new CZyrRIVarNum(m_pSumVariable, size.width(), size.height(), style);
    });
}

CZyrReportItemPosition* CZyrRCText::GetSinglePosition()
{
    return SingleCell();
}

CZyrReportItemPosition* CZyrRCText::GetGroupPosition1(CZyrReportBar*, const QString&)
{
    // Text columns have nothing to sum, so the reset band and the field are ignored.
    return TextCell(kGroup1Position, kGroup1);
}

CZyrReportItemPosition* CZyrRCText::GetGroupPosition2(CZyrReportBar*, const QString&)
{
    return TextCell(kGroup2Position, kGroup2);
}

CZyrReportItemPosition* CZyrRCText::GetGroupPosition3(CZyrReportBar*, const QString&)
{
    return TextCell(kGroup3Position, kGroup3);
}

// ---- Number and currency columns.

CZyrReportItem* CZyrRCNum::MakeValueItem(CZyrReportVariable* pVariable, QSize size, CZyrStyle* pStyle)
{
    return new CZyrRIVarNum(pVariable, size.width(), size.height(), pStyle);
}

CZyrReportItemPosition* CZyrRCNum::SumCell(EPosition position, ECell cell)
{
    // The sum variable is read when the item is made, so AddSumVariable has to come before the
    // first request for a total cell.
    return Cell(position, cell, [this](const QString&, QSize size, CZyrStyle* style) {
        return MakeValueItem(GetSumVariable(), size, style);
    });
}

CZyrReportItemPosition* CZyrRCNum::GroupCell(ECell cell, CZyrReportBar* pResetBand, const QString& field)
{
    if (!IsVisible())
        return nullptr;
    // The lambda captures by reference, which holds because Cell runs it before returning and does
    // not keep it.
    return Cell(GroupPositionOf(cell), cell, [&](const QString&, QSize size, CZyrStyle* style) {
        return MakeValueItem(GroupVariable(pResetBand, field), size, style);
    });
}

CZyrReportItemPosition* CZyrRCNum::GetTitlePosition()
{
    return Cell(kTitlePosition, kTitle, [](const QString& text, QSize size, CZyrStyle* style) {
        return new CZyrRIText(text, size.width(), size.height(), style);
    });
}

CZyrReportItemPosition* CZyrRCNum::GetDetailPosition()
{
    return Cell(kDetailPosition, kDetail, [this](const QString&, QSize size, CZyrStyle* style) {
        return new CZyrRIFieldNum(GetFieldName(), size.width(), size.height(), style);
    });
}

CZyrReportItemPosition* CZyrRCNum::GetExtraPosition()
{
    // The extra, summary and end cells show the same variable, each through an item of its own.
    return SumCell(kExtraPosition, kExtra);
}

CZyrReportItemPosition* CZyrRCNum::GetSummaryPosition()
{
    return SumCell(kSummaryPosition, kSummary);
}

CZyrReportItemPosition* CZyrRCNum::GetEndPosition()
{
    return SumCell(kEndPosition, kEnd);
}

CZyrReportItemPosition* CZyrRCNum::GetSinglePosition()
{
    return SingleCell();
}

CZyrReportItemPosition* CZyrRCNum::GetGroupPosition1(CZyrReportBar* pResetBand, const QString& field)
{
    return GroupCell(kGroup1, pResetBand, field);
}

CZyrReportItemPosition* CZyrRCNum::GetGroupPosition2(CZyrReportBar* pResetBand, const QString& field)
{
    return GroupCell(kGroup2, pResetBand, field);
}

CZyrReportItemPosition* CZyrRCNum::GetGroupPosition3(CZyrReportBar* pResetBand, const QString& field)
{
    return GroupCell(kGroup3, pResetBand, field);
}

CZyrReportItem* CZyrRCCurrency::MakeValueItem(CZyrReportVariable* pVariable, QSize size, CZyrStyle* pStyle)
{
    // SumCell and GroupCell call this virtual method, so overriding it alone turns the totals into
    // currency items.
    return new CZyrRIVarCurrency(pVariable, size.width(), size.height(), pStyle);
}

CZyrReportItemPosition* CZyrRCCurrency::GetTitlePosition()
{
    return Cell(kTitlePosition, kTitle, [](const QString& text, QSize size, CZyrStyle* style) {
        return new CZyrRITextRight(text, size.width(), size.height(), style);
    });
}
