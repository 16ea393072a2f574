#pragma once

#include "measures/RsUdal.h"
#include "product/entity/bases/EntityForm.h"

class CZyrRadio;

// A stock event (crisis situation): its record number and name and, all or none of them, the
// solver's organisation, the solver, the kind and the measure that solves it. Opened for a
// measure, it first makes sure the measure has its event and shows that one.
class CEvidUdalForm : public CEntityForm<CRsUdal>
{
public:
    CEvidUdalForm();

    bool PrepareRecord(CRsUdal& event) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool PrepareLookup(int nPickerId) override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    QString ControlText(int nId) const;
    CZyrRadio* KindRadio() const;
    // The measure's form, on the measure the event names.
    void OpenMeasure();
    // The receipts and issues of all nodes, of this event's number.
    void OpenMovements();
};

class CEvidUdalFormAdd : public CEvidUdalForm
{
public:
    CEvidUdalFormAdd() { SetAddForm(true); }
};
