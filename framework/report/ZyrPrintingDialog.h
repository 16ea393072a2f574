#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

class QLabel;

// The status of a running print job: document, page, printer and port, and "Storno", which asks
// the job to stop after the page it prints.
class CZyrPrintingDialog : public CZyrDialog
{
public:
    static constexpr int kTemplate = 30722;
    static constexpr int kDocument = 201;
    static constexpr int kPrinter = 202;
    static constexpr int kPort = 203;
    static constexpr int kPage = 204;

    explicit CZyrPrintingDialog(QWidget* owner);

    void SetField(int nId, const QString& text);
    QString GetField(int nId) const;

    // The user asked to stop the running job; one job runs at a time.
    static bool IsUserAbort();
    static void SetUserAbort(bool on);

protected:
    void reject() override;

private:
    QLabel* Field(int nId) const;
};
