#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/reserves/RsNst.h"

// An update transfer file that a sending command made for a node: shown read only and exported.
class CNstUpdForm : public CEntityForm<CRsNstUpdate>
{
public:
    CNstUpdForm();

    bool PrepareRecord(CRsNstUpdate& files) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The update form opened on a new file.
class CNstUpdFormAdd : public CNstUpdForm
{
public:
    CNstUpdFormAdd() { SetAddForm(true); }
};
