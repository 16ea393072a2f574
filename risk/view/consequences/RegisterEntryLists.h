#pragma once

#include "product/entity/bases/EntityList.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"

// The lists of the consequence and cause registers, and their area lists: one row per entry and
// threat that has it, with the threat's name, identifier and kind.

class CDusledkyList : public CEntityList<CRsDusledky>
{
public:
    CDusledkyList();

    // Opened from a consequence group: that group's consequences only.
    bool AcceptRecord(CRsDusledky& consequences) override;
    void DefineColumns() override;
};

class CPricinyList : public CEntityList<CRsPriciny>
{
public:
    CPricinyList();

    bool AcceptRecord(CRsPriciny& causes) override;
    void DefineColumns() override;
};

class CDusledkyOblastRizList : public CEntityList<CRsDusledky>
{
public:
    CDusledkyOblastRizList();

    bool AcceptRecord(CRsDusledky& consequences) override;
    void DefineColumns() override;
};

class CPricinyOblastRizList : public CEntityList<CRsPriciny>
{
public:
    CPricinyOblastRizList();

    bool AcceptRecord(CRsPriciny& causes) override;
    void DefineColumns() override;
};
