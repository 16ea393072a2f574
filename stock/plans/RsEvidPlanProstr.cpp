/*
 * Binds the columns of table EvidPlanProstr to members, defines which values tell one means from
 * another within a node, and keeps the text of the material type in step with its code. The text
 * is made when a row is read and again when a row is being filled, and is emptied when there is no
 * row.
 */
#include "stock/plans/RsEvidPlanProstr.h"

#include "framework/data/recordset/ZyrUniqFilter.h"

CRsEvidPlanProstr::CRsEvidPlanProstr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidPlanProstr"));
    AddKeyColumn(QStringLiteral("nEvidPlanProstr"), &m_nEvidPlanProstr);
    AddGuidColumn(QStringLiteral("gEvidPlanProstr"), &m_gEvidPlanProstr);
    AddColumn(QStringLiteral("GidZepo"), &m_strGidZepo);
    AddColumn(QStringLiteral("TypMat"), &m_nTypMat);
    AddColumn(QStringLiteral("Skp1Zepo"), &m_strSkp1Zepo);
    AddColumn(QStringLiteral("Skp2Zepo"), &m_strSkp2Zepo);
    AddColumn(QStringLiteral("CenIndex"), &m_nCenIndex);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr);
    AddColumn(QStringLiteral("IdeMJ"), &m_strIdeMJ);
    AddColumn(QStringLiteral("IdeMJMan"), &m_strIdeMJMan);
    AddColumn(QStringLiteral("IdeMJPom"), &m_strIdeMJPom);
    // Both coefficients are bound as ordinary texts, with no number of decimals, so they are not
    // rounded.
    AddColumn(QStringLiteral("KoefMJMan"), &m_strKoefMJMan);
    AddColumn(QStringLiteral("KoefMJPom"), &m_strKoefMJPom);
    AddColumn(QStringLiteral("IdeNomen"), &m_strIdeNomen);
    AddColumn(QStringLiteral("IdeUcelUziti"), &m_strIdeUcelUziti);
    AddColumn(QStringLiteral("IdeNd"), &m_strIdeNd);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa);
    AddColumn(QStringLiteral("KodSkp"), &m_strKodSkp);
    AddColumn(QStringLiteral("SpecZepo"), &m_nSpecZepo);
    AddColumn(QStringLiteral("Jkpov"), &m_strJkpov);
    AddColumn(QStringLiteral("Podpol"), &m_strPodpol);
    AddColumn(QStringLiteral("Partie"), &m_strPartie);
    AddColumn(QStringLiteral("Sarze"), &m_strSarze);
    AddColumn(QStringLiteral("NazEvidInventSkup"), &m_strNazEvidInventSkup);
    AddVariable(QStringLiteral("varTyp"), &m_varTyp, QStringLiteral("EvidPlanProstr.TypMat"));
}

// Two rows clash only if the node and all four values agree: with A/B/7/70 stored, A/B/8/70 on the
// same node is another means, and so is A/B/7/70 on another node.
void CRsEvidPlanProstr::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strSkp1Zepo, QStringLiteral("Skp1Zepo"));
    unique.AddText(&m_strSkp2Zepo, QStringLiteral("Skp2Zepo"));
    unique.AddLong(&m_nCenIndex, QStringLiteral("CenIndex"));
    unique.AddLong(&m_nSpecZepo, QStringLiteral("SpecZepo"));
    AddUniqueFilter(unique);
}

void CRsEvidPlanProstr::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Emptied before the check for the end of the rows, so that the text of the last row does not
    // stay.
    m_varTyp.clear();
    if (IsEOF())
        return;
    // A list reads the type among its columns, a form in the member.
    if (const QString type = GetFieldTextByName(QStringLiteral("TypMat"), true); !type.isEmpty())
        m_varTyp = m_types.CodeListTextAt(TextToLong(type));
    else if (!IsFieldNull(&m_nTypMat))
        m_varTyp = m_types.CodeListTextAt(m_nTypMat);
}

// No test for a missing type is needed before the lookup, as a code outside the list gives an
// empty text.
void CRsEvidPlanProstr::CalculateFields()
{
    // A row being filled is current too; no type reads empty.
    m_varTyp = m_types.CodeListTextAt(m_nTypMat);
}

void CRsEvidPlanProstr::ClearComputedFields()
{
    m_varTyp.clear();
}
