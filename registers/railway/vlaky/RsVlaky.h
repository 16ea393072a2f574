#pragma once

#include "framework/data/system/RsBase.h"

class CRsShp;

// A crisis train (table Vlaky) of a node with its one map object.
class CRsVlaky : public CZyrDynCreate<CRsVlaky, CRsBase>
{
public:
    explicit CRsVlaky(CZyrDatabase* pDatabase = nullptr);
    ~CRsVlaky() override;

    void ClearLookupText() override;
    // Its route points, sections, specifications (with their cars) and traction vehicles go with it.
    void InitForDelete() override;

    long m_nVlaku = 0;
    QString m_gVlaku;
    QString m_strIdeVlaku;
    QString m_strIdePridVlaku;
    QString m_strNazVlaku;
    QString m_strPozn;
    CZyrDateTime m_datDatOdjVychBod;
    long m_nShp = 0;
    QString m_strJePozadovan;

    CZyrLookup<CRsShp> m_pShp;

protected:
    // The map object goes with its train to another node.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // An identifier, an assigned number and a name once per node; matching by the collected
    // columns uses the name alone.
    void DefineUniqueKey() override;
    // Trains have no row numbers.
    void OnRowChanged() override {}
};
