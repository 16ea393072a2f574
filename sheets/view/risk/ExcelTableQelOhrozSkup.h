/*
 * Instantiates the shared group sheet for one record type, binding its name and order members at
 * compile time.
 */
#pragma once

#include "risk/threats/RsOhrozSkup.h"
#include "sheets/view/risk/ExcelTableRiskGroup.h"

// The threat groups.
class CExcelTableQelOhrozSkup
    : public CExcelTableRiskGroup<CRsOhrozSkup, &CRsOhrozSkup::m_strNazOhrozSkup, &CRsOhrozSkup::m_nPorOhrozSkup>
{
public:
    CExcelTableQelOhrozSkup(CExcelExchange* exchange, int tableNumber);
};
