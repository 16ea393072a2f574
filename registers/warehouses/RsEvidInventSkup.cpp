/*
 * Maps the rows of EvidInventSkup to members and keeps two display texts in step with the current
 * row. On saving, a missing accounting group is derived from the name, and a missing symbol from
 * that group.
 */
#include "registers/warehouses/RsEvidInventSkup.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"

CRsEvidInventSkup::CRsEvidInventSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidInventSkup"));
    AddKeyColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddGuidColumn(QStringLiteral("gEvidInventSkup"), &m_gEvidInventSkup);
    AddColumn(QStringLiteral("NazEvidInventSkup"), &m_strNazEvidInventSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazEvidInventSkup"));
    AddColumn(QStringLiteral("KodUctSkup"), &m_nKodUctSkup);
    AddColumn(QStringLiteral("SymZdroje"), &m_strSymZdroje, 1);
    AddVariable(QStringLiteral("varKodUctSkup"), &m_varKodUctSkup, QStringLiteral("EvidInventSkup.KodUctSkup"));
    AddVariable(QStringLiteral("varSymZdroje"), &m_varSymZdroje, QStringLiteral("EvidInventSkup.SymZdroje"));
}

// Gives the first letter in upper case, so a symbol "ab" yields "A"; an empty symbol or a lone
// dash yields an empty string.
QString CRsEvidInventSkup::GetGroupSymbol(long accountingGroup)
{
    const QString symbol = CKodUctSkup::GetSymbol(accountingGroup);
    return symbol.isEmpty() || symbol == QLatin1String("-") ? QString() : symbol.left(1).toUpper();
}

void CRsEvidInventSkup::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Only the pseudo-null is replaced, so a group already set by the base class stays.
    if (m_nKodUctSkup == kPseudoNullLong)
        m_nKodUctSkup = 0;
}

bool CRsEvidInventSkup::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // A new group of a standard name, wherever it is made (the register, a plan's document), is of that name's
    // accounting group.
    if (IsAdding() && (m_nKodUctSkup == 0 || m_nKodUctSkup == kPseudoNullLong)) {
        // A name without a known accounting group leaves the value as it was.
        if (const QString accounting = CKodUctSkup::InventSkupToUctSkupText(m_strNazEvidInventSkup);
            !accounting.isEmpty())
            m_nKodUctSkup = CKodUctSkup::GetCode(accounting);
    }
    // Has to follow the step above, which may just have set the group. A symbol already present is
    // kept, even when the group has changed.
    if (m_strSymZdroje.isEmpty())
        m_strSymZdroje = GetGroupSymbol(m_nKodUctSkup);
    return true;
}

void CRsEvidInventSkup::ClearTexts()
{
    m_varKodUctSkup.clear();
    m_varSymZdroje.clear();
}

void CRsEvidInventSkup::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearTexts();
}

void CRsEvidInventSkup::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Clearing comes before the end check, so an empty result does not keep the texts of the
    // previous row.
    ClearTexts();
    if (IsEOF())
        return;
    // An empty field skips the lookup and leaves the text cleared.
    const QString group = GetFieldTextByName(QStringLiteral("EvidInventSkup.KodUctSkup"));
    if (!group.isEmpty())
        m_varKodUctSkup = CKodUctSkup().CodeListTextAt(TextToLong(group));
    m_varSymZdroje = GetFieldTextByName(QStringLiteral("EvidInventSkup.SymZdroje"));
}
