#pragma once

#include "framework/data/system/RsBase.h"

class CRsAnZdroje;
class CRsTypy;

// A typed parameter of a resource (table AnZdrojePar): one value of a number, a text, a date or
// yes/no, by the parameter type. The same type may repeat on a resource with other values.
class CRsAnZdrojePar : public CZyrDynCreate<CRsAnZdrojePar, CRsBase>
{
public:
    explicit CRsAnZdrojePar(CZyrDatabase* pDatabase = nullptr);

    CRsTypy* GetTypParLookup() const;
    void Delete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nAnZdrojePar = 0;
    QString m_gAnZdrojePar;
    long m_nAnZdroje = 0;
    long m_nTypuPar = 0;
    QString m_strHodnParNum;
    QString m_strHodnParText;
    QString m_strHodnParLog;
    QString m_strPozn;
    long m_nPorPar = 0;
    CZyrDateTime m_datHodnParDat;

    QString m_varHodnPar;

    CZyrLookup<CRsAnZdroje> m_pAnZdroje;
    // The parameter types of resources.
    CZyrLookup<CRsTypy> m_pTypyPar;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void DefineUniqueKey() override;
};
