#include "registers/resources/RsSkupiny.h"

#include "app/core/RsDoc.h"
#include "app/core/RsTypy.h"
#include "framework/data/ZyrUniqFilter.h"
#include "registers/codes/NodeIdentifier.h"
#include "registers/resources/RsAnZdroje.h"

CRsSkupiny::CRsSkupiny(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Skupiny"));
    // A group is picked on a resource, never created from it.
    SetLookupPolicy(EZyrLookupPolicy::Find);
    AddKeyColumn(QStringLiteral("nSkupiny"), &m_nSkupiny);
    AddGuidColumn(QStringLiteral("gSkupiny"), &m_gSkupiny);
    AddColumn(QStringLiteral("nTypuSkupiny"), &m_nTypuSkupiny);
    AddColumn(QStringLiteral("IdeSkupiny"), &m_strIdeSkupiny);
    AddColumn(QStringLiteral("NazSkupiny"), &m_strNazSkupiny);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("nDocPopSkupiny"), &m_nDocPopSkupiny);
    AddVariable(QStringLiteral("varNazIdeSkupiny"), &m_varNazIdeSkupiny);
    AddVariable(QStringLiteral("varMnoStavZdrojeSily"), &m_varMnoStavZdrojeSily);
    AddVariable(QStringLiteral("varMnoStavZdrojeProstr"), &m_varMnoStavZdrojeProstr);
    AddVariable(QStringLiteral("varMnoStavZdrojeSluzby"), &m_varMnoStavZdrojeSluzby);
    m_pDocPopSkupiny =
        AddLookup(&m_nDocPopSkupiny, QStringLiteral("nDocPopSkupiny"), std::make_unique<CRsDoc>(pDatabase));
    m_pTypySkupiny = AddLookup(&m_nTypuSkupiny, QStringLiteral("nTypuSkupiny"), std::make_unique<CRsTypy>(pDatabase));
    m_pTypySkupiny->SetSourceName(QStringLiteral("TypySkupiny"));
}

void CRsSkupiny::ClearLookupText()
{
    m_strIdeSkupiny.clear();
    m_strNazSkupiny.clear();
}

void CRsSkupiny::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazIdeSkupiny.clear();
    ClearComputedFields();
}

void CRsSkupiny::OnRowChanged()
{
    CRsBase::OnRowChanged();
    OnBeforeOpen();
    if (IsEOF())
        return;
    m_varNazIdeSkupiny = GetFieldTextByName(QStringLiteral("NazSkupiny")) + QStringLiteral(" (") +
                         GetFieldTextByName(QStringLiteral("IdeSkupiny")) + QStringLiteral(")");
}

void CRsSkupiny::ClearComputedFields()
{
    m_varMnoStavZdrojeSily.clear();
    m_varMnoStavZdrojeProstr.clear();
    m_varMnoStavZdrojeSluzby.clear();
}

void CRsSkupiny::CalculateFields()
{
    ClearComputedFields();
    if (!m_bCalcResourceCounts)
        return;
    CRsAnZdroje resources(GetDatabase());
    const auto count = [this, &resources](long kind, QString& text) {
        const long n = resources.CountWhere(QStringLiteral("nSkupiny = ") + QString::number(m_nSkupiny) +
                                            QStringLiteral(" AND KodTypu = ") + QString::number(kind));
        if (n >= 0)
            text = QString::number(n);
    };
    count(CRsAnZdroje::kForces, m_varMnoStavZdrojeSily);
    count(CRsAnZdroje::kMeans, m_varMnoStavZdrojeProstr);
    count(CRsAnZdroje::kServices, m_varMnoStavZdrojeSluzby);
}

void CRsSkupiny::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (!m_strPresetNazSkupiny.isEmpty())
        m_strNazSkupiny = m_strPresetNazSkupiny;
    if (!m_strPresetIdeSkupiny.isEmpty())
        m_strIdeSkupiny = m_strPresetIdeSkupiny;
}

bool CRsSkupiny::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // The identifier continues the numbering of the node's groups.
    if (m_strIdeSkupiny.isEmpty())
        m_strIdeSkupiny = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdeSkupiny"));
    if (m_strNazSkupiny.isEmpty() && !m_strIdeSkupiny.isEmpty())
        m_strNazSkupiny = QStringLiteral("Skupina ") + m_strIdeSkupiny;
    return true;
}

void CRsSkupiny::DefineUniqueKey()
{
    CZyrUniqFilter identifier(this);
    identifier.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    identifier.AddText(&m_strIdeSkupiny, QStringLiteral("IdeSkupiny"));
    AddUniqueFilter(identifier);
    if (m_bIdentifierKeyOnly || IsCollectingUnique())
        return;
    CZyrUniqFilter name(this);
    name.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    name.AddText(&m_strNazSkupiny, QStringLiteral("NazSkupiny"));
    AddUniqueFilter(name);
}
