#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>

// Makes a new map profile of this installation's node as a copy of another profile, of this node
// or of another, under a new identifier and name: every background file, data layer and
// mobile-resource layer comes along with a copy of its style, and a mobile-resource layer refers
// to the own node's group of the same name and kind. One transaction: a failure leaves nothing.
class CTrCopyMapPodkl : public CZyrTransaction
{
public:
    // What the user is asked: the source identifier and name, the column sizes (0: no limit); the
    // new identifier and name come back typed. False unless the user answers "Ano".
    struct SNames
    {
        QString strSourceIde;
        QString strSourceName;
        int nMaxIde = 0;
        int nMaxName = 0;
        QString strNewIde;
        QString strNewName;
    };
    using Ask = std::function<bool(SNames& names)>;

    CTrCopyMapPodkl(long sourceKey, QObject* callingWindow, Ask ask);

    // The source is read, the new identifier and name asked for and checked against the own
    // node's profiles.
    bool DoPrepare() override;
    bool Exec() override;

    // The key of the new profile once it is written; 0 before.
    long GetNewKey() const { return m_nNewKey; }

private:
    void CopyDataLayers();
    void CopyFiles();
    void CopyResourceLayers();
    // Throws when a profile of the own node has the value in the column.
    void RefuseExisting(const QString& column, const QString& value, const QString& what);

    long m_nSourceKey;
    long m_nNewKey = 0;
    long m_nOwnNode = 0;
    QString m_strNewIde;
    QString m_strNewName;
    Ask m_ask;
};
