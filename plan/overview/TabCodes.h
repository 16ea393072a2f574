#pragma once

#include "product/core/CodeList.h"
#include "product/core/KodEnums.h"

// The codes of the general-overview definition rows; the operator texts "> " and "< " keep their
// blank, since the builder writes them into the condition as they stand.
struct CTabColAlign : CCodeList
{
    static constexpr long kLeft = 0;
    static constexpr long kCentre = 1;
    static constexpr long kRight = 2;
    CTabColAlign() : CCodeList({"Vlevo", "Uprostřed", "Vpravo"}) {}
};
struct CTabFilterCond : CCodeList
{
    static constexpr long kContains = 0;
    static constexpr long kBegins = 1;
    static constexpr long kEquals = 2;
    CTabFilterCond() : CCodeList({"= někde", "= počátek", "= zcela", "<>", "> ", "< ", ">=", "<="}) {}
};
struct CTabFilterJoin : CCodeList
{
    static constexpr long kAnd = 0;
    static constexpr long kOr = 1;
    CTabFilterJoin() : CCodeList({"Současně", "Nebo"}) {}
};
struct CTabSortDirect : CCodeList
{
    static constexpr long kAscending = 0;
    static constexpr long kDescending = 1;
    CTabSortDirect() : CCodeList({"Vzestupně", "Sestupně"}) {}
};

// The texts of the document kinds and the sending states (KodEnums.h) in code order, for the recordsets that keep
// them in a string array.
inline void FillDocumentKindTexts(QStringList& texts)
{
    texts = CDocumentKindTexts().GetTexts();
}
inline void FillTransferStateTexts(QStringList& texts)
{
    texts = CTransferStateTexts().GetTexts();
}
