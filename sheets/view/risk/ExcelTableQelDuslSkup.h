/*
 * Binds the shared risk group sheet to the consequence group recordset and its name and order
 * members.
 */
#pragma once

#include "risk/consequences/RsDuslSkup.h"
#include "sheets/view/risk/ExcelTableRiskGroup.h"

// The consequence groups.
class CExcelTableQelDuslSkup
    : public CExcelTableRiskGroup<CRsDuslSkup, &CRsDuslSkup::m_strNazDuslSkup, &CRsDuslSkup::m_nPorDuslSkup>
{
public:
    CExcelTableQelDuslSkup(CExcelExchange* exchange, int tableNumber);
};
