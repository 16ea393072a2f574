/*
 * Runs the person recounts and the risk evaluation of a whole node as transactions and shows a
 * message after each one that succeeds; a failed one gets no message from here.
 */
#include "risk/view/analysis/RiskNodeCommands.h"

#include "framework/data/ZyrDataApp.h"
#include "risk/evaluation/TrRizHodn.h"
#include "risk/threats/TrOhrozOsoby.h"

#include <QString>

namespace {

bool SayDone(bool succeeded, const QString& text)
{
    if (succeeded)
        ZyrShowMessage(EZyrMessage::Information, text);
    return succeeded;
}

} // namespace

bool RecountNodePersons(QObject* parent, long node, bool withPlaces)
{
    bool done = SayDone(CTrOhrozOsobyBud(-1, parent, node, true).Execute(),
                        QStringLiteral("Počty osob v budovách byly úspěšně přepočítány !"));
    // The operator |= evaluates its right side whatever done holds, so this recount runs after a
    // success too; a short-circuit || would skip it. Results of true and then false still return
    // true.
    done |= SayDone(CTrOhrozOsobyOhr(-1, parent, node, true).Execute(),
                    QStringLiteral("Počty ohrožených osob v budovách byly úspěšně přepočítány !"));
    if (withPlaces)
        done |= SayDone(CTrOhrozOsobyMista(-1, parent, node, true).Execute(),
                        QStringLiteral("Počty ohrožených osob v místech vzniku událostí byly úspěšně přepočítány !"));
    return done;
}

bool EvaluateNodeRisks(QObject* parent, long node)
{
    return SayDone(CTrRizHodnUzle(node, parent).Execute(), QStringLiteral("Všechna rizika v uzlu byla vyhodnocena !"));
}
