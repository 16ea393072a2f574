#include "measures/RsUdal.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsHlas.h"
#include "measures/RsUdalObr.h"
#include "measures/RsUdalZakr.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"

namespace {

const QString kEventNamePrefix = QStringLiteral("Událost ");
// The generated number: three characters of the year and month, five counted ones.
constexpr int kEventNumberPrefix = 3;
constexpr int kEventCountedDigits = 5;
constexpr int kEventCountedValues = 100000;

// The number or its generated name names an event of the node already.
bool IsEventNumberTaken(const CRsUdal& events, long nNode, const QString& number)
{
    const QString either = QLatin1Char('(') + SqlTextEquals(QStringLiteral("IdeEvidUdal"), number) +
                           QStringLiteral(" OR ") +
                           SqlTextEquals(QStringLiteral("NazEvidUdal"), kEventNamePrefix + number) + QLatin1Char(')');
    return CZyrRecordset::SelectCount(
               events, SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), nNode), either)) != 0;
}

// The number of the time, its counted digits moved on past the numbers the node has.
QString FreeEventNumber(const CRsUdal& events, long nNode, const CZyrDateTime& time)
{
    const QString generated = CRsUdal::NumberAt(time);
    const QString prefix = generated.left(kEventNumberPrefix);
    const int first = generated.mid(kEventNumberPrefix).toInt();
    for (int step = 0; step < kEventCountedValues; ++step) {
        const QString number =
            prefix +
            QString::number((first + step) % kEventCountedValues).rightJustified(kEventCountedDigits, QLatin1Char('0'));
        if (!IsEventNumberTaken(events, nNode, number))
            return number;
    }
    // Every number of the month is taken: the save refuses the duplicate.
    return generated;
}

} // namespace

CRsUdal::CRsUdal(CZyrDatabase* pDatabase) : CRsUdal(pDatabase, true) {}

CRsUdal::CRsUdal(CZyrDatabase* pDatabase, bool withMeasure) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Udal"));
    AddKeyColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddGuidColumn(QStringLiteral("gUdal"), &m_gUdal);
    AddColumn(QStringLiteral("IdeEvidUdal"), &m_strIdeEvidUdal);
    SetIdentifierColumn(QStringLiteral("IdeEvidUdal"));
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("KodReseni"), &m_nKodReseni);
    AddColumn(QStringLiteral("nTypuKrizStavu"), &m_nTypuKrizStavu);
    AddColumn(QStringLiteral("nDocUdal"), &m_nDocUdal);
    AddColumn(QStringLiteral("NazEvidUdal"), &m_strNazEvidUdal);
    AddVariable(QStringLiteral("varNazKodReseni"), &m_varNazKodReseni);
    m_pTypy = AddLookup(&m_nTypuKrizStavu, QStringLiteral("nTypuKrizStavu"), std::make_unique<CRsTypy>(pDatabase));
    m_pDocUdal = AddLookup(&m_nDocUdal, QStringLiteral("nDocUdal"), std::make_unique<CRsDoc>(pDatabase));
    if (!withMeasure)
        return;
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsOpaKp>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pAnPrj->SetUsed();
}

CRsUdal::~CRsUdal() = default;

QString CRsUdal::NumberAt(const CZyrDateTime& time)
{
    const qint64 product = qint64(time.GetDay()) * time.GetHour() * time.GetMinute() * qint64(time.GetSecond());
    return QString::number(time.GetYear()).right(1) +
           QString::number(time.GetMonth()).rightJustified(2, QLatin1Char('0')) +
           QString::number(product).left(kEventCountedDigits).rightJustified(kEventCountedDigits, QLatin1Char('0'));
}

