#pragma once

#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/view/codelists/SortedCodeList.h"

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
