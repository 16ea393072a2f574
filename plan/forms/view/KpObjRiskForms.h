#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that list consequences, causes or places of origin of emergency events, each row showing the
// description of its record.
class CKpObjRiskForm : public CKpObjDeclForm
{
protected:
    using CKpObjDeclForm::CKpObjDeclForm;
};

class CKpObjDusledkyForm : public CKpObjRiskForm
{
public:
    static constexpr int kDialog = 8217;
    CKpObjDusledkyForm();
};

class CKpObjPricinyForm : public CKpObjRiskForm
{
public:
    static constexpr int kDialog = 8234;
    CKpObjPricinyForm();
};

// Places of origin, generated in detail or not.
class CKpObjRizMistaForm : public CKpObjRiskForm
{
public:
    static constexpr int kDialog = 8235;
    CKpObjRizMistaForm();
};
