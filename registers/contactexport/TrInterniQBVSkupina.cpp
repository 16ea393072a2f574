#include "registers/contactexport/TrInterniQBVSkupina.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "registers/contactexport/MinistryOrganisation.h"
#include "registers/contactexport/PersonFunctionJoin.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"

#include <vector>

namespace {

constexpr long kOldMembersRowset = 20;
constexpr long kFunctionsRowset = 500;

QString NodeTerm(const QString& column)
{
    return SqlKeyTerm(column, QLatin1StringView(" = "), CTrInterniQBVSkupina::kNode);
}

void AppendTerms(QString& condition, std::initializer_list<const char16_t*> terms)
{
    for (const char16_t* term : terms)
        condition += QString::fromUtf16(term);
}

} // namespace

bool CTrInterniQBVSkupina::Exec()
{
    QString caption;
    QString code;
    QString prefix;
    GetGroupTexts(caption, code, prefix);
    DeleteOldMembers(code);
    const long ministry = FindMinistryOrganisation(GetDatabase(), kNode, QStringLiteral("v Org"));

    CRsOsobyFunkce functions(GetDatabase());
    JoinFunctionAndUnit(functions, true);
    functions.SetMultiFetch(kFunctionsRowset,
                            QStringLiteral("OsobyFunkce.nOsoby, Funkce.nFunkce, OrgStrukt.nOrgStrukt, OrgStrukt.nOrg"));
    QString selection;
    GetSelectionCondition(selection);
    functions.SetFilter(NodeTerm(QStringLiteral("OsobyFunkce.nUzlu")));
    functions.AddFilter(SqlKeyTerm(QStringLiteral("Osoby.nOrg"), QLatin1StringView(" = "), ministry));
    functions.AddFilter(QStringLiteral("JeHlavni = 'A'"));
    functions.AddFilter(u'(' + selection + u')');
    functions.SetSort(QStringLiteral("OrgStrukt.IdeOrgStrukt, Funkce.NazFunkce, Osoby.Prijmeni"));
    functions.OpenOrThrow();

    CRsAnZdrojeSily members(GetDatabase());
    members.Initialize();
    members.m_pSkupiny->SetUsed();
    members.m_pSkupiny->InitializeWithoutLookups();
    members.m_pSkupiny->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    members.RemoveUnusedLookups();
    const auto key = [&functions](const char* column) {
        return CZyrRecordset::TextToLong(functions.GetFieldTextByName(QLatin1String(column), true));
    };
    long count = 0;
    for (; !functions.IsEOF(); functions.MoveNextRow()) {
        ++count;
        const QString number = QString::number(count).rightJustified(3, u'0');
        members.SetEmptyFilter();
        members.OpenOrThrow();
        members.AddNew();
        members.m_strIdeAnZdroje = prefix + number;
        members.m_strNazAnZdroje = caption + u' ' + number;
        members.m_nPorSkupiny = count;
        members.m_nOsoby = key("nOsoby");
        members.m_nOrg = key("nOrg");
        members.m_nOrgStrukt = key("nOrgStrukt");
        members.m_nFunkce = key("nFunkce");
        members.m_strMnoStav = QStringLiteral("1");
        members.m_pSkupiny->m_strIdeSkupiny = code;
        members.m_pSkupiny->m_strNazSkupiny = caption;
        // A member that cannot be added fails the run, which leaves the previous group in place.
        if (!members.Update())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit člena skupiny ") + prefix + number + u'.');
        members.Close();
    }
    functions.Close();
    return true;
}

void CTrInterniQBVSkupina::DeleteOldMembers(const QString& code)
{
    CRsAnZdrojeSily old(GetDatabase());
    old.Initialize();
    old.m_pSkupiny->SetUsed();
    old.m_pSkupiny->InitializeWithoutLookups();
    old.RemoveUnusedLookups();
    old.SetMultiFetch(kOldMembersRowset, QStringLiteral("IdeAnZdroje"));
    old.SetFilter(NodeTerm(QStringLiteral("AnZdroje.nUzlu")) + QStringLiteral(" AND ") +
                  SqlTextTerm(QStringLiteral("IdeSkupiny"), code));
    old.OpenOrThrow();
    std::vector<long> keys;
    for (; !old.IsEOF(); old.MoveNextRow())
        keys.push_back(CZyrRecordset::TextToLong(old.GetFieldText(0, true, true)));
    old.Close();
    for (const long key : keys) {
        CZyrTransactionDelete remove(ZyrRecordsetClassOf<CRsAnZdrojeSily>(), key, this);
        remove.SetDeleteDependants(true);
        if (!remove.Execute())
            ZyrThrowDbError(remove.GetErrorText());
    }
}

