#include "plan/forms/view/KpObjFunkceOsoForm.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "plan/RsKpData.h"
#include "plan/documents/view/KpDataList.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/organisations/view/structure/OrgStruktEd.h"
#include "registers/persons/PickedOwners.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/persons/view/functions/QelPersonPicks.h"

namespace {

using F = CKpObjDeclForm;
using P = CKpObjFunkceOsoForm;

// The functions a picked person holds, as the surname's list joins them.
constexpr char kPersonFunctions[] = "Osoby_nOsoby_Mf";

template <class T> T& Use(T* lookup, EZyrLookupPolicy policy)
{
    lookup->Initialize();
    lookup->SetUsed();
    lookup->SetLookupPolicy(policy);
    return *lookup;
}

// The function with its unit and organisation, and the person with an organisation of its own name; a new unit
// is hung under its organisation's root.
void UseFunctionAndPerson(CRsKpData& row)
{
    CRsFunkce& function = Use(row.m_pFunkce.get(), EZyrLookupPolicy::FindOrInsert);
    CRsOrgStrukt& unit = Use(function.m_pOrgStrukt.get(), EZyrLookupPolicy::FindOrInsert);
    unit.SetAutoRootUnit(true);
    Use(unit.m_pOrg.get(), EZyrLookupPolicy::FindOrInsert);
    CRsOsoby& person = Use(row.m_pOsoby.get(), EZyrLookupPolicy::FindOrInsert);
    Use(person.m_pOrg.get(), EZyrLookupPolicy::FindOrInsert).SetSourceName(QStringLiteral("OsobyOrg"));
}

const SKpDataDecl kFunctionsAndPersons{
    .list = [](CZyrRecordset* rows) -> CZyrListView* { return new CKpDataFunkceOsoList(rows); },
    .listControl = kCtrlListKpObjDecl,
    .keyControl = kNazOrg,
    .newButton = kCmdNewRow,
    .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pFunkce; },
    .rowControls = {kNazOrg, kNazOrgStrukt, kNazFunkce, kTitulPred, kPrijmeni, kJmeno, kTitulZa, kIdeOsoby, kCtrlOrder},
    .prepare = UseFunctionAndPerson};

// A field of the list's box; the edit of condition, when given, narrows its lookup.
CZyrControlDecl Field(int id, CZyrFieldFactory field, const char* column, const char* label, int condition = 0)
{
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .group = kCtrlListGroup,
            .condition = condition};
}

