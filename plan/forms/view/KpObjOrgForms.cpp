#include "plan/forms/view/KpObjOrgForms.h"

#include "app/core/QelCaptionIds.h"
#include "app/core/QelTemplateIds.h"
#include "app/entity/NazTypuCb.h"
#include "app/entity/QelField.h"
#include "app/entity/QelReadOnlyMember.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrListView.h"
#include "plan/RsKpObj.h"
#include "plan/documents/view/KpDataList.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/AdresyEd.h"
#include "registers/organisations/view/IcoEd.h"
#include "registers/organisations/view/JmenoEd.h"
#include "registers/organisations/view/OrgCb.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/SpojeList.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

namespace {

using F = CKpObjDeclForm;
using O = CKpObjOrgForm;
using U = CKpObjUdajeZpracForm;
using S = CKpObjSpojeZpracForm;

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
             F::Button(O::kCmdPickOrg, "...", F::kCtrlListGroup),
             F::Button(O::kCmdOrgVice, "O organizace více", F::kCtrlListGroup),
             Field(O::kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí:", F::kCtrlListGroup),
             F::Button(O::kCmdNewOrg, "Nová organizace", F::kCtrlListGroup),
         })
        rows.push_back(row);
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    std::vector<CCodeListResizeRule> resize;
    for (const int id : {O::kCtrlNazOrg, O::kCtrlHeading, F::kCtrlPartsGroup})
        resize.push_back({.id = id, .rule = ECodeListResize::Right});
    resize.push_back({.id = O::kCmdNewOrg, .rule = ECodeListResize::BottomRightMove});
    for (const int id : {F::kCtrlListGroup, F::kCtrlList})
        resize.push_back({.id = id, .rule = ECodeListResize::BottomRight});
    return {
        .dialogId = O::kDialog,
        .kind = 51,
        .controls = rows,
        .groups = {{.id = F::kCtrlPartsGroup, .caption = QString()}, {.id = F::kCtrlListGroup, .caption = QString()}},
        .resize = resize,
        .moreAbouts = {{.button = O::kCmdOrgVice,
                        .field = O::kCtrlNazOrg,
                        .templateId = kTplOrgExtForm,
                        .row = EKpRowOf::Linked}},
        .codeListChecks = {O::kCtrlNazOrg},
        .data = &kLinkedOrganisations,
        .joinedRows = {{O::kCtrlNazOrg, O::kCmdPickOrg, O::kCmdOrgVice}}};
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
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    std::vector<CCodeListResizeRule> resize;
    for (const int id : {box, U::kCtrlNazOrg, U::kCtrlNazCinnosti, U::kCtrlUlice, U::kCtrlMisto, U::kCtrlDic})
        resize.push_back({.id = id, .rule = ECodeListResize::Right});
    resize.push_back({.id = F::kCmdZprVice, .rule = ECodeListResize::RightMove});
    return {
        .dialogId = U::kDialog,
        .kind = 1,
        .focusId = U::kCtrlIco,
        .controls = rows,
        .groups = {{.id = box, .caption = QStringLiteral("Základní údaje organizace zpracovatele")}},
        .resize = resize,
        .lookups = kKpLookupZprOrgEdit,
        .moreAbouts = {{.button = F::kCmdZprVice, .field = 0, .templateId = kTplOrgForm, .row = EKpRowOf::Processor}},
        .checks = {{.control = U::kCtrlNazOrg, .captionId = kCapNazOrg}},
        .processorOrgControls = {U::kCtrlNazCinnosti, U::kCtrlUlice, U::kCtrlPSC, U::kCtrlMisto, U::kCtrlIco,
                                 U::kCtrlDic},
        .joinedRows = {{U::kCtrlUlice, U::kCtrlPSC, U::kCtrlMisto}}};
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
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    std::vector<CCodeListResizeRule> resize;
    for (const int id : {F::kCtrlNazZpr, S::kCtrlPopisSpoje})
        resize.push_back({.id = id, .rule = ECodeListResize::Right});
    for (const int id : {S::kCtrlPorCisSpoje, F::kCmdZprVice, S::kCtrlJeHlavni})
        resize.push_back({.id = id, .rule = ECodeListResize::RightMove});
    for (const int id : {box, S::kCtrlList})
        resize.push_back({.id = id, .rule = ECodeListResize::BottomRight});
    resize.push_back({.id = S::kCmdNewContact, .rule = ECodeListResize::BottomRightMove});
    return {
        .dialogId = S::kDialog,
        .kind = 2,
        .focusId = S::kCtrlList,
        .controls = rows,
        .groups = {{.id = box, .caption = QStringLiteral("Spojení na organizaci zpracovatele")}},
        .resize = resize,
        .lookups = kKpLookupZprOrg,
        .moreAbouts = {{.button = F::kCmdZprVice, .field = 0, .templateId = kTplOrgForm, .row = EKpRowOf::Processor}}};
}

} // namespace

CKpObjOrgForm::CKpObjOrgForm() : CKpObjDeclForm(Organisations()) {}

CKpObjUdajeZpracForm::CKpObjUdajeZpracForm() : CKpObjDeclForm(ProcessorData()) {}

CKpObjSpojeZpracForm::CKpObjSpojeZpracForm() : CKpObjDeclForm(ProcessorContacts()) {}

bool CKpObjSpojeZpracForm::PrepareRecordset(CZyrRecordset* pSet)
{
    const bool opened = pSet && pSet->IsOpen();
    if (!CKpObjDeclForm::PrepareRecordset(pSet))
        return false;
    if (opened)
        return true;
    // The contacts are the processor's organisation's, not rows of the chapter.
    CRsOrg* organisation = static_cast<CRsKpObj*>(pSet)->m_pZpr->m_pOrg;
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
