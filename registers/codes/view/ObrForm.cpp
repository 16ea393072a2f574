#include "registers/codes/view/ObrForm.h"

#include "framework/data/ZyrDbError.h"
#include "framework/platform/DbException.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrFileDialog.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrPictureView.h"
#include "registers/codes/RsObr.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

const QString kFilter = QStringLiteral("Obrázky (*.jpg;*.jpeg;*.png;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp||");
const QString kMissingPicture = QStringLiteral("Před uložením vložte obrázek funkcí import obrázku !");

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
    const QByteArray format = reader.format();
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
    : CCodeListForm({
          kTplObrForm,
          kNazObr,
          {
              {kNazObr, ZyrEditField, "NazObr", "Název obrázku:"},
              {kIdeObr, ZyrEditField, "IdeObr", "Ident.obrázku:"},
              {kObrSkupNazObrSkup, ZyrComboField, "ObrSkup.NazObrSkup", "Skupina obrázků:"},
              {kImport, QelPushButtonField, "", "Import obrázku"},
              {kExport, QelPushButtonField, "", "Export obrázku"},
              {kZoomOut, QelPushButtonField, "", "-"},
              {kZoomIn, QelPushButtonField, "", "+"},
              {kPicture, PictureField, "", ""},
          },
          {{"NazObr", 4510, "Název obrázku"}},
          {{kNazObr, ECodeListResize::Right},
           {kImport, ECodeListResize::RightMove},
           {kExport, ECodeListResize::RightMove},
           {kZoomOut, ECodeListResize::RightMove},
           {kZoomIn, ECodeListResize::RightMove},
           {kPicture, ECodeListResize::BottomRight}},
          {},
          ECodeListLock::None,
          QelIsRecordsetOf<CRsObr>,
      })
{
    SetNewTemplateId(kTplObrFormAdd);
    m_pPicture = dynamic_cast<CZyrPictureView*>(GetControl(kPicture));
}

void CObrForm::OnInitialUpdate()
{
    if (m_pPicture) {
        m_pPicture->SetPicture(kPicture, &m_picture);
        m_pPicture->SetFileName(kMissingPicture);
    }
    CCodeListForm::OnInitialUpdate();
}

void CObrForm::DoDataExchange(CDataExchange* pDX)
{
    CCodeListForm::DoDataExchange(pDX);
    auto* pictures = dynamic_cast<CRsObr*>(GetRecordset());
    if (!pictures || !m_pPicture)
        return;
    m_picture = pictures->m_DataObr.GetData();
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
    case kZoomIn:
        return m_pPicture && ZyrSendCommand(m_pPicture, kCmdZoomIn);
    case kZoomOut:
        return m_pPicture && ZyrSendCommand(m_pPicture, kCmdZoomOut);
    default:
        return CCodeListForm::OnCommand(nId, argument);
    }
}

void CObrForm::Import()
{
    if (GetState() == kBrowse && !IsEditable())
        return;
    CZyrFileDialog dialog(true, QStringLiteral("jpg"), QString(), true, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    ImportFiles(dialog.GetPathNames());
}

void CObrForm::ImportFiles(const QStringList& paths)
{
    auto* pictures = dynamic_cast<CRsObr*>(GetRecordset());
    if (!pictures || paths.isEmpty() || (GetState() == kBrowse && !IsEditable()))
        return;
    CRsObr added(pictures->GetDatabase());
    added.Initialize();
    if (!added.Open())
        return;
    int addedRows = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (i == 0) {
            if (GetState() == kBrowse)
                ZyrSendCommand(this, kCmdBeginEdit);
            if (!ReadImageFile(*pictures, paths[0], paths.size() == 1))
                break;
            UpdateFormData(false);
            continue;
        }
        if (i == 1 && GetState() != kBrowse && !SaveRecord())
            break;
        try {
            added.AddNew();
            added.m_nUzlu = pictures->m_nUzlu;
            if (!ReadImageFile(added, paths[i], false)) {
                added.CancelUpdate();
                break;
            }
            if (!added.Update()) {
                added.CancelUpdate();
                break;
            }
            ++addedRows;
        } catch (const CDBException& e) {
            if (added.IsAdding())
                added.CancelUpdate();
            if (ZyrMessageBox(e.m_strError + QStringLiteral("\nPřejete si pokračovat ?"), MB_YESNO | MB_ICONQUESTION) !=
                IDYES)
                break;
        }
    }
    added.Close();
    if (addedRows > 0) {
        SetNotifyOwnerList(true);
        NotifyAfterSave();
        ZyrSendCommand(this, kCmdReload);
    }
}

bool CObrForm::ReadImageFile(CRsObr& row, const QString& path, bool bKeepPlainName)
{
    const QFileInfo info(path);
    QString name = info.completeBaseName();
    if (!bKeepPlainName)
        name = QString(info.path() + QLatin1Char('/')).replace(QLatin1Char('/'), QLatin1Char(' ')).trimmed() + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ZyrMessageBox(QStringLiteral("Soubor obrázku '") + path + QStringLiteral("' nelze otevřít: ") +
                      file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    const QString extension = ExtensionOf(bytes);
    if (extension.isEmpty()) {
        ZyrMessageBox(QStringLiteral("Soubor '") + path + QStringLiteral("' není obrázek typu JPG, PNG nebo BMP !"));
        return false;
    }
    row.m_DataObr.SetData(bytes);
    row.m_strExtObr = extension;
    if (row.m_strNazObr.isEmpty())
        row.m_strNazObr = name;
    return true;
}

void CObrForm::Export()
{
    auto* pictures = dynamic_cast<CRsObr*>(GetRecordset());
    if (!pictures || pictures->m_DataObr.GetLength() == 0) {
        ZyrMessageBox(QStringLiteral("Před exportem je nutné obrázek uložit !"));
        return;
    }
    QString name = pictures->m_strNazObr;
    name.remove(QLatin1Char(':')).remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
    const QString extension = pictures->m_strExtObr.isEmpty() ? QStringLiteral("jpg") : pictures->m_strExtObr;
    CZyrFileDialog dialog(false, extension, name + QLatin1Char('.') + extension, false, kFilter, this);
    if (dialog.DoModal() == IDOK)
        ExportTo(dialog.GetPathName());
}

bool CObrForm::ExportTo(const QString& path)
{
    auto* pictures = dynamic_cast<CRsObr*>(GetRecordset());
    if (!pictures || pictures->m_DataObr.GetLength() == 0) {
        ZyrMessageBox(QStringLiteral("Před exportem je nutné obrázek uložit !"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(pictures->m_DataObr.GetData()) != pictures->m_DataObr.GetLength()) {
        ZyrMessageBox(QStringLiteral("Obrázek nelze zapsat do souboru '") + path + QStringLiteral("': ") +
                      file.errorString());
        return false;
    }
    file.close();
    ZyrMessageBox(QStringLiteral("Obrázek byl vyexportován !"));
    return true;
}

CObrFormAdd::CObrFormAdd()
{
    SetAddForm(true);
}
