#pragma once

#include "app/ShellTemplateIds.h"
#include "product/core/RsUziv.h"
#include "product/entity/bases/EntityForm.h"

// The form of one user: login name, a new password, the active flag and the access rights. Only
// an administrator changes anything here (the recordset checks again before it writes); the
// password edit never shows the stored value, and a password is changed only by typing one.
class CUzivForm : public CEntityForm<CRsUziv>
{
public:
    static constexpr int kNazUziv = 8839;
    static constexpr int kHesloUziv = 8840;
    static constexpr int kJeAktivni = 8841;
    static constexpr int kJeUzelPzZhp = 8842;
    static constexpr int kJeUzelQmt = 8845;
    static constexpr int kJeWrite = 8846;
    static constexpr int kJeRead = 8849;
    static constexpr int kJeManag = 8850;
    static constexpr int kJeAdmin = 8851;
    static constexpr int kJeUzelTpkvRid = 8852;
    static constexpr int kJeUzelZukaUstr = 8853;
    static constexpr int kJeUzelZukaPob = 8854;
    static constexpr int kJeZakl = 8857;
    static constexpr int kJeDisp = 8858;
    static constexpr int kGroupLogin = 8843;
    static constexpr int kGroupMain = 8847;
    static constexpr int kGroupNodeRights = 8855;
    static constexpr int kGroupDataRights = 8856;

    CUzivForm();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    bool IsReadOnlyForUser() override;
    void UpdateControlStates() override;
};

// The same form opened on a new record.
class CUzivFormAdd : public CUzivForm
{
public:
    CUzivFormAdd();
};
