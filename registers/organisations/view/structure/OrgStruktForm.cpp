/*
 * Edits one organisational unit: a table in the constructor declares the controls, and the
 * overrides supply what the table can't express. PrepareRecord joins the records whose fields are
 * shown and attaches the unit's functions, keeping their list in m_pFunctionsList for the button
 * that adds one. Saving passes through DoDataExchange, which adds checks on the organisation and
 * the function name to those of the base class. Button presses arrive in OnCommand; those that
 * lead to the unit's documents and lists go through two helpers, which write the unit's key into
 * the shared parameter object before the view opens.
 */
#include "registers/organisations/view/structure/OrgStruktForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/structure/FunkceEd.h"
#include "registers/organisations/view/structure/FunkceNazList.h"
#include "registers/organisations/view/structure/OrgStruktEd.h"

namespace {

using L = EZyrControlLink;

// The logistics nodes, on which a unit is assigned to a node.
constexpr int kDesignationLogistics = 4;
// Either value makes UpdateControlStates show the node combo. The 0 used there when no parameter
// object exists matches neither, so the combo is then hidden.
constexpr int kDesignationLogisticsBranch = 5;

// The unit's workplace, picked from the list of the sites register above this one, and the workplace's building,
// shown only.
constexpr QE::E kWorkplace{.column = "NazPracov",
                           .captionId = kCapNazPracov,
                           .targetId = kPickPracov,
                           .templateId = kTplPracovList,
                           .lookupColumn = "Pracov.NazPracov",
                           .queryColumn = "Pracov.NazPracov"};
// Used through QelReadOnlyMember on a control declared as dependent on kNazPracov: the building is
// reached through the workplace and is not chosen on its own.
constexpr QE::E kBuilding{.column = "NazBudovy",
                          .captionId = kCapNazBudovy,
                          .targetId = kPickBudovy,
                          .templateId = kTplBudovyList,
                          .queryColumn = "NazBudovy"};

// The building of the unit's workplace; null without either.
CZyrRecordset* BuildingOf(const CRsOrgStrukt& unit)
{
    // The lookup is found by the name of its key column. The name is a plain string, so renaming
    // the column breaks this at run time and not at compile time.
    return unit.m_pPracov ? unit.m_pPracov->FindLookup(QStringLiteral("nBudovy")) : nullptr;
}

// The node combo keeps its own column.
QWidget* NodeCombo(const CZyrControlDecl&)
{
    // The declaration is ignored and the combo is created without a parent; the signature is there
    // because the control table takes this function as a field factory.
    return new CNazUzluGidCb;
}

} // namespace

