/*
 * Opens the holder list for one record, handing over the key through the context.
 */
#include "registers/railway/view/vlaky/VlakyVozyOrgOpen.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "registers/railway/view/RailwayTemplateIds.h"

void QelOpenVlakyVozyOrgOf(CZyrRecordView& form, long nKey, void (*setContext)(long nKey))
{
    if (!ZyrIsSetKey(nKey))
        return;
    // Has to precede OpenTemplate, since the list copies the context while being built.
    setContext(nKey);
    form.OpenTemplate(kTplVlakyVozyOrgList, QString(), false);
}
