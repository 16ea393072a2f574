#pragma once

#include "framework/data/system/RsBase.h"

class CRsAnZdroje;

// An item of a resource group (table AnZdrojeSkupPol): one resource in one group of the maps
// module (AnZdrojeSkup) at an order position.
class CRsAnZdrojeSkupPol : public CZyrDynCreate<CRsAnZdrojeSkupPol, CRsBase>
{
public:
    explicit CRsAnZdrojeSkupPol(CZyrDatabase* pDatabase = nullptr);
    // Without lookups the recordset reads its own table alone.
    CRsAnZdrojeSkupPol(CZyrDatabase* pDatabase, bool withLookups);

    long m_nAnZdrojeSkupPol = 0;
    QString m_gAnZdrojeSkupPol;
    long m_nAnZdrojeSkup = 0;
    long m_nAnZdroje = 0;
    long m_nPorZdrojeSkupPol = 0;

    // The group, found by its table in the registry (the maps module owns it); none without it.
    CZyrRecordset* GetGroupLookup() const { return m_pAnZdrojeSkup; }
    CZyrLookup<CRsAnZdroje> m_pAnZdroje;

protected:
    void InitializeOnce() override;
    // Per node, a resource once in a group.
    void DefineUniqueKey() override;

private:
    bool m_bWithLookups = true;
    CZyrLookup<CZyrRecordset> m_pAnZdrojeSkup;
};
