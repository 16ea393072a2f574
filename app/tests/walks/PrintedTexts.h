#pragma once

#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CPrintedTextsEngine;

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

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<CPrintedTextsEngine> m_pEngine;
};
