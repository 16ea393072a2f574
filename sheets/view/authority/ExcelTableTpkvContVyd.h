/*
 * Fixes the shared form reader to issues: the constructor hands the base class the issue kind,
 * which stays unchanged.
 */
#pragma once

#include "sheets/view/authority/ExcelTableTpkvContDokl.h"
#include "stock/documents/RsEvidDokl.h"

// The storage firm's issue forms ("TPKV_CONT_VYD").
class CExcelTableTpkvContVyd : public CExcelTableTpkvContDokl
{
public:
    CExcelTableTpkvContVyd(CExcelExchange* exchange, int tableNumber)
        : CExcelTableTpkvContDokl(exchange, tableNumber, CRsEvidDokl::kIssue)
    {
    }
};
