#include "measures/view/MeasuresModule.h"

#include "measures/MeasuresTables.h"

void QelRegisterMeasuresModule()
{
    QelRegisterMeasuresTables();
}
