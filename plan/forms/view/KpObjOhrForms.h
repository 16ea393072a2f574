#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that print the threats of the plan's processor: which columns and parts of the threat table are
// written, which threats are taken (by identifier, in the overview also by threat type), and a preview of the
// register's threat list filtered the same way.
class CKpObjOhrPrehledForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8225;
    static constexpr int kCtrlNazTypu = 7409;
    static constexpr int kCtrlIdeOhrozeni = 8633;
    static constexpr int kCmdPreview = 6232;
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
    static constexpr int kCmdPreview = 6231;
    CKpObjOhrAnalyzaForm();
};

class CKpObjOhrPrevopaForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8227;
    static constexpr int kCmdPreview = 6233;
    CKpObjOhrPrevopaForm();
};
