#include "notify/messages/RsZpravyPri.h"

#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "notify/NodeKeys.h"
#include "notify/dispatch/RsVzdAkt.h"

namespace {

constexpr long kPartsFetched = 10;

} // namespace

CRsZpravyPri::CRsZpravyPri(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZpravyPri"));
    AddKeyColumn(QStringLiteral("nZpravyPri"), &m_nZpravyPri);
    AddGuidColumn(QStringLiteral("gZpravyPri"), &m_gZpravyPri);
    AddColumn(QStringLiteral("IdeZpravy"), &m_strIdeZpravy);
    AddColumn(QStringLiteral("IdeSms"), &m_strIdeSms);
    AddColumn(QStringLiteral("Odesilatel"), &m_strOdesilatel);
    AddColumn(QStringLiteral("KodSpoje"), &m_strKodSpoje);
    AddColumn(QStringLiteral("TextZpravy"), &m_strTextZpravy);
    AddColumn(QStringLiteral("nZpravyMulti"), &m_nZpravyMulti);
    AddColumn(QStringLiteral("JeMultiSms"), &m_strJeMultiSms);
    AddColumn(QStringLiteral("MultiRef"), &m_nMultiRef);
    AddColumn(QStringLiteral("MultiMno"), &m_nMultiMno);
    AddColumn(QStringLiteral("MultiPor"), &m_nMultiPor);
    AddColumn(QStringLiteral("nVzdAkt"), &m_nVzdAkt);
    AddColumn(QStringLiteral("JeZprac"), &m_strJeZprac);
    AddColumn(QStringLiteral("IdeOsobyOde"), &m_strIdeOsobyOde);
    AddColumn(QStringLiteral("NazOrgOde"), &m_strNazOrgOde);
    AddColumn(QStringLiteral("DatVytvoreni"), &m_dtDatVytvoreni);
    AddColumn(QStringLiteral("DatPrijeti"), &m_dtDatPrijeti);
    AddVariable(QStringLiteral("varTextMulti"), &m_varTextMulti, QStringLiteral("TextZpravy"));
    m_pVzdAkt = AddLookup(&m_nVzdAkt, QStringLiteral("nVzdAkt"), std::make_unique<CRsVzdAkt>(pDatabase, false));
}

CRsZpravyPri::~CRsZpravyPri() = default;

bool CRsZpravyPri::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strIdeZpravy.isEmpty())
        m_strIdeZpravy = NotifyNodeIdentifier(*this, m_nUzlu, QStringLiteral("IdeZpravy"), 6);
    m_dtDatVytvoreni = m_w_datins;
    return true;
}

void CRsZpravyPri::DefineUniqueKey()
{
    AddNodeIdentifierKey(*this, &m_nUzlu, &m_strIdeZpravy, QStringLiteral("IdeZpravy"));
}

void CRsZpravyPri::ClearComputedFields()
{
    m_varTextMulti.clear();
}

void CRsZpravyPri::CalculateFields()
{
    m_varTextMulti.clear();
    if (m_nMultiMno == kPseudoNullLong || m_nMultiMno <= 1) {
        m_varTextMulti = m_strTextZpravy;
        return;
    }
    // A part that has not arrived yet is simply missing from the text.
    CRsZpravyPri parts(GetDatabase());
    parts.SetMultiFetch(kPartsFetched, QStringLiteral("TextZpravy"));
    parts.SetFilter(QStringLiteral("nZpravyMulti = ") + QString::number(m_nZpravyMulti));
    parts.SetOrderBy(QStringLiteral("MultiPor"));
    try {
        if (!parts.Open())
            return;
        QString text;
        for (; !parts.IsEOF(); parts.MoveNextRow())
            text += parts.GetFieldTextByName(QStringLiteral("TextZpravy"));
        m_varTextMulti = text;
    } catch (const CDBException&) {
        m_varTextMulti.clear();
    }
}
