#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The list of typical measures of the national crisis-response system, narrowed by note and group.
class CKpObjTpOpaAllForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8245;
    static constexpr int kCtrlPozn = 7795;
    static constexpr int kCtrlSkup = 8037;
    static constexpr int kCmdList = 6273;
    CKpObjTpOpaAllForm();
};

// The national measures of one measure group, with the executing or the cooperating body.
class CKpObjNsrkForm : public CKpObjDeclForm
{
public:
    static constexpr int kCtrlOwnProcedures = 9185;
    static constexpr int kCtrlSkupina = 7145;
    static constexpr int kCtrlProvadi = 7290;
    static constexpr int kCtrlSpolupracuje = 7292;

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
    static constexpr int kCtrlWidthNcrs = 9187;
    CKpObjPrnsrkForm();
};
