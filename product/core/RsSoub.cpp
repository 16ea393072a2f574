/*
 * Fills a stored-file row from disk, decides whether it is written at all, and settles its name
 * and version at each save. LoadFile and ClearFileData change only the row in memory; CanUpdate
 * may then decline the write, and BeforeSave stamps the row. For a copy, SaveDataCopy must run
 * before the row's values are replaced and RestoreDataCopy afterwards, with m_dataCopy holding the
 * bytes in between.
 */
#include "product/core/RsSoub.h"

#include "framework/data/ZyrDataApp.h"
#include "product/core/QelStoredVersion.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kDefaultExtension = QStringLiteral("doc");

} // namespace

CRsSoub::CRsSoub(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Soub"));
    AddKeyColumn(QStringLiteral("nSoub"), &m_nSoub);
    AddGuidColumn(QStringLiteral("gSoub"), &m_gSoub);
    AddColumn(QStringLiteral("NazSoub"), &m_strNazSoub);
    AddColumn(QStringLiteral("ExtSoub"), &m_strExtSoub);
    AddColumn(QStringLiteral("IdeVerSoub"), &m_strIdeVerSoub);
    AddColumn(QStringLiteral("PorVerSoub"), &m_nPorVerSoub);
    AddColumn(QStringLiteral("OsoOpenSoub"), &m_strOsoOpenSoub);
    AddColumn(QStringLiteral("DataSoub"), &m_DataSoub);
    AddColumn(QStringLiteral("DelkaSoub"), &m_nDelkaSoub);
    AddColumn(QStringLiteral("DatOpenSoub"), &m_DatOpenSoub);
    AddColumn(QStringLiteral("DatModSoub"), &m_DatModSoub);
    SetLookupPolicy(EZyrLookupPolicy::OwnedInsertOrUpdate);
}

bool CRsSoub::LoadFile(const QString& path, bool takeName)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A failed open leaves the file closed, while a read that breaks off shows only in error().
    // Both are tested before the row is touched, so partial content never gets in.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        ZyrShowMessage(EZyrMessage::Warning,
                       QStringLiteral("Soubor '%1' se nepodařilo načíst !\n%2").arg(path, file.errorString()));
        return false;
    }
    const QFileInfo info(path);
    m_DataSoub.SetData(bytes);
    // An empty file counts as loaded but becomes NULL with length 0, so HasFileData is false and
    // CanUpdate declines the row under a master.
    SetFieldNull(&m_DataSoub, bytes.isEmpty());
    SetFieldDirty(&m_DataSoub);
    m_nDelkaSoub = long(bytes.size());
    const QDateTime modified = info.lastModified();
    const QDate day = modified.date();
    const QTime time = modified.time();
    m_DatModSoub = CZyrDateTime(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second());
    // The extension is what follows the name's last dot; a lone dot is kept, as it is all there is.
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // For "Smlouva.v2.PDF" the last dot is at index 10: ".PDF" ends up as "pdf" and the title as
    // "Smlouva.v2".
    QString extension = dot < 0 ? QString() : name.mid(dot);
    if (extension.size() > 1)
        extension.remove(0, 1);
    m_strExtSoub = extension.toLower();
    if (takeName)
        m_strNazSoub = dot < 0 ? name : name.left(dot);
    return true;
}

void CRsSoub::ClearFileData()
{
    m_DataSoub.Free();
    SetFieldNull(&m_DataSoub);
    SetFieldDirty(&m_DataSoub);
    m_nDelkaSoub = 0;
}

bool CRsSoub::CanUpdate()
{
    if (GetMaster() && IsUsed() && !HasFileData()) {
        UnlinkLookup(true);
        return false;
    }
    return true;
}

bool CRsSoub::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    QelResetStoredVersion(m_strNazSoub, m_strIdeVerSoub, m_nPorVerSoub);
    m_strOsoOpenSoub.clear();
    return true;
}

bool CRsSoub::BeforeSave()
{
    // The base rule makes the GUID that a nameless file is named after.
    if (!CRsBase::BeforeSave())
        return false;
    QelStampStoredVersion(m_strNazSoub, m_gSoub, m_strExtSoub, kDefaultExtension, m_strIdeVerSoub, m_nPorVerSoub);
    return true;
}

void CRsSoub::SaveDataCopy()
{
    // An earlier copy goes first; otherwise a row without content would leave it for
    // RestoreDataCopy to put into the wrong row.
    m_dataCopy.Free();
    if (HasFileData())
        m_dataCopy.SetData(QByteArray(m_DataSoub.GetData().constData(), m_DataSoub.GetLength()));
}

void CRsSoub::RestoreDataCopy()
{
    if (m_dataCopy.GetLength() == 0) {
        SetFieldNull(&m_DataSoub);
        return;
    }
    m_DataSoub.SetData(QByteArray(m_dataCopy.GetData().constData(), m_dataCopy.GetLength()));
    // The copy is used up here: a second restore without a new SaveDataCopy finds length 0 and
    // sets the column to NULL.
    m_dataCopy.Free();
    SetFieldNull(&m_DataSoub, false);
    SetFieldDirty(&m_DataSoub);
}
