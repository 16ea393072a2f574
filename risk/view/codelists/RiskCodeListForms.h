#pragma once

#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/view/RiskTemplateIds.h"

// The forms of the code lists that grade threats: yearly frequencies, impact coefficients and
// risk bands.

class CMnoRokForm : public CEntityForm<CRsMnoRok, CCodeListForm>
{
public:
    CMnoRokForm();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CMnoRokFormAdd : public CMnoRokForm
{
public:
    CMnoRokFormAdd();
};

class CKoefDopadForm : public CEntityForm<CRsKoefDopad, CCodeListForm>
{
public:
    CKoefDopadForm();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CKoefDopadFormAdd : public CKoefDopadForm
{
public:
    CKoefDopadFormAdd();
};

// The two thresholds follow each other: a committed one shows the other converted.
class CRizHodnForm : public CEntityForm<CRsRizHodn, CCodeListForm>
{
public:
    CRizHodnForm();
};

class CRizHodnFormAdd : public CRizHodnForm
{
public:
    CRizHodnFormAdd();
};
