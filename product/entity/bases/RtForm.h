#pragma once

#include "product/entity/bases/RtQel.h"

#include <QRect>
#include <span>

class CZyrDatabase;
class CZyrRIField;
class CZyrRIText;

// The base of the product's hand-built reports of forms and cards: their styles, and the parts a
// card is made of (a header with the card's title and identifier above its frame, boxes, labels
// and fields in rows).
class CRtForm : public CRtQel
{
public:
    explicit CRtForm(int nTitleId);

    void ApplyColumnAlignment() override;

protected:
    // One row of a box: a label and the field beside it, as wide as the characters in ValueStyle.
    struct SCardRow
    {
        int labelId;
        const char* field;
        int chars;
    };

    void CreateFormStyles();
    // The database of the report's recordsets: the calling document's, else the application's.
    CZyrDatabase* GetReportDatabase() const;

    // The card's title and, at the card's top right, its identifier field; sets the card rectangle.
    void AddCardHeader(CZyrReportBar* pBand, const QString& idField);
    CZyrRIText* AddLabel(CZyrReportBar* pBand, int nLabelId, int x, int y);
    // A field of the band's recordset; computed fields ("var...") are not fetched by name.
    CZyrRIField* AddField(CZyrReportBar* pBand, const QString& field, QSize size, CZyrStyle* pStyle, int x, int y);
    void AddBox(CZyrReportBar* pBand, const QRect& box);
    // Labels at labelX and values at valueX (further right where a label is wider), the first row at y, each next one
    // 100 below the previous label; returns the bottom of the last label.
    int AddRows(CZyrReportBar* pBand, std::span<const SCardRow> rows, int labelX, int valueX, int y);
    // The width of the label text in LabelStyle.
    int LabelWidth(int nLabelId);
    static QSize Chars(CZyrStyle* pStyle, int n);

    CZyrStyle* m_pValueStyle = nullptr;
    CZyrStyle* m_pLabelStyle = nullptr;
    CZyrStyle* m_pHeaderTextStyle = nullptr;
    CZyrStyle* m_pSmallStyle = nullptr;
    CZyrStyle* m_pSmallRightStyle = nullptr;
    CZyrStyle* m_pBoxStyle = nullptr;
    CZyrStyle* m_pCellBoxStyle = nullptr;
    CZyrStyle* m_pHeaderBoxStyle = nullptr;
    CZyrStyle* m_pCardTitleStyle = nullptr;
    CZyrStyle* m_pCardIdStyle = nullptr;
    QRect m_card;
};