void CTrInterniQBVSpojZvl::GetSelectionCondition(QString& condition) const
{
    AppendTerms(condition, {u"Funkce.NazFunkce Like 'sekr%' OR ", u"Funkce.NazFunkce Like '%řed%' OR ",
                            u"Funkce.NazFunkce Like '%nám%' OR ", u"Funkce.NazFunkce Like '%ministr%' OR ",
                            u"Funkce.NazFunkce Like '%tajemn%' OR ", u"Funkce.NazFunkce Like 'vrchní%' OR ",
                            u"Funkce.NazFunkce Like 'garáž%' OR ", u"Funkce.NazFunkce Like 'zastupujicí%' OR ",
                            u"Funkce.NazFunkce Like 'tiskový mluvčí'"});
}

void CTrInterniQBVSpojZvl::GetGroupTexts(QString& caption, QString& code, QString& prefix) const
{
    caption = QStringLiteral("Důležité kontakty");
    code = QStringLiteral("DUL_KONT");
    prefix = QStringLiteral("DK");
}

void CTrInterniQBVSpoj030::GetSelectionCondition(QString& condition) const
{
    condition += QStringLiteral("OrgStrukt.IdeOrgStrukt Like '030%'");
}

void CTrInterniQBVSpoj030::GetGroupTexts(QString& caption, QString& code, QString& prefix) const
{
    caption = QStringLiteral("Odbor krizového řízení");
    code = QStringLiteral("030");
    prefix = QStringLiteral("030");
}

void CTrInterniQBVSpojZvlOck::GetSelectionCondition(QString& condition) const
{
    AppendTerms(condition,
                {u"Funkce.NazFunkce Like 'bezpečnostní%' OR ", u"Funkce.NazFunkce Like 'diplomat%' OR ",
                 u"Funkce.NazFunkce = 'garážmistr' OR ",       u"Funkce.NazFunkce Like 'hlavní%' OR ",
                 u"Funkce.NazFunkce Like 'ministr%' OR ",      u"Funkce.NazFunkce Like 'náměst%' OR ",
                 u"Funkce.NazFunkce Like 'pověřen%' OR ",      u"Funkce.NazFunkce = 'PS PČR' OR ",
                 u"Funkce.NazFunkce Like 'ředitel%' OR ",      u"Funkce.NazFunkce = 'řidič' OR ",
                 u"Funkce.NazFunkce Like 'ŘP%' OR ",           u"Funkce.NazFunkce = 'sekretariát' OR ",
                 u"Funkce.NazFunkce Like 'spisovna%' OR ",     u"Funkce.NazFunkce Like 'správní%' OR ",
                 u"Funkce.NazFunkce Like 'tajemn%' OR ",       u"Funkce.NazFunkce = 'vedoucí kanceláře ministra' OR ",
                 u"Funkce.NazFunkce Like 'vládní%' OR ",       u"Funkce.NazFunkce Like 'VO%' OR ",
                 u"Funkce.NazFunkce Like 'vrchní%' OR ",       u"Funkce.NazFunkce Like 'ZŘ%' OR ",
                 u"OrgStrukt.IdeOrgStrukt Like '030%' OR ",    u"OrgStrukt.IdeOrgStrukt Like '090%' OR ",
                 u"OrgStrukt.IdeOrgStrukt Like '080%' OR ",    u"OrgStrukt.IdeOrgStrukt Like '070%' OR ",
                 u"OrgStrukt.IdeOrgStrukt Like '060%'"});
}

void CTrInterniQBVSpojZvlOck::GetGroupTexts(QString& caption, QString& code, QString& prefix) const
{
    caption = QStringLiteral("Kontakty pro očkování");
    code = QStringLiteral("OCK_KONT");
    prefix = QStringLiteral("OK");
}
