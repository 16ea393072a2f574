#pragma once

#include "product/entity/bases/EntityList.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"

// The lists that the threat form and the threatened-building form embed: the consequences, the
// causes and the threatened buildings of the form's threat. Each is also creatable by its name.

class COhrozDuslNazList : public CEntityList<CRsOhrozDusl>
{
public:
    COhrozDuslNazList() = default;
    // Inside the form on its recordset.
    explicit COhrozDuslNazList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsOhrozDusl& consequences) override;
    void DefineColumns() override;
};

class COhrozPricNazList : public CEntityList<CRsOhrozPric>
{
public:
    COhrozPricNazList() = default;
    explicit COhrozPricNazList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsOhrozPric& causes) override;
    void DefineColumns() override;
};

class COhrozBudNazList : public CEntityList<CRsOhrozBud>
{
public:
    COhrozBudNazList() = default;
    explicit COhrozBudNazList(CZyrRecordset* pSet);

    bool AcceptRecord(CRsOhrozBud& buildings) override;
    void DefineColumns() override;
};
