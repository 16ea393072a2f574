#pragma once

#include "risk/codelists/RsKoefSkup.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/places/RsRizMistaSkup.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/view/codelists/SortedCodeList.h"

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
