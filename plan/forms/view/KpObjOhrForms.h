#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that print the threats of the plan's processor: which columns and parts of the threat table are
// written, which threats are taken (by identifier, in the overview also by threat type), and a preview of the
// register's threat list filtered the same way.
class CKpObjOhrPrehledForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8225;
    CKpObjOhrPrehledForm();
};

class CKpObjOhrPrehledMrForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8226;
    CKpObjOhrPrehledMrForm();
};

class CKpObjOhrAnalyzaForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8224;
    CKpObjOhrAnalyzaForm();
};

class CKpObjOhrPrevopaForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8227;
    CKpObjOhrPrevopaForm();
};
