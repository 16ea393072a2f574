#pragma once

#include "product/entity/EntityForm.h"
#include "registers/resources/RsSluzbyStav.h"
#include "registers/resources/view/processorrecords/ProcessorRecordForm.h"

// One service state of the context processor: the processor's unit, the supplier of the service,
// the service with its type, the contract and the processor's responsible person.
class CSluzbyStavForm : public CEntityForm<CRsSluzbyStav, CProcessorRecordForm>
{
public:
    static constexpr int kSluzba = 6356;
    static constexpr int kNazOrgDod = 7314;
    static constexpr int kPickOrgDod = 7681;
    static constexpr int kOrgDodVice = 6242;
    static constexpr int kNazSluzby = 7379;
    static constexpr int kPickSluzby = 7714;
    static constexpr int kSluzbaVice = 6272;
    static constexpr int kNazTypu = 7420;
    static constexpr int kPrijmeni = 7546;
    static constexpr int kIdeOsoby = 6525;
    static constexpr int kPickOsoby = 7696;
    static constexpr int kOsobaVice = 6254;

    CSluzbyStavForm();

    bool PrepareRecord(CRsSluzbyStav& state) override;
};

// The service-state form opened on a new state.
class CSluzbyStavFormAdd : public CSluzbyStavForm
{
public:
    CSluzbyStavFormAdd() { SetAddForm(true); }
};
