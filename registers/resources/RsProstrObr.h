#pragma once

#include "framework/data/system/RsBase.h"

class CRsObr;
class CRsProstr;

// A further picture of a catalogue item (table ProstrObr), in its order; the picture itself is a
// row of Obr that several rows may share.
class CRsProstrObr : public CZyrDynCreate<CRsProstrObr, CRsBase>
{
public:
    explicit CRsProstrObr(CZyrDatabase* pDatabase = nullptr);

    long m_nProstrObr = 0;
    QString m_gProstrObr;
    long m_nProstr = 0;
    long m_nObr = 0;
    long m_nPorProstrObr = 0;

    CZyrLookup<CRsProstr> m_pProstr;
    CZyrLookup<CRsObr> m_pObr;

    void ClearLookupText() override;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A new link is numbered within its node and item.
    bool BeforeSave() override;
    // An item shows a picture once.
    void DefineUniqueKey() override;
};
