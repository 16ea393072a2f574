/*
 * Shows one stored picture and moves its bytes between files and the record. The view is given the
 * address of m_picture, and each data exchange refreshes that buffer from the record before the
 * view takes part in it. Import leads from the dialog through ImportFiles to ReadImageFile, which
 * fills a row but does not save it; Export leads to ExportTo, which writes the record's bytes
 * unchanged. ReadImageFile is static because the picture list imports through it as well.
 */
#include "codelists/view/pictures/ObrForm.h"

#include "codelists/view/CodeListsControlIds.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelFileRowsImport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace {

const QRegularExpression kLeadingBlanks(QStringLiteral("^ +"));

const QString kFilter = QStringLiteral("Obrázky (*.jpg;*.jpeg;*.png;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp||");
const QString kMissingPicture = QStringLiteral("Před uložením vložte obrázek funkcí import obrázku !");

// Made without a parent here; the constructor of the form finds the view again under kObrazek.
QWidget* PictureField(const CZyrControlDecl&)
{
    return new CZyrPictureView;
}

// The extension stored for the picture's format; empty for a format the register does not keep.
QString ExtensionOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The reader has no file name to go by, so the content decides: a PNG file named dum.jpg gives
    // "png".
    const QByteArray format = reader.format();
    // This is a quick test that does not decode the whole picture; empty or unrecognised data ends
    // here.
    if (!reader.canRead())
        return QString();
    if (format == "jpeg" || format == "jpg")
        return QStringLiteral("jpg");
    if (format == "png" || format == "bmp")
        return QString::fromLatin1(format);
    return QString();
}

} // namespace

CObrForm::CObrForm()
    : CEntityForm({
          .templateId = kTplObrForm,
          .newTemplateId = kTplObrFormAdd,
          .focusId = kNazObr,
          .controls =
              {
                  {.id = kNazObr,
                   .field = ZyrEditField,
                   .column = "NazObr",
                   .label = "Název obrázku:",
                   .required = kCapNazObr,
                   .resize = EZyrResize::Right},
                  {.id = kIdeObr, .field = ZyrEditField, .column = "IdeObr", .label = "Ident.obrázku:"},
                  {.id = kNazObrSkup,
                   .field = ZyrComboField,
                   .column = "ObrSkup.NazObrSkup",
                   .label = "Skupina obrázků:"},
                  {.id = kImport,
                   .field = ZyrCommandButtonField,
                   .label = "Import obrázku",
                   .resize = EZyrResize::RightMove},
                  {.id = kExport,
                   .field = ZyrCommandButtonField,
                   .label = "Export obrázku",
                   .resize = EZyrResize::RightMove},
                  {.id = kZmensit, .field = ZyrCommandButtonField, .label = "-", .resize = EZyrResize::RightMove},
                  {.id = kZvetsit, .field = ZyrCommandButtonField, .label = "+", .resize = EZyrResize::RightMove},
                  {.id = kObrazek, .field = PictureField, .resize = EZyrResize::BottomRight},
              },
      })
{
    // Stays null if the control is no picture view, which is why the methods below test it.
    m_pPicture = dynamic_cast<CZyrPictureView*>(GetControl(kObrazek));
}

void CObrForm::OnInitialUpdate()
{
    // The view is connected before the base update runs, so that a data exchange started there
    // already finds its buffer.
    if (m_pPicture) {
        m_pPicture->SetPicture(kObrazek, &m_picture);
        m_pPicture->SetFileName(kMissingPicture);
    }
    CCodeListForm::OnInitialUpdate();
}

void CObrForm::DoDataExchange(CDataExchange* pDX)
{
    CCodeListForm::DoDataExchange(pDX);
    if (!GetRecordset() || !m_pPicture)
        return;
    // The copy goes from the record to the buffer in both directions of the exchange, so nothing
    // flows back from the view. It has to precede ExchangeControl, or the view would work with the
    // previous picture.
    m_picture = Record().m_DataObr.GetData();
    m_pPicture->ExchangeControl(pDX);
}

bool CObrForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kImport:
        Import();
        return true;
    case kExport:
        Export();
        return true;
    case kZvetsit:
        // Without a view the result is false, so the command counts as not handled.
        return m_pPicture && ZyrSendCommand(m_pPicture, kCmdZoomIn);
    case kZmensit:
        return m_pPicture && ZyrSendCommand(m_pPicture, kCmdZoomOut);
    default:
        return CCodeListForm::OnCommand(nId, argument);
    }
}

