/*
 * Holds what the data forms of a processor and a solver share: the first controls, the choice of
 * the record, the check of the identifier length and the button that opens the organisation. A
 * derived form puts the shared controls into its declaration and passes that to the constructor.
 * The record is then limited to the owner of the context, and its organisation is marked as used,
 * because both the name field and the button read from it. Commands other than the button's go on
 * to the base.
 */
#include "registers/processors/view/OwnerDataForm.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/ProcessorsControlIds.h"

namespace {

long ContextOwner(const CQelParam::CContext& context, const CRsZpr*)
{
    // The second parameter serves only to choose between the two overloads by record type; its
    // value is not used.
    return context.CurZpr;
}

long ContextOwner(const CQelParam::CContext& context, const CRsRes*)
{
    return context.CurRes;
}

} // namespace

template <typename Rs>
COwnerDataForm<Rs>::COwnerDataForm(const CZyrFormDecl& declaration) : CEntityForm<Rs>(declaration)
{
    this->SetNotifyOwnerList(true);
}

template <typename Rs>
std::vector<CZyrControlDecl> COwnerDataForm<Rs>::OwnerControls(int nNameId, CZyrFieldFactory name,
                                                               const QString& nameColumn, const QString& nameLabel,
                                                               int nNameCaptionId)
{
    // Only the name differs between the owners, so its id, field, column, label and caption id
    // come in as parameters. The rest reads columns that both records have under the same names.
    return {
        // The organisation is chosen in its own form; here it is shown.
        {.id = kNazOrg,
         .field = QelReadOnlyMember<QE::NazOrg>,
         .column = "Org.NazOrg",
         .label = "Název organizace:",
         .group = kUdaje},
        {.id = kOrgVice, .field = ZyrCommandButtonField, .label = "O organizaci více", .group = kUdaje},
        {.id = nNameId,
         .field = name,
         .column = nameColumn,
         .label = nameLabel,
         .required = nNameCaptionId,
         .group = kUdaje},
        {.id = kIdeRadyLevy,
         .field = ZyrEditField,
         .column = "IdeRadyLevy",
         .label = "Předpona pro identifikátory:",
         .group = kUdaje},
        {.id = kIdeRadyMaxZnaku,
         .field = ZyrLongField,
         .column = "IdeRadyMaxZnaku",
         .label = "Maximální délka identifikátorů:",
         .group = kUdaje},
    };
}

template <typename Rs> bool COwnerDataForm<Rs>::PrepareRecord(Rs& owner)
{
    // With no owner in the context the key is 0 or less and the caller's own filter decides which
    // record is shown.
    if (const long key = ContextOwner(this->m_context, &owner); key > 0)
        owner.SetKeyFilter(key);
    owner.m_pOrg->SetUsed();
    return true;
}

template <typename Rs> void COwnerDataForm<Rs>::DoDataExchange(CDataExchange* pDX)
{
    // The base exchanges the fields first; the length is checked after that, on the text of the
    // control itself.
    CEntityForm<Rs>::DoDataExchange(pDX);
    // A filled maximum identifier length lies between 3 and 15; an empty one is no length.
    auto* length = dynamic_cast<CZyrEditLong*>(this->GetControl(kIdeRadyMaxZnaku));
    // Leaves early when the record is being shown, not saved, and when just one control is
    // exchanged, so a half-filled form brings up no warning.
    if (!pDX->m_bSaveAndValidate || !length || length->text().trimmed().isEmpty() || this->IsSingleControlExchange())
        return;
    bool number = false;
    const long value = length->text().trimmed().toLong(&number);
    // " 12 " is trimmed and passes; 2, 16 and "abc" do not, the last because number stays false.
    if (number && value >= 3 && value <= 15)
        return;
    ZyrWarn(QStringLiteral("Vložte prosím celé číslo mezi 3 a 15."));
    pDX->Fail();
}

template <typename Rs> bool COwnerDataForm<Rs>::OnCommand(int nId, qintptr argument)
{
    if (nId != kOrgVice)
        return CEntityForm<Rs>::OnCommand(nId, argument);
    const auto* name = dynamic_cast<const CZyrEdit*>(this->GetControl(kNazOrg));
    // The recordset is tested before Record() is used, so a form without one gives a null
    // organisation.
    CRsOrg* organisation = this->GetRecordset() ? this->Record().m_pOrg.get() : nullptr;
    // An empty name means that the owner has no organisation to show, and the button then opens
    // nothing.
    if (name && !name->GetText().isEmpty() && organisation) {
        // The node is that of the organisation, which may differ from the owner's, and it is set
        // before the linked form is opened.
        this->m_nNextNode = organisation->m_nUzlu;
        this->OpenLinkedWithSet(kTplOrgExtForm, kOrgVice, organisation);
    }
    // The command counts as handled even if nothing was opened, so the base does not get it as
    // well.
    return true;
}

// The member bodies are visible only in this source, so the two record types in use are
// instantiated here.
template class COwnerDataForm<CRsZpr>;
template class COwnerDataForm<CRsRes>;
