/*
 * Answers questions about the run's printer, with fallbacks when none is set, and takes over its
 * page range.
 */
#include "framework/report/ZyrPrintInfo.h"

#include "framework/report/ZyrReportPrinter.h"

#include <QPrinter>
#include <QSize>

QString CZyrPrintInfo::GetDeviceName() const
{
    return m_pPrinter ? ZyrPrinterDeviceName(*m_pPrinter) : QString();
}

bool CZyrPrintInfo::IsPrintToFile() const
{
    return m_pPrinter && m_pPrinter->outputFormat() == QPrinter::PdfFormat;
}

void CZyrPrintInfo::TakeRangeOfPrinter()
{
    if (!m_pPrinter)
        return;
    // QPrinter reports 0 for both ends when no range was chosen.
    const bool all = m_pPrinter->fromPage() == 0 && m_pPrinter->toPage() == 0;
    m_nFromPage = all ? 1 : m_pPrinter->fromPage();
    m_nToPage = all ? kLastPossiblePage : m_pPrinter->toPage();
}

QSize CZyrPrintInfo::GetDeviceSize() const
{
    if (!m_pPrinter)
        return QSize(21000, 29700);
    // The printable area leaves out the margins; 210 mm becomes 21000.
    const QRectF area = m_pPrinter->pageLayout().paintRect(QPageLayout::Millimeter);
    return QSize(qRound(area.width() * 100), qRound(area.height() * 100));
}
