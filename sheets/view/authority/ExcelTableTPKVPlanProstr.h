#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The authority's plan of means ("TPKV_PLANPROSTR"): every row becomes a new means offered for
// receipt plans, with the register's codes, name, units and coefficients as texts. A faulty row
// asks whether to go on; after the sheet the user may open the list of the planned means, which
// opens once the import is committed.
class CExcelTableTPKVPlanProstr : public CExcelTableTPKV
{
public:
    CExcelTableTPKVPlanProstr(CExcelExchange* exchange, int tableNumber);

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void StoreRow() override;
    void AfterImport() override;

private:
    enum EPlanColumn : size_t
    {
        kPlanTypMat,
        kPlanGidZepo,
        kPlanSkp1Zepo,
        kPlanSkp2Zepo,
        kPlanCenIndex,
        kPlanSpecZepo,
        kPlanNazProstr,
        kPlanIdeMJ,
        kPlanNazEvidInventSkup,
        kPlanPodpol,
        kPlanPartie,
        kPlanSarze,
        kPlanIdeNd,
        kPlanIdeNomen,
        kPlanIdeCzCpa,
        kPlanKodSkp,
        kPlanJkpov,
        kPlanIdeMJMan,
        kPlanIdeMJPom,
        kPlanKoefMJMan,
        kPlanKoefMJPom,
        kPlanIdeUcelUziti,
    };
};
