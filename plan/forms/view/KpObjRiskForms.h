#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that list consequences, causes or places of origin of emergency events, each row showing the
// description of its record.
class CKpObjRiskForm : public CKpObjDeclForm
{
public:
    static constexpr int kCtrlOrder = 7731;
    static constexpr int kCmdNewRow = 6964;

protected:
    using CKpObjDeclForm::CKpObjDeclForm;
};

class CKpObjDusledkyForm : public CKpObjRiskForm
{
public:
    static constexpr int kDialog = 8217;
    static constexpr int kCtrlNazDusledku = 7193;
    static constexpr int kCmdPickDusledky = 7658;
    static constexpr int kCmdDusledkyVice = 6217;
    static constexpr int kCtrlPopis = 7595;
    CKpObjDusledkyForm();
};

class CKpObjPricinyForm : public CKpObjRiskForm
{
public:
    static constexpr int kDialog = 8234;
    static constexpr int kCtrlNazPriciny = 7353;
    static constexpr int kCmdPickPriciny = 7704;
    static constexpr int kCmdPricinyVice = 6264;
    static constexpr int kCtrlPopis = 7614;
    CKpObjPricinyForm();
};

// Places of origin, generated in detail or not.
class CKpObjRizMistaForm : public CKpObjRiskForm
{
public:
    static constexpr int kDialog = 8235;
    static constexpr int kCtrlNazRizMista = 7368;
    static constexpr int kCmdPickRizMista = 7708;
    static constexpr int kCmdRizMistaVice = 6267;
    static constexpr int kCtrlPopis = 7618;
    static constexpr int kCtrlDetailed = 8626;
    CKpObjRizMistaForm();
};
