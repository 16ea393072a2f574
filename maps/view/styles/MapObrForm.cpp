/*
 * Keeps a map icon's PNG bytes, name and hot spot in the record and moves the bytes between it and
 * files. An import writes a file's bytes into the record; each data exchange then copies them to
 * m_picture for the picture control, and an export reads the record, not the control. Import and
 * Export only ask for paths, while ImportFiles and ExportTo do the work and can be called without
 * the dialogs, so they repeat the checks on the record.
 */
#include "maps/view/styles/MapObrForm.h"

#include "codelists/view/pictures/PictureFileName.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelFileRowsImport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

namespace {

// Pairs of a text and a pattern are separated by a bar, and a double bar closes the list.
const QString kFilter = QStringLiteral("Ikony (*.png)|*.png||");
const QString kExtension = QStringLiteral("png");

QWidget* PictureField(const CZyrControlDecl&)
{
    return new CZyrPictureCtrl;
}

QWidget* NoteField(const CZyrControlDecl&)
{
    auto* note = new QLabel(QStringLiteral("Pro posun X = 0 a Y = 0 je pozice bodu levý horní roh ikony."));
    note->setWordWrap(true);
    return note;
}

} // namespace

CMapObrForm::CMapObrForm()
    : CEntityForm(
          {
              .templateId = kTplMapObrForm,
              .focusId = kNazMapObr,
              .controls =
                  {
                      {.id = kNazMapObr,
                       .field = ZyrEditField,
                       .column = "NazMapObr",
                       .label = "Název ikony:",
                       .resize = EZyrResize::Right},
                      {.id = kImport,
                       .field = ZyrCommandButtonField,
                       .label = "Import ikony",
                       .resize = EZyrResize::RightMove},
                      {.id = kExport,
                       .field = ZyrCommandButtonField,
                       .label = "Export ikony",
                       .resize = EZyrResize::RightMove},
                      {.id = kObrazek, .field = PictureField, .resize = EZyrResize::RightMove},
                      {.id = kPozn, .field = NoteField, .fill = EZyrFill::Row},
                      {.id = kX, .field = ZyrLongField, .column = "BodX", .label = "Posun souřadnice X:"},
                      {.id = kY, .field = ZyrLongField, .column = "BodY", .label = "Posun souřadnice Y:"},
                  },
          },
          {})
{
    // Stays null if the control is of another class, so the methods using it test it first.
    m_pPicture = dynamic_cast<CZyrPictureCtrl*>(GetControl(kObrazek));
}

void CMapObrForm::OnInitialUpdate()
{
    if (m_pPicture) {
        // The control gets the address of the member, not of the record's field, so m_picture is
        // what must be refilled when the record changes.
        m_pPicture->SetPicture(kObrazek, &m_picture);
        m_pPicture->SetFileName(QStringLiteral("Před uložením vložte mapovou ikonu funkcí 'Import ikony'!"));
        m_pPicture->setMinimumSize(64, 64);
    }
    CCodeListForm::OnInitialUpdate();
}

void CMapObrForm::DoDataExchange(CDataExchange* pDX)
{
    CCodeListForm::DoDataExchange(pDX);
    if (!GetRecordset() || !m_pPicture)
        return;
    // Refilled in both directions of the exchange, before the control's own exchange. Nothing goes
    // back from the control to the record here, so saving the form cannot alter the stored bytes.
    m_picture = Record().m_DataMapObr.GetData();
    m_pPicture->ExchangeControl(pDX);
}

bool CMapObrForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kImport:
        Import();
        return true;
    case kExport:
        Export();
        return true;
    default:
        return CCodeListForm::OnCommand(nId, argument);
    }
}

void CMapObrForm::Import()
{
    // While browsing, a record of another node is left alone without a message; in the other
    // states the import goes on.
    if (GetState() == kBrowse && !IsOwnNodeRecord())
        return;
    CZyrFileDialog dialog(true, kExtension, QString(), true, kFilter, this);
    if (dialog.DoModal() == IDOK)
        ImportFiles(dialog.GetPathNames());
}

