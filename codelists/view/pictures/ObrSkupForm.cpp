/*
 * Edits one image group and opens the list of its images. The group's key travels to that list
 * through the shared CQelParam, not through the call that opens it.
 */
#include "codelists/view/pictures/ObrSkupForm.h"

#include "codelists/view/CodeListsControlIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelParam.h"

CObrSkupForm::CObrSkupForm()
    : CEntityForm({
          .templateId = kTplObrSkupForm,
          .focusId = kNazObrSkup,
          .controls =
              {
                  {.id = kNazObrSkup,
                   .field = ZyrEditField,
                   .column = "NazObrSkup",
                   .label = "Skupina obrázků:",
                   .required = kCapNazObrSkup,
                   .resize = EZyrResize::Right},
                  {.id = kSeznamObrazku,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam obrázků",
                   .resize = EZyrResize::RightMove},
              },
      })
{
}

bool CObrSkupForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kSeznamObrazku)
        return CCodeListForm::OnCommand(nId, argument);
    // An unsaved group has no members to show.
    const long key = GetRecordset() ? Record().m_nObrSkup : 0;
    // Zero and the pseudo-null both mean that there is no stored key; the command then counts as
    // handled and nothing opens.
    if (key == 0 || key == kPseudoNullLong)
        return true;
    // Set before OpenDocument, which gets nullptr and so carries no group itself.
    if (CQelParam* param = QelGetParam())
        param->SetCurObrSkup(key);
    OpenDocument(kTplObrList, nullptr);
    return true;
}
