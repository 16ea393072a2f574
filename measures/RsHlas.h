#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsUdal;

// The situation reports of emergency events and the report templates (table Hlas): a template is
// a row without an event.
class CRsHlas : public CZyrDynCreate<CRsHlas, CRsBase>
{
public:
    explicit CRsHlas(CZyrDatabase* pDatabase = nullptr);
    ~CRsHlas() override;

    long m_nHlas = 0;
    QString m_gHlas;
    long m_nUdal = 0;
    long m_nPorHlas = 0;
    QString m_strIdeHlas;
    QString m_strNazHlas;
    CZyrDateTime m_DatSit;
    CZyrDateTime m_DatHlas;
    CZyrLookup<CRsUdal> m_pUdal;
};

// The situation reports alone: the rows with an event.
class CRsHlasSit : public CZyrDynCreate<CRsHlasSit, CRsHlas>
{
public:
    using CZyrDynCreate::CZyrDynCreate;

    QString GetBaseFilter() const override;
};
