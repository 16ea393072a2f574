#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/platform/db/LongBinary.h"

class CRsObrSkup;

// The pictures of a node (table Obr), each stored whole as the bytes of its file, with a name, a
// readable identifier given on save when none is entered, and an image group.
class CRsObr : public CZyrDynCreate<CRsObr, CRsBase>
{
public:
    explicit CRsObr(CZyrDatabase* pDatabase = nullptr);

    long m_nObr = 0;
    QString m_gObr;
    long m_nObrSkup = 0;
    QString m_strIdeObr;
    QString m_strNazObr;
    QString m_strExtObr;
    CLongBinary m_DataObr;
    CZyrLookup<CRsObrSkup> m_pObrSkup;

protected:
    // The identifier and the name are each unique within a node.
    void SetDefaultValues() override;
    // An empty identifier becomes the node's next automatic one, an empty extension "jpg".
    bool BeforeSave() override;
};
