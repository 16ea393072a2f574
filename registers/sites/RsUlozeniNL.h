#pragma once

#include "framework/data/system/RsBase.h"
#include "registers/sites/SkladyFlagMaster.h"

class CRsMJ;
class CRsNebLatky;
class CRsSklady;

// A storage of a hazardous substance (table UlozeniNL): a quantity of one substance, in a unit of
// measure, lies in one warehouse. A substance is stored at most once in a warehouse of a node.
class CRsUlozeniNL : public CZyrDynCreate<CRsUlozeniNL, CRsBase>, public CSkladyFlagMaster
{
public:
    explicit CRsUlozeniNL(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;
    QString GetSkladyStoreFlag() const override { return QStringLiteral("JeNebLatky"); }

    long m_nUlozeniNL = 0;
    QString m_gUlozeniNL;
    long m_nSkladu = 0;
    long m_nNebLatky = 0;
    QString m_strMnoUlozeniNL;
    long m_nMJ = 0;

    CZyrLookup<CRsNebLatky> m_pNebLatky;
    CZyrLookup<CRsSklady> m_pSklady;
    CZyrLookup<CRsMJ> m_pMJ;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void DefineUniqueKey() override;
};
