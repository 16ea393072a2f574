#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>

class CRsBase;

// Copies a threat into a new threat of this installation's node under another name, for the
// processor of the list in which the copy is made: the row with a new identifier, a copy of its
// description document, and its causes, consequences and threatened buildings. One transaction:
// a failure leaves nothing of the copy behind.
class CTrCopyOhrozeni : public CZyrTransaction
{
public:
    // Shows the source name and asks for the new one, at most maxLength characters (0: no limit),
    // into newName (which holds the source name); false when the user refuses the copy.
    using Ask = std::function<bool(const QString& sourceName, int maxLength, QString& newName)>;

    // The threat with the key, into the processor (0: none), from the calling list.
    CTrCopyOhrozeni(long sourceKey, QObject* callingWindow, long targetProcessor, Ask ask);

    // The new name asked for and checked against the processor's threats of this node.
    bool DoPrepare() override;
    bool Exec() override;

    // The new threat's key once the copy is written; 0 before.
    long GetNewKey() const { return m_nNewKey; }
    QString GetNewName() const { return m_strNewName; }

private:
    // Adds, for each row of the source threat in key order, a row of the new threat that fill
    // gives the listed columns of the source row; nothing is opened for a threat without rows.
    template <typename Rs> void CopyRows(const QString& keyColumn, const std::function<void(Rs&, const Rs&)>& fill);

    long m_nSourceKey;
    long m_nTargetProcessor;
    long m_nNewKey = 0;
    QString m_strNewName;
    Ask m_ask;
};
