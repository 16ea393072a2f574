#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraVlecky;
class CRsSoub;

// A document of a siding (table InfraVleckySoub): its stored file, name and note, in the
// siding's order.
class CRsInfraVleckySoub : public CZyrDynCreate<CRsInfraVleckySoub, CRsBase>
{
public:
    explicit CRsInfraVleckySoub(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraVleckySoub() override;

    void ClearLookupText() override;
    // The stored file goes with the row, unless the row is only detached.
    void InitForDelete() override;
    // An outside connection deletes the row itself, without the user's right and the command.
    void Delete() override;

    long m_nInfraVleckySoub = 0;
    QString m_gInfraVleckySoub;
    long m_nInfraVlecky = 0;
    long m_nSoub = 0;
    long m_nPorInfraVleckySoub = 0;
    QString m_strPoznInfraVleckySoub;
    QString m_strNazInfraVleckySoub;
    // "A" when the row has a stored file.
    QString m_varJeSoub;

    CZyrLookup<CRsInfraVlecky> m_pInfraVlecky;
    CZyrLookup<CRsSoub> m_pSoub;

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    // A new file is numbered within its node and siding.
    bool BeforeSave() override;
    // A document name once per siding of a node.
    void DefineUniqueKey() override;
};
