/*
 * Splits an angle into degrees, minutes and seconds, joins it again and prints it. IsNull is a
 * stored flag, so code that sets the parts directly must call UpdateNullFlag or ClearNulls before
 * Format.
 */
#include "mapengine/coordinates/GpsDms.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrBaseApp.h"

#include <cmath>

namespace {

constexpr double kMinutesPerDegree = 60.0;
constexpr double kSecondsPerDegree = 3600.0;

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString DecimalSeparator()
{
    return ZyrAppUsesDecimalComma() ? QStringLiteral(",") : CUserLocale().GetDecimalPoint();
}

} // namespace

double CGpsDms::ToDegrees() const
{
    // Null parts are not filtered out and would enter the sum as numbers; ClearNulls turns them
    // into 0 first.
    return Degrees + Minutes / kMinutesPerDegree + Seconds / kSecondsPerDegree;
}

void CGpsDms::FromDegrees(double x)
{
    Degrees = int(std::trunc(x));
    // -14.5 gives -14 and a remainder of -30, so the parts share the angle's sign and ToDegrees
    // can simply add them.
    const double r = (x - Degrees) * kMinutesPerDegree;
    Minutes = int(std::trunc(r));
    Seconds = (r - Minutes) * kMinutesPerDegree;
    IsNull = 0;
}

void CGpsDms::UpdateNullFlag()
{
    // One filled part is enough to make the angle not null.
    IsNull = Degrees == kPseudoNullLong && Minutes == kPseudoNullLong && Seconds == kPseudoNullDouble ? 1 : 0;
}

void CGpsDms::ClearNulls()
{
    if (Degrees == kPseudoNullLong)
        Degrees = 0;
    if (Minutes == kPseudoNullLong)
        Minutes = 0;
    if (Seconds == kPseudoNullDouble)
        Seconds = 0.0;
    IsNull = 0;
}

QString CGpsDms::Format() const
{
    if (IsNull)
        return QString();
    // The truncated parts of 25' come as 24' 59.99999"; seconds that show as 60,0 carry upwards.
    int degrees = Degrees;
    int minutes = Minutes;
    QString seconds = FormatDouble(Seconds, 1);
    const double shown = seconds.toDouble();
    if (std::fabs(shown) >= kMinutesPerDegree) {
        const int sign = shown < 0 ? -1 : 1;
        seconds = FormatDouble(shown - sign * kMinutesPerDegree, 1);
        minutes += sign;
        // 59' 59.99" shows as 60.0 seconds, which makes 60 minutes, and so 0' and one more degree.
        if (std::abs(minutes) >= int(kMinutesPerDegree)) {
            minutes -= sign * int(kMinutesPerDegree);
            degrees += sign;
        }
    }
    seconds.replace(QLatin1Char('.'), DecimalSeparator());
    return TwoDigits(degrees) + QStringLiteral("° ") + TwoDigits(minutes) + QStringLiteral("' ") +
           seconds.rightJustified(4, QLatin1Char('0')) + QLatin1Char('"');
}
