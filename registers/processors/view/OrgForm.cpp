/*
 * Lays out the form of one processor and joins to its record the details that the read-only part
 * shows. The controls are declared first, those shared with other owner forms and then the
 * processor's own. PrepareRecord then hangs the main contacts and the contact persons on the
 * processor's organisation, and OnInitialUpdate hands each person to its edit. Contacts reach
 * their fields by the alias in the column name, persons by pointer, so an alias and its column
 * must be changed together. The persons and their control ids are matched by position.
 */
#include "registers/processors/view/OrgForm.h"

#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/addressbook/IcoEd.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/organisations/view/addressbook/OrgViewFields.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/view/ProcessorsControlIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/processors/view/ZprEd.h"

namespace {

// Everything the form shows of the organisation is edited in the organisation's own form.
QWidget* ShownActivity(const CZyrControlDecl& declaration)
{
    // The combo still shows the activity's name from its column; it is only disabled, so the user
    // cannot pick another one.
    QWidget* combo = QelNewMember(QS::NazCinnosti, declaration.column);
    combo->setEnabled(false);
    return combo;
}

// In the order in which PrepareRecord fills m_persons: entry 0 is the field of the first person.
constexpr int kPersonFields[] = {kKontakt1, kKontakt2, kKontakt3};

CZyrFormDecl Declaration(int nTemplateId)
{
    using F = COrgForm;
    const int group = kUdaje;
    // Called without an object, because the declaration is made before the form's base is
    // constructed.
    std::vector<CZyrControlDecl> controls =
        F::OwnerControls(kNazZpr, QelField<QE::NazZpr>, QStringLiteral("NazZpr"), QStringLiteral("Název zpracovatele:"),
                         QE::NazZpr.captionId);
    // The prefix of a column names the source the value is read from. Adresy and Cinnosti are
    // lookups of the organisation, while TelefonHlv, FaxHlv, EmailHlv and WwwHlv are the aliases
    // given in PrepareRecord. The person fields have no column, since they are bound in
    // OnInitialUpdate.
    const CZyrControlDecl further[] = {
        {.id = kPorZpr, .field = ZyrLongField, .column = "PorZpr", .label = "Pořadí:", .group = group},
        {.id = kNazCinnosti,
         .field = ShownActivity,
         .column = "Cinnosti.NazCinnosti",
         .label = "Typ činnosti:",
         .group = group},
        {.id = kUlice,
         .field = QelReadOnlyMember<QE::Ulice>,
         .column = "Adresy.Ulice",
         .label = "Adresa org.:",
         .group = group},
        {.id = kPSC, .field = QelReadOnlyMember<QE::PSC>, .column = "Adresy.PSC", .label = "PSČ:", .group = group},
        {.id = kMisto,
         .field = QelReadOnlyMember<QE::Misto>,
         .column = "Adresy.Misto",
         .label = "Obec:",
         .group = group},
        {.id = kIco, .field = QelReadOnlyMember<QE::Ico>, .column = "Org.Ico", .label = "IČO:", .group = group},
        {.id = kDic, .field = QelReadOnlyMember<QE::Dic>, .column = "Org.Dic", .label = "DIČ:", .group = group},
        {.id = kTelefon,
         .field = ZyrReadOnlyField,
         .column = "TelefonHlv.KodSpoje",
         .label = "Telefon:",
         .group = group},
        {.id = kFax, .field = ZyrReadOnlyField, .column = "FaxHlv.KodSpoje", .label = "Fax:", .group = group},
        {.id = kEmailOrgExtKd,
         .field = ZyrReadOnlyField,
         .column = "EmailHlv.KodSpoje",
         .label = "El.pošta:",
         .group = group},
        {.id = kWeb, .field = ZyrReadOnlyField, .column = "WwwHlv.KodSpoje", .label = "Web:", .group = group},
        {.id = kKontakt1, .field = QelContactPersonField, .label = "1.Kontaktní osoba", .group = kKontaktniOsoby},
        {.id = kKontakt2, .field = QelContactPersonField, .label = "2.Kontaktní osoba", .group = kKontaktniOsoby},
        {.id = kKontakt3, .field = QelContactPersonField, .label = "3.Kontaktní osoba", .group = kKontaktniOsoby},
    };
    // The shared owner controls stay in front, and the processor's own follow in the order written
    // above.
    controls.insert(controls.end(), std::begin(further), std::end(further));
    return {
        .templateId = nTemplateId ? nTemplateId : kTplOrgForm,
        .focusId = kNazZpr,
        .controls = std::move(controls),
        // The group boxes widen with the form; the fields inside them keep the width of their texts.
        .groups = {{.id = group, .caption = "Údaje o zpracovateli", .resize = EZyrResize::Right},
                   {.id = kKontaktniOsoby,
                    .caption = "Hlavní kontaktní osoby organizace",
                    .resize = EZyrResize::Right}},
    };
}

} // namespace