// Each control named by a row entry is declared earlier in the table. Buttons carrying .more or
// .picks state their target here and have no case in OnCommand; the plain ones, such as kUkoly or
// kSmlouvy, are handled there by id. A new plain button therefore needs its own case, or its
// command falls through to the base class.
COrgStruktForm::COrgStruktForm()
    : CEntityForm(
          {.templateId = kTplOrgStruktForm,
           .focusId = kNazOrgStrukt,
           .controls =
               {
                   {.id = kNazOrg,
                    .field = QelReadOnlyMember<QE::NazOrg>,
                    .column = "Org.NazOrg",
                    .label = "Organizace:",
                    .group = kUdajeOrgStrukt},
                   {.id = kOrgVice,
                    .field = ZyrCommandButtonField,
                    .label = "O org. více",
                    .group = kUdajeOrgStrukt,
                    .row = kNazOrg,
                    .more = {.templateId = kTplOrgExtForm, .field = kNazOrg}},
                   {.id = kNazOrgStruktVys,
                    .field = QelReadOnlyMember<QE::NazOrgStrukt>,
                    .column = "OrgStruktVys.NazOrgStrukt",
                    .label = "Nadřízená org.j.:",
                    .group = kUdajeOrgStrukt},
                   {.id = kNazOrgStrukt,
                    .field = QelField<QE::NazOrgStrukt>,
                    .column = "NazOrgStrukt",
                    .label = "Název org.j.:",
                    .required = kCapNazOrgStrukt,
                    .group = kUdajeOrgStrukt},
                   {.id = kIdeOrgStrukt,
                    .field = QelField<QE::IdeOrgStrukt>,
                    .column = "IdeOrgStrukt",
                    .label = "Ident. org.j.:",
                    .group = kUdajeOrgStrukt},
                   {.id = kJePobocka,
                    .field = ZyrCheckField,
                    .column = "JePobocka",
                    .label = "Pobočka ?",
                    .group = kUdajeOrgStrukt},
                   {.id = kPocetPrac,
                    .field = ZyrLongField,
                    .column = "PocetPrac",
                    .label = "Počet pracovníků v jednotce:",
                    .group = kUdajeOrgStrukt},
                   {.id = kPusobnost,
                    .field = ZyrCommandButtonField,
                    .label = "Působnost",
                    .group = kUdajeOrgStrukt,
                    .row = kJePobocka},
                   {.id = kUkoly,
                    .field = ZyrCommandButtonField,
                    .label = "Úkoly",
                    .group = kUdajeOrgStrukt,
                    .row = kJePobocka},
                   {.id = kSeznamPracovniku,
                    .field = ZyrCommandButtonField,
                    .label = "Seznam pracovníků",
                    .group = kUdajeOrgStrukt,
                    .row = kJePobocka},

                   {.id = kNazPracov,
                    .field = QelField<kWorkplace>,
                    .column = "Pracov.NazPracov",
                    .label = "Název pracoviště:",
                    .group = kUmisteniOrgStrukt},
                   {.id = kPickPracov,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kUmisteniOrgStrukt,
                    .row = kNazPracov,
                    .picks = kNazPracov},
                   {.id = kPracovVice,
                    .field = ZyrCommandButtonField,
                    .label = "O pracovišti více",
                    .group = kUmisteniOrgStrukt,
                    .row = kNazPracov,
                    .more = {.templateId = kTplPracovForm, .field = kNazPracov}},
                   {.id = kNazBudovy,
                    .field = QelReadOnlyMember<kBuilding>,
                    .column = "Budovy.NazBudovy",
                    .label = "Název budovy (areálu):",
                    .group = kUmisteniOrgStrukt,
                    .follows = kNazPracov,
                    .link = L::Dependent},
                   {.id = kBudovaVice,
                    .field = ZyrCommandButtonField,
                    .label = "O budově (areálu) více",
                    .group = kUmisteniOrgStrukt,
                    .row = kNazBudovy,
                    .more = {.templateId = kTplBudovyForm, .field = kNazBudovy}},

                   {.id = kNazFunkce,
                    .field = ZyrEditField,
                    .column = "Funkce.NazFunkce",
                    .label = "Název funkce:",
                    .group = kFunkce,
                    .resize = EZyrResize::Right},
                   {.id = kPorFunkce,
                    .field = ZyrLongField,
                    .column = "Funkce.PorFunkce",
                    .label = "Poř.funkce",
                    .group = kFunkce},
                   {.id = kNovaFunkce,
                    .field = ZyrCommandButtonField,
                    .label = "Nová funkce",
                    .group = kFunkce,
                    .row = kPorFunkce},
                   // Below the function's row, so that it grows downwards over nothing.
                   {.id = kFunkceList, .field = ZyrListPlaceField, .group = kFunkce},

                   {.id = kZdrojeSil, .field = ZyrCommandButtonField, .label = "Zdroje sil", .group = kSeznamy},
                   {.id = kZdrojeProstredku,
                    .field = ZyrCommandButtonField,
                    .label = "Zdroje prostředků",
                    .group = kSeznamy,
                    .row = kZdrojeSil},
                   {.id = kZdrojeSluzeb,
                    .field = ZyrCommandButtonField,
                    .label = "Zdroje služeb",
                    .group = kSeznamy,
                    .row = kZdrojeSil},
                   {.id = kSmlouvy,
                    .field = ZyrCommandButtonField,
                    .label = "Smlouvy",
                    .group = kSeznamy,
                    .row = kZdrojeSil},
                   {.id = kGidUzlu, .field = NodeCombo, .column = "GidUzlu", .label = "Název uzlu:", .group = kSeznamy},
               },
           .groups = {{.id = kUdajeOrgStrukt, .caption = "Údaje o organizační jednotce", .resize = EZyrResize::Right},
                      {.id = kUmisteniOrgStrukt, .caption = "Umístění", .resize = EZyrResize::Right},
                      {.id = kFunkce, .caption = "Funkce v organizační jednotce", .resize = EZyrResize::BottomRight},
                      {.id = kSeznamy, .caption = {}, .resize = EZyrResize::BottomMove}}})
{
}

