#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QHash>
#include <QString>
#include <memory>

// The impact that flows from one consequence through the causes of the same name in its node:
// every threat with such a cause adds the cause's probability times its own consequences' impacts,
// and a consequence of that threat which is again a cause is followed the same way. The command
// only reads; on a database already in a transaction it joins it.
class CTrCalcDuslNasl : public CZyrTransaction
{
public:
    CTrCalcDuslNasl(long nUzlu, long nDusledku, const QString& nazDusledku, CZyrDatabase* pDatabase);
    ~CTrCalcDuslNasl() override;

    // Builds the tree of causes, threats and consequences; a cycle stops it with its message.
    bool DoPrepare() override;
    // Computes the root's value.
    bool Exec() override;
    // The root's value with 3 decimals, after a successful Execute.
    QString GetResult() const;

    // The tree the command builds: a consequence, the links of the causes of its name, the threat
    // of each link with the consequences it values directly and those it follows further.
    struct SConsequenceNode;
    struct SCauseLink;
    struct SThreatNode;
    struct SThreatConsequence;

private:
    void Expand(SConsequenceNode& node);
    void LoadThreatConsequences(SThreatNode& threat);
    bool IsCauseName(const QString& name);

    long m_nUzlu;
    std::unique_ptr<SConsequenceNode> m_pRoot;
    // The consequences on the path from the root to the one expanded, with their names.
    QHash<long, QString> m_path;
};
