/*
 * Describes five chapter forms about organisations and adds the behaviour that two of them need
 * beyond the shared base form. Three show a list of KpData rows linked to an organisation or a
 * unit, and a constant for each tells how the linked record is reached and prepared. The other two
 * show the processor's organisation: one edits its data, the other lists its contacts, which
 * PrepareRecord attaches to the organisation and not to the chapter. The unit form handles picks
 * and detail buttons itself, because its organisation is reached through the unit.
 */
#include "plan/forms/view/KpObjOrgForms.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/documents/view/KpDataList.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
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

// There is no prepare step, unlike in the two constants further down. This form shows only the
// organisation's name, so nothing else of the organisation is set up for writing.
const SKpDataDecl kLinkedOrganisations{.list = LinkedOrganisations,
                                       .listControl = kCtrlListKpObjDecl,
                                       .keyControl = kNazOrg,
                                       .newButton = kCmdNewRow,
                                       .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pOrg; },
                                       .rowControls = {kNazOrg, kCtrlOrder}};

// Column names are plain ASCII and can be read as Latin-1, while the labels hold Czech letters and
// must be read as UTF-8. It serves plain controls only; one that follows another control is
// written out in full.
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
    // The contact flags come first, and the heading and the row's fields are appended to them. The
    // heading is stored in the chapter's Char001, so one text serves the whole list, while the
    // order number belongs to the single KpData row.
    std::vector<CZyrControlDecl> rows = F::ContactFlags();
    for (const CZyrControlDecl& row : std::vector<CZyrControlDecl>{
             Field(kCtrlHeading, F::PlainEdit, "Char001", "Záhlaví místo \"Název organizace\":", kCtrlPartsGroup),
             {.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = kCtrlListGroup},
             Field(kNazOrg, QelField<QE::NazOrg>, "Org.NazOrg", "Název organizace:", kCtrlListGroup),
             F::Picker(kPickOrg, kNazOrg, kCtrlListGroup),
             F::Button(kOrgVice, "O organizace více", kCtrlListGroup),
             Field(kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí:", kCtrlListGroup),
             F::Button(kCmdNewRow, "Nová organizace", kCtrlListGroup),
         })
        rows.push_back(row);
    F::Resize(rows, EZyrResize::Right, {kNazOrg, kCtrlHeading});
    F::Resize(rows, EZyrResize::BottomRightMove, {kCmdNewRow});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    F::JoinRow(rows, kNazOrg, {kPickOrg, kOrgVice});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    // The name is checked against the code list and no field is named in autoAdd.
    // OrganisationData() does the reverse: it has no such check and accepts a typed organisation
    // that is not stored yet.
    return {
        .dialogId = O::kDialog,
        .kind = 51,
        .controls = rows,
        .groups = {{.id = kCtrlPartsGroup, .caption = QString(), .resize = EZyrResize::Right},
                   {.id = kCtrlListGroup, .caption = QString(), .resize = EZyrResize::BottomRight}},
        .moreAbouts = {{.button = kOrgVice, .field = kNazOrg, .templateId = kTplOrgExtForm, .row = EKpRowOf::Linked}},
        .codeListChecks = {kNazOrg},
        .data = &kLinkedOrganisations};
}

