#include "notify/messages/RsZpravyOde.h"

#include "framework/data/system/RsZyrEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "notify/NodeKeys.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "product/core/QelParam.h"

namespace {

constexpr qsizetype kSenderLength = 250;
constexpr long kMultiRefModulus = 256;

} // namespace

CRsZpravyOde::CRsZpravyOde(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZpravyOde"));
    AddKeyColumn(QStringLiteral("nZpravyOde"), &m_nZpravyOde);
    AddGuidColumn(QStringLiteral("gZpravyOde"), &m_gZpravyOde);
    AddColumn(QStringLiteral("nZyrEvent"), &m_nZyrEvent);
    AddColumn(QStringLiteral("IdeZpravy"), &m_strIdeZpravy);
    AddColumn(QStringLiteral("IdeSms"), &m_strIdeSms);
    AddColumn(QStringLiteral("Odesilatel"), &m_strOdesilatel);
    AddColumn(QStringLiteral("Adresat"), &m_strAdresat);
    AddColumn(QStringLiteral("KodSpoje"), &m_strKodSpoje);
    AddColumn(QStringLiteral("TextZpravy"), &m_strTextZpravy);
    AddColumn(QStringLiteral("TypZpravy"), &m_nTypZpravy);
    AddColumn(QStringLiteral("StavZpravy"), &m_nStavZpravy);
    AddColumn(QStringLiteral("PocetChybDos"), &m_nPocetChybDos);
    AddColumn(QStringLiteral("PocetChybMax"), &m_nPocetChybMax);
    AddColumn(QStringLiteral("Potvrdit"), &m_strPotvrdit);
    AddColumn(QStringLiteral("nZpravyMulti"), &m_nZpravyMulti);
    AddColumn(QStringLiteral("JeMultiSms"), &m_strJeMultiSms);
    AddColumn(QStringLiteral("MultiRef"), &m_nMultiRef);
    AddColumn(QStringLiteral("MultiMno"), &m_nMultiMno);
    AddColumn(QStringLiteral("MultiPor"), &m_nMultiPor);
    AddColumn(QStringLiteral("Potvrzeno"), &m_strPotvrzeno);
    AddColumn(QStringLiteral("nVzdAkt"), &m_nVzdAkt);
    AddColumn(QStringLiteral("IdeOsobyAdr"), &m_strIdeOsobyAdr);
    AddColumn(QStringLiteral("NazOrgAdr"), &m_strNazOrgAdr);
    AddColumn(QStringLiteral("DatVytvoreni"), &m_dtDatVytvoreni);
    AddColumn(QStringLiteral("DatOdeslani"), &m_dtDatOdeslani);
    AddColumn(QStringLiteral("DatDoruceni"), &m_dtDatDoruceni);
    AddVariable(QStringLiteral("varStav"), &m_varStav, QStringLiteral("StavZpravy"));
    AddVariable(QStringLiteral("varTyp"), &m_varTyp, QStringLiteral("TypZpravy"));
    AddVariable(QStringLiteral("varTextMulti"), &m_varTextMulti, QStringLiteral("TextZpravy"));
    m_pZyrEvent = AddLookup(&m_nZyrEvent, QStringLiteral("nZyrEvent"), std::make_unique<CRsZyrEvent>(pDatabase));
    m_pVzdAkt = AddLookup(&m_nVzdAkt, QStringLiteral("nVzdAkt"), std::make_unique<CRsVzdAkt>(pDatabase, false));
}

CRsZpravyOde::~CRsZpravyOde() = default;

void CRsZpravyOde::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_nPocetChybMax == 0 || m_nPocetChybMax == kPseudoNullLong)
        m_nPocetChybMax = 1;
}

bool CRsZpravyOde::BeforeSave()
{
    m_bOwnGroup = false;
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strIdeZpravy.isEmpty())
        m_strIdeZpravy = NotifyNodeIdentifier(*this, m_nUzlu, QStringLiteral("IdeZpravy"), 5);
    if (m_nStavZpravy == kPseudoNullLong)
        m_nStavZpravy = 0;
    if (m_strOdesilatel.isEmpty()) {
        const CQelParam* param = QelGetParam();
        const QString node = param ? param->GetNodeName(m_nUzlu) : QString();
        m_strOdesilatel = node.isEmpty() ? m_w_osoupd : m_w_osoupd + QStringLiteral(", ") + node;
        m_strOdesilatel.truncate(kSenderLength);
    }
    m_dtDatVytvoreni = m_w_datins;
    if (IsAdding()) {
        m_bOwnGroup = m_nGroupKey == 0;
        m_nZpravyMulti = m_bOwnGroup ? GetKey() : m_nGroupKey;
        m_nMultiRef = m_nZpravyMulti % kMultiRefModulus;
    }
    return true;
}

void CRsZpravyOde::AfterUpdate(bool ok)
{
    CRsBase::AfterUpdate(ok);
    // The framework takes a new key when another user stored a row under the one it generated: a message that
    // is its own group follows the key it was finally stored under, so it never points at a foreign row.
    if (ok && IsRowWritten() && m_bOwnGroup && m_nZpravyMulti != GetKey()) {
        m_nZpravyMulti = GetKey();
        m_nMultiRef = m_nZpravyMulti % kMultiRefModulus;
        GetDatabase()->ExecuteSQL(
            QStringLiteral("UPDATE ZpravyOde SET nZpravyMulti = %1, MultiRef = %2 WHERE nZpravyOde = %1")
                .arg(m_nZpravyMulti)
                .arg(m_nMultiRef));
    }
    m_bOwnGroup = false;
}

void CRsZpravyOde::DefineUniqueKey()
{
    AddNodeIdentifierKey(*this, &m_nUzlu, &m_strIdeZpravy, QStringLiteral("IdeZpravy"));
}

void CRsZpravyOde::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearComputedFields();
    if (IsEOF())
        return;
    const QString state = GetFieldTextByName(QStringLiteral("StavZpravy"));
    if (!state.isEmpty())
        m_varStav = m_stavZpravy.CodeListTextAt(TextToLong(state));
    const QString type = GetFieldTextByName(QStringLiteral("TypZpravy"));
    if (!type.isEmpty())
        m_varTyp = m_typZpravy.CodeListTextAt(TextToLong(type));
}

void CRsZpravyOde::ClearComputedFields()
{
    m_varStav.clear();
    m_varTyp.clear();
    m_varTextMulti.clear();
}

void CRsZpravyOde::CalculateFields()
{
    ClearComputedFields();
}
