#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnHrany;
class CRsAnZdroje;

// A task's requirement (table AnHranyPoz) on one resource: how much, of which kind, for how long,
// and how far it is fulfilled and sent.
class CRsAnHranyPoz : public CZyrDynCreate<CRsAnHranyPoz, CRsBase>
{
public:
    explicit CRsAnHranyPoz(CZyrDatabase* pDatabase = nullptr);

    // The task of the requirement: the task whose detail it is, else the task lookup when used.
    CRsAnHrany* GetTaskRecordset() const;
    // The resource lookup when it is attached and used.
    CRsAnZdroje* GetResourceRecordset() const;

    long m_nAnHranyPoz = 0;
    QString m_gAnHranyPoz;
    long m_nAnHrany = 0;
    long m_nAnZdroje = 0;
    QString m_strMno;
    QString m_strJeZavCasMno;
    long m_nKodAnHranyPoz = 0;
    long m_nCasAkt = 0;
    long m_nCasZpo = 0;
    long m_nCasRez = 0;
    long m_nKodZasl = 0;
    long m_nKodStavu = 0;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;

    CZyrLookup<CRsAnHrany> m_pAnHrany;
    CZyrLookup<CRsAnZdroje> m_pAnZdroje;
};
