#include "registers/contracts/RsSmlouvyProstr.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUniqFilter.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/codes/RsMJ.h"
#include "registers/resources/RsProstr.h"

CRsSmlouvyProstr::CRsSmlouvyProstr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SmlouvyProstr"));
    AddKeyColumn(QStringLiteral("nSmlouvyProstr"), &m_nSmlouvyProstr);
    AddGuidColumn(QStringLiteral("gSmlouvyProstr"), &m_gSmlouvyProstr);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("NazProstrSml"), &m_strNazProstrSml);
    AddColumn(QStringLiteral("IdeMJSml"), &m_strIdeMJSml);
    AddColumn(QStringLiteral("CenJednNakSml"), &m_strCenJednNakSml);
    AddColumn(QStringLiteral("CenJednProdSml"), &m_strCenJednProdSml);
    AddColumn(QStringLiteral("CenIndexSml"), &m_nCenIndexSml);
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
}

void CRsSmlouvyProstr::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nSmlouvy, QStringLiteral("nSmlouvy"), true);
    unique.AddText(&m_strNazProstrSml, QStringLiteral("NazProstrSml"));
    AddUniqueFilter(unique);
}

long CRsSmlouvyProstr::CatalogueMeans(CZyrDatabase* pDatabase, long node, const QString& name, const QString& unit,
                                      const std::function<bool(const QString& question)>& ask)
{
    if (name.isEmpty())
        return 0;
    const auto open = [&](CRsProstr& means) {
        means.Initialize();
        means.m_pMJ->SetUsed();
        means.m_strFilter = SqlAnd(SqlKeyTerm(QStringLiteral("Prostr.nUzlu"), QLatin1StringView(" = "), node),
                                   QStringLiteral("Prostr.NazProstr = ") + SqlTextLiteral(name));
        return means.Open();
    };
    {
        CRsProstr found(pDatabase);
        if (!open(found))
            return 0;
        if (!found.IsEOF())
            return found.m_nProstr;
    }
    if (!ask(QStringLiteral("V katalogu prostředků nebyl nalezen prostředek'") + name +
             QStringLiteral("'!\n\nPřejete si prostředek ze smlouvy přidat do katalogu prostředků?")))
        return 0;
    CRsProstr added(pDatabase);
    if (!open(added))
        return 0;
    added.AddNew();
    added.m_strNazProstr = name;
    added.m_pMJ->m_strIdeMJ = unit.isEmpty() ? QStringLiteral("-") : unit;
    if (!added.Update()) {
        added.CancelUpdate();
        return 0;
    }
    return added.GetKey();
}
