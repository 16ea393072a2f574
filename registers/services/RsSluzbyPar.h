#pragma once

#include "framework/data/system/RsBase.h"

class CRsSluzby;
class CRsTypy;

// A typed parameter of a service (table SluzbyPar), a number or a text, with a note. A kind
// holds a value once per service.
class CRsSluzbyPar : public CZyrDynCreate<CRsSluzbyPar, CRsBase>
{
public:
    explicit CRsSluzbyPar(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;

    long m_nSluzbyPar = 0;
    QString m_gSluzbyPar;
    long m_nTypuPar = 0;
    long m_nSluzby = 0;
    QString m_strHodnParNum;
    QString m_strHodnParText;
    QString m_strPozn;

    // The value as the lists show it.
    QString m_varHodnPar;

    CZyrLookup<CRsSluzby> m_pSluzby;
    CZyrLookup<CRsTypy> m_pTypyPar;

protected:
    // A parameter goes with its service in the transfer.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // Parameters carry no row numbers.
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void DefineUniqueKey() override;
};
