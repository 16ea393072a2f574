/*
 * Edits activation codes of two kinds, one that notifies a group and one that starts a measure,
 * and activates them. Both forms begin with the rows of CodeRows and share CVzdKodForm, which
 * saves the code, runs the activation wizard and then opens the activations list. Each form
 * prepares its own lookup, says which typed fields must be checked against it and redirects the
 * exchange of its pickers. A command goes to the concrete form first and falls through to
 * CVzdKodForm, where kActivate is handled. Views opened from here take their context from members
 * and from CQelParam, set just before opening.
 */
#include "notify/view/activations/VzdKodForm.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/RsAnPrj.h"
#include "measures/RsOpa.h"
#include "measures/view/AnPrjEd.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/activations/VzdKodEd.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/QelEditMemberDates.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelMultiLineEdit.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/groups/SkupinyEd.h"

namespace {

using L = EZyrControlLink;

// The rows both forms begin with.
std::vector<CZyrControlDecl> CodeRows()
{
    // Each call builds a new vector, so a form can add its own rows without touching those of the
    // other. A change here shows in both forms.
    return {
        {.id = kIdeVzdKod, .field = QelField<QE::IdeVzdKod>, .column = "IdeVzdKod", .label = "Ident. aktiv. kódu:"},
        {.id = kNazVzdKod,
         .field = QelField<QE::NazVzdKod>,
         .column = "NazVzdKod",
         .label = "Název aktiv. kódu:",
         .required = kCapNazVzdKod,
         .resize = EZyrResize::Right},
        {.id = kTextZpravy,
         .field = QelMultiLineField,
         .column = "TextZpravy",
         .label = "Zadejte text zprávy:",
         .resize = EZyrResize::Right},
    };
}

// Takes the rows by value and appends the others at the end, so the common rows stay on top.
// CodeRows gives 3 rows; the notification form adds 7 and gets 10, the measure form adds 10 and
// gets 13.
std::vector<CZyrControlDecl> Joined(std::vector<CZyrControlDecl> rows, std::initializer_list<CZyrControlDecl> more)
{
    rows.insert(rows.end(), more);
    return rows;
}

} // namespace

CVzdKodForm::CVzdKodForm(const CZyrFormDecl& declaration) : CEntityForm(declaration)
{
    SetRight(CZyrUser::kDispatcher, -1);
}

// Reads what stands in the control now, which may not be in the record yet. A control that is
// missing or is not a CZyrBoundEdit gives an empty string, so callers treat it like a field left
// blank.
QString CVzdKodForm::ControlText(int nId) const
{
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nId));
    return edit ? edit->GetText() : QString();
}

// The code is saved first because the wizard is given only its key and could not see text still
// being edited. A save that fails or is refused ends the command before any activation is made.
void CVzdKodForm::Activate()
{
    if (!SaveIfEditing() || !GetRecordset())
        return;
    const long key = Record().m_nVzdKod;
    // The key is read after the save and must be positive and set. A record without such a key
    // gives the wizard nothing to activate.
    if (key <= 0 || !ZyrIsSetKey(key))
        return;
    // The list opener is called before Activate returns and is not kept, so capturing this is
    // enough. It is not called when the wizard is cancelled or no activation was inserted.
    m_activation.Activate(key, this, [this] { OpenDocument(kTplVzdAktList, nullptr); });
}

// The concrete forms send ids they do not know here from their default branch, so kActivate works
// in both without a case of its own there.
bool CVzdKodForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kActivate) {
        Activate();
        return true;
    }
    return CEntityForm::OnCommand(nId, argument);
}

// The group is identified by kIdeSkupiny; its picker names that field in .picks, and the read-only
// name follows it as a dependent control. The required caption makes the group compulsory, since a
// notification code without one has nobody to notify. Adding a code uses a template of its own,
// given by .newTemplateId.
CVzdKodVyrForm::CVzdKodVyrForm()
    : CEntityForm({
          .templateId = kTplVzdKodVyrForm,
          .newTemplateId = kTplVzdKodVyrFormAdd,
          .focusId = kIdeVzdKod,
          .controls = Joined(CodeRows(),
                             {
                                 {.id = kIdeSkupiny,
                                  .field = QelField<QE::IdeSkupiny>,
                                  .column = "Skupiny.IdeSkupiny",
                                  .label = "Skupina kriz. řízení:",
                                  .required = kCapIdeSkupiny},
                                 {.id = kPickSkupiny,
                                  .field = ZyrCommandButtonField,
                                  .label = "...",
                                  .row = kIdeSkupiny,
                                  .picks = kIdeSkupiny},
                                 {.id = kNazSkupiny,
                                  .field = QelReadOnlyMember<QE::NazSkupiny>,
                                  .column = "Skupiny.NazSkupiny",
                                  .follows = kIdeSkupiny,
                                  .link = L::Dependent,
                                  .resize = EZyrResize::Right},
                                 {.id = kIdeVzdAkt,
                                  .field = ZyrCheckField,
                                  .column = "JeHlavniMobil",
                                  .label = "Vyrozumět na hlavní mobilní telefon ?",
                                  .resize = EZyrResize::RightMove},
                                 {.id = kJeEmail,
                                  .field = ZyrCheckField,
                                  .column = "JeEmail",
                                  .label = "Vyrozumět na email ?",
                                  .resize = EZyrResize::RightMove},
                                 {.id = kSkupinaVice,
                                  .field = ZyrCommandButtonField,
                                  .label = "O skupině více",
                                  .row = kIdeSkupiny,
                                  .resize = EZyrResize::RightMove},
                                 {.id = kActivate, .field = ZyrCommandButtonField, .label = "Aktivovat vyrozumění"},
                             }),
      })
{
}

