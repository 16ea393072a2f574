/*
 * Declares the form for a user account and limits its use to those who may administer users. Most
 * fields are tied to a column by their declaration, while the password passes through its own step
 * in the data exchange, so that a stored hash is never shown and a typed text is never stored as
 * it is. The same permission is asked twice, once to make the form read only and once more when
 * the record is validated.
 */
#include "app/users/UzivForm.h"

#include "app/ShellCaptionIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

namespace {

// Masks what is typed. The declaration of kHesloUziv names this function as the maker of its
// field.
QWidget* PasswordField(const CZyrControlDecl&)
{
    auto* edit = new CZyrEdit(QString());
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

// The password is the only control declared without a column, so its declaration ties it to no
// data and DoDataExchange has to carry it by hand. Only the login name is declared as required; an
// empty password is accepted here and means something of its own on saving.
CUzivForm::CUzivForm()
    : CEntityForm({
          .templateId = kTplUzivForm,
          .newTemplateId = kTplUzivFormAdd,
          .focusId = kNazUziv,
          .controls =
              {
                  {.id = kNazUziv,
                   .field = ZyrEditField,
                   .column = "NazUziv",
                   .label = "Přihlašovací jméno:",
                   .required = kCapNazUziv,
                   .group = kGroupLogin},
                  {.id = kHesloUziv, .field = PasswordField, .label = "Heslo:", .group = kGroupLogin},
                  {.id = kJeAktivni,
                   .field = ZyrCheckField,
                   .column = "JeAktivni",
                   .label = "Uživatel je aktivní",
                   .group = kGroupLogin},
                  {.id = kJeAdmin,
                   .field = ZyrCheckField,
                   .column = "JeAdmin",
                   .label = "Admin (vše)",
                   .group = kGroupMain},
                  {.id = kJeManag,
                   .field = ZyrCheckField,
                   .column = "JeManag",
                   .label = "Manažer (vše mimo správu uživ.)",
                   .group = kGroupMain},
                  {.id = kJeWrite,
                   .field = ZyrCheckField,
                   .column = "JeWrite",
                   .label = "Zápis do formulářů (ne v cizím uzlu)",
                   .group = kGroupMain},
                  {.id = kJeRead,
                   .field = ZyrCheckField,
                   .column = "JeRead",
                   .label = "Čtení (nesmí měnit data)",
                   .group = kGroupMain},
                  {.id = kJeUzelPzZhp,
                   .field = ZyrCheckField,
                   .column = "JeUzelPzZhp",
                   .label = "Uzly PZ a ZHP",
                   .group = kGroupNodeRights},
                  {.id = kJeUzelQmt,
                   .field = ZyrCheckField,
                   .column = "JeUzelQmt",
                   .label = "Uzly QMT",
                   .group = kGroupNodeRights},
                  {.id = kJeUzelTpkvRid,
                   .field = ZyrCheckField,
                   .column = "JeUzelTpkvRid",
                   .label = "Uzly TPKV řídící",
                   .group = kGroupNodeRights},
                  {.id = kJeUzelZukaUstr,
                   .field = ZyrCheckField,
                   .column = "JeUzelZukaUstr",
                   .label = "Uzly ZUKA manažeři",
                   .group = kGroupNodeRights},
                  {.id = kJeUzelZukaPob,
                   .field = ZyrCheckField,
                   .column = "JeUzelZukaPob",
                   .label = "Uzly ZUKA pobočky",
                   .group = kGroupNodeRights},
                  {.id = kJeZakl,
                   .field = ZyrCheckField,
                   .column = "JeZakl",
                   .label = "Datová základna uzlu",
                   .group = kGroupDataRights},
                  {.id = kJeDisp,
                   .field = ZyrCheckField,
                   .column = "JeDisp",
                   .label = "Dispečer",
                   .group = kGroupDataRights},
              },
          .groups = {{.id = kGroupLogin, .caption = "Přihlašovací údaje"},
                     {.id = kGroupMain, .caption = "Hlavní práva"},
                     {.id = kGroupNodeRights, .caption = "Práva pro přístup podle typu uzlu"},
                     {.id = kGroupDataRights, .caption = "Práva pro přístup podle typu dat"}},
      })
{
}

// Runs in both directions: m_bSaveAndValidate is false when the record fills the controls and true
// when the controls fill the record. The base handles its share first, and the password follows.
void CUzivForm::DoDataExchange(CDataExchange* pDX)
{
    CBaseForm::DoDataExchange(pDX);
    auto* password = dynamic_cast<CZyrEdit*>(GetControl(kHesloUziv));
    // The cast gives null when the control is absent or of another type, and without a recordset
    // there is no record to write the hash to; either way the password is left alone.
    if (!GetRecordset() || !password)
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The stored hash stays in the recordset; the edit is for a new password only.
        password->clear();
        return;
    }
    // Hashed here: a typed text that looks like a stored value is a password all the same.
    if (!password->text().isEmpty())
        Record().m_strHesloUziv = CRsUziv::HashTyped(password->text());
}

bool CUzivForm::ValidateRecord()
{
    // Asked before the base's checks, so a user without the right gets this message and not one
    // about the fields. False refuses the record.
    if (!CRsUziv::MayAdministerUsers()) {
        ZyrWarn(CRsUziv::AdminsOnlyText());
        return false;
    }
    return CBaseForm::ValidateRecord();
}

bool CUzivForm::IsReadOnlyForUser()
{
    // Either condition is enough to lock the form: the base can add a reason for read only, but
    // cannot lift this one.
    return !CRsUziv::MayAdministerUsers() || CBaseForm::IsReadOnlyForUser();
}

void CUzivForm::UpdateControlStates()
{
    // The base goes first, so that whatever it shows, the controls below end up hidden.
    CBaseForm::UpdateControlStates();
    // The node-type rights belong to the TPKV edition; the ZUKA node rights are offered nowhere.
    for (const int id : {kGroupNodeRights, kJeUzelZukaUstr, kJeUzelZukaPob}) {
        // A control that is not found is skipped. Hiding leaves the declarations and their columns
        // in place; only the display changes.
        if (QWidget* control = ZyrFindControl(GetContent(), id))
            control->hide();
    }
}

CUzivFormAdd::CUzivFormAdd()
{
    // Marks the form as one for adding, once the base part has been constructed.
    SetAddForm(true);
}
