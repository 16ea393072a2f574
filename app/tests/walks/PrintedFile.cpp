/*
 * Runs the report view's own print command and answers its file dialog from a timer. The page
 * range and the answer must both be set before the command is sent, because a modal dialog holds
 * the command until it is answered. Success is judged by the file alone.
 */
#include "app/tests/walks/PrintedFile.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/report/ZyrPrintInfo.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/docview/ZyrCommandIds.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

bool WalkPrintToFile(CZyrReportset& reportset, const QString& path, int maxPages)
{
    CZyrReportView* view = reportset.GetView();
    CZyrPrintInfo* info = reportset.GetPrintInfo();
    if (!view || !info)
        return false;
    // A limit of 4 prints pages 1 to 4; zero or less prints to the last possible page.
    info->m_nFromPage = 1;
    info->m_nToPage = maxPages > 0 ? maxPages : CZyrPrintInfo::kLastPossiblePage;
    // A file left from an earlier print would make the final check succeed without a print.
    QFile::remove(path);
    QTimer::singleShot(0, CaseObject(), [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            if (dialog)
                dialog->reject();
            return;
        }
        name->setText(path);
        // Called through QDialog because QFileDialog's own done is protected.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
    ZyrSendCommand(view, kCmdPrint);
    // A report with nothing to print asks for no file: the answer finds no dialog.
    QApplication::processEvents();
    return QFile::exists(path);
}
