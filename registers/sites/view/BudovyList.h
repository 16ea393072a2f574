#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/sites/RsBudovy.h"

// The buildings and areas with their address, municipality, capacities, numbers of persons, map
// object, owner, processor and competent person; opened for an organisation it shows the
// buildings it processes, owns or uses. The full column set adds the description documents and
// the person's names.
class CBudovyList : public CEntityList<CRsBudovy>
{
public:
    CBudovyList();

    bool AcceptRecord(CRsBudovy& buildings) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // The columns a variant of the list shows after the building's own texts.
    virtual void DefineExtraColumns() {}

private:
    // Buildings used by the organisation: one of its units sits at a workplace in the building, or
    // its own address of another kind is the building's.
    void FilterByUser(CRsBudovy& buildings) const;

    // Taken when the list is constructed; 0 when not set.
    long m_nOrg = 0;
    long m_nOwner = 0;
    long m_nUser = 0;
};

// The buildings with their warehouses: one row per building and warehouse, with the warehouse's
// kinds of stock, and one for a building without any.
class CBudovySkladyList : public CBudovyList
{
public:
    bool AcceptRecord(CRsBudovy& buildings) override;

protected:
    void DefineExtraColumns() override;
};
