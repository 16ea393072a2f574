/*
 * Declares the fixture's recordsets: each constructor names its table and binds the columns to
 * members, and the test kit can create the tables from the same declarations. CRsFixOsoby ties the
 * others together by taking them in as lookups, detail and child. Its two pseudo-columns are
 * worked out on two paths, from field texts in a bulk fetch and from the members otherwise, so a
 * change to one path has to be made in the other too.
 */
#include "framework/data/testkit/ZyrFixtureRecordsets.h"

#include "framework/util/NumberText.h"

CRsFixOrg::CRsFixOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Org"));
    AddKeyColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddGuidColumn(QStringLiteral("gOrg"), &m_gOrg, 36);
    AddColumn(QStringLiteral("IdeOrg"), &m_strIdeOrg, 20);
    AddColumn(QStringLiteral("NazOrg"), &m_strNazOrg, 100);
}

void CRsFixOrg::DefineUniqueKey()
{
    CZyrUniqFilter code(this);
    code.AddText(&m_strIdeOrg, QStringLiteral("IdeOrg"));
    AddUniqueFilter(code);
}

CRsFixOrgStrukt::CRsFixOrgStrukt(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgStrukt"));
    // The three tree columns are named here with their roles and again below as ordinary columns
    // on the same members, so a renamed column changes in both places.
    SetParentColumn(&m_nOrgStruktVys, QStringLiteral("nOrgStruktVys"));
    SetOrderColumn(&m_nPorOrgStrukt, QStringLiteral("PorOrgStrukt"));
    SetWbsColumn(&m_strWbsOrgStrukt, QStringLiteral("WbsOrgStrukt"));
    AddKeyColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddGuidColumn(QStringLiteral("gOrgStrukt"), &m_gOrgStrukt, 36);
    AddColumn(QStringLiteral("NazOrgStrukt"), &m_strNazOrgStrukt, 100);
    AddColumn(QStringLiteral("nOrgStruktVys"), &m_nOrgStruktVys);
    AddColumn(QStringLiteral("PorOrgStrukt"), &m_nPorOrgStrukt);
    AddColumn(QStringLiteral("WbsOrgStrukt"), &m_strWbsOrgStrukt);
}

CRsOsobyDopl::CRsOsobyDopl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OsobyDopl"));
    AddKeyColumn(QStringLiteral("nOsobyDopl"), &m_nOsobyDopl);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("PoznOsoby"), &m_strPoznOsoby);
}

CRsFixSpoje::CRsFixSpoje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Spoje"));
    AddKeyColumn(QStringLiteral("nSpoje"), &m_nSpoje);
    AddGuidColumn(QStringLiteral("gSpoje"), &m_gSpoje, 36);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("KodSpoje"), &m_strKodSpoje, 10);
    AddColumn(QStringLiteral("TextSpoje"), &m_strTextSpoje, 100);
}

CRsFixOsoby::CRsFixOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Osoby"));
    AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddGuidColumn(QStringLiteral("gOsoby"), &m_gOsoby, 36);
    AddColumn(QStringLiteral("IdeOsoby"), &m_strIdeOsoby, 20);
    AddColumn(QStringLiteral("Jmeno"), &m_strJmeno, 50);
    AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni, 50);
    AddColumn(QStringLiteral("DatNaroz"), &m_datNaroz);
    // Both decimals are kept as text, while KoefOsoby is a double.
    AddNumericColumn(QStringLiteral("MzdaOsoby"), &m_strMzdaOsoby, kZyrMoneyPrecision, kZyrMoneyScale);
    AddNumericColumn(QStringLiteral("UvazOsoby"), &m_strUvazOsoby, 10, 2);
    AddColumn(QStringLiteral("KoefOsoby"), &m_dKoefOsoby);
    AddColumn(QStringLiteral("JeAktivni"), &m_strJeAktivni, 1);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    // The joins use the foreign keys bound just above. Each joined recordset is built on the same
    // database and handed over by unique_ptr.
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsFixOrg>(pDatabase));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsFixOrgStrukt>(pDatabase));
    // Ownership moves to this recordset, so the plain pointers m_pDopl and m_pSpoje must not be
    // deleted. Both are tied to the person through their nOsoby column.
    m_pDopl = AddDetail(QStringLiteral("nOsoby"), QStringLiteral("Osoby_nOsoby_Mf"),
                        std::make_unique<CRsOsobyDopl>(pDatabase));
    m_pSpoje =
        AddChild(QStringLiteral("nOsoby"), QStringLiteral("Spoje_nOsoby_Mf"), std::make_unique<CRsFixSpoje>(pDatabase));
    AddVariable(QStringLiteral("varCeleJmeno"), &m_varCeleJmeno, QStringLiteral("Osoby.Prijmeni"));
    AddMoneyVariable(QStringLiteral("varMzdaRocni"), &m_varMzdaRocni);
}

void CRsFixOsoby::DefineUniqueKey()
{
    CZyrUniqFilter code(this);
    code.AddText(&m_strIdeOsoby, QStringLiteral("IdeOsoby"));
    AddUniqueFilter(code);
    // The organisation is part of this key, so persons of the same name in organisations 1 and 2
    // do not clash.
    CZyrUniqFilter name(this);
    name.AddText(&m_strPrijmeni, QStringLiteral("Prijmeni"));
    name.AddText(&m_strJmeno, QStringLiteral("Jmeno"));
    name.AddKey(&m_nOrg, QStringLiteral("nOrg"), true);
    AddUniqueFilter(name);
}

void CRsFixOsoby::OnRowChanged()
{
    // Outside a bulk fetch the members hold the row, and CalculateFields works from them.
    if (!IsMultiFetch())
        return;
    m_varCeleJmeno = GetFieldTextByName(QStringLiteral("Osoby.Jmeno")) + QLatin1Char(' ') +
                     GetFieldTextByName(QStringLiteral("Osoby.Prijmeni"));
    // The salary goes in as text and is not turned into a double here: 1000.50 gives twelve times
    // as much, 12006.
    m_varMzdaRocni =
        MultiplyNumberText(GetFieldTextByName(QStringLiteral("Osoby.MzdaOsoby"), true), QStringLiteral("12"), 2);
}

void CRsFixOsoby::CalculateFields()
{
    // Must give the same values as OnRowChanged, or a list and a single row would show one person
    // differently.
    m_varCeleJmeno = m_strJmeno + QLatin1Char(' ') + m_strPrijmeni;
    m_varMzdaRocni = MultiplyNumberText(m_strMzdaOsoby, QStringLiteral("12"), 2);
}
