/*
 * Edits one services resource on a form declared as data in the constructor, with the rows shared
 * with other resource forms coming from CZdrojeForm. PrepareRecord joins the lookups whose columns
 * the controls name, so a new joined column needs its lookup there too. A service is described by
 * its type and name together: the constructor couples the two controls, DoDataExchange demands
 * both or neither, ValidateRecord compares them, and ExchangeSingleControl fills type and unit
 * after a pick. The remaining overrides handle this form's own control ids and pass other ids to
 * the shared code.
 */
#include "registers/resources/view/services/ZdrojeSluzbyForm.h"

#include "codelists/RsMJ.h"
#include "codelists/RsUcelUziti.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/ResourcesTypedName.h"
#include "registers/services/RsSluzby.h"
#include "registers/services/view/ServicesTemplateIds.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

// A row ties a button to the field it belongs to, the form template to open and the picker of the
// same field. The processor and building rows repeat their own button id in the picker's place.
// The button for the organisation structure is absent because OnCommand handles it.
constexpr CZdrojeForm::SMoreAbout kMoreAbouts[] = {
    {kSkupinaVice, kIdeSkupiny, kTplSkupinyForm, kPickSkupiny, true},
    {kOrgVice, kNazOrg, kTplOrgExtForm, kPickOrg, true},
    {kSluzbaVice, kNazSluzby, kTplSluzbyForm, kPickSluzby, false},
    {kSmlouvaVice, kIdeSmlouvy, kTplSmlouvyForm, kPickSmlouvy, false},
    {kZprVice, kNazOrgZpr, kTplOrgExtForm, kZprVice, false},
    {kPracovVice, kNazPracov, kTplPracovForm, kPickPracov, false},
    {kBudovaVice, kNazBudovy, kTplBudovyForm, kBudovaVice, false},
};

// The fields that follow another: the service name depends on the type, the other fields are of
// their field's own row and are read again with it.
constexpr int kQuantities[] = {kMnoDod, kMnoDodPoz, kMnoDodSml, kPocetOsobSluzba, kPocetOsobHome, kPocetDnuVypadek};

// A field that follows its code and is edited only in the code's own form.
QWidget* DisabledField(const CZyrControlDecl& declaration)
{
    // Read-only alone would still let the field take the focus; disabling it stops that as well.
    QWidget* field = ZyrReadOnlyField(declaration);
    field->setEnabled(false);
    return field;
}

} // namespace