// The group is marked as used because the form shows its identifier and name. No lookup policy is
// set here, unlike for the measure in CVzdKodResForm, so the one the recordset already has stays
// in force.
bool CVzdKodVyrForm::PrepareRecord(CRsVzdKodVyr& code)
{
    code.Initialize();
    code.m_pSkupiny->SetUsed();
    code.m_pSkupiny->Initialize();
    return true;
}

// Only the identifier can be typed, as the group's name is read-only. An empty identifier is left
// to the required check and needs no lookup.
bool CVzdKodVyrForm::NeedsCodeListCheck(int nCtrlId)
{
    return nCtrlId == kIdeSkupiny && !ControlText(kIdeSkupiny).isEmpty();
}

// Only kSkupinaVice is exchanged for another id; kPickSkupiny itself and the remaining controls
// pass through unchanged.
bool CVzdKodVyrForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the group's form the fields take the group as from the picker.
    return CVzdKodForm::ExchangeSingleControl(nCtrlId == kSkupinaVice ? kPickSkupiny : nCtrlId, pValue, bSave, pSource);
}

bool CVzdKodVyrForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kSkupinaVice:
        // The text on the screen is tested and not only the record: once the identifier is
        // cleared, the group still held by the record must not be opened.
        if (!ControlText(kIdeSkupiny).isEmpty() && GetRecordset() && Record().m_pSkupiny) {
            // OpenLinkedWithSet has no argument for the node, so the group's node is left in
            // m_nNextNode before the call. Setting it afterwards would come too late for the form
            // being opened.
            m_nNextNode = Record().m_pSkupiny->m_nUzlu;
            OpenLinkedWithSet(kTplSkupinyForm, kSkupinaVice, Record().m_pSkupiny);
        }
        return true;
    default:
        return CVzdKodForm::OnCommand(nId, argument);
    }
}

CVzdKodVyrFormAdd::CVzdKodVyrFormAdd()
{
    SetAddForm(true);
}

// The name and the identifier of the measure each have a picker, and both pickers lead to the same
// AnPrj recordset. The start is one column, DatZacRes, shown by two controls, one for the date and
// one for the time. As on the activation form, only the first of the two radios names the column.
CVzdKodResForm::CVzdKodResForm()
    : CEntityForm({
          .templateId = kTplVzdKodResForm,
          .newTemplateId = kTplVzdKodResFormAdd,
          .focusId = kIdeVzdKod,
          .controls = Joined(CodeRows(),
                             {
                                 {.id = kNazAnPrj,
                                  .field = QelField<QE::NazAnPrj>,
                                  .column = "AnPrj.NazAnPrj",
                                  .label = "Název opatření:",
                                  .required = kCapNazAnPrj,
                                  .resize = EZyrResize::Right},
                                 {.id = kCmdPickAnPrj,
                                  .field = ZyrCommandButtonField,
                                  .label = "...",
                                  .row = kNazAnPrj,
                                  .resize = EZyrResize::RightMove,
                                  .picks = kNazAnPrj},
                                 {.id = kIdeAnPrj,
                                  .field = QelField<QE::IdeAnPrj>,
                                  .column = "AnPrj.IdeAnPrj",
                                  .label = "Ident. opatření:",
                                  .follows = kNazAnPrj,
                                  .link = L::Dependent,
                                  .resize = EZyrResize::RightMove},
                                 {.id = kPickIdeAnPrj,
                                  .field = ZyrCommandButtonField,
                                  .label = "...",
                                  .row = kIdeAnPrj,
                                  .resize = EZyrResize::RightMove,
                                  .picks = kIdeAnPrj},
                                 {.id = kCmdAnPrjVice,
                                  .field = ZyrCommandButtonField,
                                  .label = "O opatření více ...",
                                  .row = kIdeAnPrj,
                                  .resize = EZyrResize::RightMove},
                                 {.id = kDatZacRes,
                                  .field = QelField<QE::DatZacRes>,
                                  .column = "DatZacRes",
                                  .label = "Datum začátku:"},
                                 {.id = kDatZacResHod,
                                  .field = QelField<QE::DatZacResHod>,
                                  .column = "DatZacRes",
                                  .label = "Čas začátku:",
                                  .row = kDatZacRes},
                                 {.id = kSimulovana,
                                  .field = ZyrFieldOf<CZyrRadio>,
                                  .column = "KodReseni",
                                  .label = "Simulovaná mimořádná událost",
                                  .resize = EZyrResize::RightMove},
                                 {.id = kSkutecna,
                                  .field = ZyrFieldOf<CZyrRadio>,
                                  .label = "Skutečná mimořádná událost",
                                  .row = kSimulovana,
                                  .resize = EZyrResize::RightMove},
                                 {.id = kActivate, .field = ZyrCommandButtonField, .label = "Aktivovat řešení"},
                             }),
      })
{
    // The date and the time edit the same value, so each is told of the other; a link in one
    // direction would leave one of them unaware of its partner. This has to wait for the
    // constructor's body, because the controls come from the declaration handed to the base class.
    if (auto* date = dynamic_cast<CDatDt*>(GetControl(kDatZacRes)))
        date->m_pPartner = dynamic_cast<CDatHodDt*>(GetControl(kDatZacResHod));
    if (auto* time = dynamic_cast<CDatHodDt*>(GetControl(kDatZacResHod)))
        time->m_pPartner = dynamic_cast<CDatDt*>(GetControl(kDatZacRes));
}

