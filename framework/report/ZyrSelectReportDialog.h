#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

class CZyrReportset;
class QLabel;
class QListWidget;
class QPushButton;

// "Výběr tisku": the templates of a report set, the printer, and the output the user asks for:
// print, preview or the report window; the set's current command is the default button.
class CZyrSelectReportDialog : public CZyrDialog
{
public:
    static constexpr int kTemplate = 20435;
    static constexpr int kList = 20100;
    static constexpr int kPrinterName = 20101;
    static constexpr int kPrintSetup = 20412;

    CZyrSelectReportDialog(CZyrReportset* pReportset, QWidget* parent);

    // The printer's name in its field; false when there is no printer to name.
    bool UpdatePrinterName();
    QListWidget* GetList() const { return m_pList; }
    QPushButton* GetButton(int nId) const;

private:
    void OnOutput(int nId);
    void OnPrintSetup();

    QListWidget* m_pList = nullptr;
    QLabel* m_pPrinterName = nullptr;
    CZyrReportset* m_pReportset;
};
