/*
 * Takes a pdf file into a record, drops it again, and hands stored files to the desktop by way of
 * temporary copies. Storing goes by the file's extension and size alone; the content is looked at
 * when a stored pdf is shown, so each of the two checks covers what the other does not. The show
 * functions narrow step by step from contract to file row to bytes. Whatever reaches the desktop
 * passes through QelOpenUrl, whose opener is shared by the whole process: a replacement stays
 * until another one or an empty one is set.
 */
#include "registers/contracts/view/SmlouvyPdf.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "product/core/RsSoub.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace {

// Keeping the static inside a function means it is constructed on the first call, whichever file's
// initialisation makes that call.
std::function<bool(const QUrl&)>& Opener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

} // namespace

bool QelOpenUrl(const QUrl& url)
{
    if (Opener())
        return Opener()(url);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = QDesktopServices::openUrl(url);
    QGuiApplication::restoreOverrideCursor();
    return opened;
}

void QelSetUrlOpener(std::function<bool(const QUrl&)> opener)
{
    Opener() = std::move(opener);
}

bool QelAcceptPdfFile(const QString& path, const QString& noun, long long limitKb)
{
    const QFileInfo info(path);
    // suffix() is the part after the last dot: "a.pdf.exe" gives "exe" and is refused, and a name
    // without a dot gives an empty text and is refused too.
    if (!info.suffix().toLower().startsWith(QLatin1String("pdf"))) {
        ZyrWarn(noun + QStringLiteral(" '") + path + QStringLiteral("' nemá příponu 'pdf' !"));
        return false;
    }
    // Whole kilobytes, rounded down: 16384 * 1024 bytes give 16384 and pass the default limit,
    // 16385 * 1024 give 16385 and are refused.
    const qint64 kilobytes = info.size() >> 10;
    if (limitKb != kQelNoPdfLimit && kilobytes > limitKb) {
        ZyrWarn(noun + QStringLiteral(" '") + path +
                QStringLiteral("' je větší než je maximálně povoleno!\n(max: %1 KB, je: %2 KB)")
                    .arg(limitKb)
                    .arg(kilobytes));
        return false;
    }
    return true;
}

void QelStoreRecordPdf(CZyrRecordView& form, CRsSoub* file, const QString& path, const QString& noun, long long limitKb)
{
    if (!form.GetRecordset() || !file || !QelAcceptPdfFile(path, noun, limitKb))
        return;
    // A record already being edited goes on in that state; BeginEdit is asked for from browsing
    // alone, and its refusal ends the call before the file row is touched.
    if (form.GetState() == CZyrRecordView::kBrowse && !form.BeginEdit())
        return;
    if (file->LoadFile(path, false))
        form.SaveRecord();
}

void QelRemoveRecordPdf(CZyrRecordView& form, CRsSoub* file, long& fileKey)
{
    if (!form.GetRecordset() || !file)
        return;
    if (form.GetState() == CZyrRecordView::kBrowse && !form.BeginEdit())
        return;
    file->ClearFileData();
    // The reference is emptied before the save, so that the saved record no longer points at a
    // file row.
    fileKey = kPseudoNullLong;
    form.SaveRecord();
}

void QelShowContractPdf(const QString& number, const CRsSoub& file)
{
    QelShowStoredPdf(QStringLiteral("Smlouva ") + TextToFileName(number) + QStringLiteral(".pdf"), file);
}

void QelShowStoredPdf(const QString& name, const CRsSoub& file, const QString& failure)
{
    if (file.HasFileData())
        QelShowStoredPdf(name, file.m_DataSoub, failure);
}

void QelShowStoredPdf(const QString& name, const CLongBinary& data, const QString& failure)
{
    // Another node may have stored anything under the extension: only a pdf reaches the viewer.
    if (!data.GetData().startsWith("%PDF-")) {
        ZyrWarn(QStringLiteral("Uložený soubor není pdf dokument !"));
        return;
    }
    const QString path = SaveLongBinaryToTempFile(data, name);
    if (path.isEmpty()) {
        ZyrWarn(failure + name + QStringLiteral("' !"));
        return;
    }
    if (!QelOpenUrl(QUrl::fromLocalFile(path)))
        ZyrWarn(QString::fromUtf8(kPdfViewerFailedText));
}

SQelWordCopy QelOpenWordCopy(const CLongBinary& data, const QString& name, bool readOnly)
{
    SQelWordCopy copy{.path = SaveLongBinaryToTempFile(data, name)};
    if (copy.path.isEmpty()) {
        ZyrWarn(QStringLiteral("Nepodařilo se vytvořit dočasný soubor dokumentu '") + name + QStringLiteral("' !"));
        return copy;
    }
    // Set before the desktop gets the path: the program that opens the copy would otherwise find
    // it still writable.
    if (readOnly)
        QFile::setPermissions(copy.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    copy.opened = QelOpenUrl(QUrl::fromLocalFile(copy.path));
    if (!copy.opened)
        ZyrWarn(QStringLiteral("Nepodařilo se otevřít v MS Word dočasný soubor dokumentu '") + copy.path +
                QStringLiteral("' !"));
    return copy;
}
