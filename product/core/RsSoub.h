#pragma once

#include "framework/data/RsBase.h"
#include "framework/platform/LongBinary.h"

// A stored file (table Soub) that a record keeps with it, such as the PDF of a contract. Its master
// owns it: it is written with the master, inserted when missing and deleted with it, never matched
// to another row.
class CRsSoub : public CZyrDynCreate<CRsSoub, CRsBase>
{
public:
    explicit CRsSoub(CZyrDatabase* pDatabase = nullptr);

    // Reads the whole file into the current row: content, length, modification time and the
    // extension without its dot, with takeName also the file's title. A file that cannot be read
    // is reported and gives false, the row unchanged.
    bool LoadFile(const QString& path, bool takeName);
    // Drops the content of the current row: length 0 and no data.
    void ClearFileData();
    bool HasFileData() const { return m_DataSoub.GetLength() > 0; }
    // Attached to a master without content: the master's reference is dropped, the row deleted.
    bool CanUpdate() override;

    long m_nSoub = 0;
    QString m_gSoub;
    QString m_strNazSoub;
    QString m_strExtSoub;
    CLongBinary m_DataSoub;
    long m_nDelkaSoub = 0;
    CZyrDateTime m_DatModSoub;
};
