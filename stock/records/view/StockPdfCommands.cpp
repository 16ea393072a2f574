/*
 * Runs the pdf commands for the stock forms, holding just the size limit and the name prefix while
 * the form and its file come with each call. Insert ends in Store; storing, showing and removing
 * are passed on to the shared record pdf functions.
 */
#include "stock/records/view/StockPdfCommands.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/util/TextHelpers.h"
#include "product/core/RsSoub.h"
#include "registers/contracts/view/SmlouvyPdf.h"

#include <algorithm>

CStockPdfCommands::CStockPdfCommands(long long limitKb, QString tempPrefix)
    : m_nLimitKb(limitKb), m_strTempPrefix(std::move(tempPrefix))
{
}

void CStockPdfCommands::Insert(CZyrRecordView& form, CRsSoub* file, const QString& defaultExtension,
                               const QString& noun) const
{
    if (!form.GetRecordset() || !file)
        return;
    CZyrFileDialog dialog(true, defaultExtension, QString(), false, QStringLiteral("PDF soubor (*.pdf)|*.pdf||"),
                          &form);
    // A cancelled dialog leaves the record as it was.
    if (dialog.DoModal() == IDOK)
        Store(form, file, dialog.GetPathName(), noun);
}

void CStockPdfCommands::Store(CZyrRecordView& form, CRsSoub* file, const QString& path, const QString& noun) const
{
    QelStoreRecordPdf(form, file, path, noun, m_nLimitKb);
}

void CStockPdfCommands::Show(const CRsSoub* file, const QString& identifier) const
{
    if (!file)
        return;
    QelShowStoredPdf(TempFileName(*file, identifier), *file,
                     QStringLiteral("Nepodařilo se vytvořit dočasný soubor dokumentu '"));
}

void CStockPdfCommands::Remove(CZyrRecordView& form, CRsSoub* file, long& fileKey, const QString& question,
                               const QString& identifier) const
{
    if (!form.GetRecordset() || !file)
        return;
    // The question text ends with an opening quote that is closed here after the identifier; any
    // answer but Yes keeps the pdf.
    if (ZyrAsk(EZyrMessage::Question, question + identifier + QStringLiteral("' ?"), EZyrButtons::YesNo) ==
        EZyrAnswer::Yes)
        QelRemoveRecordPdf(form, file, fileKey);
}

QString CStockPdfCommands::TempFileName(const CRsSoub& file, const QString& identifier) const
{
    // Only ASCII letters and digits pass, so no dot, slash or accented letter gets into the name
    // from the extension. A stored "PDF" is kept as it is, while an empty one or "p/f" becomes
    // "pdf".
    const QString& stored = file.m_strExtSoub;
    const bool plain = !stored.isEmpty() && std::all_of(stored.begin(), stored.end(), [](QChar c) {
        return c.isLetterOrNumber() && c.unicode() < 128;
    });
    return m_strTempPrefix + TextToFileName(identifier) + u'.' + (plain ? stored : QStringLiteral("pdf"));
}
