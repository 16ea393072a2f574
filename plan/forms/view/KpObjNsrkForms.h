#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The list of typical measures of the national crisis-response system, narrowed by note and group.
class CKpObjTpOpaAllForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8245;
    CKpObjTpOpaAllForm();
};

// The national measures of one measure group, with the executing or the cooperating body.
class CKpObjNsrkForm : public CKpObjDeclForm
{
protected:
    using CKpObjDeclForm::CKpObjDeclForm;
};

// Their catalogue sheets of 2024.
class CKpObjKl24Form : public CKpObjNsrkForm
{
public:
    static constexpr int kDialog = 8749;
    CKpObjKl24Form();
};

// Their measure cards.
class CKpObjKonsrkForm : public CKpObjNsrkForm
{
public:
    static constexpr int kDialog = 8747;
    CKpObjKonsrkForm();
};

// Their overview table with the widths of its columns.
class CKpObjPrnsrkForm : public CKpObjNsrkForm
{
public:
    static constexpr int kDialog = 8748;
    CKpObjPrnsrkForm();
};
