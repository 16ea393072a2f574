#pragma once

#include "mapengine/layers/StylBodu.h"
#include "product/entity/fields/CodeListCb.h"

class QPainter;
class QStyleOptionViewItem;

namespace QelCodeListSpecs {
extern const L StylUseku;
} // namespace QelCodeListSpecs

// The area fills without the last three, which the map cannot draw in a list.
class CStylPlochyCb : public CCodeListCb
{
public:
    explicit CStylPlochyCb(QWidget* parent = nullptr);

protected:
    long OfferedCount() const override;
};

// Point styles; the last one, an icon without a vector symbol, only where the form offers it.
// The screen's height and scale are taken at every fill for drawing the symbols.
class CStylBoduCb : public CCodeListCb
{
public:
    explicit CStylBoduCb(QWidget* parent = nullptr) : CStylBoduCb("StylBodu", false, parent) {}
    void FillFromRecordset() override;
    // Draws the list item of the row (-1 for the closed combo's own text) into the option's
    // rectangle: the symbol in a square at its left, its name beside it.
    void DrawItem(QPainter& painter, const QStyleOptionViewItem& option, int row) const;
    // How far below the item's top the name starts, so that it sits level with the symbol at
    // the display's scale (percent) and height (lines).
    static int TextOffset(int dpiPercent, int screenHeight);

    int m_nScreenHeight = 1080;
    int m_nDpiPercent = 100;

protected:
    CStylBoduCb(const char* column, bool iconOnlyStyle, QWidget* parent);
    long OfferedCount() const override;

private:
    bool m_bIconOnlyStyle;
};

class CStylBoduVektorCb : public CStylBoduCb
{
public:
    explicit CStylBoduVektorCb(QWidget* parent = nullptr) : CStylBoduCb("StylBodu", true, parent) {}
};

class CStylPoziceCb : public CStylBoduCb
{
public:
    explicit CStylPoziceCb(QWidget* parent = nullptr) : CStylBoduCb("StylPozice", false, parent) {}
};
