#include "measures/RsHlas.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsUdal.h"
#include "product/core/QelNodeKeys.h"
#include "product/core/RsSoub.h"
#include "registers/persons/RsOsoby.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

const QString kPartsTable = QStringLiteral("HlasCast");
const QString kReportColumn = QStringLiteral("nHlas");
constexpr int kIdentifierLength = 3;

} // namespace

CRsHlas::CRsHlas(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Hlas"));
    AddKeyColumn(QStringLiteral("nHlas"), &m_nHlas);
    AddGuidColumn(QStringLiteral("gHlas"), &m_gHlas);
    AddColumn(QStringLiteral("nOsobyHlas"), &m_nOsobyHlas);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("nSoub"), &m_nSoub);
    AddColumn(QStringLiteral("KodHlas"), &m_nKodHlas);
    AddColumn(QStringLiteral("PorHlas"), &m_nPorHlas);
    AddColumn(QStringLiteral("IdeHlas"), &m_strIdeHlas);
    SetIdentifierColumn(QStringLiteral("IdeHlas"));
    AddColumn(QStringLiteral("NazHlas"), &m_strNazHlas);
    AddColumn(QStringLiteral("KomTermin"), &m_strKomTermin);
    AddColumn(QStringLiteral("KomVypln"), &m_strKomVypln);
    AddColumn(QStringLiteral("KomPredl"), &m_strKomPredl);
    AddColumn(QStringLiteral("KdoPredkl"), &m_strKdoPredkl);
    AddColumn(QStringLiteral("KdoPrebir"), &m_strKdoPrebir);
    AddColumn(QStringLiteral("KdoNavedomi"), &m_strKdoNavedomi);
    AddColumn(QStringLiteral("MistoHlas"), &m_strMistoHlas);
    AddColumn(QStringLiteral("PoznHlas"), &m_strPoznHlas);
    AddColumn(QStringLiteral("DatSit"), &m_DatSit);
    AddColumn(QStringLiteral("DatHlas"), &m_DatHlas);

    m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase));
    m_pUdal->SetUsed();
    m_pOsobyHlas = AddLookup(&m_nOsobyHlas, QStringLiteral("nOsobyHlas"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOsobyHlas->InitializeWithoutLookups();
    m_pSoub = AddLookup(&m_nSoub, QStringLiteral("nSoub"), std::make_unique<CRsSoub>(pDatabase));
    m_pSoub->InitializeWithoutLookups();

    AddVariable(QStringLiteral("varJeSoub"), &m_varJeSoub, QStringLiteral("Hlas.nSoub"));
    AddVariable(QStringLiteral("varOsobyFullPrijmeni"), &m_varOsobyFullPrijmeni, QStringLiteral("Prijmeni, Jmeno"));
}

CRsHlas::~CRsHlas() = default;

bool CRsHlas::IsTemplate() const
{
    return !ZyrIsSetKey(m_nUdal);
}

void CRsHlas::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // The attached file belongs to the report and goes with it, as its parts do.
    if (m_pSoub)
        m_pSoub->SetUsed();
    AddDeleteDependantOfTable(kPartsTable, kReportColumn, QStringLiteral("HlasCast_nHlas"), EZyrDependant::Delete);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsHlas::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsHlas>;
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Udal"), QStringLiteral("Osoby")}, .merges = true},
        Transfer::ShapeKeys{},
        // The parts live in a module above this one: found by their table.
        CRsBaseTransfer::ReferringTables{{.rows = Transfer::RowsOfTable(kPartsTable), .column = kReportColumn}});
}

void CRsHlas::ClearLookupText()
{
    m_strIdeHlas.clear();
    m_strNazHlas.clear();
    m_nPorHlas = kPseudoNullLong;
}

void CRsHlas::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varJeSoub.clear();
    m_varOsobyFullPrijmeni.clear();
}

