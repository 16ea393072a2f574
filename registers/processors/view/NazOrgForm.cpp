/*
 * Builds a form of a single read-only field with the organisation's name and narrows its record to
 * the organisation of the context, if there is one.
 */
#include "registers/processors/view/NazOrgForm.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/view/addressbook/OrgEd.h"

// The organisation is edited in its own form.
CNazOrgForm::CNazOrgForm()
    : CEntityForm({
          .templateId = 0,
          .focusId = kNazOrg,
          .controls = {{.id = kNazOrg,
                        .field = QelReadOnlyMember<QE::NazOrg>,
                        .column = "NazOrg",
                        .label = "Organizace:",
                        .resize = EZyrResize::Right}},
      })
{
}

bool CNazOrgForm::PrepareRecord(CRsOrg& organisation)
{
    // The column is qualified by the source name: for a source Org and a context value of 10 the
    // condition is Org.nOrg=10. A value of 0 or less adds no condition.
    if (m_context.CurOrg > 0)
        organisation.AddFilter(organisation.GetSourceName() + QStringLiteral(".nOrg=") +
                               QString::number(m_context.CurOrg));
    return true;
}
