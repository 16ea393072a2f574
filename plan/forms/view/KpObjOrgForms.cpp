#include "plan/forms/view/KpObjOrgForms.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrListView.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/documents/view/KpDataList.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/QelTemplateIds.h"
#include "product/entity/NazTypuCb.h"
#include "product/entity/QelField.h"
#include "product/entity/QelReadOnlyMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/IcoEd.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/organisations/view/contacts/SpojeList.h"
#include "registers/organisations/view/structure/OrgStruktEd.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

namespace {

using F = CKpObjDeclForm;
using O = CKpObjOrgForm;
using U = CKpObjUdajeZpracForm;
using S = CKpObjSpojeZpracForm;
using D = CKpObjUdajeOrgForm;
using T = CKpObjOrgStruktForm;

CZyrListView* LinkedOrganisations(CZyrRecordset* rows)
{
    return new CKpDataOrgList(rows);
}

const SKpDataDecl kLinkedOrganisations{.list = LinkedOrganisations,
                                       .listControl = F::kCtrlList,
                                       .keyControl = O::kCtrlNazOrg,
                                       .newButton = O::kCmdNewOrg,
                                       .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pOrg; },
                                       .rowControls = {O::kCtrlNazOrg, O::kCtrlOrder}};

CZyrControlDecl Field(int id, CZyrFieldFactory field, const char* column, const char* label, int group)
{
    return {.id = id,
            .field = field,
            .column = QString::fromLatin1(column),
            .label = QString::fromUtf8(label),
            .group = group};
}

F::CDecl Organisations()
{
    std::vector<CZyrControlDecl> rows = F::ContactFlags();
    for (const CZyrControlDecl& row : std::vector<CZyrControlDecl>{
             Field(O::kCtrlHeading, F::PlainEdit, "Char001", "Záhlaví místo \"Název organizace\":", F::kCtrlPartsGroup),
             {.id = F::kCtrlList, .field = ZyrListPlaceField, .group = F::kCtrlListGroup},
             Field(O::kCtrlNazOrg, QelField<QE::NazOrg>, "Org.NazOrg", "Název organizace:", F::kCtrlListGroup),
             F::Picker(O::kCmdPickOrg, O::kCtrlNazOrg, F::kCtrlListGroup),
             F::Button(O::kCmdOrgVice, "O organizace více", F::kCtrlListGroup),
             Field(O::kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí:", F::kCtrlListGroup),
             F::Button(O::kCmdNewOrg, "Nová organizace", F::kCtrlListGroup),
         })
        rows.push_back(row);
    F::Resize(rows, EZyrResize::Right, {O::kCtrlNazOrg, O::kCtrlHeading});
    F::Resize(rows, EZyrResize::BottomRightMove, {O::kCmdNewOrg});
    F::Resize(rows, EZyrResize::BottomRight, {F::kCtrlList});
    F::JoinRow(rows, O::kCtrlNazOrg, {O::kCmdPickOrg, O::kCmdOrgVice});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = O::kDialog,
            .kind = 51,
            .controls = rows,
            .groups = {{.id = F::kCtrlPartsGroup, .caption = QString(), .resize = EZyrResize::Right},
                       {.id = F::kCtrlListGroup, .caption = QString(), .resize = EZyrResize::BottomRight}},
            .moreAbouts = {{.button = O::kCmdOrgVice,
                            .field = O::kCtrlNazOrg,
                            .templateId = kTplOrgExtForm,
                            .row = EKpRowOf::Linked}},
            .codeListChecks = {O::kCtrlNazOrg},
            .data = &kLinkedOrganisations};
}

