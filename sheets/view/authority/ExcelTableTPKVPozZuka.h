#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The requests of the state's organisational units to the logistics department
// ("TPKV_POZZUKA"): a row edits the own node's request of its identifier or adds one, with its
// date, state, reference numbers, the requesting unit, the delivering branch and the manager as
// texts. A column the workbook lacks leaves the request's value.
class CExcelTableTPKVPozZuka : public CExcelTableTPKV
{
public:
    using CExcelTableTPKV::CExcelTableTPKV;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;

private:
    enum ERequestColumn : size_t
    {
        kPozDatEvidDokl,
        kPozIdeEvidDokl,
        kPozKodPoz,
        kPozCisloJednaci,
        kPozCisloJednaci2,
        kPozNazOrg1,
        kPozNazOrgStrukt1,
        kPozUlice1,
        kPozMisto1,
        kPozPSC1,
        kPozPozn,
        kPozDatZac,
        kPozDatKon,
        kPozNazOrgStrukt2,
        kPozNazOrg2,
        kPozUlice2,
        kPozMisto2,
        kPozPSC2,
        kPozNazOsoby2,
        kPozIdeOsoby2,
        kPozNazFunkce2,
        kPozKodSpoje2,
        kPozNazOsoby3,
        kPozIdeOsoby3,
        kPozNazFunkce3,
        kPozKodSpoje3,
    };
};