F::CDecl FunctionsAndPersons()
{
    constexpr int box = kCtrlListGroup;
    std::vector<CZyrControlDecl> rows{
        {.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = box},
        Field(kNazOrg, QelField<QE::NazOrg>, "Org.NazOrg", "Název organizace:"),
        F::Picker(kPickOrg, kNazOrg, box),
        F::Button(kOrgVice, "O org. více", box),
        Field(kNazOrgStrukt, QelField<QE::NazOrgStrukt>, "OrgStrukt.NazOrgStrukt", "Název org. jednotky:"),
        F::Picker(kPickOrgStrukt, kNazOrgStrukt, box),
        F::Button(kOrgStruktVice, "O org. struktuře více", box),
        Field(kNazFunkce, QelField<QE::NazFunkceOsoby>, "Funkce.NazFunkce", "Název funkce:", kNazOrgStrukt),
        F::Picker(kPickFunkce, kNazFunkce, box),
        Field(kTitulPred, QelReadOnlyMember<QE::TitulPred>, "Osoby.TitulPred", "Titul před"),
        Field(kPrijmeni, QelField<QE::PrijmeniFunkce>, "Osoby.Prijmeni", "Příjmení", kNazOrg),
        F::Picker(kPickOsoby, kPrijmeni, box),
        F::Button(kOsobaVice, "O osobě více", box),
        Field(kJmeno, QelField<QE::Jmeno>, "Osoby.Jmeno", "Jméno"),
        Field(kTitulZa, QelReadOnlyMember<QE::TitulZa>, "Osoby.TitulZa", "Titul za"),
        Field(kIdeOsoby, QelReadOnlyMember<QE::IdeOsoby>, "Osoby.IdeOsoby", "Ident.osoby"),
        Field(kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí"),
        F::Button(kCmdNewRow, "Nová osoba", box),
    };
    F::Resize(rows, EZyrResize::Right, {kNazOrg, kNazOrgStrukt, kNazFunkce, kPrijmeni});
    F::Resize(rows, EZyrResize::RightMove,
              {kPickOrg, kOrgVice, kPickOrgStrukt, kOrgStruktVice, kPickFunkce, kPickOsoby, kOsobaVice, kCtrlOrder});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    F::Resize(rows, EZyrResize::BottomRightMove, {kCmdNewRow});
    F::JoinRow(rows, kNazOrg, {kPickOrg, kOrgVice});
    F::JoinRow(rows, kNazOrgStrukt, {kPickOrgStrukt, kOrgStruktVice});
    F::JoinRow(rows, kNazFunkce, {kPickFunkce});
    F::JoinRow(rows, kPrijmeni, {kPickOsoby, kOsobaVice});
    F::Require(rows, {{kNazOrg, kCapNazOrg},
                      {kNazOrgStrukt, kCapNazOrgStrukt},
                      {kNazFunkce, kCapNazFunkce},
                      {kPrijmeni, kCapPrijmeni}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = P::kDialog,
            .kind = 3,
            .controls = rows,
            .groups = {{.id = box, .caption = QStringLiteral("Funkce osob"), .resize = EZyrResize::BottomRight}},
            .moreAbouts = {},
            .data = &kFunctionsAndPersons,
            .startsEdit = {kNazOrg, kNazOrgStrukt, kNazFunkce, kPrijmeni},
            .autoAdd = {kNazOrg, kPrijmeni}};
}

} // namespace

CKpObjFunkceOsoForm::CKpObjFunkceOsoForm() : CKpObjDeclForm(FunctionsAndPersons()) {}

void CKpObjFunkceOsoForm::OnInitialUpdate()
{
    CKpObjDeclForm::OnInitialUpdate();
    QelLinkPersonBlockEdits(*this, kQelPersonBlock);
}

CRsFunkce* CKpObjFunkceOsoForm::Function() const
{
    return GetDataRow() ? static_cast<CRsFunkce*>(GetDataRow()->m_pFunkce) : nullptr;
}

CRsOsoby* CKpObjFunkceOsoForm::Person() const
{
    return GetDataRow() ? static_cast<CRsOsoby*>(GetDataRow()->m_pOsoby) : nullptr;
}

CZyrRecordset* CKpObjFunkceOsoForm::LookupOfPicker(int nPickerId) const
{
    CRsFunkce* function = Function();
    if (!function)
        return nullptr;
    switch (nPickerId) {
    case kPickOrg:
        return function->m_pOrgStrukt->m_pOrg;
    case kPickOrgStrukt:
        return function->m_pOrgStrukt;
    case kPickFunkce:
        return function;
    case kPickOsoby:
        return Person();
    default:
        return nullptr;
    }
}

CQelPersonPicks CKpObjFunkceOsoForm::Picks()
{
    return {*this,
            kQelPersonBlock,
            {.takeRow =
                 [this](int nPickerId, long key, const CZyrRecordsetClass* rowClass) {
                     return TakeRowOfClass(nPickerId, LookupOfPicker(nPickerId), key, rowClass);
                 },
             .exchange =
                 [this](int nPickerId, CZyrRecordset* pValue, CZyrRecordset* pSource) {
                     return CKpObjDeclForm::ExchangeSingleControl(nPickerId, pValue, false,
                                                                  pSource ? pSource : LookupOfPicker(nPickerId));
                 },
             .controlText = [this](int nId) { return ControlText(nId); }}};
}

bool CKpObjFunkceOsoForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (bSave || !pValue || !GetDataRow())
        return CKpObjDeclForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    switch (nCtrlId) {
    case kPickOrg:
    case kOrgVice:
        return CKpObjDeclForm::ExchangeSingleControl(kPickOrg, pValue, bSave, LookupOfPicker(kPickOrg));
    case kPickOrgStrukt:
        return Picks().TakeUnit(pValue, LookupOfPicker(kPickOrgStrukt));
    case kPickFunkce:
        return Picks().TakeFunction(pValue, LookupOfPicker(kPickFunkce), EQelPersonOwners::None, Person());
    case kPickOsoby:
        return TakePickedPerson(pValue);
    case kOsobaVice:
        return Picks().TakePerson(pValue, EQelPersonOwners::Organisation, Person());
    default:
        return CKpObjDeclForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    }
}

