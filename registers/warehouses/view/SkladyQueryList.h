#pragma once

#include "registers/warehouses/view/SkladyList.h"

// The warehouses that hold what a search asked for: each warehouse is listed once, joined with
// the rows it holds, so that the search's condition may name their columns.
class CSkladyQueryList : public CSkladyList
{
public:
    CSkladyQueryList() { m_bShowsInMap = false; }

    bool AcceptRecord(CRsSklady& warehouses) override;

protected:
    // Attaches the held rows as a detail of the warehouses and marks the lookups the search names.
    virtual void AttachHeld(CRsSklady& warehouses) = 0;
};

// The warehouses with supplies of material means.
class CSkladyQueryZasobyList : public CSkladyQueryList
{
protected:
    void AttachHeld(CRsSklady& warehouses) override;
};

// The warehouses with resources of material means.
class CSkladyQueryZdrojeList : public CSkladyQueryList
{
protected:
    void AttachHeld(CRsSklady& warehouses) override;
};

// The warehouses with stored hazardous substances.
class CSkladyQueryUlozeniNLList : public CSkladyQueryList
{
protected:
    void AttachHeld(CRsSklady& warehouses) override;
};
