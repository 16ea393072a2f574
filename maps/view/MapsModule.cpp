#include "maps/view/MapsModule.h"

#include "maps/MapsTables.h"

void QelRegisterMapsModule()
{
    QelRegisterMapsTables();
}
