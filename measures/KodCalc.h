#pragma once

#include "app/core/CodeList.h"

// AnPrj.KodCalc: how the feasibility of a variant is computed.
struct CKodCalc : CCodeList
{
    CKodCalc()
        : CCodeList({"Celkem z maximálního množství", "Po skladech z maximálního množství",
                     "Celkem z aktuálního množství", "Po skladech z aktuálního množství"})
    {
    }
};
