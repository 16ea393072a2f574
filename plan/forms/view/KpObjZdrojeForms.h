#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that write the resources of the plan's processor into the document: forces, means and services, all
// of them or those of one crisis-management group, with contacts, by purpose-of-use code or as a report.
class CKpObjZdrojeSilyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8254;
    CKpObjZdrojeSilyForm();
};

class CKpObjZdrojeProstrForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8251;
    CKpObjZdrojeProstrForm();
};

class CKpObjZdrojeSluzbyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8258;
    CKpObjZdrojeSluzbyForm();
};

class CKpObjZdrojeSilySkupForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8256;
    CKpObjZdrojeSilySkupForm();
};

class CKpObjZdrojeSluzbySkupForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8260;
    CKpObjZdrojeSluzbySkupForm();
};

class CKpObjZdrojeSilySpojForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8257;
    CKpObjZdrojeSilySpojForm();
};

class CKpObjZdrojeProstrUcelUziForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8253;
    CKpObjZdrojeProstrUcelUziForm();
};

class CKpObjZdrojeSluzbyUcelUziForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8261;
    CKpObjZdrojeSluzbyUcelUziForm();
};

class CKpObjZdrojeSilySestavyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8255;
    CKpObjZdrojeSilySestavyForm();
};

class CKpObjZdrojeProstrSestavyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8252;
    CKpObjZdrojeProstrSestavyForm();
};

class CKpObjZdrojeSluzbySestavyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8259;
    CKpObjZdrojeSluzbySestavyForm();
};
