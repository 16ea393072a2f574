#pragma once

#include "framework/data/system/RsBase.h"

class CRsProstr;
class CRsTypy;

// A typed parameter of a catalogue item (table ProstrPar), a number or a text. It is deleted
// plainly, without a question or dependants.
class CRsProstrPar : public CZyrDynCreate<CRsProstrPar, CRsBase>
{
public:
    explicit CRsProstrPar(CZyrDatabase* pDatabase = nullptr);

    // Outside a command only by a user with the right and on a row of the own node.
    void Delete() override;
    bool CanUpdate() override;
    void ClearLookupText() override;

    long m_nProstrPar = 0;
    QString m_gProstrPar;
    long m_nTypuPar = 0;
    long m_nProstr = 0;
    QString m_strHodnParNum;
    QString m_strHodnParText;
    QString m_strPozn;

    QString m_varHodnPar;

    CZyrLookup<CRsProstr> m_pProstr;
    // The parameter types of catalogue means.
    CZyrLookup<CRsTypy> m_pTypyPar;

protected:
    // A parameter goes with its item in the transfer; the item counts as shared only while the
    // imported parameter names no item.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // Parameters carry no row numbers.
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void DefineUniqueKey() override;
};
