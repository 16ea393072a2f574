/*
 * Declares two controls: a store picked by its identifier and its department's identifier,
 * read-only. The second names kEvidSklad in both .follows and .row, so renaming or dropping the
 * store control breaks the department's link and its place.
 */
#include "stock/view/StockStoreFields.h"

#include "codelists/view/classifications/CodeEd.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "stock/view/StockCb.h"

std::vector<CZyrControlDecl> StockStoreFields()
{
    return {
        {.id = kEvidSklad, .field = QelField<QS::IdeEvidSkladu>, .column = "nEvidSkladu", .label = "Evidenční sklad:"},
        {.id = kIdeRezortu,
         .field = QelReadOnlyMember<QE::IdeRezortu>,
         .column = "Rezorty.IdeRezortu",
         .follows = kEvidSklad,
         .link = EZyrControlLink::Linked,
         .row = kEvidSklad},
    };
}
