#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/infra/RsInfraUseky.h"

class CInfraKolejeList;

// One line section: its number, its two end points, its line and siding, its map object, and its
// tracks as a list with the fields of its current track; from it the end points, line, siding, map
// object, bridges, tunnels and risk places open.
class CInfraUsekyForm : public CEntityForm<CRsInfraUseky>
{
public:
    // The map data type of line sections.
    static constexpr long kMapDataUseky = 11;

    CInfraUsekyForm();

    bool PrepareRecord(CRsInfraUseky& section) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool OnCommand(int nId, qintptr argument) override;

    CInfraKolejeList* GetTracksList() const { return m_pTracksList; }

private:
    // "O trati více" and "O vlečce více": the form of the line or siding the combo shows.
    void OpenOfCombo(int nComboId, int nTemplateId, int nButtonId, CZyrRecordset* pLookup);
    // The bridges or tunnels of the saved section; nothing for a section never saved.
    void OpenOfSection(int nTemplateId);

    CInfraKolejeList* m_pTracksList = nullptr;
};

// The line-section form opened on a new section.
class CInfraUsekyFormAdd : public CInfraUsekyForm
{
public:
    CInfraUsekyFormAdd() { SetAddForm(true); }
};
