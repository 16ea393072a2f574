#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class CRsAnZdroje;
class CRsEvidDokl;
class CZyrDatabase;

// Makes the next document of the logistics chain as a copy of the current one: from a request a
// receipt order, a dispatch order or an entry permit, from an order its receipt into or dispatch from
// the store. The copy takes the persons and, except for an entry permit, the items; the source stays
// as it is. The accounting items of a document of another node are found, or copied, in this node.
class CTrCopyZukaDokl : public CZyrTransaction
{
public:
    // Shows the question with the proposed identifier; false unless answered "Ano". newIdentifier comes
    // in proposed and goes back typed.
    using Ask = std::function<bool(int maxLength, QString& newIdentifier, QObject* callingWindow)>;

    CTrCopyZukaDokl(long sourceKey, long newKind, QObject* callingWindow, Ask ask = {});
    ~CTrCopyZukaDokl() override;

    // The question with the next identifier of the new kind proposed, and the check of the typed one.
    bool DoPrepare() override;
    // The copy, all of it or nothing.
    bool Exec() override;

    // The new document's key once the copy is written; 0 before.
    long GetNewKey() const { return m_nNewKey; }

    // A new recordset of the new kind, not opened; an unsupported kind fails.
    std::unique_ptr<CRsEvidDokl> CreateTargetRecordset(CZyrDatabase* database) const;
    void ReleaseTargetRecordset();
    // The accounting item a copied item takes for the source item's one.
    long GetItemAccountingItem(const CRsAnZdroje& accounting);

private:
    // The target record opened and started as a new row of its kind; false when it cannot be opened.
    bool StartTargetRow(CZyrDatabase* database);
    // The own node's means accounting items of the identifier, opened.
    void OpenOwnAccountingItems(CRsAnZdroje& accounting, const QString& identifier);
    // A copy of the accounting item in this node with zero quantities, its description and parameters.
    long CopyAccountingItem(long sourceKey);
    void CopyPersons();
    void CopyItems();

    long m_nSourceKey;
    long m_nSourceKind = 0;
    long m_nSourceNode = 0;
    long m_nNewKey = 0;
    long m_nNewKind;
    long m_nOwnNode = 0;
    QString m_strSourceIdentifier;
    QString m_strNewIdentifier;
    std::unique_ptr<CRsEvidDokl> m_pTarget;
    Ask m_ask;
};
