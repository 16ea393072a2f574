#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that list workplaces, buildings, contracts and map drawings, each row with its position.
class CKpObjPlaceForm : public CKpObjDeclForm
{
protected:
    using CKpObjDeclForm::CKpObjDeclForm;
};

// Workplaces with the contacts the document shows of them and the heading of their column.
class CKpObjPracovForm : public CKpObjPlaceForm
{
public:
    static constexpr int kDialog = 8233;
    CKpObjPracovForm();
};

// Buildings and areas.
class CKpObjBudovyForm : public CKpObjPlaceForm
{
public:
    static constexpr int kDialog = 8215;
    CKpObjBudovyForm();
};

// Contracts, by their number.
class CKpObjSmlouvyForm : public CKpObjPlaceForm
{
public:
    static constexpr int kDialog = 8238;
    CKpObjSmlouvyForm();
};

// Map drawings, each of which the map shows on request.
class CKpObjMapZakrForm : public CKpObjPlaceForm
{
public:
    static constexpr int kDialog = 8222;
    CKpObjMapZakrForm();

    bool OnCommand(int nId, qintptr argument) override;

private:
    // The current row's drawing in the map, the chapter and the row saved first.
    void ShowInMap();
};
