#include "registers/persons/view/addressbook/OsobyVojakForm.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/CodeListCb.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

namespace {

constexpr int group = kVojenskeUdajeOsobyVojak;

QWidget* OrganisationField(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(QE::NazOrg, declaration.column);
    edit->SetEditable(false);
    return edit;
}

} // namespace

COsobyVojakForm::COsobyVojakForm()
    : CEntityForm({.templateId = kTplOsobyVojakForm,
                   .controls =
                       {
                           {.id = kOsoba, .field = COsobyEd::ReadOnlyField, .label = "Osoba:"},
                           {.id = kNazOrg, .field = OrganisationField, .column = "Org.NazOrg", .label = "Organizace:"},
                           {.id = kNazOrgUvs,
                            .field = QelField<QE::NazOrgUvs>,
                            .column = "OrgUvs.NazOrg",
                            .label = "Název ÚVS:",
                            .group = group},
                           {.id = kPickUvs,
                            .field = ZyrCommandButtonField,
                            .label = "...",
                            .group = group,
                            .picks = kNazOrgUvs},
                           {.id = kUvsVice,
                            .field = ZyrCommandButtonField,
                            .label = "O ÚVS více",
                            .group = group,
                            .more = {.templateId = kTplOrgExtForm, .field = kNazOrgUvs}},
                           {.id = kHodnost,
                            .field = QelField<QL::Hodnost>,
                            .column = "OsobyVojak.KodHodnosti",
                            .label = "Hodnost:",
                            .group = group},
                           {.id = kCjZprosteni,
                            .field = ZyrEditField,
                            .column = "OsobyVojak.CjZprosteni",
                            .label = "Zproštění služby (č.j. ÚVS):",
                            .group = group},
                           {.id = kDatPovolani,
                            .field = ZyrDateField,
                            .column = "OsobyVojak.DatPovolani",
                            .label = "Datum povolání do služby:",
                            .group = group},
                           {.id = kDatZprosteniOd,
                            .field = ZyrDateField,
                            .column = "OsobyVojak.DatZprosteniOd",
                            .label = "Datum zproštění služby:",
                            .group = group},
                           {.id = kDatZprosteniDo,
                            .field = ZyrDateField,
                            .column = "OsobyVojak.DatZprosteniDo",
                            .label = "Datum ukončení zproštění:",
                            .group = group},
                           {.id = kCvoPred,
                            .field = ZyrEditField,
                            .column = "OsobyVojak.CvoPred",
                            .label = "ČVO evidován:",
                            .group = group},
                           {.id = kCvoZar,
                            .field = ZyrEditField,
                            .column = "OsobyVojak.CvoZar",
                            .label = "ČVO zařazen:",
                            .group = group},
                       },
                   .groups = {{.id = group, .caption = "Vojenské údaje"}}})
{
}

bool COsobyVojakForm::PrepareRecord(CRsOsoby& person)
{
    // The person form hands its recordset over with these joined; a person opened here on his own
    // joins them now.
    if (!person.IsOpen()) {
        person.m_pOrg->SetUsed();
        person.m_pOsobyVojak->SetUsed();
        person.m_pOsobyVojak->m_pOrgUvs->SetUsed();
    }
    return true;
}

bool COsobyVojakForm::NeedsCodeListCheck(int nCtrlId)
{
    // A typed administration must be an organisation, or becomes one on save.
    const auto* administration = dynamic_cast<const CZyrEdit*>(GetControl(kNazOrgUvs));
    return nCtrlId == kNazOrgUvs && administration && !administration->GetText().isEmpty();
}

bool COsobyVojakForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the administration's own form, its field is refreshed as after a pick.
    return CEntityForm::ExchangeSingleControl(nCtrlId == kUvsVice ? kPickUvs : nCtrlId, pValue, bSave, pSource);
}
