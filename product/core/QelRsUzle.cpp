#include "product/core/QelRsUzle.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"

CQelRsUzle::CQelRsUzle(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    AddVariable(QStringLiteral("varNazUrceniTpkv"), &m_varNazUrceniTpkv);
}

void CQelRsUzle::OnBeforeOpen()
{
    m_varNazUrceniTpkv.clear();
}

void CQelRsUzle::OnRowChanged()
{
    if (!IsMultiFetch())
        return;
    // A NULL code is fetched as an empty text and has no designation.
    const QString code = GetFieldTextByName(GetSourceName() + QStringLiteral(".KodUrceniTpkv"), true, true);
    SetDesignationText(code.isEmpty() ? kPseudoNullLong : TextToLong(code));
}

void CQelRsUzle::CalculateFields()
{
    SetDesignationText(m_nKodUrceniTpkv);
}

void CQelRsUzle::SetDesignationText(long code)
{
    m_varNazUrceniTpkv = CKodUrceniTpkv().CodeListTextAt(code);
}
