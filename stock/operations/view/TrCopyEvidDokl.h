#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>

// Copies a stock document of this node into a new one of the same kind under a new identifier,
// with its texts, items and the links between its items. The reverse copy of a transfer takes the
// material back: the stores, groups, custodian flags and place abbreviations of the two sides
// change places, each item its direction, and each link its ends.
class CTrCopyEvidDokl : public CZyrTransaction
{
public:
    // Shows the question of the mode; false unless answered "Ano". newIdentifier comes in proposed
    // and goes back typed.
    using Ask = std::function<bool(bool reverse, const QString& sourceIdentifier, int maxLength, QString& newIdentifier,
                                   QObject* callingWindow)>;

    CTrCopyEvidDokl(long sourceKey, QObject* callingWindow, Ask ask = {});

    void SetReverse() { m_bReverse = true; }

    // The question with the next identifier proposed, and the checks of the typed one.
    bool DoPrepare() override;
    // The copy, all of it or nothing.
    bool Exec() override;

    // The new document's key once the copy is written; 0 before.
    long GetNewKey() const { return m_nNewKey; }

private:
    long m_nSourceKey;
    long m_nNewKey = 0;
    QString m_strNewIdentifier;
    bool m_bReverse = false;
    Ask m_ask;
};
