#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The chapters that list workplaces, buildings, contracts and map drawings, each row with its position.
class CKpObjPlaceForm : public CKpObjDeclForm
{
public:
    static constexpr int kCtrlOrder = 7731;
    static constexpr int kCmdNewRow = 6964;

protected:
    using CKpObjDeclForm::CKpObjDeclForm;
};

// Workplaces with the contacts the document shows of them and the heading of their column.
class CKpObjPracovForm : public CKpObjPlaceForm
{
public:
    static constexpr int kDialog = 8233;
    static constexpr int kCtrlNazPracov = 7351;
    static constexpr int kCmdPickPracov = 7703;
    static constexpr int kCmdPracovVice = 6260;
    static constexpr int kCtrlHeading = 6970;
    CKpObjPracovForm();
};

// Buildings and areas.
class CKpObjBudovyForm : public CKpObjPlaceForm
{
public:
    static constexpr int kDialog = 8215;
    static constexpr int kCtrlNazBudovy = 7156;
    static constexpr int kCmdPickBudovy = 7643;
    static constexpr int kCmdBudovyVice = 6203;
    CKpObjBudovyForm();
};

// Contracts, by their number.
class CKpObjSmlouvyForm : public CKpObjPlaceForm
{
public:
    static constexpr int kDialog = 8238;
    static constexpr int kCtrlIdeSmlouvy = 6547;
    static constexpr int kCmdPickSmlouvy = 7715;
    static constexpr int kCmdSmlouvyVice = 6274;
    CKpObjSmlouvyForm();
};

// Map drawings, each of which the map shows on request.
class CKpObjMapZakrForm : public CKpObjPlaceForm
{
public:
    static constexpr int kDialog = 8222;
    static constexpr int kCtrlNazZakr = 7448;
    static constexpr int kCtrlIdeZakr = 6572;
    static constexpr int kCtrlPozn = 7797;
    static constexpr int kCmdPickZakr = 7663;
    static constexpr int kCmdZakrVice = 6227;
    static constexpr int kCmdShowInMap = 7001;
    CKpObjMapZakrForm();

    bool OnCommand(int nId, qintptr argument) override;

private:
    // The current row's drawing in the map, the chapter and the row saved first.
    void ShowInMap();
};
