#include "plan/forms/view/KpObjFunkceOsoForm.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "plan/RsKpData.h"
#include "plan/documents/view/KpDataList.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/QelTemplateIds.h"
#include "product/entity/QelField.h"
#include "product/entity/QelReadOnlyMember.h"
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

constexpr SQelPersonBlock kBlock = {
    .pickOrg = P::kCmdPickOrg,
    .pickOrgStrukt = P::kCmdPickOrgStrukt,
    .pickFunkce = P::kCmdPickFunkce,
    .pickPrijmeni = P::kCmdPickPrijmeni,
    .nazOrg = P::kCtrlNazOrg,
    .nazOrgStrukt = P::kCtrlNazOrgStrukt,
    .nazFunkce = P::kCtrlNazFunkce,
    .prijmeni = P::kCtrlPrijmeni,
    .jmeno = P::kCtrlJmeno,
    .ideOsoby = P::kCtrlIdeOsoby,
};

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
    .listControl = F::kCtrlList,
    .keyControl = P::kCtrlNazOrg,
    .newButton = P::kCmdNewPerson,
    .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pFunkce; },
    .rowControls = {P::kCtrlNazOrg, P::kCtrlNazOrgStrukt, P::kCtrlNazFunkce, P::kCtrlTitulPred, P::kCtrlPrijmeni,
                    P::kCtrlJmeno, P::kCtrlTitulZa, P::kCtrlIdeOsoby, P::kCtrlOrder},
    .prepare = UseFunctionAndPerson};

// A field of the list's box; the edit of condition, when given, narrows its lookup.
CZyrControlDecl Field(int id, CZyrFieldFactory field, const char* column, const char* label, int condition = 0)
{
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .group = F::kCtrlListGroup,
            .condition = condition};
}

F::CDecl FunctionsAndPersons()
{
    constexpr int box = F::kCtrlListGroup;
    std::vector<CZyrControlDecl> rows{
        {.id = F::kCtrlList, .field = ZyrListPlaceField, .group = box},
        Field(P::kCtrlNazOrg, QelField<QE::NazOrg>, "Org.NazOrg", "Název organizace:"),
        F::Picker(P::kCmdPickOrg, P::kCtrlNazOrg, box),
        F::Button(P::kCmdOrgVice, "O org. více", box),
        Field(P::kCtrlNazOrgStrukt, QelField<QE::NazOrgStrukt>, "OrgStrukt.NazOrgStrukt", "Název org. jednotky:"),
        F::Picker(P::kCmdPickOrgStrukt, P::kCtrlNazOrgStrukt, box),
        F::Button(P::kCmdOrgStruktVice, "O org. struktuře více", box),
        Field(P::kCtrlNazFunkce, QelField<QE::NazFunkceOsoby>, "Funkce.NazFunkce",
              "Název funkce:", P::kCtrlNazOrgStrukt),
        F::Picker(P::kCmdPickFunkce, P::kCtrlNazFunkce, box),
        Field(P::kCtrlTitulPred, QelReadOnlyMember<QE::TitulPred>, "Osoby.TitulPred", "Titul před"),
        Field(P::kCtrlPrijmeni, QelField<QE::PrijmeniFunkce>, "Osoby.Prijmeni", "Příjmení", P::kCtrlNazOrg),
        F::Picker(P::kCmdPickPrijmeni, P::kCtrlPrijmeni, box),
        F::Button(P::kCmdOsobaVice, "O osobě více", box),
        Field(P::kCtrlJmeno, QelField<QE::Jmeno>, "Osoby.Jmeno", "Jméno"),
        Field(P::kCtrlTitulZa, QelReadOnlyMember<QE::TitulZa>, "Osoby.TitulZa", "Titul za"),
        Field(P::kCtrlIdeOsoby, QelReadOnlyMember<QE::IdeOsoby>, "Osoby.IdeOsoby", "Ident.osoby"),
        Field(P::kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí"),
        F::Button(P::kCmdNewPerson, "Nová osoba", box),
    };
    F::Resize(rows, EZyrResize::Right, {P::kCtrlNazOrg, P::kCtrlNazOrgStrukt, P::kCtrlNazFunkce, P::kCtrlPrijmeni});
    F::Resize(rows, EZyrResize::RightMove,
              {P::kCmdPickOrg, P::kCmdOrgVice, P::kCmdPickOrgStrukt, P::kCmdOrgStruktVice, P::kCmdPickFunkce,
               P::kCmdPickPrijmeni, P::kCmdOsobaVice, P::kCtrlOrder});
    F::Resize(rows, EZyrResize::BottomRight, {F::kCtrlList});
    F::Resize(rows, EZyrResize::BottomRightMove, {P::kCmdNewPerson});
    F::JoinRow(rows, P::kCtrlNazOrg, {P::kCmdPickOrg, P::kCmdOrgVice});
    F::JoinRow(rows, P::kCtrlNazOrgStrukt, {P::kCmdPickOrgStrukt, P::kCmdOrgStruktVice});
    F::JoinRow(rows, P::kCtrlNazFunkce, {P::kCmdPickFunkce});
    F::JoinRow(rows, P::kCtrlPrijmeni, {P::kCmdPickPrijmeni, P::kCmdOsobaVice});
    F::Require(rows, {{P::kCtrlNazOrg, kCapNazOrg},
                      {P::kCtrlNazOrgStrukt, kCapNazOrgStrukt},
                      {P::kCtrlNazFunkce, kCapNazFunkce},
                      {P::kCtrlPrijmeni, kCapPrijmeni}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = P::kDialog,
            .kind = 3,
            .controls = rows,
            .groups = {{.id = box, .caption = QStringLiteral("Funkce osob"), .resize = EZyrResize::BottomRight}},
            .moreAbouts = {},
            .data = &kFunctionsAndPersons,
            .startsEdit = {P::kCtrlNazOrg, P::kCtrlNazOrgStrukt, P::kCtrlNazFunkce, P::kCtrlPrijmeni},
            .autoAdd = {P::kCtrlNazOrg, P::kCtrlPrijmeni}};
}

} // namespace

CKpObjFunkceOsoForm::CKpObjFunkceOsoForm() : CKpObjDeclForm(FunctionsAndPersons()) {}

void CKpObjFunkceOsoForm::OnInitialUpdate()
{
    CKpObjDeclForm::OnInitialUpdate();
    QelLinkPersonBlockEdits(*this, kBlock);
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
    case kCmdPickOrg:
        return function->m_pOrgStrukt->m_pOrg;
    case kCmdPickOrgStrukt:
        return function->m_pOrgStrukt;
    case kCmdPickFunkce:
        return function;
    case kCmdPickPrijmeni:
        return Person();
    default:
        return nullptr;
    }
}

