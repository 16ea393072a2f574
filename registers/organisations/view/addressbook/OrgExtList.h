#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsOrg.h"

// The address book of organisations: one row per organisation with its seat address, activity,
// classification flags, identification numbers, region and map object, sorted by node and name;
// opened from an activity it shows only the organisations with that activity. Its overview kind
// adds a row per contact (kind 3) or per building standing at the seat address (kind 15).
class COrgExtList : public CEntityList<CRsOrg>
{
public:
    static constexpr long kKindContacts = 3;
    static constexpr long kKindBuildings = 15;

    COrgExtList();

    QString GetSettingsVersion() override;
    bool AcceptRecord(CRsOrg& org) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    long GetOverviewKind() const { return m_nOverviewKind; }

protected:
    // The kind is fixed after the base took the caller's context.
    explicit COrgExtList(long overviewKind);

private:
    void ShowInMap();

    long m_nOverviewKind = 0;
    // Taken when the list is constructed; 0 when not set.
    long m_nActivity = 0;
};

// The address book with a row per contact of each organisation.
class COrgExtSpojeList : public COrgExtList
{
public:
    COrgExtSpojeList() : COrgExtList(kKindContacts) {}
};

// The address book with a row per building at each organisation's seat address.
class COrgExtBudList : public COrgExtList
{
public:
    COrgExtBudList() : COrgExtList(kKindBuildings) {}
};
