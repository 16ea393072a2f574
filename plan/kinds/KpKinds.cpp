/*
 * Chooses the form class for a chapter kind by its code, asking the class registry whether the
 * kind's form is present.
 */
#include "plan/kinds/KpKinds.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "product/core/ZyrClassRegistry.h"

namespace {

constexpr char kDescriptionForm[] = "CPopKpObjForm";

} // namespace

QString QelKpKindFormClass(long code)
{
    const SKpKind* kind = QelFindKpKind(code);
    if (kind && ZyrFindViewClass(QString::fromLatin1(kind->formClass)))
        return QString::fromLatin1(kind->formClass);
    // Unknown codes and unregistered forms both end here.
    return QString::fromLatin1(kDescriptionForm);
}