bool CKpObjFunkceOsoForm::TakePickedPerson(CZyrRecordset* pValue)
{
    auto* person = dynamic_cast<CRsOsoby*>(pValue);
    if (!person)
        return Picks().TakePerson(pValue, EQelPersonOwners::None, Person());
    // A person with a function brings it with its unit and organisation. One without keeps the function and unit
    // shown, unless the person's organisation is another, whose change empties them.
    if (QelOwnersOfPerson(*person, QString::fromLatin1(kPersonFunctions)).nFunkce != 0)
        return Picks().TakePerson(pValue, EQelPersonOwners::All, Person());
    const CZyrRecordset* organisation = LookupOfPicker(kPickOrg);
    const bool sameOrganisation = organisation && organisation->GetKey() == person->m_nOrg;
    return Picks().TakePerson(pValue, sameOrganisation ? EQelPersonOwners::None : EQelPersonOwners::Organisation,
                              Person());
}

bool CKpObjFunkceOsoForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazOrgStrukt:
    case kNazFunkce:
        return !ControlText(nCtrlId).isEmpty();
    case kPrijmeni:
        return !ControlText(nCtrlId).isEmpty() && ControlText(kIdeOsoby).isEmpty();
    default:
        return CKpObjDeclForm::NeedsCodeListCheck(nCtrlId);
    }
}

bool CKpObjFunkceOsoForm::ValidateRecord()
{
    if (!CKpObjDeclForm::ValidateRecord())
        return false;
    CRsOsoby* person = Person();
    if (!person)
        return true;
    if (person->m_strPrijmeni.isEmpty())
        person->m_pOrg->ClearLookupText();
    else if (person->m_pOrg->m_strNazOrg.isEmpty())
        QelSetRowText(person->m_pOrg, QStringLiteral("NazOrg"), ControlText(kNazOrg));
    return true;
}

bool CKpObjFunkceOsoForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kOrgVice:
        if (CZyrRecordset* organisation = LookupOfPicker(kPickOrg); organisation && !ControlText(kNazOrg).isEmpty())
            OpenLinkedWithSet(kTplOrgExtForm, kOrgVice, organisation);
        return true;
    case kOrgStruktVice:
        OpenStructure();
        return true;
    case kOsobaVice:
        OpenPerson();
        return true;
    default:
        return CKpObjDeclForm::OnCommand(nId, argument);
    }
}

void CKpObjFunkceOsoForm::OpenStructure()
{
    CRsFunkce* function = Function();
    if (!function || !SaveIfEditing())
        return;
    const CRsOrgStrukt& unit = *function->m_pOrgStrukt;
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(unit.m_nOrg);
    m_nNextNode = unit.m_nUzlu;
    OpenRelated(kTplOrgStruktTreeOrg, false, nullptr);
}

void CKpObjFunkceOsoForm::OpenPerson()
{
    CRsOsoby* person = Person();
    if (!person || ControlText(kPrijmeni).isEmpty() || !SaveIfEditing())
        return;
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(person->m_nOrg);
    OpenLinkedWithSet(kTplOsobyForm, kOsobaVice, person);
}
