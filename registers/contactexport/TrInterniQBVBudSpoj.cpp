#include "registers/contactexport/TrInterniQBVBudSpoj.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "registers/contactexport/MinistryOrganisation.h"
#include "registers/contactexport/PersonFunctionJoin.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"

namespace {

constexpr long kFunctionsRowset = 50;

QString KeyTerm(const QString& column, long key)
{
    return SqlKeyTerm(column, QLatin1StringView(" = "), key);
}

// A unit identifier without its first character, which tells the node's numbering apart.
QString WithoutFirstCharacter(const QString& text)
{
    return text.size() > 1 ? text.mid(1) : text;
}

void PreparePersons(CRsOsoby& persons)
{
    persons.Initialize();
    persons.m_pAdresyPrech->SetUsed();
    persons.m_pAdresyPrech->InitializeWithoutLookups();
    persons.m_pAdresyTrv->SetUsed();
    persons.m_pAdresyTrv->InitializeWithoutLookups();
    persons.RemoveUnusedLookups();
}

void CopyAddress(const CRsAdresy& source, CRsAdresy& target)
{
    target.m_strUlice = source.m_strUlice;
    target.m_strMisto = source.m_strMisto;
    target.m_strPSC = source.m_strPSC;
}

int ColumnLength(const CZyrRecordset& recordset, const QString& column)
{
    for (const CZyrColumn& declared : recordset.GetColumns()) {
        if (declared.name == column)
            return declared.length > 0 ? declared.length : kZyrTextLength;
    }
    return kZyrTextLength;
}

} // namespace

CTrInterniQBVBudSpoj::CTrInterniQBVBudSpoj(long sourceNode, long targetNode)
    : m_nSourceNode(sourceNode), m_nTargetNode(targetNode)
{
}

bool CTrInterniQBVBudSpoj::Exec()
{
    const long sourceOrg = FindMinistryOrganisation(GetDatabase(), m_nSourceNode, QStringLiteral("na Bud"));
    const long targetOrg = FindMinistryOrganisation(GetDatabase(), m_nTargetNode, QStringLiteral("na Spoj"));

    CRsOsoby targets(GetDatabase());
    PreparePersons(targets);
    CRsOsoby sources(GetDatabase());
    PreparePersons(sources);
    targets.SetFilter(KeyTerm(QStringLiteral("Osoby.nUzlu"), m_nTargetNode));
    targets.AddFilter(KeyTerm(QStringLiteral("Osoby.nOrg"), targetOrg));
    targets.OpenOrThrow();
    for (; !targets.IsEOF(); targets.MoveNextRow()) {
        sources.SetFilter(KeyTerm(QStringLiteral("Osoby.nUzlu"), m_nSourceNode));
        sources.AddFilter(KeyTerm(QStringLiteral("Osoby.nOrg"), sourceOrg));
        sources.AddFilter(SqlTextEquals(QStringLiteral("Osoby.Prijmeni"), targets.m_strPrijmeni));
        sources.AddFilter(SqlTextEquals(QStringLiteral("Osoby.Jmeno"), targets.m_strJmeno));
        sources.AddFilter(SqlTextTerm(QStringLiteral("Osoby.IdeOsoby"), targets.m_strIdeOsoby.section(u'.', 0, 0)));
        if (sources.IsOpen())
            sources.Close();
        sources.OpenOrThrow();
        if (!sources.IsEOF()) {
            CopyFunctions(sources.m_nOsoby, targets.m_nOsoby, targetOrg);
            targets.Edit();
            CopyAddress(*sources.m_pAdresyPrech, *targets.m_pAdresyPrech);
            CopyAddress(*sources.m_pAdresyTrv, *targets.m_pAdresyTrv);
            if (!targets.Update())
                ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit adresy osoby ") + targets.m_strPrijmeni +
                                QStringLiteral(" !"));
        }
        sources.Close();
    }
    targets.Close();
    return true;
}

