#pragma once

#include "risk/RsDuslSkup.h"
#include "risk/RsKoefSkup.h"
#include "risk/RsOhrozSkup.h"
#include "risk/RsRizMistaSkup.h"
#include "risk/view/SortedCodeList.h"

// The lists of the four group code lists of the risk analysis, by order and name.

class COhrozSkupList : public CSortedCodeList<CRsOhrozSkup>
{
public:
    COhrozSkupList();
};

class CKoefSkupList : public CSortedCodeList<CRsKoefSkup>
{
public:
    CKoefSkupList();
};

class CDuslSkupList : public CSortedCodeList<CRsDuslSkup>
{
public:
    CDuslSkupList();
};

// Its groups are added and edited only in the form beside it: no add or detail form.
class CRizMistaSkupList : public CSortedCodeList<CRsRizMistaSkup>
{
public:
    CRizMistaSkupList();
};
