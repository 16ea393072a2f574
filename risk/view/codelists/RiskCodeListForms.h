#pragma once

#include "product/entity/CodeListForm.h"
#include "product/entity/EntityForm.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/view/RiskTemplateIds.h"

// The forms of the code lists that grade threats: yearly frequencies, impact coefficients and
// risk bands.

class CMnoRokForm : public CEntityForm<CRsMnoRok, CCodeListForm>
{
public:
    static constexpr int kMnoRok = 7087;
    static constexpr int kNazMnoRok = 8749;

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
    static constexpr int kNazKoefSkup = 9009;
    static constexpr int kKodKoefDopad = 8622;
    static constexpr int kKoefDopad = 8624;
    static constexpr int kNazKoefDopad = 8621;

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
    static constexpr int kUrovRizRokVetsi = 8721;
    static constexpr int kUrovRizDenVetsi = 8724;
    static constexpr int kIndexRiz = 8726;
    static constexpr int kTextRizOhrozDusl = 8727;
    static constexpr int kTextRizOhrozeni = 8743;
    static constexpr int kTextRizRizMista = 8731;

    CRizHodnForm();
};

class CRizHodnFormAdd : public CRizHodnForm
{
public:
    CRizHodnFormAdd();
};
