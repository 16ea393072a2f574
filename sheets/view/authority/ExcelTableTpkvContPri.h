/*
 * Fixes the shared form reader to receipts: the constructor hands the base class the receipt kind,
 * which stays unchanged.
 */
#pragma once

#include "sheets/view/authority/ExcelTableTpkvContDokl.h"
#include "stock/documents/RsEvidDokl.h"

// The storage firm's receipt forms ("TPKV_CONT_PRI").
class CExcelTableTpkvContPri : public CExcelTableTpkvContDokl
{
public:
    CExcelTableTpkvContPri(CExcelExchange* exchange, int tableNumber)
        : CExcelTableTpkvContDokl(exchange, tableNumber, CRsEvidDokl::kReceipt)
    {
    }
};
