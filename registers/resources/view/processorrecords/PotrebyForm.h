#pragma once

#include "product/entity/EntityForm.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/view/processorrecords/ProcessorRecordForm.h"

// One need of means of the context processor: the processor's unit, the catalogue item with its
// type, unit and period, the supplier, the responsible person, the contract and the quantity.
class CPotrebyForm : public CEntityForm<CRsPotreby, CProcessorRecordForm>
{
public:
    static constexpr int kPotreba = 6356;
    static constexpr int kNazProstr = 7355;
    static constexpr int kPickProstr = 7705;
    static constexpr int kProstrVice = 6265;
    static constexpr int kNazTypu = 7415;
    static constexpr int kNazOrgDod = 7286;
    static constexpr int kPickOrgDod = 7673;
    static constexpr int kOrgDodVice = 6235;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kPickOsoby = 7699;
    static constexpr int kOsobaVice = 6249;
    static constexpr int kMnoNezbytne = 7073;
    static constexpr int kIdeMJ = 6486;
    static constexpr int kKodObdobi = 6912;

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
