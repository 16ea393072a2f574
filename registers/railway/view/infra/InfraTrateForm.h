#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/infra/RsInfraTrate.h"

class CInfraUsekyListCtrl;

// One railway line: its number, name, class, type and gauge, and the list of its sections, which
// are edited in their own form. Its course on the map is that of its sections.
class CInfraTrateForm : public CEntityForm<CRsInfraTrate>
{
public:
    CInfraTrateForm();

    bool PrepareRecord(CRsInfraTrate& line) override;
    bool OnCommand(int nId, qintptr argument) override;

    CInfraUsekyListCtrl* GetSectionsList() const { return m_pSectionsList; }

private:
    CInfraUsekyListCtrl* m_pSectionsList = nullptr;
};

// The line form opened on a new line.
class CInfraTrateFormAdd : public CInfraTrateForm
{
public:
    CInfraTrateFormAdd() { SetAddForm(true); }
};