void CRsHlas::OnRowChanged()
{
    CRsBase::OnRowChanged();
    m_varJeSoub.clear();
    m_varOsobyFullPrijmeni.clear();
    if (IsEOF() || IsBOF())
        return;
    if (IsMultiFetch()) {
        const auto text = [this](const char* name) {
            return GetFieldTextByName(QStringLiteral("Osoby.") + QLatin1String(name), true, true);
        };
        m_varOsobyFullPrijmeni =
            CRsOsoby::SurnameFirst(text("TitulPred"), text("Jmeno"), text("Prijmeni"), text("TitulZa"));
        const QString file = GetFieldTextByName(GetSourceName() + QStringLiteral(".nSoub"), true, true);
        if (!file.isEmpty() && ZyrIsSetKey(TextToLong(file)))
            m_varJeSoub = QStringLiteral("A");
        return;
    }
    if (m_pOsobyHlas && m_pOsobyHlas->IsUsed())
        m_varOsobyFullPrijmeni = CRsOsoby::SurnameFirst(m_pOsobyHlas->m_strTitulPred, m_pOsobyHlas->m_strJmeno,
                                                        m_pOsobyHlas->m_strPrijmeni, m_pOsobyHlas->m_strTitulZa);
    if (ZyrIsSetKey(m_nSoub))
        m_varJeSoub = QStringLiteral("A");
}

bool CRsHlas::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    for (CZyrDateTime* date : {&m_DatSit, &m_DatHlas})
        if (date->IsNullDate() || date->GetStatus() != COleDateTime::valid)
            *date = GetClock().Now();
    if (IsTemplate()) {
        // Templates take their identifiers from one series with the reports of the node.
        if (m_strIdeHlas.isEmpty())
            m_strIdeHlas = NextIdentifier();
    } else if (m_nPorHlas == kPseudoNullLong) {
        m_nPorHlas = NextNumberWithin(QelNodeKeyCondition(m_nUzlu, QStringLiteral("nUdal"), m_nUdal),
                                      QStringLiteral("PorHlas"), 1);
    }
    return true;
}

QString CRsHlas::NextIdentifier()
{
    // At least three characters in all: the digits keep their count after a text in front (S07,
    // S08), and a last identifier without digits, or none, is followed by three of them.
    const QString within = SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu);
    const QString column = QStringLiteral("IdeHlas");
    QString last;
    {
        const QString saved = CZyrRecordset::GetBaseFilter();
        const auto restore = qScopeGuard([&] { SetBaseFilter(saved); });
        SetBaseFilter(within);
        last = SelectMaxText(column);
    }
    qsizetype prefix = last.size();
    while (prefix > 0 && last[prefix - 1] >= u'0' && last[prefix - 1] <= u'9')
        --prefix;
    const int width =
        prefix < last.size() ? int(std::max<qsizetype>(1, kIdentifierLength - prefix)) : kIdentifierLength;
    return AutoIdentifierWithin(within, column, width);
}

void CRsHlas::DefineUniqueKey()
{
    if (IsTemplate()) {
        for (QString* text : {&m_strIdeHlas, &m_strNazHlas}) {
            CZyrUniqFilter unique(this);
            QelAddUniqueKey(unique, &m_nUzlu, QStringLiteral("nUzlu"));
            QelAddUniqueKey(unique, &m_nUdal, QStringLiteral("nUdal"));
            unique.AddText(text, text == &m_strIdeHlas ? QStringLiteral("IdeHlas") : QStringLiteral("NazHlas"));
            AddUniqueFilter(unique);
        }
        return;
    }
    CZyrUniqFilter unique(this);
    QelAddUniqueKey(unique, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(unique, &m_nUdal, QStringLiteral("nUdal"));
    unique.AddLong(&m_nPorHlas, QStringLiteral("PorHlas"));
    AddUniqueFilter(unique);
}

QString CRsHlasSabl::GetBaseFilter() const
{
    return SqlAnd(CRsHlas::GetBaseFilter(), GetSourceName() + QStringLiteral(".nUdal IS NULL"));
}

QString CRsHlasSit::GetBaseFilter() const
{
    return SqlAnd(CRsHlas::GetBaseFilter(), GetSourceName() + QStringLiteral(".nUdal IS NOT NULL"));
}
