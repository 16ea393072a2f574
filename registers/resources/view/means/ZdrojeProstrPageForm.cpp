/*
 * Supplies the read-only head shared by the pages of a means resource and prepares the record
 * behind it. A page passes its own controls through HeadRows, which puts the head first. Two
 * opposite visibility rules, both resting on the virtual ShowsIdentAndNote, decide which
 * identification rows appear, and the same choice decides whether a save checks the resource's
 * name.
 */
#include "registers/resources/view/means/ZdrojeProstrPageForm.h"

#include "codelists/RsMJ.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <QComboBox>

namespace {

// Uses the ordinary type field, so the type's name is shown as elsewhere, and then disables it
// because the head must not change the item.
QWidget* DisabledTypeField(const CZyrControlDecl& declaration)
{
    QWidget* combo = QelField<QS::NazTypuProstr>(declaration);
    combo->setEnabled(false);
    return combo;
}

} // namespace

CZdrojeProstrPageForm::CZdrojeProstrPageForm(const CZyrFormDecl& decl) : CEntityForm(decl) {}

// The ident is declared twice on the same column, once for each visibility rule, since it is
// paired with the name in one head and with the note in the other. The rules are opposites, so
// only one of the two is shown.
std::vector<CZyrControlDecl> CZdrojeProstrPageForm::HeadRows(std::vector<CZyrControlDecl> own)
{
    std::vector<CZyrControlDecl> rows = {
        {.id = kNazAnZdroje,
         .field = QelReadOnlyMember<QE::NazAnZdroje>,
         .column = "NazAnZdroje",
         .label = "Název zdroje:",
         .group = kIdentifikace,
         .shown = ShownWithNameAndIdent},
        {.id = kIdeAnZdroje,
         .field = QelReadOnlyMember<QE::IdeAnZdroje>,
         .column = "IdeAnZdroje",
         .label = "Ident.zdroje:",
         .group = kIdentifikace,
         .shown = ShownWithNameAndIdent},
        {.id = kIdeAnZdrojeZuka,
         .field = QelReadOnlyMember<QE::IdeAnZdroje>,
         .column = "IdeAnZdroje",
         .label = "Ident.zdroje:",
         .group = kIdentifikace,
         .shown = ShownWithIdentAndNote},
        {.id = kPoznAnZdrojeZdrojeProstrPage,
         .field = ZyrReadOnlyField,
         .column = "PoznAnZdroje",
         .label = "Poznámka ke zdroji:",
         .group = kIdentifikace,
         .shown = ShownWithIdentAndNote},
        {.id = kTypProstr,
         .field = DisabledTypeField,
         .column = "Prostr.nTypuProstr",
         .label = "Typ prostředku:",
         .group = kDodavatel},
        {.id = kNazProstr,
         .field = QelReadOnlyMember<QE::NazProstr>,
         .column = "Prostr.NazProstr",
         .label = "Název prostředku:",
         .group = kDodavatel},
        {.id = kNazChar, .field = ZyrReadOnlyField, .group = kDodavatel, .row = kNazProstr},
        {.id = kIdeMJ,
         .field = QelReadOnlyMember<QE::IdeMJ>,
         .column = "MJ.IdeMJ",
         .label = "MJ:",
         .group = kDodavatel},
        {.id = kProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O prostředku více",
         .group = kDodavatel,
         .row = kIdeMJ,
         .more = {.templateId = kTplProstrForm, .field = kNazProstr}},
    };
    // The page's own rows come after the head in the order given.
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

// Initialize has to come first, as the catalogue item is dereferenced right after it. The item and
// its unit are then marked as used, and only after that may the unused lookups be removed, or the
// head would lose its columns.
bool CZdrojeProstrPageForm::PrepareRecord(CRsAnZdrojeProstr& means)
{
    means.Initialize();
    CRsProstr& item = *means.m_pProstr;
    ResourcesUseLookup(&item);
    ResourcesUseLookup(item.m_pMJ);
    // The page shows the item; the catalogue form edits it.
    item.SetReadOnly(true);
    item.RemoveUnusedLookups();
    return true;
}

void CZdrojeProstrPageForm::OnInitialUpdate()
{
    CEntityForm::OnInitialUpdate();
}

// A view that is not one of these pages gives false instead of failing.
bool CZdrojeProstrPageForm::ShownWithIdentAndNote(const CZyrRecordView& form)
{
    const auto* page = dynamic_cast<const CZdrojeProstrPageForm*>(&form);
    return page && page->ShowsIdentAndNote();
}

// Defined as the negation, so exactly one of the two heads is shown; a view of another class would
// get the name and the ident.
bool CZdrojeProstrPageForm::ShownWithNameAndIdent(const CZyrRecordView& form)
{
    return !ShownWithIdentAndNote(form);
}

// The field kNazChar is declared without a column, so the base class has nothing to fill it from
// and its text is set here each time a record is shown. The control states are updated last, once
// the fields hold the new record.
void CZdrojeProstrPageForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kNazChar)); edit && GetRecordset())
        edit->setText(Record().m_varNazChar);
    UpdateControlStates();
}

// With both the item's name and the resource's name empty a save is refused; either one alone is
// enough. Pages showing the ident and the note skip the check, because the resource's name is not
// among their visible rows.
void CZdrojeProstrPageForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // A resource without a catalogue item is known by its name.
    if (pDX->m_bSaveAndValidate && !ShowsIdentAndNote() && ZyrGetWindowText(GetControl(kNazProstr)).isEmpty())
        DDV_Required(pDX, ZyrGetWindowText(GetControl(kNazAnZdroje)), kCapNazAnZdroje, GetControl(kNazAnZdroje));
}
