#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/sites/view/ContactEntry.h"

class CInfraKolejeList;
class CInfraRampyList;
class CRsInfraKoleje;
class CSpojeDopravnyList;

// One traffic point: its identification, map object and prohibitions above four pages, its
// qualification with the type flags it sets, its tracks, its ramps and its contacts, each a list
// with the fields of its current row.
class CInfraDopravnyForm : public CEntityForm<CRsInfraDopravny>
{
public:
    // The map data type of traffic points.
    static constexpr long kMapDataDopravny = 10;

    CInfraDopravnyForm();

    bool PrepareRecord(CRsInfraDopravny& point) override;
    void OnBeginEdit() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool OnCommand(int nId, qintptr argument) override;

    CInfraKolejeList* GetTracksList() const { return m_pTracksList; }
    CInfraRampyList* GetRampsList() const { return m_pRampsList; }
    CSpojeDopravnyList* GetContactsList() const { return m_pContactsList; }

private:
    SQelContactEntry m_contacts;
    CInfraKolejeList* m_pTracksList = nullptr;
    CInfraRampyList* m_pRampsList = nullptr;
    CSpojeDopravnyList* m_pContactsList = nullptr;
};

// The traffic-point form opened on a new traffic point.
class CInfraDopravnyFormAdd : public CInfraDopravnyForm
{
public:
    CInfraDopravnyFormAdd() { SetAddForm(true); }
};
