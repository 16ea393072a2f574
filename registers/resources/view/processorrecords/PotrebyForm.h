#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/view/processorrecords/ProcessorRecordForm.h"

// One need of means of the context processor: the processor's unit, the catalogue item with its
// type, unit and period, the supplier, the responsible person, the contract and the quantity.
class CPotrebyForm : public CEntityForm<CRsPotreby, CProcessorRecordForm>
{
public:
    CPotrebyForm();

    bool PrepareRecord(CRsPotreby& need) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

private:
    // The unit and period of the picked item, into the item's lookup and their combos.
    void TakeMeansUnitAndPeriod(long nProstr);
};

// The needs form opened on a new need.
class CPotrebyFormAdd : public CPotrebyForm
{
public:
    CPotrebyFormAdd() { SetAddForm(true); }
};
