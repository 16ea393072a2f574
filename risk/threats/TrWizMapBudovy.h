#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "risk/threats/ThreatArea.h"

#include <QString>
#include <functional>

class CRiskProgress;

// Rewrites a threat's list of threatened buildings from its map area: every building of this
// installation's node whose map point lies inside the area. The previous list goes, also when
// the area holds no building; a failure or a cancel keeps it.
class CTrWizMapBudovy : public CZyrTransaction
{
public:
    // Shows what is going to be written for the threat; false cancels without a message. The
    // area's name as shown names the area in the message of an empty list.
    using Confirm = std::function<bool(long nOhrozeni, QString& areaName)>;

    CTrWizMapBudovy(long nShp, long nOhrozeni, QObject* callingWindow, Confirm confirm);

    bool DoPrepare() override;
    bool Exec() override;

private:
    // Adds the buildings inside the area; the number added.
    long AddBuildingsInArea(CRiskProgress& progress);

    long m_nShp;
    long m_nOhrozeni;
    Confirm m_confirm;
    QString m_strAreaName;
    CThreatArea m_area;
};
