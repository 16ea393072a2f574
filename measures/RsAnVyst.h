#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnPrj;

// The base of the tables that the plan calculation of a main project writes: each row names its
// main project and is stamped with the time of every save.
class CRsAnVyst : public CZyrRecordset
{
public:
    using CZyrRecordset::CZyrRecordset;
    ~CRsAnVyst() override;

    long m_nAnPrjHlv = 0;
    CZyrDateTime m_w_datupd;

    CZyrLookup<CRsAnPrj> m_pAnPrjHlv;

protected:
    // The main project without its own lookups, joined as "AnPrjHlv".
    void AddMainProjectLookup(CZyrDatabase* pDatabase);
    bool BeforeSave() override;
};
