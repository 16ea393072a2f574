#include "product/core/RsSoub.h"

#include "framework/data/ZyrDataApp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

CRsSoub::CRsSoub(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Soub"));
    AddKeyColumn(QStringLiteral("nSoub"), &m_nSoub);
    AddGuidColumn(QStringLiteral("gSoub"), &m_gSoub);
    AddColumn(QStringLiteral("NazSoub"), &m_strNazSoub);
    AddColumn(QStringLiteral("ExtSoub"), &m_strExtSoub);
    AddColumn(QStringLiteral("DataSoub"), &m_DataSoub);
    AddColumn(QStringLiteral("DelkaSoub"), &m_nDelkaSoub);
    AddColumn(QStringLiteral("DatModSoub"), &m_DatModSoub);
    SetLookupPolicy(EZyrLookupPolicy::OwnedInsertOrUpdate);
}

bool CRsSoub::LoadFile(const QString& path, bool takeName)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        ZyrShowMessage(EZyrMessage::Warning,
                       QStringLiteral("Soubor '%1' se nepodařilo načíst !\n%2").arg(path, file.errorString()));
        return false;
    }
    const QFileInfo info(path);
    m_DataSoub.SetData(bytes);
    SetFieldNull(&m_DataSoub, bytes.isEmpty());
    SetFieldDirty(&m_DataSoub);
    m_nDelkaSoub = long(bytes.size());
    const QDateTime modified = info.lastModified();
    const QDate day = modified.date();
    const QTime time = modified.time();
    m_DatModSoub = CZyrDateTime(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second());
    m_strExtSoub = info.suffix();
    if (takeName)
        m_strNazSoub = info.completeBaseName();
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