CQelPersonPicks CKpObjFunkceOsoForm::Picks()
{
    return {*this,
            kBlock,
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
    case kCmdPickOrg:
    case kCmdOrgVice:
        return CKpObjDeclForm::ExchangeSingleControl(kCmdPickOrg, pValue, bSave, LookupOfPicker(kCmdPickOrg));
    case kCmdPickOrgStrukt:
        return Picks().TakeUnit(pValue, LookupOfPicker(kCmdPickOrgStrukt));
    case kCmdPickFunkce:
        return Picks().TakeFunction(pValue, LookupOfPicker(kCmdPickFunkce), EQelPersonOwners::None, Person());
    case kCmdPickPrijmeni:
        return TakePickedPerson(pValue);
    case kCmdOsobaVice:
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
    const CZyrRecordset* organisation = LookupOfPicker(kCmdPickOrg);
    const bool sameOrganisation = organisation && organisation->GetKey() == person->m_nOrg;
    return Picks().TakePerson(pValue, sameOrganisation ? EQelPersonOwners::None : EQelPersonOwners::Organisation,
                              Person());
}

bool CKpObjFunkceOsoForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kCtrlNazOrgStrukt:
    case kCtrlNazFunkce:
        return !ControlText(nCtrlId).isEmpty();
    case kCtrlPrijmeni:
        return !ControlText(nCtrlId).isEmpty() && ControlText(kCtrlIdeOsoby).isEmpty();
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
        QelSetRowText(person->m_pOrg, QStringLiteral("NazOrg"), ControlText(kCtrlNazOrg));
    return true;
}

bool CKpObjFunkceOsoForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdOrgVice:
        if (CZyrRecordset* organisation = LookupOfPicker(kCmdPickOrg);
            organisation && !ControlText(kCtrlNazOrg).isEmpty())
            OpenLinkedWithSet(kTplOrgExtForm, kCmdOrgVice, organisation);
        return true;
    case kCmdOrgStruktVice:
        OpenStructure();
        return true;
    case kCmdOsobaVice:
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
    if (!person || ControlText(kCtrlPrijmeni).isEmpty() || !SaveIfEditing())
        return;
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(person->m_nOrg);
    OpenLinkedWithSet(kTplOsobyForm, kCmdOsobaVice, person);
}
