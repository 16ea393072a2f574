#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnHrany;
class CRsAnPrj;

// An edge (table AnVystVazby) in the link overview of a main project, with the outline number of
// the place of its project.
class CRsAnVystVazby : public CZyrDynCreate<CRsAnVystVazby, CZyrRecordset>
{
public:
    explicit CRsAnVystVazby(CZyrDatabase* pDatabase = nullptr);
    // Without the flag the two lookups are not attached.
    CRsAnVystVazby(CZyrDatabase* pDatabase, bool withLookups);
    ~CRsAnVystVazby() override;

    long m_nAnVystVazby = 0;
    QString m_gAnVystVazby;
    long m_nUzlu = kPseudoNullLong;
    long m_nAnPrjHlv = 0;
    long m_nAnHrany = 0;
    CZyrDateTime m_w_datupd;

    CZyrLookup<CRsAnPrj> m_pAnPrjHlv;
    CZyrLookup<CRsAnHrany> m_pAnHrany;

protected:
    bool BeforeSave() override;
};
