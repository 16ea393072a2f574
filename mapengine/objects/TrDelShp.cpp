/*
 * Deletes a whole map object in one command. OpenRecordsets confirms that the object exists, then
 * Exec removes vertices, shape rows and finally the object's own row, stopping at the first step
 * that fails. CRsShp runs it from its BeforeDelete under the running transaction.
 */
#include "mapengine/objects/TrDelShp.h"

#include "framework/data/database/ZyrDatabase.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/TrDelShpObj.h"

CTrDelShp::CTrDelShp(long nShp, CZyrTransaction* pParent) : CZyrTransaction(pParent), m_nShp(nShp)
{
    SetQuiet();
}

CTrDelShp::~CTrDelShp() = default;

void CTrDelShp::CloseRecordsets()
{
    if (m_pShp && m_pShp->IsOpen())
        m_pShp->Close();
}

bool CTrDelShp::OpenRecordsets(CZyrDatabase* pDatabase)
{
    if (!m_pShp) {
        m_pShp = std::make_unique<CRsShp>(pDatabase);
        m_pShp->InitializeWithoutLookups();
    }
    m_pShp->SetKeyFilter(m_nShp);
    // The recordset is kept between runs, so one that is still open is queried again.
    const bool opened = m_pShp->IsOpen() ? m_pShp->Requery() : m_pShp->Open();
    // Only a query that worked and found nothing gets this text; a failed open just returns false.
    if (opened && m_pShp->IsEOF())
        SetErrorText(QStringLiteral("Nepodařilo se nalézt mapový objekt ") + QString::number(m_nShp) +
                     QStringLiteral(" !"));
    return opened && !m_pShp->IsEOF();
}

bool CTrDelShp::Exec()
{
    CZyrDatabase* database = GetDatabase();
    // The geometry goes first because its rows refer to the object by key.
    bool ok = CTrDelShpObj::DeleteGeometry(*database, m_nShp);
    if (ok) {
        database->SetSqlTable(m_pShp->GetDefaultSQL());
        database->SetSqlWhere(QStringLiteral("nShp = ") + QString::number(m_nShp));
        // A register row that still names the object refuses the delete: it would keep a dangling key.
        ok = database->DeleteWithHistory(QStringLiteral("gShp"));
    }
    if (!ok)
        SetErrorText(database->GetSqlError());
    return ok;
}
