#pragma once

#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CPrintedTextsEngine;
class CZyrRecordset;
class CZyrReportset;

// One text a report drew: its words, the box it took in 0.01 mm, and what the probe said while it was drawn.
struct SPrintedText
{
    QString text;
    QRectF box;
    long probe = 0;
};

// A sheet of paper in the report's own units (0.01 mm, 2540 dots an inch) that keeps the texts drawn on it instead
// of their pixels, so that a walk reads a print-out as the printer would get it.
class CPrintedTexts : public QPaintDevice
{
public:
    // The probe, when given, is asked at each text (the row a recordset stands on, say).
    explicit CPrintedTexts(QSize size, std::function<long()> probe = {});
    ~CPrintedTexts() override;
    CPrintedTexts(const CPrintedTexts&) = delete;
    CPrintedTexts& operator=(const CPrintedTexts&) = delete;

    QPaintEngine* paintEngine() const override;
    const std::vector<SPrintedText>& GetTexts() const;
    // The rectangles drawn with a pen (a cell's box or frame), in the report's units; none of a side under 1 mm, as
    // the strips of a raised look are.
    const std::vector<QRectF>& GetBoxes() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<CPrintedTextsEngine> m_pEngine;
};

// What the report set's strip draws, page after page to the report's end (at most 20 pages, the whole report of a
// walk's few rows): its texts, each with the row of the recordset it was drawn on (-1 after the last row: the totals),
// and its boxes. A page is drawn slice by slice of the printable width, as printing cuts it, so that no item lies
// beyond the reach of a device's coordinates; the boxes are the strip's. A text drawn twice in one place is kept once.
struct SPrintedStrip
{
    std::vector<SPrintedText> texts;
    std::vector<QRectF> boxes;
};
SPrintedStrip WalkPrintedStrip(CZyrReportset& reportset, CZyrRecordset* rows);
