/*
 * Formats a title as "name (identifier)", with the node after a dot if it is set and foreign:
 * identifier 5 on node 12 gives "name (5.12)".
 */
#include "measures/ProjectTitle.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/platform/values/PseudoNull.h"

QString QelProjectTitle(const QString& name, const QString& identifier, long node)
{
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    // Without parameters the own node counts as 0.
    const long own = parameters ? parameters->GetOwnNode() : 0;
    QString text = name + QStringLiteral(" (") + identifier;
    if (ZyrIsSetKey(node) && node != own)
        text += QLatin1Char('.') + QString::number(node);
    return text + QLatin1Char(')');
}
