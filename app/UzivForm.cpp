/*
 * Builds the form in which an administrator edits a user's login data and rights, and its variant
 * for adding a user. The layout binds most fields to columns of the users' recordset, and the base
 * form exchanges them; only the password is moved by hand. The right to administer users is asked
 * twice, once to make the form read-only and again before a record is accepted.
 */
#include "app/UzivForm.h"

#include "app/core/RsUziv.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"

namespace {

// Starts empty and shows typed characters masked. The declaration is not needed, but the parameter
// is part of the signature that the layout expects of a field function.
QWidget* PasswordField(const CZyrControlDecl&)
{
    auto* edit = new CZyrEdit(QString());
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

CUzivForm::CUzivForm() : CBaseForm(kTplUzivForm, kNazUziv)
{
    // The check for a required name in DoDataExchange refers to this caption by its id, so the
    // string is added before any exchange can run.
    ZyrAddStrings({{kCapNazUziv, QStringLiteral("Přihlašovací jméno")}});
    // The password is the one field without a column name; DoDataExchange clears and reads it
    // itself.
    SetLayout(
        {
            {kNazUziv, ZyrEditField, "NazUziv", "Přihlašovací jméno:", kGroupLogin},
            {kHesloUziv, PasswordField, QString(), "Heslo:", kGroupLogin},
            {kJeAktivni, ZyrCheckField, "JeAktivni", "Uživatel je aktivní", kGroupLogin},
            {kJeAdmin, ZyrCheckField, "JeAdmin", "Admin (vše)", kGroupMain},
            {kJeManag, ZyrCheckField, "JeManag", "Manažer (vše mimo správu uživ.)", kGroupMain},
            {kJeWrite, ZyrCheckField, "JeWrite", "Zápis do formulářů (ne v cizím uzlu)", kGroupMain},
            {kJeRead, ZyrCheckField, "JeRead", "Čtení (nesmí měnit data)", kGroupMain},
            {kJeUzelPzZhp, ZyrCheckField, "JeUzelPzZhp", "Uzly PZ a ZHP", kGroupNodeRights},
            {kJeUzelQmt, ZyrCheckField, "JeUzelQmt", "Uzly QMT", kGroupNodeRights},
            {kJeUzelTpkvRid, ZyrCheckField, "JeUzelTpkvRid", "Uzly TPKV řídící", kGroupNodeRights},
            {kJeUzelZukaUstr, ZyrCheckField, "JeUzelZukaUstr", "Uzly ZUKA manažeři", kGroupNodeRights},
            {kJeUzelZukaPob, ZyrCheckField, "JeUzelZukaPob", "Uzly ZUKA pobočky", kGroupNodeRights},
            {kJeZakl, ZyrCheckField, "JeZakl", "Datová základna uzlu", kGroupDataRights},
            {kJeDisp, ZyrCheckField, "JeDisp", "Dispečer", kGroupDataRights},
        },
        {{kGroupLogin, "Přihlašovací údaje"},
         {kGroupMain, "Hlavní práva"},
         {kGroupNodeRights, "Práva pro přístup podle typu uzlu"},
         {kGroupDataRights, "Práva pro přístup podle typu dat"}});
    SetNewTemplateId(kTplUzivFormAdd);
}

void CUzivForm::DoDataExchange(CDataExchange* pDX)
{
    CBaseForm::DoDataExchange(pDX);
    // With another recordset or without the password edit, the exchange ends with what the base
    // has done.
    auto* users = dynamic_cast<CRsUziv*>(GetRecordset());
    auto* password = dynamic_cast<CZyrEdit*>(GetControl(kHesloUziv));
    if (!users || !password)
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The stored hash stays in the recordset; the edit is for a new password only.
        password->clear();
        return;
    }
    // The check reads the recordset's field and not the edit, so it has to follow the base's
    // exchange.
    DDV_Required(pDX, users->m_strNazUziv, kCapNazUziv);
    // An empty edit means "no change" and keeps the stored value, so a user can be saved without
    // typing the password again. The text is not trimmed: a single blank already counts as a new
    // password.
    if (!password->text().isEmpty())
        users->m_strHesloUziv = password->text();
}

bool CUzivForm::ValidateRecord()
{
    // Refuses with a message before the base validates anything, whatever state the controls are
    // in.
    if (!CRsUziv::MayAdministerUsers()) {
        ZyrMessageBox(CRsUziv::AdminsOnlyText());
        return false;
    }
    return CBaseForm::ValidateRecord();
}

bool CUzivForm::IsReadOnlyForUser()
{
    // The base can only add reasons for read-only; it cannot open the form to someone who may not
    // administer users.
    return !CRsUziv::MayAdministerUsers() || CBaseForm::IsReadOnlyForUser();
}

void CUzivForm::UpdateControlStates()
{
    // The base goes first, so that whatever visibility it sets for these controls is overridden by
    // the hiding below.
    CBaseForm::UpdateControlStates();
    // The node-type rights belong to the TPKV edition; the ZUKA node rights are offered nowhere.
    for (const int id : {kGroupNodeRights, kJeUzelZukaUstr, kJeUzelZukaPob}) {
        if (QWidget* control = ZyrFindControl(GetContent(), id))
            control->hide();
    }
}

CUzivFormAdd::CUzivFormAdd()
{
    SetAddForm(true);
}

// The cast is null for a null pointer as well as for another class, so the base only sees a users'
// recordset.
bool CUzivForm::PrepareRecordset(CZyrRecordset* pSet)
{
    return dynamic_cast<CRsUziv*>(pSet) && CBaseForm::PrepareRecordset(pSet);
}