CZdrojeSluzbyForm::CZdrojeSluzbyForm()
    : CZdrojeForm({
          .templateId = kTplZdrojeSluzbyForm,
          .newTemplateId = kTplZdrojeSluzbyFormAdd,
          .focusId = kIdeAnZdroje,
          .controls =
              [] {
                  // The shared rows arrive as ready vectors, so the list is put together in a
                  // lambda that is called at once. It runs before the base class is constructed,
                  // so nothing in it may rely on the state of this object.
                  std::vector<CZyrControlDecl> controls = {
                      {.id = kNazAnZdroje,
                       .field = QelField<QE::NazAnZdroje>,
                       .column = "NazAnZdroje",
                       .label = "Název zdroje:",
                       .group = kIdentifikace},
                      {.id = kIdeAnZdroje,
                       .field = QelField<QE::IdeAnZdroje>,
                       .column = "IdeAnZdroje",
                       .label = "Ident.zdroje:",
                       .group = kIdentifikace},
                      {.id = kIdeUcelUziti,
                       .field = QelField<QE::IdeUcelUziti>,
                       .column = "UcelUziti.IdeUcelUziti",
                       .label = "Kód PKW:",
                       .group = kIdentifikace},
                      {.id = kPickUcelUziti,
                       .field = ZyrCommandButtonField,
                       .label = "...",
                       .group = kIdentifikace,
                       .row = kIdeUcelUziti,
                       .picks = kIdeUcelUziti},
                      {.id = kNazUcelUziti,
                       .field = DisabledField,
                       .column = "UcelUziti.NazUcelUziti",
                       .group = kIdentifikace,
                       .follows = kIdeUcelUziti,
                       .link = EZyrControlLink::Linked,
                       .row = kIdeUcelUziti},
                  };
                  const auto append = [&controls](std::vector<CZyrControlDecl> more) {
                      controls.insert(controls.end(), more.begin(), more.end());
                  };
                  append(GroupRows(kIdentifikace, "Skupina kriz.řízení:"));
                  append(OwnerRows(kDodavatel, EZyrControlLink::Dependent));
                  // The service name follows the type, so changing the type affects the name. The
                  // picker and the "more" button sit in the row of kNazSluzby; a control whose row
                  // names another id is placed beside that one.
                  append({
                      {.id = kTypSluzby,
                       .field = QelField<QS::NazTypuSluzby>,
                       .column = "Sluzby.nTypuSluzby",
                       .label = "Typ služby:",
                       .group = kDodavatel},
                      {.id = kNazSluzby,
                       .field = QelField<QE::NazSluzby>,
                       .column = "Sluzby.NazSluzby",
                       .label = "Název služby:",
                       .group = kDodavatel,
                       .follows = kTypSluzby,
                       .link = EZyrControlLink::Dependent},
                      {.id = kPickSluzby,
                       .field = ZyrCommandButtonField,
                       .label = "...",
                       .group = kDodavatel,
                       .row = kNazSluzby,
                       .picks = kNazSluzby},
                      {.id = kSluzbaVice,
                       .field = ZyrCommandButtonField,
                       .label = "O službě více",
                       .group = kDodavatel,
                       .row = kNazSluzby},
                      {.id = kMnoDod,
                       .field = ZyrEditField,
                       .column = "MnoDod",
                       .label = "Maximální:",
                       .group = kZabezpecit},
                      {.id = kMnoDodPoz,
                       .field = ZyrEditField,
                       .column = "MnoDodPoz",
                       .label = "Požadované:",
                       .group = kZabezpecit,
                       .row = kMnoDod},
                      {.id = kIdeMJ, .field = ZyrReadOnlyField, .column = "MJ.IdeMJ", .group = kJednotka},
                  });
                  append(ContractRows());
                  // The counts of persons and days use ZyrLongField, as whole numbers, while the
                  // amounts above are plain edit fields.
                  append({
                      {.id = kPocetOsobSluzba,
                       .field = ZyrLongField,
                       .column = "PocetOsobSluzba",
                       .label = "Počet osob ve službě:",
                       .group = kOstatni},
                      {.id = kPocetOsobHome,
                       .field = ZyrLongField,
                       .column = "PocetOsobHome",
                       .label = "Počet osob v home office:",
                       .group = kOstatni},
                      {.id = kPocetDnuVypadek,
                       .field = ZyrLongField,
                       .column = "PocetDnuVypadek",
                       .label = "Počet dnů výpadku:",
                       .group = kOstatni},
                  });
                  append(PlaceRows());
                  return controls;
              }(),
          .groups = {{.id = kIdentifikace, .caption = "Identifikace zdroje služby"},
                     {.id = kDodavatel, .caption = "Identifikace dodavatele a služby"},
                     {.id = kZabezpecit, .caption = "Množství, které lze dodat"},
                     {.id = kJednotka, .caption = "MJ"},
                     {.id = kSmlouva, .caption = "Smlouva"},
                     {.id = kOstatni, .caption = "Ostatní údaje"},
                     {.id = kKompetence, .caption = "Kompetence"},
                     {.id = kUmisteniOrgStrukt, .caption = "Umístění", .resize = EZyrResize::Right}},
          .columns = {{kIdentifikace, kDodavatel, kKompetence},
                      {kZabezpecit, kJednotka, kSmlouva, kOstatni, kUmisteniOrgStrukt}},
      })
{
    // An empty type must be possible because a resource may be saved without a service. The same
    // combo box is then handed to the service field, which thereby knows the chosen type; if the
    // control is not of the expected class, the field gets null.
    auto* type = dynamic_cast<CZyrComboBoxWithN*>(GetControl(kTypSluzby));
    if (type)
        type->SetAllowEmpty(true);
    if (auto* service = dynamic_cast<CQelKeyLinkEd*>(GetControl(kNazSluzby)))
        service->m_pCombo = type;
}

bool CZdrojeSluzbyForm::PrepareRecord(CRsAnZdroje& resource)
{
    // The base works with the general resource type, so a record of another kind is refused before
    // its lookups are touched.
    if (!dynamic_cast<CRsAnZdrojeSluzby*>(&resource))
        return false;
    // An open recordset has been prepared already; going on would initialize it and its lookups a
    // second time.
    if (resource.IsOpen())
        return true;
    resource.Initialize();
    UseLookups({resource.m_pSkupiny, resource.m_pUcelUziti, resource.m_pSluzby});
    // A service entered here takes the type chosen on the form, not the catalogue's default one.
    resource.m_pSluzby->SetKeepKindEmpty(true);
    // The unit is a lookup of the service and not of the resource, so it is marked on its own,
    // after the service it hangs on.
    UseLookups({resource.m_pSluzby->m_pMJ});
    UseSharedLookups(resource);
    // The group preset comes last, when the lookups are in place, and its result decides whether
    // the record is accepted.
    return PresetContextGroup(resource);
}

void CZdrojeSluzbyForm::OnInitialUpdate()
{
    // An id without a CZyrEdit behind it is passed over, so the list may name fields of another
    // control class.
    for (const int id : kQuantities) {
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(id)))
            edit->setAlignment(Qt::AlignRight);
    }
    CZdrojeForm::OnInitialUpdate();
}

