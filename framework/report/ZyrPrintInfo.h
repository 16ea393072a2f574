#pragma once

#include "framework/report/ZyrReportDrawInfo.h"

#include <QString>

class QPrinter;
class QWidget;

// The print information of one run of a report set: the printer it prints on (not owned: the
// application's), or the screen standing in for a missing printer, the page range of the print
// dialog, the page being printed, and the drawing rectangle of that page in 0.01 mm.
class CZyrPrintInfo
{
public:
    static constexpr int kLastPossiblePage = 65535;

    QPrinter* GetPrinter() const { return m_pPrinter; }
    void SetPrinter(QPrinter* pPrinter) { m_pPrinter = pPrinter; }
    // The screen stands in for the printer: nothing can be printed.
    bool IsScreen() const { return m_bScreen; }
    void SetScreen(bool on) { m_bScreen = on; }
    bool HasDevice() const { return m_pPrinter || m_bScreen; }
    // The printer's name as the user knows it.
    QString GetDeviceName() const;
    // The printer writes a file, which the user names before the job starts.
    bool IsPrintToFile() const;
    // The page range of the printer's dialog: 0 means 1 to the last possible page.
    void TakeRangeOfPrinter();
    // The page's size in 0.01 mm: the printer's printable area, A4 on the screen.
    QSize GetDeviceSize() const;

    QWidget* m_pParent = nullptr;
    int m_nMinPage = 1;
    int m_nMaxPage = kLastPossiblePage;
    int m_nFromPage = 1;
    int m_nToPage = kLastPossiblePage;
    int m_nCurPage = 1;
    bool m_bContinuePrinting = true;
    bool m_bPreview = false;
    int m_nNumPreviewPages = 0;
    QString m_strPageDesc;
    CZyrReportDrawInfo::SRect m_rectDraw;

private:
    QPrinter* m_pPrinter = nullptr;
    bool m_bScreen = false;
};
