#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>

class COsobyPage;
class CRsAdresy;
class CRsOsoby;

// Copies a person into an organisation of this installation's node under a new identifier, with
// copies of the addresses, military data, qualification document and contacts, and the
// functions when the organisation stays the same. The copy is always this node's: the
// municipalities and the military administration of another node's person are found here by
// name, or created.
class CTrCopyOsoby : public CZyrTransaction
{
public:
    // Shows the page to the user; false when the copy is cancelled.
    using Ask = std::function<bool(COsobyPage& page)>;

    // The person with the key, for the calling list; ask shows the page in the copy's wizard.
    CTrCopyOsoby(long sourceKey, QObject* callingWindow, Ask ask = {});
    ~CTrCopyOsoby() override;

    // The page, the organisation looked up and the identifier checked in it.
    bool DoPrepare() override;
    // The copy, all of it or nothing.
    bool Exec() override;

    // The new person's key once the copy is written; 0 before.
    long GetNewKey() const { return m_nNewKey; }

private:
    // The copy of an address of the person (the key), its municipality of this node; NULL when
    // there is none.
    long CopyAddress(long key, bool otherNode, const QString& missingAddress, const QString& missingOrp);
    long CopyMilitaryData(long key, bool otherNode);
    void CopyContacts(long newPerson);
    void CopyFunctions(long newPerson);
    // The organisation of this node with the name: found, or created.
    long OwnOrganisation(const QString& name);

    long m_nSourceKey;
    long m_nNewKey = 0;
    long m_nNewOrg = 0;
    QString m_strNewIdentifier;
    QString m_strNewOrganisation;
    std::unique_ptr<COsobyPage> m_pPage;
    Ask m_ask;
};
