#pragma once

#include "measures/analysis/TrAnalysis.h"

#include <QString>

// The base of the commands that change every own project or task of a measure's tree: loads the
// tree, deletes its plan rows and hands over to the change. The measures linked into the tree
// belong to their own trees and are left as they are.
class CTrMeasureTreeCommand : public CTrAnalysis
{
public:
    // With a question, the user confirms the change before the run.
    CTrMeasureTreeCommand(long mainKey, QObject* callingWindow, const QString& question);
    CTrMeasureTreeCommand(long mainKey, CZyrTransaction* parent);

    bool DoPrepare() override;
    bool Exec() override;

protected:
    virtual void Change() = 0;
    // The keys of the edges of the projects outside linked measures, in load order.
    QList<long> OwnEdges();

private:
    QString m_strQuestion;
};
