#include "sheets/view/nodecopy/ExcelTableUzleZdrojeSilSkup.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrOpenDataSource.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

// The outside database answers quickly or not at all.
constexpr int kSourceTimeoutSeconds = 15;

} // namespace

CExcelTableUzleZdrojeSilSkup::CExcelTableUzleZdrojeSilSkup(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber), m_pSourceDatabase(std::make_unique<CZyrDatabase>())
{
    m_bAppendOnly = true;
    m_bAskOnError = false;
    m_pSourceDatabase->SetLoginTimeout(kSourceTimeoutSeconds);
    m_pSourceDatabase->SetQueryTimeout(kSourceTimeoutSeconds);
}

CExcelTableUzleZdrojeSilSkup::~CExcelTableUzleZdrojeSilSkup()
{
    if (m_pSourceDatabase->IsOpen())
        m_pSourceDatabase->Close();
}

const CExcelTableUzleZdrojeSilSkup::Columns& CExcelTableUzleZdrojeSilSkup::GetColumns() const
{
    // The row orders a transfer, which reads the cells it needs; each header is its field.
    static const Columns columns = [] {
        Columns declared;
        for (const char* field : {"ZdrDsn", "ZdrGidUzlu", "ZdrNazUzlu", "ZdrSkup", "ZdrOrgVsechnyOso",
                                  "ZdrOrgHlavniOso", "CilSkup", "DelSkup", "DelOrg"})
            declared.push_back(Column::Computed(field, field, 100));
        return declared;
    }();
    return columns;
}

std::unique_ptr<CRsAnZdrojeSily> CExcelTableUzleZdrojeSilSkup::CreateSet()
{
    return Resources(GetExchange()->GetDatabase());
}

std::unique_ptr<CRsAnZdrojeSily> CExcelTableUzleZdrojeSilSkup::Resources(CZyrDatabase* database)
{
    auto set = std::make_unique<CRsAnZdrojeSily>(database);
    set->InitializeWithoutLookups();
    // Resources of a group are told apart by their order, not by their names.
    set->SkipNazAnZdrojeUniqueKey();
    return set;
}

