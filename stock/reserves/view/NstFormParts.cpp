/*
 * Builds the special controls of the transfer-file forms and moves .nst files between disk and
 * record. NstExportWithDialog checks for stored bytes and asks for the target, then NstExportTo
 * does the writing.
 */
#include "stock/reserves/view/NstFormParts.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/RsSoub.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "stock/reserves/RsNst.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Description and pattern are separated by "|", and "||" ends the list.
const QString kFilter = QStringLiteral("NST soubor (*.nst)|*.nst||");

} // namespace

QWidget* NstNodeField(const CZyrControlDecl&)
{
    return new CNazUzluSelGidCb;
}

QWidget* NstReadOnlyTimeField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEditDate(declaration.column);
    edit->setReadOnly(true);
    return edit;
}

QString NstChooseFileToImport(QWidget* form)
{
    CZyrFileDialog dialog(true, QStringLiteral("nst"), QString(), false, kFilter, form);
    // Any result other than OK gives an empty path, which the caller takes as a cancel.
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : QString();
}

void NstExportWithDialog(QWidget* form, CRsNst* record, const QString& notStoredText)
{
    // The tests run from the outside in, so a null record or a missing stored file ends in the
    // warning.
    if (!record || !record->m_pSoub || !record->m_pSoub->HasFileData()) {
        ZyrWarn(notStoredText);
        return;
    }
    CZyrFileDialog dialog(false, QStringLiteral("nst"), record->m_pSoub->m_strNazSoub, false, kFilter, form);
    if (dialog.DoModal() == IDOK)
        NstExportTo(*record, dialog.GetPathName());
}

bool NstExportTo(const CRsNst& record, const QString& path)
{
    const QFileInfo target(path);
    // Refuses a path ending in a separator as well as an existing directory.
    if (target.fileName().isEmpty() || target.isDir()) {
        ZyrWarn(QStringLiteral("Chyba v názvu souboru !"));
        return false;
    }
    const QByteArray& bytes = record.m_pSoub->m_DataSoub.GetData();
    QFile file(path);
    // Opening already empties an existing file. A short write counts as a failure too: 60 of 100
    // bytes gives the warning.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        ZyrWarn(QStringLiteral("Soubor '") + path + QStringLiteral("' se nepodařilo zapsat !\n") + file.errorString());
        return false;
    }
    file.close();
    ZyrWarn(QStringLiteral("NST soubor byl vyexportován !"));
    return true;
}
