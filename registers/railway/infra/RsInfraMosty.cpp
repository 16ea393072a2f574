#include "registers/railway/infra/RsInfraMosty.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraMostyOpery.h"
#include "registers/railway/infra/RsInfraMostyPilire.h"
#include "registers/railway/infra/RsInfraMostyPole.h"
#include "registers/railway/infra/RsInfraUseky.h"

#include <initializer_list>

namespace {

// One part of a summary line: a column's text between a prefix and a suffix.
struct SSummaryPart
{
    const char* column;
    const char* prefix = "";
    const char* suffix = "";
};

// A child recordset of the summaries, read in rowsets of the columns it shows, in number order.
template <class T> std::unique_ptr<T> SummaryRows(const QString& columns, const QString& number)
{
    auto rows = std::make_unique<T>();
    rows->SetMultiFetch(10, columns);
    rows->Initialize();
    rows->SetSort(number);
    return rows;
}

// "- 1. pole: délka 12 [m]; characteristic" for each row of the bridge, a line each; a part
// whose column is empty is left out with its prefix and suffix.
QString Summary(CZyrRecordset* rows, long bridge, const QString& number, const QString& label,
                std::initializer_list<SSummaryPart> parts)
{
    if (!rows)
        return QString();
    if (rows->IsOpen())
        rows->Close();
    rows->SetFilter(SqlKeyTerm(QStringLiteral("nInfraMostu"), QLatin1StringView(" = "), bridge));
    if (!rows->Open())
        return QString();
    QStringList lines;
    for (; !rows->IsEOF(); rows->MoveNextRow()) {
        QStringList texts;
        for (const SSummaryPart& part : parts) {
            const QString text = rows->GetFieldTextByName(QString::fromUtf8(part.column));
            if (!text.isEmpty())
                texts << QString::fromUtf8(part.prefix) + text + QString::fromUtf8(part.suffix);
        }
        lines << QStringLiteral("- ") + rows->GetFieldTextByName(number) + label + texts.join(QStringLiteral("; "));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

CRsInfraMosty::CRsInfraMosty(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraMosty"));
    AddKeyColumn(QStringLiteral("nInfraMostu"), &m_nInfraMostu);
    AddGuidColumn(QStringLiteral("gInfraMostu"), &m_gInfraMostu);
    AddColumn(QStringLiteral("nInfraUseku"), &m_nInfraUseku);
    AddColumn(QStringLiteral("IdeMostu"), &m_strIdeMostu);
    SetIdentifierColumn(QStringLiteral("IdeMostu"));
    AddColumn(QStringLiteral("NazMostu"), &m_strNazMostu);
    AddColumn(QStringLiteral("ZacMostu"), &m_strZacMostu);
    AddColumn(QStringLiteral("DelkaMostu"), &m_nDelkaMostu);
    AddColumn(QStringLiteral("DelkaPremosteni"), &m_nDelkaPremosteni);
    AddColumn(QStringLiteral("MnoPoli"), &m_nMnoPoli);
    AddColumn(QStringLiteral("MnoPiliru"), &m_nMnoPiliru);
    AddColumn(QStringLiteral("MnoOper"), &m_nMnoOper);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraUseky =
        AddLookup(&m_nInfraUseku, QStringLiteral("nInfraUseku"), std::make_unique<CRsInfraUseky>(pDatabase));
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
    AddVariable(QStringLiteral("varMostyPole"), &m_varMostyPole);
    AddVariable(QStringLiteral("varMostyPilire"), &m_varMostyPilire);
    AddVariable(QStringLiteral("varMostyOpery"), &m_varMostyOpery);
}

CRsInfraMosty::~CRsInfraMosty() = default;

void CRsInfraMosty::ClearLookupText()
{
    m_strNazMostu.clear();
    m_strIdeMostu.clear();
}

void CRsInfraMosty::PrepareHelperSets()
{
    m_pPole = SummaryRows<CRsInfraMostyPole>(QStringLiteral("PorPole,DelkaPole,CharPole"), QStringLiteral("PorPole"));
    m_pPilire = SummaryRows<CRsInfraMostyPilire>(QStringLiteral("PorPilire,VyskaPilire,CharPilire,DruMaterialu"),
                                                 QStringLiteral("PorPilire"));
    m_pOpery = SummaryRows<CRsInfraMostyOpery>(QStringLiteral("PorOpery,VyskaOpery,CharOpery,DruMaterialu"),
                                               QStringLiteral("PorOpery"));
}

void CRsInfraMosty::OnRowChanged()
{
    m_varMostyPole.clear();
    m_varMostyPilire.clear();
    m_varMostyOpery.clear();
    if (IsEOF() || IsBOF() || !m_pPole)
        return;
    // A list reads its rows in bulk, where the key is the first field rather than the member.
    const long bridge = IsMultiFetch() && !IsSelectListOnly() ? TextToLong(GetFieldText(0, true, true)) : m_nInfraMostu;
    m_varMostyPole = Summary(m_pPole.get(), bridge, QStringLiteral("PorPole"), QStringLiteral(". pole: "),
                             {{.column = "DelkaPole", .prefix = "délka ", .suffix = " [m]"}, {.column = "CharPole"}});
    m_varMostyPilire = Summary(m_pPilire.get(), bridge, QStringLiteral("PorPilire"), QStringLiteral(". pilíř: "),
                               {{.column = "VyskaPilire", .prefix = "výška ", .suffix = " [m]"},
                                {.column = "CharPilire"},
                                {.column = "DruMaterialu"}});
    m_varMostyOpery = Summary(m_pOpery.get(), bridge, QStringLiteral("PorOpery"), QStringLiteral(". opěra: "),
                              {{.column = "VyskaOpery", .prefix = "výška ", .suffix = " [m]"},
                               {.column = "CharOpery"},
                               {.column = "DruMaterialu"}});
}

void CRsInfraMosty::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    const QString key = QStringLiteral("nInfraMostu");
    AddDeleteDependant<CRsInfraMostyPole>(key, QStringLiteral("InfraMostyPole_nInfraMostu"));
    AddDeleteDependant<CRsInfraMostyPilire>(key, QStringLiteral("InfraMostyPilire_nInfraMostu"));
    AddDeleteDependant<CRsInfraMostyOpery>(key, QStringLiteral("InfraMostyOpery_nInfraMostu"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsInfraMosty::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsInfraMosty>;
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{&CRsInfraMosty::m_nShp});
}

void CRsInfraMosty::DefineUniqueKey()
{
    CZyrUniqFilter name(this);
    QelAddUniqueKey(name, &m_nUzlu, QStringLiteral("nUzlu"));
    name.AddText(&m_strNazMostu, QStringLiteral("NazMostu"));
    AddUniqueFilter(name);
    if (IsCollectingUnique())
        return;
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    number.AddText(&m_strIdeMostu, QStringLiteral("IdeMostu"));
    AddUniqueFilter(number);
}
