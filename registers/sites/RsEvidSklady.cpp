#include "registers/sites/RsEvidSklady.h"

#include "codelists/RsDruhZasob.h"
#include "codelists/RsRezorty.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"

CRsEvidSklady::CRsEvidSklady(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidSklady"));
    AddKeyColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddGuidColumn(QStringLiteral("gEvidSkladu"), &m_gEvidSkladu);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("nDruhZasob"), &m_nDruhZasob);
    AddColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    AddColumn(QStringLiteral("IdeEvidSkladu"), &m_strIdeEvidSkladu);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeEvidSkladu"));
    AddColumn(QStringLiteral("NazEvidSkladu"), &m_strNazEvidSkladu);
    AddColumn(QStringLiteral("JeArchiv"), &m_strJeArchiv, 1);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, 1);
    AddColumn(QStringLiteral("SymZdroje"), &m_strSymZdroje, 1);
    AddColumn(QStringLiteral("NazKraje"), &m_strNazKraje);
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovyOrg>(pDatabase));
    m_pDruhZasob = AddLookup(&m_nDruhZasob, QStringLiteral("nDruhZasob"), std::make_unique<CRsDruhZasob>(pDatabase));
    m_pRezorty = AddLookup(&m_nRezortu, QStringLiteral("nRezortu"), std::make_unique<CRsRezorty>(pDatabase));
    AddVariable(QStringLiteral("varSymZdroje"), &m_varSymZdroje, QStringLiteral("EvidSklady.SymZdroje"));
}

QString CRsEvidSklady::GetNextSymbol()
{
    static const QString kSymbols = QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    const QString node =
        SqlKeyTerm(QStringLiteral("EvidSklady.nUzlu"), QLatin1String(" = "), context ? context->GetOwnNode() : 0);
    // The highest in the program's own order: the databases' collations differ on letter case.
    long count = 0;
    QString highest;
    // A run of many saves asks the symbols its memo holds, not every store of the node again.
    for (const auto& [symbol, rows] : HeldTextsWithin(node, QStringLiteral("EvidSklady.SymZdroje"))) {
        const QString upper = symbol.toUpper();
        if (count == 0 || upper > highest)
            highest = upper;
        count += long(rows);
    }
    if (count == 0)
        return kSymbols.left(1);
    // A blank symbol counts by the stores; a sign outside the sequence leaves none.
    const qsizetype position = highest.isEmpty() ? count : kSymbols.indexOf(highest.at(0)) + 1;
    return position > 0 && position < kSymbols.size() ? kSymbols.mid(position, 1) : QString();
}

void CRsEvidSklady::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    // The documents, resources and inventories live in the modules above the sites.
    const QString column = QStringLiteral("nEvidSkladu");
    AddDeleteDependantOfTable(QStringLiteral("EvidDokl"), column, QStringLiteral("EvidSkladyEvidDokl_nEvidSkladu"),
                              EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("AnZdroje"), column, QStringLiteral("EvidSkladyAnZdroje_nEvidSkladu"),
                              EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("EvidInvent"), column, QStringLiteral("EvidSkladyEvidInvent_nEvidSkladu"),
                              EZyrDependant::Delete);
}

QString CRsEvidSklady::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu evidenční sklad odstranit,\n"
                          "i když to může znamenat odstranění záznamů:\n\n"
                          "- ve zdrojích věcných prostředků\n"
                          "- v účetních položkách\n"
                          "- v evidenčních dokladech\n"
                          "- v položkách evidenčních dokladů\n"
                          "- v inventurách\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

QString CRsEvidSklady::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání evidenčního skladu !\n\n");
}

std::unique_ptr<CZyrRecordsetTransfer> CRsEvidSklady::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsEvidSklady>;
    return std::make_unique<Transfer>(
        *this,
        CRsBaseTransfer::SRules{
            .shared = {QStringLiteral("Budovy"), QStringLiteral("DruhZasob"), QStringLiteral("Rezorty")}},
        Transfer::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{{.rows = CRsBaseTransfer::RowsOfTable(QStringLiteral("EvidInvent")),
                                          .column = QStringLiteral("nEvidSkladu")}});
}

bool CRsEvidSklady::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strSymZdroje.isEmpty())
        m_strSymZdroje = GetNextSymbol();
    return true;
}

void CRsEvidSklady::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varSymZdroje.clear();
}

void CRsEvidSklady::OnRowChanged()
{
    CRsBase::OnRowChanged();
    m_varSymZdroje.clear();
    if (!IsEOF())
        m_varSymZdroje = GetFieldTextByName(QStringLiteral("EvidSklady.SymZdroje"));
}

bool CRsEvidSkladyBudovy::OpenWithParty(long key)
{
    Initialize();
    m_pBudovy->SetUsed();
    m_pBudovy->Initialize();
    m_pBudovy->m_pOrg->SetUsed();
    m_pBudovy->m_pOrg->Initialize();
    m_pBudovy->m_pOrg->m_pAdresy->SetUsed();
    m_pRezorty->SetUsed();
    SetFilter(QStringLiteral("EvidSklady.nEvidSkladu = ") + QString::number(key));
    return Open();
}
