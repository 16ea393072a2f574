#pragma once

#include "framework/ui/controls/ZyrComboBoxLong.h"
#include "framework/ui/controls/ZyrNamedColours.h"

#include <vector>

class QPainter;

// The drop list of named colours bound to a long holding a Windows colour value (0x00BBGGRR);
// each item is drawn as a swatch of its colour and the colour's name. An empty item, when
// allowed, stands for no colour (NULL).
class CZyrComboBoxColor : public CZyrComboBoxLong
{
public:
    explicit CZyrComboBoxColor(const QString& columnName = QString(), QWidget* parent = nullptr);

    // ---- Virtual operations, in the order of the framework.
    virtual void FillColours();
    virtual void DoColourExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet);

    // Selects the first item of the colour; nothing when no item has it.
    void SelectColour(long colour);
    // The colour of the item shown; the pseudo-null for the empty item or none.
    long ShownColour() const;
    void SetRequired(bool on) { m_bRequired = on; }

    void OnSelected() override;
    void FillFromRecordset() override;
    void ExchangeLong(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet) override
    {
        DoColourExchange(pDX, pValue, pSet);
    }

    // Draws one item: the highlight or the window colour, the swatch over the first quarter and
    // the name after it; the empty item shows only its background.
    void DrawItem(QPainter* painter, const QRect& rect, int nIndex, bool bSelected, bool bFocus) const;
    // The name stands after the swatch.
    QRect ItemTextRect(const QRect& item) const override;

protected:
    virtual const std::vector<NamedColourEntry>& Colours() const;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nScreenHeight = 1080;
    int m_nDpiPercent = 100;
    bool m_bRequired = false;
};

// The colour combo of the basic colours a text document offers.
class CZyrComboBoxWordColor : public CZyrComboBoxColor
{
public:
    using CZyrComboBoxColor::CZyrComboBoxColor;

protected:
    const std::vector<NamedColourEntry>& Colours() const override;
};
