/*
 * Registers the map view class under the name "CZyrMapView", unless the registrant reports that
 * this was already done.
 */
#include "maps/engine/view/MapEngineModule.h"

#include "app/core/ZyrClassRegistry.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/engine/view/ZyrMapView.h"

void QelRegisterMapEngineView()
{
    const CZyrRegistrant registrant(QStringLiteral("maps/engine"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterViewClassOf<CZyrMapView>("CZyrMapView");
}
