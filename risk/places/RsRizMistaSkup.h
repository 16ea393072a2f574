#pragma once

#include "framework/data/system/RsBase.h"

// A group of risk places (table RizMistaSkup), numbered within its node.
class CRsRizMistaSkup : public CZyrDynCreate<CRsRizMistaSkup, CRsBase>
{
public:
    explicit CRsRizMistaSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nRizMistaSkup = 0;
    QString m_gRizMistaSkup;
    QString m_strNazRizMistaSkup;
    long m_nPorRizMistaSkup = 0;

protected:
    bool BeforeSave() override;
};
