#pragma once

#include "framework/data/system/RsBase.h"

// The nodes of the data exchange in table Uzle: every installation whose data this database
// holds, the own node among them. A node is known everywhere by its GUID; it carries its name,
// e-mail address and public key, the stamps of the last import and of the last export of the
// whole database, the last data check for the TPKV authority and its designation. Node rows
// belong to no node (nUzlu is the row's own key), and the user's node-role rights choose which
// designations a list shows.
class CRsUzle : public CZyrDynCreate<CRsUzle, CRsBase>
{
public:
    explicit CRsUzle(CZyrDatabase* pDatabase = nullptr);

    // The key of the node with the GUID, added as a new node (without defaults) when there is
    // none; 0 for an empty GUID and when the table cannot be read (a database error is shown as
    // a warning). The
    // recordset ignores the node-role filter from then on, so that a hidden node is found too.
    long GetNodeIdByGid(const QString& guid);
    // The key is this installation's node.
    static bool IsOwnNode(long key);

    // Deleting a node row deletes the node with all its data: the hook, which the exchange module
    // installs, does it for the key and throws a database exception when nothing was deleted.
    // Without a hook the row alone is deleted.
    using CDeleteHook = void (*)(long node);
    static void SetDeleteHook(CDeleteHook hook);
    void Delete() override;

    // The designations that the user's node-role rights admit; empty without a user or without
    // any such right (all nodes).
    QString GetBaseFilter() const override;

    QString m_gUzlu;
    QString m_strNazUzlu;
    QString m_strEmailUzlu;
    QString m_strPubKeyUzlu;
    QString m_strJeSkryt = QStringLiteral("N");
    long m_nPorUzlu = 0;
    QString m_strNazImpSoub;
    CZyrDateTime m_datImpSoub;
    QString m_strNazExpSoubDb;
    CZyrDateTime m_datExpSoubDb;
    CZyrDateTime m_datKontTpkv;
    long m_nMnoKontTpkv = 0;
    long m_nProcChybKontTpkv = 0;
    QString m_strParKontTpkv;
    QString m_strGidImpServer;
    QString m_strJeRidTpkv;
    long m_nKodUrceniTpkv = 0;

protected:
    // The own node's GUID and designation 1: a second row stays refused by the GUID check until
    // another GUID is entered.
    void SetDefaultValues() override;
    // A node without a name is named after its GUID; this installation's node, and a node without
    // a GUID, after the installation's owner and organisation.
    bool BeforeSave() override;
    // A node row owns no node: saving it as a lookup keeps its key.
    void BeforeLookupSave() override {}
};