void CZdrojeSluzbyForm::DoDataExchange(CDataExchange* pDX)
{
    // The texts as typed and chosen, before the exchange writes them.
    const QString service = ControlText(kNazSluzby);
    const QString type = ControlText(kTypSluzby);
    CZdrojeForm::DoDataExchange(pDX);
    // The checks below concern the whole record. They are left out when the form is only being
    // filled, when a single control is exchanged and when there is no record.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // A type or a service name names the service, which then needs both.
    if (!(service + type).isEmpty()) {
        // A type chosen with an empty name makes the joined text non-empty, so the name is
        // reported as required; a name without a type is reported in the same way. With both empty
        // neither check runs.
        DDV_Required(pDX, service, kCapNazSluzby, GetControl(kNazSluzby));
        DDV_Required(pDX, type, kCapTypSluzby, GetControl(kTypSluzby));
    }
    // Without a service there is nothing else to call the resource by, so its own name becomes
    // required. With a service filled in, the name may stay empty.
    if (service.isEmpty())
        DDV_Required(pDX, ControlText(kNazAnZdroje), kCapNazAnZdroje, GetControl(kNazAnZdroje));
}

bool CZdrojeSluzbyForm::ValidateRecord()
{
    // The comparison of name and type runs only after the base has accepted the record. It uses
    // the text on the form, the type combo box and the node of the record.
    if (!CZdrojeForm::ValidateRecord() ||
        !ResourcesNameFitsType(*Record().m_pSluzby, QStringLiteral("NazSluzby"), QStringLiteral("nTypuSluzby"),
                               ControlText(kNazSluzby), dynamic_cast<CZyrComboBoxWithN*>(GetControl(kTypSluzby)),
                               Record().m_nUzlu))
        return false;
    // Reached only when both checks have passed, so a refused record does not get this step.
    PrepareUnitsOrganisation();
    return true;
}

bool CZdrojeSluzbyForm::NeedsCodeListCheck(int nCtrlId)
{
    // The purpose code and the service name are optional, so an empty text is not looked up in a
    // code list. For other ids the shared test decides.
    switch (nCtrlId) {
    case kIdeUcelUziti:
    case kNazSluzby:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return IsSharedCodeListField(nCtrlId);
    }
}

CZyrRecordset* CZdrojeSluzbyForm::LookupOfPicker(int nPickerId) const
{
    // Record() needs a recordset, so the answer without one is null and callers must be ready for
    // it.
    if (!GetRecordset())
        return nullptr;
    switch (nPickerId) {
    case kPickUcelUziti:
        return Record().m_pUcelUziti;
    case kPickSluzby:
        return Record().m_pSluzby;
    default:
        return CZdrojeForm::LookupOfPicker(nPickerId);
    }
}

std::span<const CZdrojeForm::SMoreAbout> CZdrojeSluzbyForm::MoreAbouts() const
{
    return kMoreAbouts;
}

bool CZdrojeSluzbyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A picked unit brings its organisation along: a unit whose m_nOrg is 7 puts organisation 7
    // into the row of kPickOrg. This happens before the base exchanges the unit itself, and only
    // when values go to the form, not when saving.
    if (!bSave && pValue && GetRecordset() && nCtrlId == kPickOrgStrukt)
        if (auto* unit = dynamic_cast<CRsOrgStrukt*>(pValue))
            TakeRow<CRsOrg>(kPickOrg, unit->m_nOrg);
    // The base's answer is what gets returned on both paths below; filling in the type and unit
    // does not alter it.
    const bool taken = CZdrojeForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // A picked service shows its type, and its unit with it.
    auto* service = dynamic_cast<CRsSluzby*>(pValue);
    // Both ways of bringing in a service count, the picker and the service's own form, since type
    // or unit may have been changed there.
    if (bSave || !service || !GetRecordset() || (nCtrlId != kPickSluzby && nCtrlId != kSluzbaVice))
        return taken;
    CRsSluzby* shown = Record().m_pSluzby;
    shown->m_nTypuSluzby = service->m_nTypuSluzby;
    QString unit;
    // An unset, zero or negative unit key leaves the text empty. The empty text is still written
    // below, so the unit of the service shown before does not linger.
    if (ZyrIsSetKey(service->m_nMJ) && service->m_nMJ > 0) {
        // A separate recordset on the same database reads the unit, so the joined row of the form
        // is not moved. With unit key 4 the filter leaves that one row and its identifier is
        // taken; a failed open or a missing row gives an empty text.
        CRsMJ units(shown->GetDatabase());
        units.InitializeWithoutLookups();
        units.SetKeyFilter(service->m_nMJ);
        if (units.Open() && !units.IsEOF())
            unit = units.m_strIdeMJ;
    }
    // Written into the row before the form is refreshed, so that the refresh does not bring back
    // the former unit.
    QelSetRowText(shown->m_pMJ, QStringLiteral("IdeMJ"), unit);
    UpdateFormData(false);
    // Set once more directly on the control, after the refresh, so the unit just found is what the
    // user sees.
    if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kIdeMJ)))
        edit->setText(unit);
    return taken;
}

bool CZdrojeSluzbyForm::OnCommand(int nId, qintptr argument)
{
    // Opens the structure starting from the unit's name field and reports the command as handled,
    // so the base does not see it.
    if (nId == kOrgStruktVice) {
        OpenOrganisationStructure(kNazOrgStrukt);
        return true;
    }
    return CZdrojeForm::OnCommand(nId, argument);
}
