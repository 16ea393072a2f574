#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CRsAnZdroje;
class CZyrProgressCallback;

// The base of the commands that add or remove a group's force resources by the force resources of
// another group of this node, chosen by its identifier. A resource of the group matches one of the
// other group when organisation, unit, function, person and workplace are the same.
class CTrSkupZdrojeSil : public CZyrTransaction
{
public:
    // Asks the user for the other group's identifier; false cancels quietly.
    using Ask = std::function<bool(QString& identifier)>;
    // The progress window of the run over the calling window; null runs without one.
    using Progress = std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption, QObject* parent)>;

    // The other group, asked for and found among this node's groups.
    bool DoPrepare() override;

protected:
    CTrSkupZdrojeSil(long targetKey, QObject* callingWindow, const QString& caption, Ask ask, Progress progress);

    // Goes through the other group's force resources in key order under the progress window, read
    // before anything is written, with the keys of the group's force resources that match each; the
    // user's cancel after a row ends the run, undoing it all. Gives the count of the other group's;
    // none ends the command with its message.
    using Visit = std::function<void(long sourceKey, const std::vector<long>& matches)>;
    long ForEachSource(const QString& progressText, const Visit& visit);

    long m_nTargetKey;
    long m_nSourceKey = 0;
    QString m_strIdentifier;

private:
    QString MatchCondition(CRsAnZdroje& source) const;
    std::vector<long> Matches(const QString& condition);

    QString m_strCaption;
    Ask m_ask;
    Progress m_progress;
};
