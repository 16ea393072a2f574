#pragma once

#include "risk/RsKoefDopad.h"
#include "risk/RsMnoRok.h"
#include "risk/RsRizHodn.h"
#include "risk/view/SortedCodeList.h"

// The lists of the code lists that grade threats: yearly frequencies, impact coefficients and
// risk bands.

class CMnoRokList : public CSortedCodeList<CRsMnoRok>
{
public:
    CMnoRokList();
};

// The coefficients by group, kind and value, with the kind's text.
class CKoefDopadList : public CSortedCodeList<CRsKoefDopad>
{
public:
    CKoefDopadList();
    void DefineColumns() override;
};

class CRizHodnList : public CSortedCodeList<CRsRizHodn>
{
public:
    CRizHodnList();
};
