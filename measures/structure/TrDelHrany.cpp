/*
 * Removes one edge in a fixed order: outputs, then for a task its links and its place in the
 * chain, then requirements, the edge row, unused nodes and finally the gap in the order.
 * OpenRecordsets positions m_pEdge on the edge, and Exec saves its fields before anything changes.
 * Failed plain deletes return false with the database's error text, while failures of the nested
 * steps throw.
 */
#include "measures/structure/TrDelHrany.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnHrany.h"
#include "measures/structure/EdgeRowDeletion.h"
#include "measures/structure/TrRelaChangeSingle.h"

namespace {

constexpr long kEdgeRowset = 10;

long Field(CZyrRecordset& rows, const QString& name)
{
    return CZyrRecordset::TextToLong(rows.GetFieldTextByName(name, true, true));
}

} // namespace

CTrDelHrany::CTrDelHrany(long edge) : m_nAnHrany(edge) {}

// The edge key stays 0 until SetEdge, which must be called before OpenRecordsets filters by it.
CTrDelHrany::CTrDelHrany(CZyrTransaction* caller) : CZyrTransaction(caller) {}

CTrDelHrany::~CTrDelHrany() = default;

bool CTrDelHrany::OpenRecordsets(CZyrDatabase* database)
{
    if (!m_pEdge) {
        m_pEdge = std::make_unique<CRsAnHrany>(database, false);
        m_pEdge->InitializeWithoutLookups();
        m_pEdge->SetMultiFetch(kEdgeRowset, QStringLiteral("PorPrjHrany, nAnUzluOd, nAnUzluDo, nAnPrj,KodHrany"));
    }
    // The filter is renewed at each call, so one object can delete several edges in turn: an open
    // recordset is queried again for the new key.
    m_pEdge->SetKeyFilter(m_nAnHrany);
    return m_pEdge->IsOpen() ? m_pEdge->Requery() : m_pEdge->Open();
}

void CTrDelHrany::CloseRecordsets()
{
    if (m_pEdge && m_pEdge->IsOpen())
        m_pEdge->Close();
}

bool CTrDelHrany::Exec()
{
    CRsAnHrany& edge = *m_pEdge;
    if (edge.IsEOF()) {
        SetErrorText(QStringLiteral("Nepodařilo se nalézt hranu číslo ") + QString::number(m_nAnHrany) +
                     QStringLiteral("."));
        return false;
    }
    // As read now: the release below moves a task's ends.
    const long order = Field(edge, QStringLiteral("PorPrjHrany"));
    const long start = Field(edge, QStringLiteral("nAnUzluOd"));
    const long end = Field(edge, QStringLiteral("nAnUzluDo"));
    const long project = Field(edge, QStringLiteral("nAnPrj"));
    const long kind = Field(edge, QStringLiteral("KodHrany"));

    bool deleted = QelTryDeleteEdgeOutputs(edge, m_nAnHrany);
    // Other kinds of edge have no place in the chain and go straight to the row deletes.
    if (deleted && kind == CRsAnHrany::kTask) {
        CTrRelaChangeSelectNoHrana links(this, project, m_nAnHrany);
        if (!links.Execute())
            ZyrThrowDbError(links.GetErrorText());
        CTrRelaChangeFreeHranaLevel release(this);
        release.SetProcedure(project);
        release.SetEdge(m_nAnHrany);
        if (!release.Execute())
            ZyrThrowDbError(release.GetErrorText());
    }
    // Each delete sets the database's statement condition again: the changes above share it.
    deleted =
        deleted &&
        QelTryDeleteLoggedEdgeRows(edge, QStringLiteral("AnHranyPoz"), QStringLiteral("gAnHranyPoz"), m_nAnHrany) &&
        QelTryDeleteLoggedEdgeRows(edge, QStringLiteral("AnHrany"), QStringLiteral("gAnHrany"), m_nAnHrany);
    // The deletes are chained, so the first failure stops the rest: the edge row is not tried when
    // its requirements could not be deleted.
    if (!deleted) {
        SetErrorText(GetDatabase()->GetSqlError());
        return false;
    }
    // Comes after the edge row is gone, since until then the edge itself still uses both nodes.
    QelDeleteUnusedNode(GetDatabase(), start);
    QelDeleteUnusedNode(GetDatabase(), end);
    DeletePlace(project, order);
    return true;
}

// Deleting order 2 from 1, 2, 3, 4 moves 3 and 4 down to 2 and 3.
void CTrDelHrany::DeletePlace(long project, long order)
{
    // Links stand in no order.
    if (!ZyrIsSetKey(order))
        return;
    CRsAnHrany later(GetDatabase(), false);
    later.InitializeWithoutLookups();
    QelCloseOrderGap(later, QStringLiteral("nAnPrj = ") + QString::number(project), order);
}