bool CVzdKodResForm::PrepareRecord(CRsVzdKodRes& code)
{
    code.Initialize();
    code.m_pAnPrj->Initialize();
    code.m_pAnPrj->SetUsed();
    // A code names a measure that exists; a typed name adds none.
    code.m_pAnPrj->SetLookupPolicy(EZyrLookupPolicy::Find);
    return true;
}

// The base class exchanges the fields first, then the start is checked as a pair. The check is
// left out when the form is being filled and when a single control is exchanged, as the user may
// then have typed only half of the start.
void CVzdKodResForm::DoDataExchange(CDataExchange* pDX)
{
    CVzdKodForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    // The start is optional, but a date needs its time and a time its date.
    if (!ControlText(kDatZacRes).isEmpty() || !ControlText(kDatZacResHod).isEmpty()) {
        // With both fields empty this point is not reached and the code has no start. With a date
        // and no time the first check passes and the second reports kCapCasZacRes; with a time
        // alone the first reports kCapDatumZacRes.
        DDV_Required(pDX, ControlText(kDatZacRes), kCapDatumZacRes, GetControl(kDatZacRes));
        DDV_Required(pDX, ControlText(kDatZacResHod), kCapCasZacRes, GetControl(kDatZacResHod));
    }
}

// Either field can identify the measure, so both are looked up when filled. The field being left
// is the one tested: an empty name needs no check even if the identifier is filled.
bool CVzdKodResForm::NeedsCodeListCheck(int nCtrlId)
{
    return (nCtrlId == kNazAnPrj || nCtrlId == kIdeAnPrj) && !ControlText(nCtrlId).isEmpty();
}

bool CVzdKodResForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Ids other than the two measure pickers take the ordinary way. The calls below go to the base
    // class by name, since calling this method again with a picker's id would never end.
    if (nCtrlId != kCmdPickAnPrj && nCtrlId != kPickIdeAnPrj)
        return CVzdKodForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // A measure taken by either field fills both.
    const bool name = CVzdKodForm::ExchangeSingleControl(kCmdPickAnPrj, pValue, bSave, pSource);
    // The earlier result stands last in the condition on purpose: with name in front, a failed
    // first exchange would skip the second and leave the identifier unfilled. True means that both
    // fields were exchanged.
    return CVzdKodForm::ExchangeSingleControl(kPickIdeAnPrj, pValue, bSave, pSource) && name;
}

// The solver is cleared before the base class opens the view, because the view would otherwise
// start with the solver left in the shared parameter by earlier work. If there is no parameter
// object, the view opens all the same.
void CVzdKodResForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // A view opened from a code is not bound to a solver.
    if (CQelParam* param = QelGetParam())
        param->SetCurRes(0);
    CVzdKodForm::OpenDocument(nTemplateId, pParam);
}

bool CVzdKodResForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdAnPrjVice: {
        // Saving first makes sure that the measure opened is the one now chosen on the form. When
        // the save fails the command still counts as handled, and nothing opens.
        if (!SaveIfEditing() || !GetRecordset() || !Record().m_pAnPrj)
            return true;
        const CRsOpaKp& measure = *Record().m_pAnPrj;
        // A code whose measure has not been chosen has no usable key, and the command ends here
        // before the shared parameter is touched.
        if (!ZyrIsSetKey(measure.m_nAnPrj) || measure.m_nAnPrj <= 0)
            return true;
        if (CQelParam* param = QelGetParam())
            param->SetCurAnPrj(measure.m_nAnPrj);
        // OpenDocument gets no creation parameter, so m_nNextZpr has to be set beforehand. The
        // call goes through this form's own OpenDocument, so the tree opens with the current
        // measure set and the solver at 0.
        m_nNextZpr = measure.m_nZpr;
        OpenDocument(kTplOpaKpTreeZpr, nullptr);
        return true;
    }
    default:
        return CVzdKodForm::OnCommand(nId, argument);
    }
}

CVzdKodResFormAdd::CVzdKodResFormAdd()
{
    SetAddForm(true);
}
