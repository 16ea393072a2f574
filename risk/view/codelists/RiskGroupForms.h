#pragma once

#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"
#include "risk/codelists/RsKoefSkup.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/places/RsRizMistaSkup.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/GroupEntriesForm.h"

// The forms of the four group code lists of the risk analysis: a name and an order within the
// node; three of them open the entries of the shown group.

class COhrozSkupForm : public CGroupEntriesForm<CRsOhrozSkup, &CRsOhrozSkup::m_nOhrozSkup, &CQelParam::SetCurOhrozSkup,
                                                8619, kTplOhrozeniList>
{
public:
    COhrozSkupForm();
};

class COhrozSkupFormAdd : public COhrozSkupForm
{
public:
    COhrozSkupFormAdd();
};

class CKoefSkupForm : public CEntityForm<CRsKoefSkup, CCodeListForm>
{
public:
    CKoefSkupForm();
};

class CKoefSkupFormAdd : public CKoefSkupForm
{
public:
    CKoefSkupFormAdd();
};

class CDuslSkupForm : public CGroupEntriesForm<CRsDuslSkup, &CRsDuslSkup::m_nDuslSkup, &CQelParam::SetCurDuslSkup, 8542,
                                               kTplDusledkyList>
{
public:
    CDuslSkupForm();
};

class CDuslSkupFormAdd : public CDuslSkupForm
{
public:
    CDuslSkupFormAdd();
};

// Edited only beside its list: no add variant.
class CRizMistaSkupForm : public CGroupEntriesForm<CRsRizMistaSkup, &CRsRizMistaSkup::m_nRizMistaSkup,
                                                   &CQelParam::SetCurRizMistaSkup, 8823, kTplRizMistaList>
{
public:
    CRizMistaSkupForm();
};
