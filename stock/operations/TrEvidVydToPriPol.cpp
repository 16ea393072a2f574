/*
 * Checks the source accounting item first and then leaves the search or creation to
 * CEvidCounterItem. DoPrepare refuses a source that cannot be found or lies outside the own node,
 * and Exec passes the key on and keeps the result for GetCounterKey.
 */
#include "stock/operations/TrEvidVydToPriPol.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/errors/ZyrDbError.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "stock/operations/EvidCounterItem.h"

CTrEvidVydToPriPol::CTrEvidVydToPriPol(long sourceKey, bool create, long store, long group, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nSourceKey(sourceKey), m_bCreate(create), m_nStore(store), m_nGroup(group)
{
}

CTrEvidVydToPriPol::CTrEvidVydToPriPol(long sourceKey, bool create, long store, long group, CZyrTransaction* parent)
    : CZyrTransaction(parent), m_nSourceKey(sourceKey), m_bCreate(create), m_nStore(store), m_nGroup(group)
{
}

bool CTrEvidVydToPriPol::DoPrepare()
{
    // A step reads in its parent's transaction; a command of its own connects only for the work.
    CRsAnZdroje source(HasParent() ? GetDatabase() : nullptr);
    source.Initialize();
    // Marked before RemoveUnusedLookups, which would otherwise drop this lookup from the read.
    source.m_pProstr->SetUsed();
    source.RemoveUnusedLookups();
    source.SetKeyFilter(m_nSourceKey);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se zdroj, ze kterého se má vytvořit položka převzetí !"));
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // Without global parameters the source's node is compared with 0.
    if (source.m_nUzlu != (param ? param->GetOwnNode() : 0))
        ZyrThrowDbError(QStringLiteral("Vytvářet položku převzetí je možné pouze ze zdroje ve vlastním uzlu !"));
    return true;
}

bool CTrEvidVydToPriPol::Exec()
{
    CEvidCounterItem counter(*this, CEvidCounterItem::EDirection::Receipt, m_nStore, m_nGroup);
    // A key of 0 is no failure: Exec still succeeds, so the caller must look at the key as well.
    m_nCounterKey = counter.FindOrCreateCounterItem(m_nSourceKey, m_bCreate);
    return true;
}
