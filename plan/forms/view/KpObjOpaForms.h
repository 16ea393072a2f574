#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that list measures of the plan, or their feasibility variants, each row with its position: the
// measure cards, the catalogue sheets, the feasibility variants and the measures with the parts generated of each.
class CKpObjOpaListForm : public CKpObjDeclForm
{
public:
    static constexpr int kCtrlNazAnPrj = 7141;
    static constexpr int kCtrlIdeAnPrj = 6442;
    static constexpr int kCmdPickAnPrj = 7629;
    static constexpr int kCtrlOrder = 7731;
    static constexpr int kCmdAnPrjVice = 6202;
    static constexpr int kCmdNewAnPrj = 6964;

protected:
    using CKpObjDeclForm::CKpObjDeclForm;
};

// Measure cards: the measures that have a card.
class CKpObjKoForm : public CKpObjOpaListForm
{
public:
    static constexpr int kDialog = 8713;
    CKpObjKoForm();
};

// Catalogue sheets: the measures that have a catalogue sheet.
class CKpObjKlForm : public CKpObjOpaListForm
{
public:
    static constexpr int kDialog = 8220;
    CKpObjKlForm();
};

// The feasibility variants of measures against the stocks of resources.
class CKpObjOpaProForm : public CKpObjOpaListForm
{
public:
    static constexpr int kDialog = 8230;
    CKpObjOpaProForm();
};

// Any measures of the plan, with the parts of each that the document shows.
class CKpObjOpaForm : public CKpObjOpaListForm
{
public:
    static constexpr int kDialog = 8228;
    CKpObjOpaForm();
};
