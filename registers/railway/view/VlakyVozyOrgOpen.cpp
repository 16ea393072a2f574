/*
 * Opens the list of wagon holders for a given key; an unset key opens nothing.
 */
#include "registers/railway/view/VlakyVozyOrgOpen.h"

#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrRecordView.h"
#include "registers/railway/view/RailwayTemplateIds.h"

void QelOpenVlakyVozyOrgOf(CZyrRecordView& form, long nKey, void (*setContext)(long nKey))
{
    if (!ZyrIsSetKey(nKey))
        return;
    // The context must be set before the list opens, so that the list can start from it.
    setContext(nKey);
    form.OpenTemplate(kTplVlakyVozyOrgList, QString(), false);
}