void CTrInterniQBVBudSpoj::CopyFunctions(long sourcePerson, long targetPerson, long targetOrg)
{
    CRsOsobyFunkce assignments(GetDatabase());
    JoinFunctionAndUnit(assignments);
    assignments.SetMultiFetch(kFunctionsRowset, QStringLiteral("Funkce.NazFunkce, OrgStrukt.NazOrgStrukt, "
                                                               "OrgStrukt.IdeOrgStrukt, OrgStrukt.nOrgStruktVys"));
    assignments.SetFilter(KeyTerm(QStringLiteral("OsobyFunkce.nUzlu"), m_nSourceNode));
    assignments.AddFilter(KeyTerm(QStringLiteral("OsobyFunkce.nOsoby"), sourcePerson));
    assignments.OpenOrThrow();

    CRsOsobyFunkce added(GetDatabase());
    JoinFunctionAndUnit(added);
    added.m_pFunkce->m_pOrgStrukt->SetAutoRootUnit(true);
    const int nameLength = ColumnLength(*added.m_pFunkce->m_pOrgStrukt, QStringLiteral("NazOrgStrukt"));
    const auto text = [&assignments](const char* column) {
        return assignments.GetFieldTextByName(QLatin1String(column), true, true);
    };
    for (; !assignments.IsEOF(); assignments.MoveNextRow()) {
        const QString function = text("NazFunkce");
        const QString prefix =
            WithoutFirstCharacter(ParentIdentifier(CZyrRecordset::TextToLong(text("nOrgStruktVys"))));
        const QString unitName = (prefix + QStringLiteral(" - ") + text("NazOrgStrukt")).left(nameLength);
        const QString unitId = WithoutFirstCharacter(text("IdeOrgStrukt"));
        // A second run meets the functions of the first.
        if (HoldsFunction(targetPerson, targetOrg, function, unitId))
            continue;
        added.SetEmptyFilter();
        added.OpenOrThrow();
        added.AddNew();
        CRsOrgStrukt& unit = *added.m_pFunkce->m_pOrgStrukt;
        unit.m_nOrg = targetOrg;
        unit.m_strNazOrgStrukt = unitName;
        unit.m_strIdeOrgStrukt = unitId;
        added.m_pFunkce->m_strNazFunkce = function;
        added.m_nOsoby = targetPerson;
        if (!added.Update())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit funkci ") + function + QStringLiteral(" !"));
        added.Close();
    }
    assignments.Close();
}

bool CTrInterniQBVBudSpoj::HoldsFunction(long person, long org, const QString& function, const QString& unitId)
{
    CRsOsobyFunkce held(GetDatabase());
    JoinFunctionAndUnit(held);
    held.SetMultiFetch(1, QStringLiteral("OsobyFunkce.nOsoby"));
    held.SetFilter(KeyTerm(QStringLiteral("OsobyFunkce.nOsoby"), person));
    held.AddFilter(KeyTerm(QStringLiteral("OrgStrukt.nOrg"), org));
    held.AddFilter(SqlTextTerm(QStringLiteral("Funkce.NazFunkce"), function));
    held.AddFilter(SqlTextTerm(QStringLiteral("OrgStrukt.IdeOrgStrukt"), unitId));
    held.OpenOrThrow();
    const bool holds = !held.IsEOF();
    held.Close();
    return holds;
}

QString CTrInterniQBVBudSpoj::ParentIdentifier(long parentUnit)
{
    if (!parentUnit || parentUnit == kPseudoNullLong)
        return QString();
    CRsOrgStrukt parent(GetDatabase());
    parent.InitializeWithoutLookups();
    parent.SetKeyFilter(parentUnit);
    parent.OpenOrThrow();
    const QString identifier = parent.IsEOF() ? QString() : parent.m_strIdeOrgStrukt;
    parent.Close();
    return identifier;
}
