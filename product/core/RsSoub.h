#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/platform/db/LongBinary.h"

// A stored file (table Soub) that a record keeps with it, such as the PDF of a contract. Its master
// owns it: it is written with the master, inserted when missing and deleted with it, never matched
// to another row. Every write raises its version counter; a nameless file is named after its GUID.
class CRsSoub : public CZyrDynCreate<CRsSoub, CRsBase>
{
public:
    explicit CRsSoub(CZyrDatabase* pDatabase = nullptr);

    // Reads the whole file into the current row: content, length, modification time and the
    // extension in lower case (its dot dropped unless it is all there is), with takeName also the
    // file's title. A file that cannot be read is reported and gives false, the row unchanged.
    bool LoadFile(const QString& path, bool takeName);
    // Drops the content of the current row: length 0 and no data.
    void ClearFileData();
    bool HasFileData() const { return m_DataSoub.GetLength() > 0; }
    // Attached to a master without content: the master's reference is dropped, the row deleted.
    bool CanUpdate() override;
    // The copy starts as a new file: named after its own GUID, first version, opened by nobody.
    bool PrepareCopy() override;

    // Sets the content aside while a new row takes over the source's values, puts it back into the
    // row (NULL when there was none) and releases it; a failed allocation throws std::bad_alloc.
    void SaveDataCopy();
    void RestoreDataCopy();
    void FreeDataCopy() { m_dataCopy.Free(); }

    long m_nSoub = 0;
    QString m_gSoub;
    QString m_strNazSoub;
    QString m_strExtSoub;
    QString m_strIdeVerSoub;
    long m_nPorVerSoub = 0;
    QString m_strOsoOpenSoub;
    CLongBinary m_DataSoub;
    long m_nDelkaSoub = 0;
    CZyrDateTime m_DatOpenSoub;
    CZyrDateTime m_DatModSoub;

protected:
    bool BeforeSave() override;

private:
    CLongBinary m_dataCopy;
};
