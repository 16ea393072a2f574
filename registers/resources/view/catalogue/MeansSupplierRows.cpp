/*
 * Builds the control declarations for a means and its supplier, so that several forms can share
 * one set of rows. The means' name and the supplier's name are the two leading controls, and each
 * has a picker and a detail button that refer back to it by id. The caller's group, supplier field
 * class and caption for the type are passed straight into the declarations.
 */
#include "registers/resources/view/catalogue/MeansSupplierRows.h"

#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/sites/view/QelEditMemberSites.h"

// Returns a fresh vector by value, so a caller may append or change rows without touching another
// form. With nTypeRequired left at 0 the type row gets 0 as its required caption, while the means'
// name carries kCapNazProstr whatever the caller passes.
std::vector<CZyrControlDecl> MeansSupplierRows(int nGroup, CZyrFieldFactory supplierField, int nTypeRequired)
{
    return {
        {.id = kNazProstr,
         .field = QelField<QE::NazProstr>,
         .column = "Prostr.NazProstr",
         .label = "Název prostředku:",
         .required = kCapNazProstr,
         .group = nGroup},
        {.id = kPickProstr,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = nGroup,
         .row = kNazProstr,
         .picks = kNazProstr},
        {.id = kProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O prostředku více",
         .group = nGroup,
         .row = kNazProstr,
         .more = {.templateId = kTplProstrForm, .field = kNazProstr}},
        {.id = kTypProstr,
         .field = QelField<QS::NazTypuZasoby>,
         .column = "Prostr.nTypuProstr",
         .label = "Typ prostředku:",
         .required = nTypeRequired,
         .group = nGroup},
        {.id = kNazOrg,
         .field = supplierField,
         .column = "OrgDod.NazOrg",
         .label = "Organizace dodavatele:",
         .group = nGroup},
        {.id = kPickOrg,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = nGroup,
         .row = kNazOrg,
         .picks = kNazOrg},
        {.id = kOrgVice,
         .field = ZyrCommandButtonField,
         .label = "O dodavateli více",
         .group = nGroup,
         .row = kNazOrg,
         .more = {.templateId = kTplOrgExtForm, .field = kNazOrg}},
    };
}