void CExcelTableUzleZdrojeSilSkup::AddNewResource(CRsAnZdrojeSily& resources)
{
    resources.SetFilter(QStringLiteral("AnZdroje.nAnZdroje = -1"));
    if (!resources.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Zdroje")));
    resources.AddNew();
}

QString CExcelTableUzleZdrojeSilSkup::TableOpenFailure(const QString& table)
{
    return QStringLiteral("Nepodařilo se otevřít tabulku '") + ZyrTableCaption(table) + QStringLiteral("' !");
}

void CExcelTableUzleZdrojeSilSkup::SaveOrFail(CZyrRecordset& set, const QString& table)
{
    if (!set.Update())
        ZyrThrowDbError(QStringLiteral("Záznam tabulky '") + ZyrTableCaption(table) +
                        QStringLiteral("' nelze uložit !"));
}

void CExcelTableUzleZdrojeSilSkup::UpdateRecord()
{
    // The record the import started for the row is never written.
    if (m_pRecordset->m_nEditMode != CRecordset::noMode)
        m_pRecordset->CancelUpdate();
    try {
        TransferRow();
    } catch (const CDBException&) {
        if (m_pSourceDatabase->IsOpen())
            m_pSourceDatabase->Close();
        throw;
    }
}

void CExcelTableUzleZdrojeSilSkup::TransferRow()
{
    if (m_pSourceDatabase->IsOpen())
        m_pSourceDatabase->Close();
    if (!IsSameSourceNode())
        ClearKeyPairs();
    m_nSourceNode = 0;
    m_nOwnNode = 0;
    m_nTargetGroup = 0;
    m_nSourceGroup = 0;
    m_nAllPersonsOrg = 0;
    m_nContactPersonsOrg = 0;

    OpenSourceDatabase();
    FindSourceNode();
    m_nOwnNode = GetOwnNode();
    if (m_nOwnNode == 0)
        ZyrThrowDbError(QStringLiteral("V cílové databázi se nepodařilo najít vlastní uzel !"));
    FindTargetGroup();
    if (!ValueOf(Cell("DelSkup")).isEmpty())
        EmptyTargetGroup();
    ReadSourceGroup();
    m_nAllPersonsOrg = FindNamedOrg(ValueOf(Cell("ZdrOrgVsechnyOso")));
    m_nContactPersonsOrg = FindNamedOrg(ValueOf(Cell("ZdrOrgHlavniOso")));
    MatchOrgsByName();
    ClearMatchedOrgs();
    CreateMissingOrgs();
    TakeOverOrgs();
    CopyGroupResources();
    AddOrgPersonsAsResources(0);
    AddOrgPersonsAsResources(1);
    if (m_pSourceDatabase->IsOpen())
        m_pSourceDatabase->Close();
    m_strPreviousSourceNode = ValueOf(Cell("ZdrGidUzlu"));
}

void CExcelTableUzleZdrojeSilSkup::OpenSourceDatabase()
{
    const QString dsn = ValueOf(Cell("ZdrDsn"));
    if (dsn.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl zadán zdroj dat zdrojové databáze !"));
    CZyrCore* core = ZyrAppCore();
    m_bSameDatabase = core && dsn == core->GetDsn();
    if (m_bSameDatabase)
        return;
    ZyrOpenDataSource(*m_pSourceDatabase, dsn);
}

void CExcelTableUzleZdrojeSilSkup::FindSourceNode()
{
    const QString gid = ValueOf(Cell("ZdrGidUzlu"));
    if (gid.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl zadán identifikátor zdrojového uzlu !"));
    CRsUzle nodes(GetSourceDatabase());
    nodes.InitializeWithoutLookups();
    nodes.SetFilter(MakeEqualsStringCondition(QStringLiteral("gUzlu"), gid));
    if (!nodes.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Uzle")));
    m_nSourceNode = nodes.IsEOF() ? 0 : nodes.m_nUzlu;
    nodes.Close();
    if (!ZyrIsSetKey(m_nSourceNode)) {
        m_nSourceNode = 0;
        ZyrThrowDbError(QStringLiteral("Ve zdrojové databázi se nepodařilo najít uzel '") +
                        ValueOf(Cell("ZdrNazUzlu")) + QStringLiteral("' pro GID = '") + gid + QStringLiteral("' !"));
    }
}

void CExcelTableUzleZdrojeSilSkup::FindTargetGroup()
{
    const QString ident = ValueOf(Cell("CilSkup"));
    if (ident.isEmpty())
        return;
    CRsSkupiny groups(GetTargetDatabase());
    groups.InitializeWithoutLookups();
    groups.SetFilter(TargetNodeCondition() + QStringLiteral(" AND ") +
                     MakeEqualsStringCondition(QStringLiteral("IdeSkupiny"), ident));
    if (!groups.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Skupiny")));
    if (!groups.IsEOF()) {
        m_nTargetGroup = m_nLastTargetGroup = groups.m_nSkupiny;
        return;
    }
    CheckTextFits(groups, ident, &groups.m_strIdeSkupiny);
    groups.AddNew();
    groups.m_strIdeSkupiny = ident;
    groups.m_strNazSkupiny = QStringLiteral("Skupina ") + ident;
    CheckTextFits(groups, groups.m_strNazSkupiny, &groups.m_strNazSkupiny);
    SaveOrFail(groups, QStringLiteral("Skupiny"));
    m_nTargetGroup = m_nLastTargetGroup = groups.m_nSkupiny;
}

void CExcelTableUzleZdrojeSilSkup::EmptyTargetGroup()
{
    if (m_nTargetGroup == 0)
        return;
    const std::unique_ptr<CRsAnZdrojeSily> resources = Resources(GetTargetDatabase());
    resources->SetFilter(MakeEqualsCondition(QStringLiteral("AnZdroje.nSkupiny"), m_nTargetGroup));
    if (!resources->Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Zdroje")));
    std::vector<long> keys;
    for (; !resources->IsEOF(); resources->MoveNextRow())
        keys.push_back(resources->m_nAnZdroje);
    resources->Close();
    for (const long key : keys)
        DeleteWithDependants(ZyrRecordsetClassOf<CRsAnZdrojeSily>(), key);
}

void CExcelTableUzleZdrojeSilSkup::DeleteWithDependants(const CZyrRecordsetClass* recordsetClass, long key)
{
    CZyrTransactionDelete remove(recordsetClass, key, GetOwnerCommand());
    remove.SetDeleteDependants(true);
    if (!remove.Execute())
        ZyrThrowDbError(remove.GetErrorText());
}

void CExcelTableUzleZdrojeSilSkup::ReadSourceGroup()
{
    const QString ident = ValueOf(Cell("ZdrSkup"));
    if (ident.isEmpty())
        return;
    CRsSkupiny groups(GetSourceDatabase());
    groups.InitializeWithoutLookups();
    groups.SetFilter(SourceNodeCondition() + QStringLiteral(" AND ") +
                     MakeEqualsStringCondition(QStringLiteral("IdeSkupiny"), ident));
    if (!groups.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Skupiny")));
    if (groups.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít zdrojovou skupinu '") + ZyrQuotedValue(ident) +
                        QStringLiteral("' !"));
    m_nSourceGroup = groups.m_nSkupiny;
    groups.Close();

    CRsAnZdrojeSily resources(GetSourceDatabase());
    resources.Initialize();
    resources.m_pOrg->SetUsed();
    resources.m_pOrg->InitializeWithoutLookups();
    resources.RemoveUnusedLookups();
    resources.SetFilter(MakeEqualsCondition(QStringLiteral("AnZdroje.nSkupiny"), m_nSourceGroup));
    if (!resources.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Zdroje")));
    for (; !resources.IsEOF(); resources.MoveNextRow()) {
        if (ZyrIsSetKey(resources.m_nOrg))
            AddKeyPair(kOrgPairs, resources.m_nOrg, 0).m_name = resources.m_pOrg->m_strNazOrg;
    }
}

long CExcelTableUzleZdrojeSilSkup::FindNamedOrg(const QString& name)
{
    if (name.isEmpty())
        return 0;
    CRsOrg orgs(GetSourceDatabase());
    orgs.InitializeWithoutLookups();
    orgs.SetFilter(SourceNodeCondition() + QStringLiteral(" AND ") +
                   MakeEqualsStringCondition(QStringLiteral("NazOrg"), name));
    if (!orgs.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Org")));
    if (orgs.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít organizaci '") + ZyrQuotedValue(name) +
                        QStringLiteral("' !"));
    AddKeyPair(kOrgPairs, orgs.m_nOrg, 0).m_name = orgs.m_strNazOrg;
    return orgs.m_nOrg;
}

void CExcelTableUzleZdrojeSilSkup::SetTranslatedOwners(const CRsAnZdrojeSily& source, CRsAnZdrojeSily& target)
{
    const long org = GetTargetKey(kOrgPairs, source.m_nOrg);
    const long processorOrg = GetTargetKey(kOrgPairs, source.m_nOrgZpr);
    long unit = GetTargetKey(kUnitPairs, source.m_nOrgStrukt);
    long function = GetTargetKey(kFunctionPairs, source.m_nFunkce);
    const long person = GetTargetKey(kPersonPairs, source.m_nOsoby);
    if (person != 0 && function == 0 && unit == 0)
        FindMainFunction(person, unit, function);
    for (const auto& [field, key] : {std::pair{&target.m_nOrg, org}, std::pair{&target.m_nOrgZpr, processorOrg},
                                     std::pair{&target.m_nOrgStrukt, unit}, std::pair{&target.m_nFunkce, function},
                                     std::pair{&target.m_nOsoby, person}}) {
        if (key != 0)
            SetLongOrNull(*field, key, target);
    }
}

void CExcelTableUzleZdrojeSilSkup::AddCopiedResource(const CRsAnZdrojeSily& source, CRsAnZdrojeSily& target,
                                                     const QString& name, long order, long workplace)
{
    AddNewResource(target);
    target.m_strNazAnZdroje = name;
    target.m_nSkupiny = m_nTargetGroup;
    SetTranslatedOwners(source, target);
    if (workplace != 0)
        target.m_nPracov = workplace;
    target.m_nKodTypu = source.m_nKodTypu;
    target.m_strMnoStav = source.m_strMnoStav;
    target.m_strMnoStavPoz = source.m_strMnoStavPoz;
    target.m_strMnoDod = source.m_strMnoDod;
    target.m_strMnoDodPoz = source.m_strMnoDodPoz;
    target.m_strMnoDodSml = source.m_strMnoDodSml;
    target.m_strJeRid = source.m_strJeRid;
    target.m_strJeVyk = source.m_strJeVyk;
    target.m_nPorSkupiny = order;
    SaveOrFail(target, QStringLiteral("Zdroje"));
    target.Close();
}

std::unique_ptr<CRsAnZdrojeSily> CExcelTableUzleZdrojeSilSkup::SourceGroupResources()
{
    std::unique_ptr<CRsAnZdrojeSily> source = Resources(GetSourceDatabase());
    source->SetFilter(MakeEqualsCondition(QStringLiteral("AnZdroje.nSkupiny"), m_nSourceGroup));
    source->SetSort(QStringLiteral("PorSkupiny"));
    if (!source->Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Zdroje")));
    return source;
}

void CExcelTableUzleZdrojeSilSkup::CopyGroupResources()
{
    if (m_nSourceGroup == 0 || m_nTargetGroup == 0)
        return;
    const std::unique_ptr<CRsAnZdrojeSily> source = SourceGroupResources();
    const std::unique_ptr<CRsAnZdrojeSily> target = Resources(GetTargetDatabase());
    long n = CountTargetGroupResources(*target);
    for (; !source->IsEOF(); source->MoveNextRow()) {
        ++n;
        const SResourceCopy copy = PlanCopy(*source, *target);
        AddCopiedResource(*source, *target, copy.name, n, copy.workplace);
    }
}

CExcelTableUzleZdrojeSilSkup::SResourceCopy CExcelTableUzleZdrojeSilSkup::PlanCopy(const CRsAnZdrojeSily& source,
                                                                                   CRsAnZdrojeSily& target)
{
    const QString name = MakeUniqueResourceName(source.m_strNazAnZdroje, target);
    if (GetTargetKey(kWorkplacePairs, source.m_nPracov) == 0)
        TakeOverWorkplace(source.m_nPracov, 0);
    return {.name = name, .workplace = GetTargetKey(kWorkplacePairs, source.m_nPracov)};
}

void CExcelTableUzleZdrojeSilSkup::AddOrgPersonsAsResources(int mode)
{
    const long sourceOrg = mode == 0 ? m_nAllPersonsOrg : m_nContactPersonsOrg;
    if (m_nTargetGroup == 0 || sourceOrg == 0)
        return;
    const long targetOrg = GetTargetKey(kOrgPairs, sourceOrg);
    if (targetOrg == 0)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít cílovou organizaci ke zdrojové organizaci číslo ") +
                        QString::number(sourceOrg) + QStringLiteral(" !"));
    CRsOsoby persons(GetTargetDatabase());
    persons.InitializeWithoutLookups();
    QString filter = MakeEqualsCondition(QStringLiteral("nOrg"), targetOrg);
    if (mode == 1)
        filter += QStringLiteral(" AND OrgKontakt IS NOT NULL");
    persons.SetFilter(filter);
    // Numbered in the order the persons were entered, whatever order the database keeps its rows in.
    persons.SetOrderBy(QStringLiteral("nOsoby"));
    if (!persons.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Osoby")));
    std::vector<long> keys;
    for (; !persons.IsEOF(); persons.MoveNextRow())
        keys.push_back(persons.m_nOsoby);
    persons.Close();
    const std::unique_ptr<CRsAnZdrojeSily> target = Resources(GetTargetDatabase());
    long n = CountTargetGroupResources(*target);
    for (const long person : keys) {
        ++n;
        const QString number = QString::number(n).rightJustified(3, u'0');
        const QString name =
            MakeUniqueResourceName(QStringLiteral("Člen skupiny ") + ValueOf(Cell("CilSkup")) + u' ' + number, *target);
        long unit = 0;
        long function = 0;
        FindMainFunction(person, unit, function);
        AddNewResource(*target);
        target->m_strNazAnZdroje = name;
        target->m_nSkupiny = m_nTargetGroup;
        target->m_nOrg = targetOrg;
        target->m_nOsoby = person;
        if (unit != 0)
            target->m_nOrgStrukt = unit;
        if (function != 0)
            target->m_nFunkce = function;
        target->m_nPorSkupiny = n;
        target->m_strMnoStav = QStringLiteral("1.000");
        SaveOrFail(*target, QStringLiteral("Zdroje"));
        target->Close();
    }
}

CZyrDatabase* CExcelTableUzleZdrojeSilSkup::GetSourceDatabase() const
{
    return m_bSameDatabase ? GetTargetDatabase() : m_pSourceDatabase.get();
}

CZyrDatabase* CExcelTableUzleZdrojeSilSkup::GetTargetDatabase() const
{
    return GetExchange()->GetDatabase();
}

CZyrTransaction* CExcelTableUzleZdrojeSilSkup::GetOwnerCommand() const
{
    return static_cast<CExcelExchange*>(GetExchange())->GetCommand();
}

QString CExcelTableUzleZdrojeSilSkup::TargetNodeCondition(const QString& column) const
{
    return MakeEqualsCondition(column, m_nOwnNode);
}

QString CExcelTableUzleZdrojeSilSkup::SourceNodeCondition(const QString& column) const
{
    return MakeEqualsCondition(column, m_nSourceNode);
}

QString CExcelTableUzleZdrojeSilSkup::MakeEqualsStringCondition(const QString& column, const QString& text)
{
    return SqlTextEquals(column, text);
}

CTablePkZdrCil* CExcelTableUzleZdrojeSilSkup::FindKeyPair(const QString& table, long sourceKey) const
{
    return m_keyPairs.Find(table, sourceKey);
}

long CExcelTableUzleZdrojeSilSkup::GetTargetKey(const QString& table, long sourceKey) const
{
    return m_keyPairs.GetTargetKey(table, sourceKey);
}

CTablePkZdrCil& CExcelTableUzleZdrojeSilSkup::AddKeyPair(const QString& table, long sourceKey, long targetKey)
{
    return m_keyPairs.Add(table, sourceKey, targetKey);
}

bool CExcelTableUzleZdrojeSilSkup::IsSameSourceNode() const
{
    return ValueOf(Cell("ZdrGidUzlu")) == m_strPreviousSourceNode;
}

void CExcelTableUzleZdrojeSilSkup::AddTakenOverName(const QString& name)
{
    if (!m_takenOverNames.contains(name))
        m_takenOverNames.append(name);
}

QString CExcelTableUzleZdrojeSilSkup::MakeUniqueResourceName(const QString& name, CRsAnZdrojeSily& resources)
{
    const QString node = TargetNodeCondition(QStringLiteral("AnZdroje.nUzlu")) + QStringLiteral(" AND ");
    const auto taken = [&](const QString& candidate) {
        return resources.CountWhere(node +
                                    MakeEqualsStringCondition(QStringLiteral("AnZdroje.NazAnZdroje"), candidate)) > 0;
    };
    if (!taken(name))
        return name;
    const long counted =
        resources.CountWhere(node + SqlLike(QStringLiteral("AnZdroje.NazAnZdroje"), name, EZyrLike::Prefix));
    // The count alone may name a resource already there ("Hasiči 3" beside "Hasiči"): number on.
    QString result;
    for (long c = counted + 1;; ++c) {
        result = name + u' ' + QString::number(c);
        if (!TextFits(resources, result, &resources.m_strNazAnZdroje))
            ZyrThrowDbError(QStringLiteral("Nelze vytvořit bezpečný název zdroje pro '") + ZyrQuotedValue(name) +
                            QStringLiteral("' !"));
        if (!taken(result))
            return result;
    }
}

long CExcelTableUzleZdrojeSilSkup::CountTargetGroupResources(CRsAnZdrojeSily& resources)
{
    return resources.CountWhere(TargetNodeCondition(QStringLiteral("AnZdroje.nUzlu")) + QStringLiteral(" AND ") +
                                MakeEqualsCondition(QStringLiteral("AnZdroje.nSkupiny"), m_nTargetGroup));
}

void CExcelTableUzleZdrojeSilSkup::FindMainFunction(long person, long& unit, long& function)
{
    CRsOsobyFunkce links(GetTargetDatabase());
    links.Initialize();
    links.m_pFunkce->SetUsed();
    links.m_pFunkce->InitializeWithoutLookups();
    links.RemoveUnusedLookups();
    links.SetFilter(MakeEqualsCondition(QStringLiteral("OsobyFunkce.nOsoby"), person));
    if (!links.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("OsobyFunkce")));
    for (; !links.IsEOF(); links.MoveNextRow()) {
        if (links.m_strJeHlavni == QLatin1String("A")) {
            function = links.m_nFunkce;
            unit = links.m_pFunkce->m_nOrgStrukt;
            return;
        }
        if (function == 0) {
            function = links.m_nFunkce;
            unit = links.m_pFunkce->m_nOrgStrukt;
        }
    }
}
