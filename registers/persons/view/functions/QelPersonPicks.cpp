/*
 * Fills a form's organisation, unit, function and person fields from one picked row, working from
 * the topmost owner down to the row itself. Owners are loaded by key through the form's takeRow
 * callback, and the picked row goes in through its exchange callback. A picked function ends in
 * TakePerson for its holder, so one pick can fill the entire block. The downward order matters
 * because QelLinkPersonBlockEdits links each owner to the fields below it, and a later change of
 * an owner would empty what was already filled.
 */
#include "registers/persons/view/functions/QelPersonPicks.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/PickedOwners.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

#include <cstddef>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

// The functions of a picked person and the holders of a picked function, as their lists join them.
constexpr char kPersonFunctions[] = "Osoby_nOsoby_Mf";
constexpr char kFunctionHolders[] = "FunkceOsoby_nFunkce_Mf";

} // namespace

void QelLinkPersonBlockEdits(const CZyrRecordView& view, const SQelPersonBlock& block)
{
    // An owner's change empties and reads again every field below it; the person's first name and
    // identifier are read again with the surname.
    const int chain[] = {block.nazOrg,   block.nazOrgStrukt, block.nazFunkce,
                         block.prijmeni, block.jmeno,        block.ideOsoby};
    // Only the first three entries of chain act as owners, so the loops make 5 + 4 + 3 = 12
    // dependent links; the surname's own followers are linked separately below.
    constexpr std::size_t kOwners = 3;
    for (std::size_t owner = 0; owner < kOwners; ++owner) {
        for (std::size_t below = owner + 1; below < std::size(chain); ++below)
            ZyrLinkControls(view.GetControl(chain[owner]), view.GetControl(chain[below]), EZyrControlLink::Dependent);
    }
    for (const auto& [field, follower] :
         {std::pair{block.prijmeni, block.ideOsoby}, std::pair{block.prijmeni, block.jmeno},
          std::pair{block.jmeno, block.ideOsoby}})
        ZyrLinkControls(view.GetControl(field), view.GetControl(follower), EZyrControlLink::Linked);
    // A cast gives null when the control is of another class. The object written to is checked
    // first, but the partner it receives may be null.
    auto* organisation = dynamic_cast<CZyrEdit*>(view.GetControl(block.nazOrg));
    auto* function = dynamic_cast<CNazFunkceOsobyEd*>(view.GetControl(block.nazFunkce));
    auto* surname = dynamic_cast<CPrijmeniFunkceEd*>(view.GetControl(block.prijmeni));
    if (function)
        function->m_pPersonPartner = surname;
    if (surname) {
        surname->m_pOrgNameEdit = organisation;
        surname->m_pFunctionPartner = function;
    }
}

CQelPersonPicks::CQelPersonPicks(const CZyrRecordView& view, const SQelPersonBlock& block, SQelPersonBlockForm form)
    : m_view(view), m_block(block), m_form(std::move(form))
{
}

// Rs decides in which recordset class the key is looked up, so the caller has to pair it with the
// picker of the same kind.
template <typename Rs> bool CQelPersonPicks::TakeRow(int nPickerId, long key) const
{
    return m_form.takeRow(nPickerId, key, ZyrRecordsetClassOf<Rs>());
}

void CQelPersonPicks::TakePersonsOwners(const CRsOsoby& person, EQelPersonOwners owners) const
{
    switch (owners) {
    case EQelPersonOwners::None:
        return;
    case EQelPersonOwners::Organisation:
        TakeRow<CRsOrg>(m_block.pickOrg, person.m_nOrg);
        return;
    case EQelPersonOwners::All: {
        // Here the keys come from the person's functions under the named relation, while the case
        // above reads the organisation stored with the person.
        const SQelPickedOwners picked = QelOwnersOfPerson(person, QString::fromLatin1(kPersonFunctions));
        // The organisation the form links already is no change: the unit and function typed under it stay.
        const auto* organisation = dynamic_cast<const CZyrBoundEdit*>(m_view.GetControl(m_block.nazOrg));
        // With organisation 12 linked and 12 picked the step is skipped; with 15 picked, or with
        // no recordset behind the field, the organisation is taken. The unit and function follow
        // in either case.
        if (!organisation || !organisation->GetRecordset() || organisation->GetRecordset()->GetKey() != picked.nOrg)
            TakeRow<CRsOrg>(m_block.pickOrg, picked.nOrg);
        TakeRow<CRsOrgStrukt>(m_block.pickOrgStrukt, picked.nOrgStrukt);
        TakeRow<CRsFunkce>(m_block.pickFunkce, picked.nFunkce);
        return;
    }
    }
}

