#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/resources/RsSluzbyStav.h"
#include "registers/resources/view/processorrecords/ProcessorRecordForm.h"

// One service state of the context processor: the processor's unit, the supplier of the service,
// the service with its type, the contract and the processor's responsible person.
class CSluzbyStavForm : public CEntityForm<CRsSluzbyStav, CProcessorRecordForm>
{
public:
    CSluzbyStavForm();

    bool PrepareRecord(CRsSluzbyStav& state) override;
};

// The service-state form opened on a new state.
class CSluzbyStavFormAdd : public CSluzbyStavForm
{
public:
    CSluzbyStavFormAdd() { SetAddForm(true); }
};
