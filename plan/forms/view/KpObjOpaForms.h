#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that list measures of the plan, or their feasibility variants, each row with its position: the
// measure cards, the catalogue sheets, the feasibility variants and the measures with the parts generated of each.
class CKpObjOpaListForm : public CKpObjDeclForm
{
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