bool CQelPersonPicks::TakePerson(CZyrRecordset* pPerson, EQelPersonOwners owners, CRsOsoby* pShown) const
{
    auto* person = dynamic_cast<CRsOsoby*>(pPerson);
    // A row that is not a person brings no owners and goes through the form's exchange alone.
    if (person)
        TakePersonsOwners(*person, owners);
    const bool taken = m_form.exchange(m_block.pickPrijmeni, pPerson, pShown);
    if (!person)
        return taken;
    // The surname's change cleared the person's other fields; they are the picked person's.
    for (const auto& [id, column, text] : {std::tuple{m_block.jmeno, "Jmeno", person->m_strJmeno},
                                           std::tuple{m_block.ideOsoby, "IdeOsoby", person->m_strIdeOsoby}}) {
        // The text goes into both the shown row and the control, so that the two agree after the
        // surname's change.
        QelSetRowText(pShown, QString::fromLatin1(column), text);
        if (m_block.showFromStart)
            ZyrSetWindowText(m_view.GetControl(id), text);
        else if (auto* edit = dynamic_cast<CZyrEdit*>(m_view.GetControl(id)))
            edit->setText(text);
    }
    // The name is read back from the form rather than from the person, so the shown row carries
    // what the field holds after the owners were taken, or left alone under None.
    QelSetRowText(pShown->m_pOrg, QStringLiteral("NazOrg"), m_form.controlText(m_block.nazOrg));
    return taken;
}

bool CQelPersonPicks::TakeFunction(CZyrRecordset* pFunction, CZyrRecordset* pSource, EQelPersonOwners holdersOwners,
                                   CRsOsoby* pShown) const
{
    if (auto* function = dynamic_cast<CRsFunkce*>(pFunction)) {
        const SQelPickedOwners owners = QelOwnersOfFunction(*function);
        TakeRow<CRsOrg>(m_block.pickOrg, owners.nOrg);
        TakeRow<CRsOrgStrukt>(m_block.pickOrgStrukt, owners.nOrgStrukt);
    }
    const bool taken = m_form.exchange(m_block.pickFunkce, pFunction, pSource);
    // Without an open, non-empty list of holders the pick ends with the function alone, and the
    // person fields stay as the exchange left them.
    auto* holders = dynamic_cast<CRsOsobyFunkce*>(pFunction->FindDetail(QString::fromLatin1(kFunctionHolders)));
    if (!holders || !holders->IsOpen() || holders->IsEOF())
        return taken;
    // The detail row carries only the holder's key here, while TakePerson needs a full person row,
    // so the person is read by that key from the function's database. The recordset lives only
    // until the end of this method.
    CRsOsoby holder(pFunction->GetDatabase());
    holder.Initialize();
    holder.SetKeyFilter(holders->m_nOsoby);
    // With All as holdersOwners this takes the organisation, unit and function once more, now from
    // the holder's side, before the surname.
    if (holder.Open() && !holder.IsEOF())
        TakePerson(&holder, holdersOwners, pShown);
    // The result tells about the function's exchange only; a holder that could not be read or
    // taken does not change it.
    return taken;
}

bool CQelPersonPicks::TakeUnit(CZyrRecordset* pUnit, CZyrRecordset* pSource) const
{
    if (auto* unit = dynamic_cast<CRsOrgStrukt*>(pUnit))
        TakeRow<CRsOrg>(m_block.pickOrg, unit->m_nOrg);
    return m_form.exchange(m_block.pickOrgStrukt, pUnit, pSource);
}
