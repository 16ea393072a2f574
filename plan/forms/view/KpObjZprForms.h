#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that print the processor's data straight from its registers: each shows the processor and opens the
// register list that holds those data for it or for its organisation.
class CKpObjSmlAllForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8237;
    static constexpr int kCmdList = 6273;
    CKpObjSmlAllForm();
};

class CKpObjZprBudovyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8262;
    static constexpr int kCmdList = 6296;
    CKpObjZprBudovyForm();
};

class CKpObjZprNebLatkyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8263;
    static constexpr int kCmdList = 6297;
    CKpObjZprNebLatkyForm();
};

class CKpObjZprSluzbyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8264;
    static constexpr int kCmdList = 6298;
    CKpObjZprSluzbyForm();
};

class CKpObjZprTechnikaForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8265;
    static constexpr int kCmdList = 6299;
    CKpObjZprTechnikaForm();
};

class CKpObjZprZdrojeForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8266;
    static constexpr int kCmdList = 6300;
    CKpObjZprZdrojeForm();
};
