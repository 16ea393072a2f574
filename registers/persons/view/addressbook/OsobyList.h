#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/persons/RsOsoby.h"

// The personal address book: a row per person, or per person and contact, function or building
// by the overview kind; it puts a person into memory and adds a copy of it to an organisation.
class COsobyList : public CEntityList<CRsOsoby>
{
public:
    COsobyList();

    bool AcceptRecord(CRsOsoby& persons) override;
    void DefineColumns() override;
    // One saved column layout per overview kind.
    QString GetSettingsVersion() override;
    void StoreRecord() override;
    void AddFromStored() override;
    // Whenever a person is in memory, whatever node the list shows.
    bool CanAddFromStored() override;

    long GetOverviewKind() const { return m_nOverviewKind; }

protected:
    // A list of a fixed overview kind.
    explicit COsobyList(long overviewKind);

private:
    long m_nOverviewKind;
};

// The persons with each of their contacts.
class COsobySpojeList : public COsobyList
{
public:
    COsobySpojeList();
};

// The persons with each of their functions, the unit and the workplace.
class COsobyFunkceOrgJednList : public COsobyList
{
public:
    COsobyFunkceOrgJednList();
};

// The persons with the buildings at the addresses where they live.
class COsobyBudList : public COsobyList
{
public:
    COsobyBudList();
};