void CObrForm::Import()
{
    // An editable record is required only in the browse state. ImportFiles repeats the test
    // because it can be called without this dialog.
    if (GetState() == kBrowse && !IsEditable())
        return;
    CZyrFileDialog dialog(true, QStringLiteral("jpg"), QString(), true, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    ImportFiles(dialog.GetPathNames());
}

void CObrForm::ImportFiles(const QStringList& paths)
{
    if (!GetRecordset() || paths.isEmpty() || (GetState() == kBrowse && !IsEditable()))
        return;
    // A single file gives its bare name to the current record; with several files each name
    // carries the folder, which tells apart files of the same name from different folders.
    const bool plainName = paths.size() == 1;
    QelImportFileRows<CRsObr>(*this, Record(), paths, [&](CRsObr& row, const QString& path) {
        return ReadImageFile(row, path, plainName && &row == &Record());
    });
}

bool CObrForm::ReadImageFile(CRsObr& row, const QString& path, bool bKeepPlainName)
{
    const QFileInfo info(path);
    // Only the last suffix is cut: "dum.v2.jpg" gives "dum.v2".
    QString name = info.completeBaseName();
    // For "/foto/domy/dum.jpg" the folder part becomes " foto domy ", loses its leading blank and
    // gives "foto domy dum".
    if (!bKeepPlainName)
        // The folder's separators become blanks, the one before the file name too; only the leading ones go.
        name =
            QString(info.path() + QLatin1Char('/')).replace(QLatin1Char('/'), QLatin1Char(' ')).remove(kLeadingBlanks) +
            name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ZyrWarn(QStringLiteral("Soubor obrázku '") + path + QStringLiteral("' nelze otevřít: ") + file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    const QString extension = ExtensionOf(bytes);
    if (extension.isEmpty()) {
        ZyrWarn(QStringLiteral("Soubor '") + path + QStringLiteral("' není obrázek typu JPG, PNG nebo BMP !"));
        return false;
    }
    // The row is touched only once the file has been read and recognised, so a refused file leaves
    // it as it was.
    row.m_DataObr.SetData(bytes);
    row.m_strExtObr = extension;
    // A name already present stays, so importing over an existing picture replaces the bytes but
    // not the name.
    if (row.m_strNazObr.isEmpty())
        row.m_strNazObr = name;
    return true;
}

void CObrForm::Export()
{
    // ExportTo makes the same test; made here too, it spares the user a file dialog that could
    // lead to nothing.
    if (!GetRecordset() || Record().m_DataObr.GetLength() == 0) {
        ZyrWarn(QStringLiteral("Před exportem je nutné obrázek uložit !"));
        return;
    }
    QString name = Record().m_strNazObr;
    // These characters would be read as parts of a path: "A/B: 1" is offered as "AB 1". The name
    // is only a proposal that the dialog lets the user change.
    name.remove(QLatin1Char(':')).remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
    // A record without a stored extension is offered as "jpg".
    const QString extension = Record().m_strExtObr.isEmpty() ? QStringLiteral("jpg") : Record().m_strExtObr;
    CZyrFileDialog dialog(false, extension, name + QLatin1Char('.') + extension, false, kFilter, this);
    if (dialog.DoModal() == IDOK)
        ExportTo(dialog.GetPathName());
}

bool CObrForm::ExportTo(const QString& path)
{
    if (!GetRecordset() || Record().m_DataObr.GetLength() == 0) {
        ZyrWarn(QStringLiteral("Před exportem je nutné obrázek uložit !"));
        return false;
    }
    QFile file(path);
    // The write is tried only on an opened file, and a short count is a failure just like an
    // error. Opening already empties an existing file, so its old content is gone even if the
    // write then fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(Record().m_DataObr.GetData()) != Record().m_DataObr.GetLength()) {
        ZyrWarn(QStringLiteral("Obrázek nelze zapsat do souboru '") + path + QStringLiteral("': ") +
                file.errorString());
        return false;
    }
    file.close();
    ZyrWarn(QStringLiteral("Obrázek byl vyexportován !"));
    return true;
}

CObrFormAdd::CObrFormAdd()
{
    // The constructor of CObrForm has run by now, so the controls are already declared when the
    // flag is set.
    SetAddForm(true);
}
