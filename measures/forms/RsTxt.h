#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/platform/db/LongBinary.h"

// A long text (table Txt) that another row refers to by key and owns: read with it as a lookup,
// saved before it and deleted with it.
class CRsTxt : public CZyrDynCreate<CRsTxt, CRsBase>
{
public:
    explicit CRsTxt(CZyrDatabase* pDatabase = nullptr);

    // A new row with all values of the row of the key, the text included; its key, or the
    // pseudo-null when the row cannot be read.
    static long CopyRow(CZyrDatabase* pDatabase, long key);
    // The text of the row.
    QString GetDataTxt() const;

    long m_nTxt = 0;
    QString m_gTxt;
    CLongBinary m_DataTxt;

protected:
    bool CanUpdate() override;
};