F::CDecl ProcessorData()
{
    constexpr int box = kCtrlRegisterGroup;
    // Name, IČO and DIČ come from OrgZpr, the processor's organisation, and not from Org as in the
    // forms with rows. The name is read-only here, which is why processorOrgControls below lists
    // the other fields and leaves it out.
    std::vector<CZyrControlDecl> rows{
        Field(kNazOrg, QelReadOnlyMember<QE::NazOrg>, "OrgZpr.NazOrg", "Název:", box),
        Field(kNazCinnosti, QelField<QS::NazCinnosti>, "Cinnosti.NazCinnosti", "Typ činnosti:", box),
        Field(kUlice, QelField<QE::Ulice>, "Adresy.Ulice", "Adresa:", box),
        Field(kPSC, QelField<QE::PSC>, "Adresy.PSC", "", box),
        Field(kMisto, QelField<QE::Misto>, "Adresy.Misto", "", box),
        Field(kIco, QelField<QE::Ico>, "OrgZpr.Ico", "IČO:", box),
        Field(kDic, QelField<QE::Dic>, "OrgZpr.Dic", "DIČ:", box),
        F::Button(kOrgVice, "O zpracovateli více ...", box),
    };
    F::Resize(rows, EZyrResize::Right, {kNazOrg, kNazCinnosti, kUlice, kMisto, kDic});
    F::Resize(rows, EZyrResize::RightMove, {kOrgVice});
    F::JoinRow(rows, kUlice, {kPSC, kMisto});
    F::Require(rows, {{kNazOrg, kCapNazOrg}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    // No data entry is given, because the chapter has no rows of its own here. The lookups value
    // is the editing one; the contacts form, which only shows the organisation, takes
    // kKpLookupZprOrg.
    return {.dialogId = U::kDialog,
            .kind = 1,
            .focusId = kIco,
            .controls = rows,
            .groups = {{.id = box,
                        .caption = QStringLiteral("Základní údaje organizace zpracovatele"),
                        .resize = EZyrResize::Right}},
            .lookups = kKpLookupZprOrgEdit,
            .moreAbouts = {{.button = kOrgVice, .field = 0, .templateId = kTplOrgForm, .row = EKpRowOf::Processor}},
            .processorOrgControls = {kNazCinnosti, kUlice, kPSC, kMisto, kIco, kDic}};
}

// The organisation's row is written from the form, and a typed name not yet stored adds it.
void EditLinkedOrganisation(CRsKpData& row)
{
    // The policy has two effects: a name that is found gets the form's other values, and one that
    // is not found becomes a new organisation. An address changed here is therefore changed in the
    // register, not in a copy kept by the chapter.
    CRsOrg* organisation = row.m_pOrg;
    organisation->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    // The form binds columns of Cinnosti and Adresy, so both lookups have to be initialised and
    // marked as used. The form built by Organisations() binds neither and does without this step.
    organisation->m_pCinnosti->Initialize();
    organisation->m_pCinnosti->SetUsed();
    organisation->m_pAdresy->Initialize();
    organisation->m_pAdresy->SetUsed();
}

// Besides the name and the order, rowControls holds the activity, the address and the two numbers,
// because here they are edited as part of the selected row.
const SKpDataDecl kOrganisationData{
    .list = [](CZyrRecordset* rows) -> CZyrListView* { return new CKpDataUdajeOrgList(rows); },
    .listControl = kCtrlListKpObjDecl,
    .keyControl = kNazOrg,
    .newButton = kCmdNewRow,
    .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pOrg; },
    .rowControls = {kNazOrg, kNazCinnosti, kUlice, kPSC, kMisto, kIco, kDic, kCtrlOrder},
    .prepare = EditLinkedOrganisation};

F::CDecl OrganisationData()
{
    constexpr int box = kCtrlRegisterGroup;
    std::vector<CZyrControlDecl> rows{
        {.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = box},
        Field(kNazOrg, QelField<QE::NazOrg>, "Org.NazOrg", "Název:", box),
        F::Picker(kPickOrg, kNazOrg, box),
        F::Button(kOrgVice, "O org. více", box),
        Field(kNazCinnosti, QelField<QS::NazCinnosti>, "Cinnosti.NazCinnosti", "Typ činnosti:", box),
        Field(kUlice, QelField<QE::Ulice>, "Adresy.Ulice", "Adresa:", box),
        Field(kPSC, QelField<QE::PSC>, "Adresy.PSC", "", box),
        Field(kMisto, QelField<QE::Misto>, "Adresy.Misto", "", box),
        Field(kIco, QelField<QE::Ico>, "Org.Ico", "IČO:", box),
        Field(kDic, QelField<QE::Dic>, "Org.Dic", "DIČ:", box),
        Field(kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí", box),
        F::Button(kCmdNewRow, "Nová organizace", box),
    };
    F::Resize(rows, EZyrResize::Right, {kNazOrg, kNazCinnosti, kUlice, kMisto, kDic});
    F::Resize(rows, EZyrResize::RightMove, {kPickOrg, kOrgVice, kCtrlOrder});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    F::Resize(rows, EZyrResize::BottomRightMove, {kCmdNewRow});
    F::JoinRow(rows, kNazOrg, {kPickOrg, kOrgVice});
    // Post code and town have empty labels because they share the street's line and its label.
    F::JoinRow(rows, kUlice, {kPSC, kMisto});
    F::Require(rows, {{kNazOrg, kCapNazOrg}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    // The autoAdd entry goes together with the policy set in EditLinkedOrganisation: a typed new
    // name can be stored only because that policy inserts.
    return {
        .dialogId = D::kDialog,
        .kind = 5,
        .controls = rows,
        .groups = {{.id = box,
                    .caption = QStringLiteral("Základní údaje organizace"),
                    .resize = EZyrResize::BottomRight}},
        .moreAbouts = {{.button = kOrgVice, .field = kNazOrg, .templateId = kTplOrgExtForm, .row = EKpRowOf::Linked}},
        .data = &kOrganisationData,
        .autoAdd = {kNazOrg}};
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
    // Plain FindOrInsert, unlike for the unit: only the organisation's name is on this form, so an
    // organisation that already exists is linked and not written.
    unit->m_pOrg->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

// The row links the unit and not the organisation, so the unit's name is the key control. The
// organisation is found at row.m_pOrgStrukt->m_pOrg, and the form's own methods rely on that path.
const SKpDataDecl kLinkedUnits{
    .list = [](CZyrRecordset* rows) -> CZyrListView* { return new CKpDataOrgStruktList(rows); },
    .listControl = kCtrlListKpObjDecl,
    .keyControl = kNazOrgStrukt,
    .newButton = kCmdNewRow,
    .linked = [](CRsKpData& row) -> CZyrRecordset* { return row.m_pOrgStrukt; },
    .rowControls = {kNazOrg, kNazOrgStrukt, kCtrlOrder},
    .prepare = EditLinkedUnit};

F::CDecl OrganisationStructure()
{
    std::vector<CZyrControlDecl> rows;
    const char* flags[] = {"Počet pracovníků ?",    "Působnost ?", "Úkoly ?",
                           "Hierarchický rozpad ?", "Funkce ?",    "Osoby ?"};
    // The number is padded to three digits: i = 0 gives Log001 at kCtrlFirstFlag, and i = 5 gives
    // Log006 at kCtrlFirstFlag + 5. The bound is written by hand and must match the length of
    // flags. The byte array is a named local, so its buffer outlives the call that reads it.
    for (int i = 0; i < 6; ++i) {
        const QByteArray column = QStringLiteral("Log%1").arg(i + 1, 3, 10, QLatin1Char('0')).toLatin1();
        rows.push_back(F::Flag(kCtrlFirstFlag + i, column.constData(), flags[i]));
    }
    constexpr int box = kCtrlListGroup;
    // The unit's name is written out because it follows the organisation's name, and Field() has
    // no way to express that link.
    for (const CZyrControlDecl& row : std::vector<CZyrControlDecl>{
             {.id = kCtrlListKpObjDecl, .field = ZyrListPlaceField, .group = box},
             Field(kNazOrg, QelField<QE::NazOrg>, "Org.NazOrg", "Název organizace:", box),
             F::Picker(kPickOrg, kNazOrg, box),
             F::Button(kOrgVice, "O org. více", box),
             {.id = kNazOrgStrukt,
             .field = QelField<QE::NazOrgStrukt>,
             .column = QStringLiteral("OrgStrukt.NazOrgStrukt"),
             .label = QStringLiteral("Název org. jednotky:"),
             .group = box,
             .follows = kNazOrg,
             .link = EZyrControlLink::Linked},
             F::Picker(kPickOrgStrukt, kNazOrgStrukt, box),
             F::Button(kOrgStruktVice, "O org. struktuře více", box),
             Field(kCtrlOrder, ZyrLongField, "KpData.PorCisKpData", "Pořadí:", box),
             F::Button(kCmdNewRow, "Nové org. oddělení", box),
         })
        rows.push_back(row);
    F::Resize(rows, EZyrResize::Right, {kNazOrg, kNazOrgStrukt});
    F::Resize(rows, EZyrResize::RightMove, {kPickOrg, kOrgVice, kPickOrgStrukt, kOrgStruktVice, kCtrlOrder});
    F::Resize(rows, EZyrResize::BottomRight, {kCtrlListKpObjDecl});
    F::Resize(rows, EZyrResize::BottomRightMove, {kCmdNewRow});
    F::JoinRow(rows, kNazOrg, {kPickOrg, kOrgVice});
    F::JoinRow(rows, kNazOrgStrukt, {kPickOrgStrukt, kOrgStruktVice});
    // Both names are required, since a new unit is hung under its organisation and has no place
    // without one.
    F::Require(rows, {{kNazOrg, kCapNazOrg}, {kNazOrgStrukt, kCapNazOrgStrukt}});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    // No moreAbouts are given: the form's OnCommand handles both detail buttons, as one opens a
    // record behind the unit and the other a tree.
    return {
        .dialogId = T::kDialog,
        .kind = 6,
        .controls = rows,
        .groups = {{.id = kCtrlPartsGroup,
                    .caption = QStringLiteral("Které části organizační struktury vygenerovat do dokumentu MS Word ?"),
                    .resize = EZyrResize::Right},
                   {.id = box, .caption = QStringLiteral("Organizační struktura"), .resize = EZyrResize::BottomRight}},
        .data = &kLinkedUnits,
        .startsEdit = {kNazOrg, kNazOrgStrukt},
        .autoAdd = {kNazOrg, kNazOrgStrukt}};
}

F::CDecl ProcessorContacts()
{
    constexpr int box = kCtrlRegisterGroup;
    std::vector<CZyrControlDecl> rows = F::ProcessorBox();
    // The columns are those of Spoje, a table of the organisation, so no data entry describes
    // them. kSpojeList is only a place for the list; PrepareRecord embeds the real one under the
    // same identifier, and the two must agree.
    for (const CZyrControlDecl& row : std::vector<CZyrControlDecl>{
             {.id = kSpojeList, .field = ZyrListPlaceField, .group = box},
             Field(kTypSpoje, QelField<QS::NazTypuSpoje>, "Spoje.nTypuSpoje", "Typ spojení", box),
             Field(kKodSpoje, QelField<QE::KodSpoje>, "Spoje.KodSpoje", "Spojení", box),
             Field(kPopisSpoje, QelField<QE::PopisSpoje>, "Spoje.PopisSpoje", "Název/pozn.", box),
             Field(kJeHlavni, ZyrCheckField, "Spoje.JeHlavni", "Hlavní?", box),
             Field(kPorCisSpoje, ZyrLongField, "Spoje.PorCisSpoje", "Poř.spoje", box),
             F::Button(kNoveSpojeni, "Nové spojení", box),
         })
        rows.push_back(row);
    F::Resize(rows, EZyrResize::Right, {kPopisSpoje});
    F::Resize(rows, EZyrResize::RightMove, {kPorCisSpoje, kJeHlavni});
    F::Resize(rows, EZyrResize::BottomRight, {kSpojeList});
    F::Resize(rows, EZyrResize::BottomRightMove, {kNoveSpojeni});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = S::kDialog,
            .kind = 2,
            .focusId = kSpojeList,
            .controls = rows,
            .groups = {{.id = box,
                        .caption = QStringLiteral("Spojení na organizaci zpracovatele"),
                        .resize = EZyrResize::BottomRight}},
            .lookups = kKpLookupZprOrg,
            .moreAbouts = {{.button = kOrgVice, .field = 0, .templateId = kTplOrgForm, .row = EKpRowOf::Processor}}};
}

} // namespace

CKpObjOrgForm::CKpObjOrgForm() : CKpObjDeclForm(Organisations()) {}

CKpObjUdajeZpracForm::CKpObjUdajeZpracForm() : CKpObjDeclForm(ProcessorData()) {}

CKpObjSpojeZpracForm::CKpObjSpojeZpracForm() : CKpObjDeclForm(ProcessorContacts()) {}

CKpObjUdajeOrgForm::CKpObjUdajeOrgForm() : CKpObjDeclForm(OrganisationData()) {}

CKpObjOrgStruktForm::CKpObjOrgStruktForm() : CKpObjDeclForm(OrganisationStructure()) {}

bool CKpObjOrgStruktForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The organisation's record lies behind the unit, so a picked organisation is exchanged with
    // that record and not with the source the caller passed. When saving, or without a current
    // row, the base handles the control unchanged.
    CRsKpData* row = GetDataRow();
    if (!bSave && pValue && row && nCtrlId == kPickOrg)
        return CKpObjDeclForm::ExchangeSingleControl(nCtrlId, pValue, bSave, row->m_pOrgStrukt->m_pOrg);
    // A picked unit brings its organisation first: the organisation's change reads the unit's field again.
    if (!bSave && row && nCtrlId == kPickOrgStrukt)
        if (auto* unit = dynamic_cast<CRsOrgStrukt*>(pValue))
            TakeRowOfClass(kPickOrg, row->m_pOrgStrukt->m_pOrg, unit->m_nOrg, ZyrRecordsetClassOf<CRsOrg>());
    return CKpObjDeclForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

bool CKpObjOrgStruktForm::OnCommand(int nId, qintptr argument)
{
    // Without a current row, or with an empty name, nothing opens. The command still counts as
    // handled, so the base does not act on it.
    if (nId == kOrgVice) {
        if (CRsKpData* row = GetDataRow(); row && !ControlText(kNazOrg).isEmpty())
            OpenLinkedWithSet(kTplOrgExtForm, kOrgVice, row->m_pOrgStrukt->m_pOrg);
        return true;
    }
    if (nId == kOrgStruktVice) {
        OpenStructure();
        return true;
    }
    return CKpObjDeclForm::OnCommand(nId, argument);
}

void CKpObjOrgStruktForm::OpenStructure()
{
    CRsKpData* row = GetDataRow();
    // Edits are saved first, so that the organisation and the node read below are those of the
    // stored unit. If the save is refused, the tree does not open.
    if (!row || !SaveIfEditing())
        return;
    const CRsOrgStrukt& unit = *row->m_pOrgStrukt;
    // The organisation is passed through the shared parameters and the node through m_nNextNode,
    // so both are set before OpenRelated. Without parameters only the node is passed on.
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(unit.m_nOrg);
    m_nNextNode = unit.m_nUzlu;
    OpenRelated(kTplOrgStruktTreeOrg, false, nullptr);
}

bool CKpObjSpojeZpracForm::PrepareRecord(CRsKpObj& chapter)
{
    // Read before the base call, to tell a first opening from a repeated one. For a chapter that
    // is already open the method stops early, since going on would add another child set and a
    // second list.
    const bool opened = chapter.IsOpen();
    if (!CKpObjDeclForm::PrepareRecord(chapter))
        return false;
    if (opened)
        return true;
    // The contacts are the processor's organisation's, not rows of the chapter.
    CRsOrg* organisation = chapter.m_pZpr->m_pOrg;
    CZyrDatabase* db = organisation->GetDatabase();
    // Two recordsets of the same class are used: this one supplies the rows of the list as a child
    // of the organisation, and the one created below is the subrecord behind the contact's fields.
    auto* contacts =
        organisation->AddChild(QStringLiteral("nOrg"), QStringLiteral("Spoje_nOrg_Mf"), std::make_unique<CRsSpoje>(db));
    contacts->Initialize();
    auto contact = std::make_unique<CRsSpoje>(db);
    contact->Initialize();
    // Formed before the contact is moved into the call, because the pointer could be empty by the
    // time the other arguments are evaluated. The address stays valid, since only ownership
    // changes hands and not the record's place in memory.
    long* owner = &contact->m_nOrg;
    organisation->AddSubRecord(contacts, std::move(contact), owner, kKodSpoje);
    // The pointer is kept so that the new-contact button can reach the list. It is set only here,
    // so OnCommand tests it before use.
    m_pContacts = AddDetailList(new CSpojeList(contacts));
    m_pContacts->EmbedInForm(kSpojeList);
    return true;
}

bool CKpObjSpojeZpracForm::IsOwnProcessor() const
{
    // A processor is own when it has a real key and its node is the own node of the parameters. A
    // missing recordset or parameters and a zero, negative or pseudo-null key all give false, so
    // in those cases the form stays closed to editing.
    const CRsZpr* processor = GetRecordset() ? static_cast<CRsZpr*>(Record().m_pZpr) : nullptr;
    CQelParam* param = QelGetParam();
    return processor && processor->m_nZpr > 0 && processor->m_nZpr != kPseudoNullLong && param &&
           processor->m_nUzlu == param->GetOwnNode();
}

bool CKpObjSpojeZpracForm::IsEditable()
{
    // The contacts belong to the processor's organisation and not to the chapter, so the right to
    // edit the chapter is not enough: the processor must be an own one too.
    return CKpObjDeclForm::IsEditable() && IsOwnProcessor();
}

bool CKpObjSpojeZpracForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kNoveSpojeni) {
        // The new contact is a row of the embedded list, so the command is passed on to it.
        // Ownership is tested here as well, because this path does not ask IsEditable. For a
        // foreign processor the button does nothing, yet the command counts as handled.
        if (m_pContacts && IsOwnProcessor())
            ZyrSendCommand(m_pContacts, kCmdNew);
        return true;
    }
    return CKpObjDeclForm::OnCommand(nId, argument);
}
