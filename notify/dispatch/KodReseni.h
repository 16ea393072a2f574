#pragma once

#include "product/core/CodeList.h"

// VzdKod.KodReseni and AnPrj.KodReseni as the activations show them: the kind of emergency event a solution starts.
struct CKodReseni : CCodeList
{
    CKodReseni() : CCodeList({"Simulovaná", "Skutečná"}) {}
};
