#include "measures/RsUdal.h"

#include "framework/data/RsBaseTransfer.h"
#include "framework/data/ZyrLogFailure.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/DbException.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "measures/RsUdalObr.h"
#include "measures/RsUdalZakr.h"
#include "product/core/RsDoc.h"

CRsUdal::CRsUdal(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Udal"));
    AddKeyColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddGuidColumn(QStringLiteral("gUdal"), &m_gUdal);
    AddColumn(QStringLiteral("IdeEvidUdal"), &m_strIdeEvidUdal);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("KodReseni"), &m_nKodReseni);
    AddColumn(QStringLiteral("nTypuKrizStavu"), &m_nTypuKrizStavu);
    AddColumn(QStringLiteral("nDocUdal"), &m_nDocUdal);
    AddColumn(QStringLiteral("NazEvidUdal"), &m_strNazEvidUdal);
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsAnPrj>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pAnPrj->SetUsed();
    m_pDocUdal = AddLookup(&m_nDocUdal, QStringLiteral("nDocUdal"), std::make_unique<CRsDoc>(pDatabase));
}

CRsUdal::~CRsUdal() = default;

long CRsUdal::EnsureForMeasure(CZyrDatabase* pDatabase, long nAnPrj, long nNode, const QString& evidence)
{
    if (nAnPrj <= 0)
        return 0;
    try {
        CRsUdal event(pDatabase);
        event.InitializeWithoutLookups();
        event.SetFilter(SqlKeyTerm(QStringLiteral("nAnPrj"), QLatin1StringView(" = "), nAnPrj));
        if (!event.Open())
            return 0;
        if (!event.IsEOF())
            return event.m_nUdal;
        CRsAnPrj solution(pDatabase, false);
        solution.InitializeWithoutLookups();
        solution.SetKeyFilter(nAnPrj);
        if (!solution.Open() || solution.IsEOF())
            return 0;
        event.AddNew();
        event.m_nAnPrj = nAnPrj;
        event.m_nUzlu = nNode;
        event.m_nKodReseni = solution.m_nKodReseni;
        event.m_strIdeEvidUdal = evidence;
        if (!event.Update())
            return 0;
        return event.m_nUdal;
    } catch (const CDBException& e) {
        // Each caller tells the user that the event record is missing; the log keeps why.
        ZyrLogFailure("CRsUdal::EnsureForMeasure", e);
        return 0;
    }
}

void CRsUdal::InitForDelete()
{
    CRsBase::InitForDelete();
    const QString event = QStringLiteral("nUdal");
    // The plans live in a module above this one: attached by their table.
    AddDeleteDependantOfTable(QStringLiteral("Kp"), event, EZyrDependant::Delete);
    AddDeleteDependant<CRsUdalObr>(event, QStringLiteral("UdalObr_nUdal"));
    AddDeleteDependant<CRsUdalZakr>(event, QStringLiteral("UdalZakr_nUdal"));
    AddDeleteDependant<CRsHlas>(event, QStringLiteral("Hlas_nUdal"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsUdal::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsUdal>;
    const QString event = QStringLiteral("nUdal");
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{{.rows = &Transfer::RowsOf<CRsHlas>, .column = event},
                                         {.rows = &Transfer::RowsOf<CRsUdalObr>, .column = event},
                                         {.rows = &Transfer::RowsOf<CRsUdalZakr>, .column = event}});
}