long CRsUdal::EnsureForMeasure(CZyrDatabase* pDatabase, long nAnPrj, long nNode, const QString& evidence,
                               const CZyrClock* pClock)
{
    if (nAnPrj <= 0)
        return 0;
    CRsUdal event(pDatabase, false);
    event.InitializeWithoutLookups();
    // Taken before the open, which leaves the row's node in the member.
    const long own = event.GetOwnNode();
    try {
        event.SetFilter(SqlKeyTerm(QStringLiteral("nAnPrj"), QLatin1StringView(" = "), nAnPrj));
        if (!event.Open())
            return 0;
        if (!event.IsEOF())
            return event.m_nUdal;
        // Only the own node's measures get their event here.
        if (nNode != own)
            return 0;
        CRsAnPrj measure(pDatabase, false);
        measure.InitializeWithoutLookups();
        measure.SetKeyFilter(nAnPrj);
        if (!measure.Open() || measure.IsEOF())
            return 0;
        QString number = evidence;
        if (!number.isEmpty()) {
            event.Close();
            event.SetFilter(SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), own),
                                   QStringLiteral("IdeEvidUdal = ") + SqlTextLiteral(number)));
            if (!event.Open())
                return 0;
            if (!event.IsEOF() && !ZyrIsSetKey(event.m_nAnPrj)) {
                event.Edit();
                event.m_nAnPrj = nAnPrj;
                event.m_nKodReseni = measure.m_nKodReseni;
                return event.Update() ? event.m_nUdal : 0;
            }
            if (!event.IsEOF()) {
                ZyrShowMessage(EZyrMessage::Plain, QStringLiteral("Evid.č.kriz. sit. '") + number +
                                                       QStringLiteral(" již má opatření. Bude vytvořeno nové evid. "
                                                                      "č. kriz. situace"));
                number.clear();
            }
        }
        event.AddNew();
        event.m_nUzlu = own;
        event.m_nAnPrj = nAnPrj;
        event.m_nKodReseni = measure.m_nKodReseni;
        if (number.isEmpty())
            number = FreeEventNumber(event, own, (pClock ? *pClock : CZyrClock::System()).Now());
        event.m_strIdeEvidUdal = number;
        event.m_strNazEvidUdal = kEventNamePrefix + number;
        // The key of the row this insert wrote, whoever else inserts at the same time.
        return event.Update() ? event.m_nUdal : 0;
    } catch (const CDBException& e) {
        ZyrLogFailure("CRsUdal::EnsureForMeasure", e);
        ZyrShowMessage(EZyrMessage::Warning, e.m_strError);
        return 0;
    }
}

void CRsUdal::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_nTypuKrizStavu != 0 && ZyrIsSetKey(m_nTypuKrizStavu))
        return;
    // A database without the built-in row gets no state rather than a key that names nothing.
    const long undeclared = GetDatabase() ? GetDatabase()->GetTypeKey(kUndeclaredStateGuid) : 0;
    m_nTypuKrizStavu = undeclared > 0 ? undeclared : kPseudoNullLong;
    SetFieldNull(&m_nTypuKrizStavu, undeclared <= 0);
}

void CRsUdal::DefineUniqueKey()
{
    const auto inNode = [this](auto add) {
        CZyrUniqFilter unique(this);
        unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
        add(unique);
        AddUniqueFilter(unique);
    };
    inNode([this](CZyrUniqFilter& unique) { unique.AddText(&m_strIdeEvidUdal, QStringLiteral("IdeEvidUdal")); });
    // The import matches a row by its number alone.
    if (IsCollectingUnique())
        return;
    inNode([this](CZyrUniqFilter& unique) { unique.AddText(&m_strNazEvidUdal, QStringLiteral("NazEvidUdal")); });
    inNode([this](CZyrUniqFilter& unique) { unique.AddKey(&m_nAnPrj, QStringLiteral("nAnPrj")); });
}

void CRsUdal::OnRowChanged()
{
    CRsBase::OnRowChanged();
    m_varNazKodReseni.clear();
    if (IsEOF())
        return;
    // Qualified: the event carries a kind of its own as well.
    const QString kind = GetFieldTextByName(QStringLiteral("AnPrj.KodReseni"), true);
    if (kind == u"0")
        m_varNazKodReseni = QStringLiteral("Simulovaná");
    else if (kind == u"1")
        m_varNazKodReseni = QStringLiteral("Skutečná");
}

bool CRsUdal::CanUpdate()
{
    if (!CRsBase::CanUpdate())
        return false;
    if (!m_pAnPrj || !m_pAnPrj->IsUsed())
        return true;
    const long kind = m_pAnPrj->m_nKodReseni;
    const bool solution = kind == CRsAnPrj::kSimulatedEvent || kind == CRsAnPrj::kRealEvent;
    m_pAnPrj->SetSolutionCode(solution ? kind : CRsOpaKp::kNoSolutionCode);
    if (IsEditing() || IsAdding()) {
        m_nKodReseni = solution ? kind : kPseudoNullLong;
        SetFieldNull(&m_nKodReseni, !solution);
    }
    return true;
}

void CRsUdal::ClearLookupText()
{
    m_nAnPrj = kPseudoNullLong;
    SetFieldNull(&m_nAnPrj, true);
    m_strIdeEvidUdal.clear();
    m_strNazEvidUdal.clear();
}

void CRsUdal::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    if (m_pDocUdal)
        m_pDocUdal->SetUsed();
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