// Works in a fixed order: the unit is initialised, its lookups are marked as used and initialised,
// the shown ones are locked, and then the functions are attached. It has no failing path of its
// own and returns true.
bool COrgStruktForm::PrepareRecord(CRsOrgStrukt& unit)
{
    unit.Initialize();
    // Null when the unit has no workplace lookup or the workplace has no lookup on its building;
    // both loops below skip a null entry.
    CZyrRecordset* building = BuildingOf(unit);
    // The cast gives the braced list one element type, which a range-based for needs to deduce it.
    for (CZyrRecordset* lookup : {static_cast<CZyrRecordset*>(unit.m_pOrg.get()), unit.m_pPracov.get(), building}) {
        if (!lookup)
            continue;
        lookup->SetUsed();
        lookup->Initialize();
    }
    // Marked as used because the field kNazOrgStruktVys shows the parent's name from this lookup.
    unit.m_pOrgStruktVys->SetUsed();
    // Supplies the organisation of a new unit. When the context holds none, the unit is left
    // without a valid key and DoDataExchange runs its organisation check on saving.
    unit.SetDefaultOrg(m_context.CurOrg);
    // The organisation, the parent and the building are shown; their own forms change them.
    for (CZyrRecordset* shown :
         std::initializer_list<CZyrRecordset*>{unit.m_pOrg.get(), unit.m_pOrgStruktVys, building}) {
        if (shown)
            shown->SetReadOnly(true);
    }

    // The functions follow the unit; the current one is edited in the row controls and written
    // with the unit's key right after the unit.
    CZyrDatabase* database = unit.GetDatabase();
    // The recordset passes into the unit's ownership and the raw pointer returned is kept for the
    // calls below. This one holds the rows of the list; the single function being edited has a
    // recordset of its own.
    auto* functions = unit.AddChild(QStringLiteral("nOrgStrukt"), QStringLiteral("Funkce_nOrgStrukt_Mf"),
                                    std::make_unique<CRsFunkce>(database));
    auto function = std::make_unique<CRsFunkce>(database);
    // Taken before the move, since the unique_ptr is empty afterwards. The address stays valid
    // because the move hands over the pointer and leaves the object where it is. It points at the
    // function's foreign key, where the unit's key has to go before the function is written.
    long* owner = &function->m_nOrgStrukt;
    unit.AddSubRecord(functions, std::move(function), owner, kNazFunkce);
    // The member is null until this point, which is why OnCommand tests it before sending a
    // command to the list.
    m_pFunctionsList = new CFunkceNazList(functions);
    AddDetailList(m_pFunctionsList)->EmbedInForm(kFunkceList);
    return true;
}

// The cast gives null for a control that does not exist and for one that is no bound edit. Both
// return an empty string, so a caller can't tell them from an edit left empty.
QString COrgStruktForm::ControlText(int nId) const
{
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nId));
    return edit ? edit->GetText() : QString();
}

long COrgStruktForm::UnitKey() const
{
    // The state is tested before the key: a unit still being added counts as not stored, whatever
    // its record holds.
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    const long key = Record().m_nOrgStrukt;
    // Zero, negative and pseudo-null keys become 0, so callers can use the result as a condition:
    // 17 gives 17, while -1 gives 0.
    return key > 0 && key != kPseudoNullLong ? key : 0;
}

void COrgStruktForm::DoDataExchange(CDataExchange* pDX)
{
    // A function name of blanks only is refused; an empty one leaves the function row unwritten.
    const QString function = ControlText(kNazFunkce);
    // The function name was read before this call, so the check at the end works on the text as it
    // stood before the exchange.
    CEntityForm::DoDataExchange(pDX);
    // The checks below belong to saving the whole record. Without this return they would also run
    // while the controls are being filled, and an exchange of one control could be stopped by a
    // different field.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    // A unit keeps its organisation; a new one takes the context organisation.
    const long organisation = Record().m_nOrg;
    // The stored key decides whether the check runs, not the name on the form: 0, a negative value
    // and the pseudo-null each count as no organisation.
    if (organisation <= 0 || organisation == kPseudoNullLong)
        DDV_Required(pDX, ControlText(kNazOrg), kCapNazOrg, GetControl(kNazOrg));
    // A zero-length name skips the check. A name of three blanks is not empty to isEmpty, so it
    // reaches DDV_Required, which refuses it.
    if (!function.isEmpty())
        DDV_Required(pDX, function, kCapNazFunkce, GetControl(kNazFunkce));
}