COrgForm::COrgForm(int nTemplateId) : COwnerDataForm(Declaration(nTemplateId)) {}

bool COrgForm::PrepareRecord(CRsZpr& processor)
{
    // The base goes first: it sets the key filter from the context and marks the organisation as
    // used, on which the lines below build.
    if (!COwnerDataForm::PrepareRecord(processor))
        return false;
    CRsOrg& organisation = *processor.m_pOrg;
    // Address and activity are lookups of the organisation, not of the processor, so they are
    // marked here, one level further down. The fields with Adresy and Cinnosti columns read from
    // them.
    organisation.m_pAdresy->SetUsed();
    organisation.m_pCinnosti->SetUsed();
    // Filled contacts mean that an earlier call has already added the details. Adding them again
    // would hang a second set on the organisation, while the marks above may be repeated.
    if (!m_contacts.empty())
        return true;
    CZyrDatabase* db = processor.GetDatabase();
    // Makes a detail read-only, so the form cannot change contacts or persons, and renames its
    // source if an alias is given. Returns the same pointer, so calls can be nested in the lists
    // below.
    const auto shown = [](auto* detail, const QString& alias = QString()) {
        detail->SetReadOnly(true);
        if (!alias.isEmpty())
            detail->SetSourceName(alias);
        return detail;
    };
    const QString org = QStringLiteral("nOrg");
    // AddDetail takes over each new recordset as a unique_ptr, so the vectors hold plain pointers
    // that must not be deleted and are good only while the organisation's record lives. The
    // aliases keep the four contacts apart: "TelefonHlv" is what the column "TelefonHlv.KodSpoje"
    // refers to.
    m_contacts = {
        shown(organisation.AddDetail(org, QStringLiteral("Org_TelefonHlv"), std::make_unique<CRsSpojeTelefonHlv>(db)),
              QStringLiteral("TelefonHlv")),
        shown(organisation.AddDetail(org, QStringLiteral("Org_FaxHlv"), std::make_unique<CRsSpojeFaxHlv>(db)),
              QStringLiteral("FaxHlv")),
        shown(organisation.AddDetail(org, QStringLiteral("Org_EmailHlv"), std::make_unique<CRsSpojeEmailHlv>(db)),
              QStringLiteral("EmailHlv")),
        shown(organisation.AddDetail(org, QStringLiteral("Org_WwwHlv"), std::make_unique<CRsSpojeWwwHlv>(db)),
              QStringLiteral("WwwHlv")),
    };
    // A contact person brings two details of its own, mobile and telephone, linked by nOsoby
    // instead of nOrg. No alias is needed, since the edit gets the person's recordset itself and
    // not a column name.
    const auto person = [&](CRsOsoby* contactPerson) {
        shown(contactPerson);
        const QString key = QStringLiteral("nOsoby");
        shown(contactPerson->AddDetail(key, QStringLiteral("Osoby_Mobil"), std::make_unique<CRsSpojeMobilHlv>(db)));
        shown(contactPerson->AddDetail(key, QStringLiteral("Osoby_Telefon"), std::make_unique<CRsSpojeTelefonHlv>(db)));
        return contactPerson;
    };
    // The position decides the field: first, second and third person go to kKontakt1, kKontakt2
    // and kKontakt3. A fourth entry would need a fourth id in kPersonFields, as the loop in
    // OnInitialUpdate runs over this vector.
    m_persons = {
        person(organisation.AddDetail(org, QStringLiteral("Org_Prvni"), std::make_unique<CRsOsobyPrvni>(db))),
        person(organisation.AddDetail(org, QStringLiteral("Org_Druhy"), std::make_unique<CRsOsobyDruhy>(db))),
        person(organisation.AddDetail(org, QStringLiteral("Org_Treti"), std::make_unique<CRsOsobyTreti>(db))),
    };
    return true;
}

void COrgForm::OnInitialUpdate()
{
    // With no persons prepared the loop does nothing.
    for (size_t i = 0; i < m_persons.size(); ++i) {
        // A control that is absent or of another type gives null and is passed over; the remaining
        // persons are still bound.
        if (auto* edit = dynamic_cast<CKontaktEd*>(GetControl(kPersonFields[i])))
            edit->Bind(this, kPersonFields[i], m_persons[i]);
    }
    // The base runs after the binding, so the edits already know their person during its initial
    // update.
    COwnerDataForm::OnInitialUpdate();
}

COrgFormAdd::COrgFormAdd() : COrgForm(kTplOrgFormAdd)
{
    SetAddForm(true);
}
