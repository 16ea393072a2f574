#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/infra/RsInfraMosty.h"

class CInfraMostyOperyList;
class CInfraMostyPilireList;
class CInfraMostyPoleList;

// One railway bridge: its name and number, the line section it lies on with that section's end
// points, its position, lengths and counts, its map object, and on three tabs its spans, piers and
// abutments, each a list with the fields of its current row. The counts are typed, not counted.
class CInfraMostyForm : public CEntityForm<CRsInfraMosty>
{
public:
    // The map data type of bridges.
    static constexpr long kMapDataMosty = 12;

    CInfraMostyForm();

    bool PrepareRecord(CRsInfraMosty& bridge) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CInfraMostyPoleList* GetSpansList() const { return m_pSpansList; }
    CInfraMostyPilireList* GetPiersList() const { return m_pPiersList; }
    CInfraMostyOperyList* GetAbutmentsList() const { return m_pAbutmentsList; }

private:
    CInfraMostyPoleList* m_pSpansList = nullptr;
    CInfraMostyPilireList* m_pPiersList = nullptr;
    CInfraMostyOperyList* m_pAbutmentsList = nullptr;
};

// The bridge form opened on a new bridge.
class CInfraMostyFormAdd : public CInfraMostyForm
{
public:
    CInfraMostyFormAdd() { SetAddForm(true); }
};