void CMapObrForm::ImportFiles(const QStringList& paths)
{
    if (!GetRecordset() || paths.isEmpty() || (GetState() == kBrowse && !IsOwnNodeRecord()))
        return;
    // The callback fills one row per file. It warns by itself before returning false, so the
    // reason is shown before the import decides whether to go on.
    QelImportFileRows<CRsMapObr>(*this, Record(), paths, [](CRsMapObr& row, const QString& path) {
        if (QFileInfo(path).suffix() != kExtension) {
            ZyrWarn(QStringLiteral("Soubor ikony '") + path + QStringLiteral("' nemá příponu 'png' !"));
            return false;
        }
        return LoadIconFile(row, path);
    });
}

bool CMapObrForm::LoadIconFile(CRsMapObr& row, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ZyrWarn(QStringLiteral("Soubor ikony '") + path + QStringLiteral("' nelze otevřít: ") + file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    row.m_DataMapObr.SetData(bytes);
    // An empty file is stored as NULL rather than as a value of length zero. The dirty mark below
    // makes the next update write the column.
    row.SetFieldNull(&row.m_DataMapObr, bytes.isEmpty());
    row.SetFieldDirty(&row.m_DataMapObr);
    // A name already typed is kept. Only the last extension is cut off, so "most.v2.png" gives
    // "most.v2".
    if (row.m_strNazMapObr.isEmpty())
        row.m_strNazMapObr = QFileInfo(path).completeBaseName();
    // Decoded only to learn the size; the row keeps the file's own bytes. Bytes that do not decode
    // give an image of size 0, and the hot spot then stays as it was.
    const QImage picture = QImage::fromData(bytes);
    if (picture.height() > 1)
        row.m_nBodY = picture.height() - 1;
    // Counted from 0 at the top left corner: a picture of 32 by 32 pixels gets X = 32 / 2 - 1 = 15
    // and Y = 31.
    if (picture.width() > 1)
        row.m_nBodX = picture.width() / 2 - 1;
    return true;
}

QString CMapObrForm::ExportFileName(const QString& name)
{
    return QelPictureFileName(name, kExtension);
}

// Shows the warning itself, so callers just return on false.
bool CMapObrForm::HasPicture()
{
    if (GetRecordset() && Record().m_DataMapObr.GetLength() > 0)
        return true;
    ZyrWarn(QStringLiteral("Před exportem je nutné mapovou ikonu uložit!"));
    return false;
}

void CMapObrForm::Export()
{
    // Asked before the dialog, so that nobody picks a file name for an icon that has no stored
    // bytes.
    if (!HasPicture())
        return;
    CZyrFileDialog dialog(false, kExtension, ExportFileName(Record().m_strNazMapObr), false, kFilter, this);
    if (dialog.DoModal() == IDOK)
        ExportTo(dialog.GetPathName());
}

bool CMapObrForm::ExportTo(const QString& path)
{
    if (!HasPicture())
        return false;
    const QFileInfo target(path);
    // A path that ends in a separator has an empty file name, and an existing folder cannot be
    // written as a file; both are refused before anything is opened.
    if (target.fileName().isEmpty() || target.isDir()) {
        ZyrWarn(QStringLiteral("Chyba v názvu souboru!"));
        return false;
    }
    QFile file(path);
    const QByteArray& bytes = Record().m_DataMapObr.GetData();
    // A failed open skips the write, and a write of fewer bytes than the picture has counts as a
    // failure too. Either way errorString gives the reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        ZyrWarn(QStringLiteral("Mapovou ikonu nelze zapsat do souboru '") + path + QStringLiteral("': ") +
                file.errorString());
        return false;
    }
    file.close();
    ZyrWarn(QStringLiteral("Mapová ikona byla vyexportována!"));
    return true;
}