void COrgStruktForm::UpdateControlStates()
{
    // Called first, so that the visibility set below has the last word on the node combo.
    CEntityForm::UpdateControlStates();
    const CQelParam* param = QelGetParam();
    // Looked up again at each call, so a change of the current node shows the next time the states
    // are updated.
    const int designation = param ? param->GetNodeDesignation(m_context.CurNode) : 0;
    const bool logistics = designation == kDesignationLogistics || designation == kDesignationLogisticsBranch;
    ZyrShowControl(GetControl(kGidUzlu), logistics);
}

bool COrgStruktForm::NeedsCodeListCheck(int nCtrlId)
{
    // An emptied field means that the unit has no workplace, and there is no name to look up. For
    // other controls the answer is false without asking the base class.
    return nCtrlId == kNazPracov && !ControlText(kNazPracov).isEmpty();
}

// Only the id is translated, from kPracovVice to kPickPracov; the value, the direction and the
// source pass through unchanged. The other buttons, kOrgVice and kBudovaVice among them, keep
// their own id.
bool COrgStruktForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the workplace's form the field takes the workplace as from the picker.
    return CEntityForm::ExchangeSingleControl(nCtrlId == kPracovVice ? kPickPracov : nCtrlId, pValue, bSave, pSource);
}

void COrgStruktForm::OpenDocumentOfUnit(int nTemplateId)
{
    // SaveRecord is reached only in the state kNew, and a failed save stops here with nothing
    // opened. Pending edits of a stored unit are not saved by this line.
    if (!GetRecordset() || (GetState() == kNew && !SaveRecord()))
        return;
    // Read after the save, because UnitKey returns 0 for as long as the form is in the state kNew.
    if (const long key = UnitKey()) {
        // Must come before OpenRelated: COsDocForm::PrepareRecord builds its filter from the
        // context unit and refuses to open without one.
        QelGetParam()->SetCurOrgStrukt(key);
        OpenRelated(nTemplateId, false, nullptr);
    }
}

void COrgStruktForm::OpenListOfUnit(int nTemplateId)
{
    // Unlike OpenDocumentOfUnit this does not save. For a new unit the button does nothing and
    // gives no message.
    const long key = UnitKey();
    if (!key)
        return;
    QelGetParam()->SetCurOrgStrukt(key);
    OpenRelated(nTemplateId, false, nullptr);
}

// The buttons that open a view report the command as handled even when no view was opened, so it
// does not travel on to the base class.
bool COrgStruktForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kPusobnost:
        OpenDocumentOfUnit(kTplOsPusobnostForm);
        return true;
    case kUkoly:
        OpenDocumentOfUnit(kTplOsUkolyForm);
        return true;
    case kSeznamPracovniku:
        // OpenListOfUnit tests the key as well. The test here comes earlier so that the context
        // organisation stays untouched when there is no stored unit to list.
        if (const long key = UnitKey()) {
            QelGetParam()->SetCurOrg(Record().m_nOrg);
            OpenListOfUnit(kTplNazOrgOsobyList);
        }
        return true;
    case kZdrojeSil:
        OpenListOfUnit(kTplZdrojeSilyList);
        return true;
    case kZdrojeProstredku:
        OpenListOfUnit(kTplZdrojeProstrList);
        return true;
    case kZdrojeSluzeb:
        OpenListOfUnit(kTplZdrojeSluzbyList);
        return true;
    case kSmlouvy:
        OpenListOfUnit(kTplSmlouvyList);
        return true;
    case kNovaFunkce:
        // Returns false when the list has not been created, otherwise the result of the list's own
        // command for a new row.
        return m_pFunctionsList && ZyrSendCommand(m_pFunctionsList, kCmdNew);
    default:
        // The buttons declared with .more or .picks end up here, as they have no case above.
        return CEntityForm::OnCommand(nId, argument);
    }
}
