#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdroje.h"

// The overview of mobile resources by name, with their contacts, switches, owners, means and the time of their
// last position; the lookup list of every mobile-resource name field.
class CZdrojeMobilList : public CEntityList<CRsAnZdrojeMobily>
{
public:
    CZdrojeMobilList();
    bool AcceptRecord(CRsAnZdrojeMobily& resources) override;
    void DefineColumns() override;
};

// The overview of the forces under mobile resources: one row per mobile resource and structure row, the force
// and its person beside the device and its own person.
class CZdrojeMobilPodrizList : public CEntityList<CRsAnZdrojeMobily>
{
public:
    CZdrojeMobilPodrizList();
    bool AcceptRecord(CRsAnZdrojeMobily& resources) override;
    void DefineColumns() override;
};
