/*
 * Adds an offset in seconds to a date; 90061 seconds, for example, splits into 1 day, 1 hour, 1
 * minute and 1 second.
 */
#include "measures/PlanOffsets.h"

CZyrDateTime QelPlanDate(const CZyrDateTime& start, long seconds)
{
    const long days = seconds / 86400;
    const long hours = seconds % 86400 / 3600;
    const long minutes = seconds % 3600 / 60;
    const long rest = seconds % 60;
    return start + COleDateTimeSpan(double(days) + hours / 24.0 + minutes / 1440.0 + rest / 86400.0);
}