F::CDecl ProcessorData()
{
    constexpr int box = F::kCtrlRegisterGroup;
    std::vector<CZyrControlDecl> rows{
        Field(U::kCtrlNazOrg, QelReadOnlyMember<QE::NazOrg>, "OrgZpr.NazOrg", "Název:", box),
        Field(U::kCtrlNazCinnosti, QelField<QS::NazCinnosti>, "Cinnosti.NazCinnosti", "Typ činnosti:", box),
        Field(U::kCtrlUlice, QelField<QE::Ulice>, "Adresy.Ulice", "Adresa:", box),
        Field(U::kCtrlPSC, QelField<QE::PSC>, "Adresy.PSC", "", box),
        Field(U::kCtrlMisto, QelField<QE::Misto>, "Adresy.Misto", "", box),
        Field(U::kCtrlIco, QelField<QE::Ico>, "OrgZpr.Ico", "IČO:", box),
        Field(U::kCtrlDic, QelField<QE::Dic>, "OrgZpr.Dic", "DIČ:", box),
        F::Button(F::kCmdZprVice, "O zpracovateli více ...", box),
    };
    F::Resize(rows, EZyrResize::Right,
              {U::kCtrlNazOrg, U::kCtrlNazCinnosti, U::kCtrlUlice, U::kCtrlMisto, U::kCtrlDic});
    F::Resize(rows, EZyrResize::RightMove, {F::kCmdZprVice});
    F::JoinRow(rows, U::kCtrlUlice, {U::kCtrlPSC, U::kCtrlMisto});
    F::Require(rows, {{U::kCtrlNazOrg, kCapNazOrg}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {
        .dialogId = U::kDialog,
        .kind = 1,
        .focusId = U::kCtrlIco,
        .controls = rows,
        .groups = {{.id = box,
                    .caption = QStringLiteral("Základní údaje organizace zpracovatele"),
                    .resize = EZyrResize::Right}},
        .lookups = kKpLookupZprOrgEdit,
        .moreAbouts = {{.button = F::kCmdZprVice, .field = 0, .templateId = kTplOrgForm, .row = EKpRowOf::Processor}},
        .processorOrgControls = {U::kCtrlNazCinnosti, U::kCtrlUlice, U::kCtrlPSC, U::kCtrlMisto, U::kCtrlIco,
                                 U::kCtrlDic}};
}

// The organisation's row is written from the form, and a typed name not yet stored adds it.
void EditLinkedOrganisation(CRsKpData& row)
{
    CRsOrg* organisation = row.m_pOrg;
    organisation->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    organisation->m_pCinnosti->Initialize();
    organisation->m_pCinnosti->SetUsed();
    organisation->m_pAdresy->Initialize();
    organisation->m_pAdresy->SetUsed();
}

const SKpDataDecl kOrganisationData{
    .list = [](CZyrRecordset* rows) -> CZyrListView* { return new CKpDataUdajeOrgList(rows); },
    .listControl = F::kCtrlList,
    .keyControl = D::kCtrlNazOrg,
    .newButton = D::kCmdNewOrg,
    .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pOrg; },
    .rowControls = {D::kCtrlNazOrg, D::kCtrlNazCinnosti, D::kCtrlUlice, D::kCtrlPSC, D::kCtrlMisto, D::kCtrlIco,
                    D::kCtrlDic, D::kCtrlOrder},
    .prepare = EditLinkedOrganisation};

F::CDecl OrganisationData()
{
    constexpr int box = F::kCtrlRegisterGroup;
    std::vector<CZyrControlDecl> rows{
        {.id = F::kCtrlList, .field = ZyrListPlaceField, .group = box},
        Field(D::kCtrlNazOrg, QelField<QE::NazOrg>, "Org.NazOrg", "Název:", box),
        F::Picker(D::kCmdPickOrg, D::kCtrlNazOrg, box),
        F::Button(D::kCmdOrgVice, "O org. více", box),
        Field(D::kCtrlNazCinnosti, QelField<QS::NazCinnosti>, "Cinnosti.NazCinnosti", "Typ činnosti:", box),
        Field(D::kCtrlUlice, QelField<QE::Ulice>, "Adresy.Ulice", "Adresa:", box),
        Field(D::kCtrlPSC, QelField<QE::PSC>, "Adresy.PSC", "", box),
        Field(D::kCtrlMisto, QelField<QE::Misto>, "Adresy.Misto", "", box),
        Field(D::kCtrlIco, QelField<QE::Ico>, "Org.Ico", "IČO:", box),
        Field(D::kCtrlDic, QelField<QE::Dic>, "Org.Dic", "DIČ:", box),
        Field(D::kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí", box),
        F::Button(D::kCmdNewOrg, "Nová organizace", box),
    };
    F::Resize(rows, EZyrResize::Right,
              {D::kCtrlNazOrg, D::kCtrlNazCinnosti, D::kCtrlUlice, D::kCtrlMisto, D::kCtrlDic});
    F::Resize(rows, EZyrResize::RightMove, {D::kCmdPickOrg, D::kCmdOrgVice, D::kCtrlOrder});
    F::Resize(rows, EZyrResize::BottomRight, {F::kCtrlList});
    F::Resize(rows, EZyrResize::BottomRightMove, {D::kCmdNewOrg});
    F::JoinRow(rows, D::kCtrlNazOrg, {D::kCmdPickOrg, D::kCmdOrgVice});
    F::JoinRow(rows, D::kCtrlUlice, {D::kCtrlPSC, D::kCtrlMisto});
    F::Require(rows, {{D::kCtrlNazOrg, kCapNazOrg}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = D::kDialog,
            .kind = 5,
            .controls = rows,
            .groups = {{.id = box,
                        .caption = QStringLiteral("Základní údaje organizace"),
                        .resize = EZyrResize::BottomRight}},
            .moreAbouts = {{.button = D::kCmdOrgVice,
                            .field = D::kCtrlNazOrg,
                            .templateId = kTplOrgExtForm,
                            .row = EKpRowOf::Linked}},
            .data = &kOrganisationData,
            .autoAdd = {D::kCtrlNazOrg}};
}

// The unit's row is written from the form and a new one is hung under its organisation's root; a typed organisation
// not yet stored is added.
void EditLinkedUnit(CRsKpData& row)
{
    CRsOrgStrukt* unit = row.m_pOrgStrukt;
    unit->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    unit->SetAutoRootUnit(true);
    unit->m_pOrg->Initialize();
    unit->m_pOrg->SetUsed();
    unit->m_pOrg->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

const SKpDataDecl kLinkedUnits{
    .list = [](CZyrRecordset* rows) -> CZyrListView* { return new CKpDataOrgStruktList(rows); },
    .listControl = F::kCtrlList,
    .keyControl = T::kCtrlNazOrgStrukt,
    .newButton = T::kCmdNewUnit,
    .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pOrgStrukt; },
    .rowControls = {T::kCtrlNazOrg, T::kCtrlNazOrgStrukt, T::kCtrlOrder},
    .prepare = EditLinkedUnit};

F::CDecl OrganisationStructure()
{
    std::vector<CZyrControlDecl> rows;
    const char* flags[] = {"Počet pracovníků ?",    "Působnost ?", "Úkoly ?",
                           "Hierarchický rozpad ?", "Funkce ?",    "Osoby ?"};
    for (int i = 0; i < 6; ++i) {
        const QByteArray column = QStringLiteral("Log%1").arg(i + 1, 3, 10, QLatin1Char('0')).toLatin1();
        rows.push_back(F::Flag(T::kCtrlFirstFlag + i, column.constData(), flags[i]));
    }
    constexpr int box = F::kCtrlListGroup;
    for (const CZyrControlDecl& row : std::vector<CZyrControlDecl>{
             {.id = F::kCtrlList, .field = ZyrListPlaceField, .group = box},
             Field(T::kCtrlNazOrg, QelField<QE::NazOrg>, "Org.NazOrg", "Název organizace:", box),
             F::Picker(T::kCmdPickOrg, T::kCtrlNazOrg, box),
             F::Button(T::kCmdOrgVice, "O org. více", box),
             {.id = T::kCtrlNazOrgStrukt,
             .field = QelField<QE::NazOrgStrukt>,
             .column = QStringLiteral("OrgStrukt.NazOrgStrukt"),
             .label = QStringLiteral("Název org. jednotky:"),
             .group = box,
             .follows = T::kCtrlNazOrg,
             .link = EZyrControlLink::Linked},
             F::Picker(T::kCmdPickOrgStrukt, T::kCtrlNazOrgStrukt, box),
             F::Button(T::kCmdOrgStruktVice, "O org. struktuře více", box),
             Field(T::kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí:", box),
             F::Button(T::kCmdNewUnit, "Nové org. oddělení", box),
         })
        rows.push_back(row);
    F::Resize(rows, EZyrResize::Right, {T::kCtrlNazOrg, T::kCtrlNazOrgStrukt});
    F::Resize(rows, EZyrResize::RightMove,
              {T::kCmdPickOrg, T::kCmdOrgVice, T::kCmdPickOrgStrukt, T::kCmdOrgStruktVice, T::kCtrlOrder});
    F::Resize(rows, EZyrResize::BottomRight, {F::kCtrlList});
    F::Resize(rows, EZyrResize::BottomRightMove, {T::kCmdNewUnit});
    F::JoinRow(rows, T::kCtrlNazOrg, {T::kCmdPickOrg, T::kCmdOrgVice});
    F::JoinRow(rows, T::kCtrlNazOrgStrukt, {T::kCmdPickOrgStrukt, T::kCmdOrgStruktVice});
    F::Require(rows, {{T::kCtrlNazOrg, kCapNazOrg}, {T::kCtrlNazOrgStrukt, kCapNazOrgStrukt}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {
        .dialogId = T::kDialog,
        .kind = 6,
        .controls = rows,
        .groups = {{.id = F::kCtrlPartsGroup,
                    .caption = QStringLiteral("Které části organizační struktury vygenerovat do dokumentu MS Word ?"),
                    .resize = EZyrResize::Right},
                   {.id = box, .caption = QStringLiteral("Organizační struktura"), .resize = EZyrResize::BottomRight}},
        .data = &kLinkedUnits,
        .startsEdit = {T::kCtrlNazOrg, T::kCtrlNazOrgStrukt},
        .autoAdd = {T::kCtrlNazOrg, T::kCtrlNazOrgStrukt}};
}

F::CDecl ProcessorContacts()
{
    constexpr int box = F::kCtrlRegisterGroup;
    std::vector<CZyrControlDecl> rows = F::ProcessorBox();
    for (const CZyrControlDecl& row : std::vector<CZyrControlDecl>{
             {.id = S::kCtrlList, .field = ZyrListPlaceField, .group = box},
             Field(S::kCtrlTypSpoje, QelField<QS::NazTypuSpoje>, "Spoje.nTypuSpoje", "Typ spojení", box),
             Field(S::kCtrlKodSpoje, QelField<QE::KodSpoje>, "Spoje.KodSpoje", "Spojení", box),
             Field(S::kCtrlPopisSpoje, QelField<QE::PopisSpoje>, "Spoje.PopisSpoje", "Název/pozn.", box),
             Field(S::kCtrlJeHlavni, ZyrCheckField, "Spoje.JeHlavni", "Hlavní?", box),
             Field(S::kCtrlPorCisSpoje, ZyrLongField, "Spoje.PorCisSpoje", "Poř.spoje", box),
             F::Button(S::kCmdNewContact, "Nové spojení", box),
         })
        rows.push_back(row);
    F::Resize(rows, EZyrResize::Right, {S::kCtrlPopisSpoje});
    F::Resize(rows, EZyrResize::RightMove, {S::kCtrlPorCisSpoje, S::kCtrlJeHlavni});
    F::Resize(rows, EZyrResize::BottomRight, {S::kCtrlList});
    F::Resize(rows, EZyrResize::BottomRightMove, {S::kCmdNewContact});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {
        .dialogId = S::kDialog,
        .kind = 2,
        .focusId = S::kCtrlList,
        .controls = rows,
        .groups = {{.id = box,
                    .caption = QStringLiteral("Spojení na organizaci zpracovatele"),
                    .resize = EZyrResize::BottomRight}},
        .lookups = kKpLookupZprOrg,
        .moreAbouts = {{.button = F::kCmdZprVice, .field = 0, .templateId = kTplOrgForm, .row = EKpRowOf::Processor}}};
}

} // namespace

CKpObjOrgForm::CKpObjOrgForm() : CKpObjDeclForm(Organisations()) {}

CKpObjUdajeZpracForm::CKpObjUdajeZpracForm() : CKpObjDeclForm(ProcessorData()) {}

CKpObjSpojeZpracForm::CKpObjSpojeZpracForm() : CKpObjDeclForm(ProcessorContacts()) {}

CKpObjUdajeOrgForm::CKpObjUdajeOrgForm() : CKpObjDeclForm(OrganisationData()) {}

CKpObjOrgStruktForm::CKpObjOrgStruktForm() : CKpObjDeclForm(OrganisationStructure()) {}

bool CKpObjOrgStruktForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    CRsKpData* row = GetDataRow();
    if (!bSave && pValue && row && nCtrlId == kCmdPickOrg)
        return CKpObjDeclForm::ExchangeSingleControl(nCtrlId, pValue, bSave, row->m_pOrgStrukt->m_pOrg);
    // A picked unit brings its organisation first: the organisation's change reads the unit's field again.
    if (!bSave && row && nCtrlId == kCmdPickOrgStrukt)
        if (auto* unit = dynamic_cast<CRsOrgStrukt*>(pValue))
            TakeRowOfClass(kCmdPickOrg, row->m_pOrgStrukt->m_pOrg, unit->m_nOrg, ZyrRecordsetClassOf<CRsOrg>());
    return CKpObjDeclForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

bool CKpObjOrgStruktForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdOrgVice) {
        if (CRsKpData* row = GetDataRow(); row && !ControlText(kCtrlNazOrg).isEmpty())
            OpenLinkedWithSet(kTplOrgExtForm, kCmdOrgVice, row->m_pOrgStrukt->m_pOrg);
        return true;
    }
    if (nId == kCmdOrgStruktVice) {
        OpenStructure();
        return true;
    }
    return CKpObjDeclForm::OnCommand(nId, argument);
}

void CKpObjOrgStruktForm::OpenStructure()
{
    CRsKpData* row = GetDataRow();
    if (!row || !SaveIfEditing())
        return;
    const CRsOrgStrukt& unit = *row->m_pOrgStrukt;
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(unit.m_nOrg);
    m_nNextNode = unit.m_nUzlu;
    OpenRelated(kTplOrgStruktTreeOrg, false, nullptr);
}

bool CKpObjSpojeZpracForm::PrepareRecord(CRsKpObj& chapter)
{
    const bool opened = chapter.IsOpen();
    if (!CKpObjDeclForm::PrepareRecord(chapter))
        return false;
    if (opened)
        return true;
    // The contacts are the processor's organisation's, not rows of the chapter.
    CRsOrg* organisation = chapter.m_pZpr->m_pOrg;
    CZyrDatabase* db = organisation->GetDatabase();
    auto* contacts =
        organisation->AddChild(QStringLiteral("nOrg"), QStringLiteral("Spoje_nOrg_Mf"), std::make_unique<CRsSpoje>(db));
    contacts->Initialize();
    auto contact = std::make_unique<CRsSpoje>(db);
    contact->Initialize();
    long* owner = &contact->m_nOrg;
    organisation->AddSubRecord(contacts, std::move(contact), owner, kCtrlKodSpoje);
    m_pContacts = AddDetailList(new CSpojeList(contacts));
    m_pContacts->EmbedInForm(kCtrlList);
    return true;
}

bool CKpObjSpojeZpracForm::IsOwnProcessor() const
{
    const CRsZpr* processor = GetRecordset() ? static_cast<CRsZpr*>(Record().m_pZpr) : nullptr;
    CQelParam* param = QelGetParam();
    return processor && processor->m_nZpr > 0 && processor->m_nZpr != kPseudoNullLong && param &&
           processor->m_nUzlu == param->GetOwnNode();
}

bool CKpObjSpojeZpracForm::IsEditable()
{
    return CKpObjDeclForm::IsEditable() && IsOwnProcessor();
}

bool CKpObjSpojeZpracForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdNewContact) {
        if (m_pContacts && IsOwnProcessor())
            ZyrSendCommand(m_pContacts, kCmdNew);
        return true;
    }
    return CKpObjDeclForm::OnCommand(nId, argument);
}
