/*
 * Specialises the shared document table by handing kIssue to its constructor; it adds no state or
 * behaviour of its own.
 */
#pragma once

#include "stock/documents/RsEvidDokl.h"
#include "stock/reserves/view/ExcelTableTpkvContDokl.h"

// The storage firm's issue forms ("TPKV_CONT_VYD").
class CExcelTableTpkvContVyd : public CExcelTableTpkvContDokl
{
public:
    CExcelTableTpkvContVyd(CExcelExchange* exchange, int tableNumber)
        : CExcelTableTpkvContDokl(exchange, tableNumber, CRsEvidDokl::kIssue)
    {
    }
};
