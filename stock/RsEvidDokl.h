#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

// A stock document (table EvidDokl) of a node, valid from its start to its end.
class CRsEvidDokl : public CZyrDynCreate<CRsEvidDokl, CRsBase>
{
public:
    explicit CRsEvidDokl(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidDokl = 0;
    QString m_gEvidDokl;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;
};
