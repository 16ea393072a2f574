#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that print the processor's data straight from its registers: each shows the processor and opens the
// register list that holds those data for it or for its organisation.
class CKpObjSmlAllForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8237;
    CKpObjSmlAllForm();
};

class CKpObjZprBudovyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8262;
    CKpObjZprBudovyForm();
};

class CKpObjZprNebLatkyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8263;
    CKpObjZprNebLatkyForm();
};

class CKpObjZprSluzbyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8264;
    CKpObjZprSluzbyForm();
};

class CKpObjZprTechnikaForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8265;
    CKpObjZprTechnikaForm();
};

class CKpObjZprZdrojeForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8266;
    CKpObjZprZdrojeForm();
};
