#include "product/entity/bases/RtForm.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrStyle.h"

namespace {

constexpr QColor kCellPen(192, 192, 192);
// The least room between a card's label and its value.
constexpr int kLabelGap = 100;

} // namespace

CRtForm::CRtForm(int nTitleId) : CRtQel(nTitleId) {}

void CRtForm::ApplyColumnAlignment()
{
    CreateFormStyles();
}

void CRtForm::CreateFormStyles()
{
    const auto add = [this](CZyrStyle* style, int points) {
        AddStyle(style);
        if (points)
            style->SetFontSize(points);
        return style;
    };
    m_pValueStyle = add(new CZyrStyleItemNormal, 11);
    m_pLabelStyle = add(new CZyrStyleItemBold, 11);
    m_pLabelStyle->SetEllipsis(false);
    m_pHeaderTextStyle = add(new CZyrStyleItemBold, 11);
    m_pHeaderTextStyle->SetEllipsis(false);
    m_pHeaderTextStyle->SetAlignCenter();
    m_pSmallStyle = add(new CZyrStyleItemNormal, 7);
    m_pSmallRightStyle = add(new CZyrStyleItemNormal, 7);
    m_pSmallRightStyle->SetAlignRight();
    m_pBoxStyle = add(new CZyrStyleField, 7);
    m_pBoxStyle->SetWeight(400);
    m_pBoxStyle->SetFaceName(QStringLiteral("Arial"));
    m_pBoxStyle->SetDecoration(true, false, true);
    m_pCellBoxStyle = add(new CZyrStyleItemNormal, 0);
    m_pCellBoxStyle->SetPenColor(kCellPen);
    m_pCellBoxStyle->SetDecoration(false, false, false);
    m_pCellBoxStyle->SetOverhang(true);
    m_pHeaderBoxStyle = add(new CZyrStyleItemNormal, 0);
    m_pHeaderBoxStyle->SetPenColor(kCellPen);
    m_pHeaderBoxStyle->SetFrame(true);
    m_pHeaderBoxStyle->SetDecoration(true, true, true);
    m_pHeaderBoxStyle->SetOverhang(true);
    m_pHeaderBoxStyle->SetCenterVertically(true);
    m_pCardTitleStyle = add(new CZyrStyleItemBold, 18);
    m_pCardTitleStyle->SetFaceName(QStringLiteral("Arial"));
    m_pCardTitleStyle->SetCenterVertically(true);
    m_pCardIdStyle = add(new CZyrStyleItemBold, 18);
    m_pCardIdStyle->SetFaceName(QStringLiteral("Arial"));
    m_pCardIdStyle->SetCenterVertically(true);
    m_pCardIdStyle->SetAlignRight();
}

CZyrDatabase* CRtForm::GetReportDatabase() const
{
    const CZyrRecordset* document = GetDocumentRecordset();
    return document ? document->GetDatabase() : CZyrRecordset::GetAppDatabase();
}

QSize CRtForm::Chars(CZyrStyle* pStyle, int n)
{
    return pStyle->MeasureChars(n);
}

int CRtForm::LabelWidth(int nLabelId)
{
    return m_pLabelStyle->MeasureTextById(nLabelId).width();
}

CZyrRIText* CRtForm::AddLabel(CZyrReportBar* pBand, int nLabelId, int x, int y)
{
    const QSize size = m_pLabelStyle->MeasureTextById(nLabelId);
    auto* label = new CZyrRIText(nLabelId, size.width(), size.height(), m_pLabelStyle);
    pBand->AddItem(label, x, y, true);
    return label;
}

CZyrRIField* CRtForm::AddField(CZyrReportBar* pBand, const QString& field, QSize size, CZyrStyle* pStyle, int x, int y)
{
    auto* item = new CZyrRIField(field, size.width(), size.height(), pStyle);
    pBand->AddItem(item, x, y, !field.startsWith(QStringLiteral("var")));
    return item;
}

void CRtForm::AddBox(CZyrReportBar* pBand, const QRect& box)
{
    pBand->AddItem(new CZyrRIBox(box.width(), box.height(), m_pBoxStyle), box.x(), box.y(), true);
}

int CRtForm::AddRows(CZyrReportBar* pBand, std::span<const SCardRow> rows, int labelX, int valueX, int y)
{
    // A value never stands over its label: a label wider than the layout leaves moves the values on.
    for (const SCardRow& row : rows)
        valueX = qMax(valueX, labelX + LabelWidth(row.labelId) + kLabelGap);
    int bottom = y;
    for (const SCardRow& row : rows) {
        const CZyrRIText* label = AddLabel(pBand, row.labelId, labelX, y);
        AddField(pBand, QString::fromLatin1(row.field), Chars(m_pValueStyle, row.chars), m_pValueStyle, valueX, y);
        bottom = y + label->GetSize().height();
        y = bottom + 100;
    }
    return bottom;
}

void CRtForm::AddCardHeader(CZyrReportBar* pBand, const QString& idField)
{
    const QRect printable = GetPrintableRect();
    const QSize at = m_pCardTitleStyle->GetDefaultPos() + QSize(100, 500);
    const QSize title = m_pCardTitleStyle->MeasureTextById(GetTitleId());
    pBand->AddItem(new CZyrRIText(GetTitleId(), title.width(), title.height(), m_pCardTitleStyle), at.width(),
                   at.height(), true);
    const int top = at.height() + title.height();
    m_card = QRect(QPoint(at.width(), top), QPoint(printable.right() - 1300, top + 9800));
    const QSize id = Chars(m_pCardIdStyle, 10);
    AddField(pBand, idField, id, m_pCardIdStyle, m_card.right() - id.width(), at.height());
}
