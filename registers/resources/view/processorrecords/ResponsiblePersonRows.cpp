/*
 * Builds the four control declarations of the responsible person from the ids, group and surname
 * field class that a form supplies. The place argument changes two things together: the row the
 * identifier is assigned to and its position in the returned list.
 */
#include "registers/resources/view/processorrecords/ResponsiblePersonRows.h"

#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

std::vector<CZyrControlDecl> ResponsiblePersonRows(int nGroup, const SPersonRowIds& ids, CZyrFieldFactory surnameField,
                                                   EPersonIdentifier place)
{
    const bool beside = place == EPersonIdentifier::BesideSurname;
    const CZyrControlDecl surname{.id = ids.surname,
                                  .field = surnameField,
                                  .column = "Osoby.Prijmeni",
                                  .label = "Příjmení odp.osoby zpracov.:",
                                  .group = nGroup};
    // The identifier depends on the surname control. Row 0 names no other control's row, which
    // gives it a row of its own.
    const CZyrControlDecl identifier{.id = ids.identifier,
                                     .field = QelReadOnlyMember<QE::IdeOsoby>,
                                     .column = "Osoby.IdeOsoby",
                                     .label = "Ident. osoby:",
                                     .group = nGroup,
                                     .follows = ids.surname,
                                     .link = EZyrControlLink::Dependent,
                                     .row = beside ? ids.surname : 0};
    const CZyrControlDecl pick{.id = ids.pick,
                               .field = ZyrCommandButtonField,
                               .label = "...",
                               .group = nGroup,
                               .row = ids.surname,
                               .picks = ids.surname};
    // No form is declared for this button; the processor record form opens the person itself after
    // saving.
    const CZyrControlDecl more{
        .id = ids.more, .field = ZyrCommandButtonField, .label = "O osobě více", .group = nGroup, .row = ids.surname};
    // Keep this order in step with the identifier's row above: beside the surname it precedes the
    // buttons, otherwise it follows them.
    if (beside)
        return {surname, identifier, pick, more};
    return {surname, pick, more, identifier};
}
