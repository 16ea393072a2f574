#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

// A change of the quantity of one resource of means (table BortekZdroje), with the state of its
// transfer to the decision system. The rows arrive with node transfer files; nothing here writes them.
class CRsBortekZdroje : public CZyrDynCreate<CRsBortekZdroje, CRsBase>
{
public:
    explicit CRsBortekZdroje(CZyrDatabase* pDatabase = nullptr);

    long m_nBortekZdroje = 0;
    QString m_gBortekZdroje;
    CZyrDateTime m_DatBortekZasl;
    long m_nKodBortekZasl = 0;
    QString m_strPopBortekChyba;
    CZyrDateTime m_DatAnZdrojeUpd;
    long m_nPorZmeny = 0;
    QString m_gAnZdroje;
    QString m_strMnoNyni;
    QString m_strMnoPred;

    QString m_varKodBortekZasl;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;
};
