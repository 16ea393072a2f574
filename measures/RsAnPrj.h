#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

// A measure (table AnPrj) of a node, the owner of the tasks of its network.
class CRsAnPrj : public CZyrDynCreate<CRsAnPrj, CRsBase>
{
public:
    explicit CRsAnPrj(CZyrDatabase* pDatabase = nullptr);

    long m_nAnPrj = 0;
    QString m_gAnPrj;
    CZyrDateTime m_DatZac;
};
