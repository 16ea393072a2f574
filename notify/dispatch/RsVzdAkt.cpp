/*
 * Maps table VzdAkt to a recordset and turns its numeric codes into display texts. The constructor
 * binds the columns, the computed texts and, if asked, lookups of the activation code and the
 * event. On a row change the texts are first computed from members and lookups, then replaced by
 * those of the codes the row fetched by name. Saving numbers an activation that has no identifier
 * yet, in the same scope that the unique key checks.
 */
#include "notify/dispatch/RsVzdAkt.h"

#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "notify/NodeKeys.h"
#include "notify/dispatch/KodReseni.h"
#include "notify/dispatch/RsVzdKod.h"
#include "product/core/KodEnums.h"

CRsVzdAkt::CRsVzdAkt(CZyrDatabase* pDatabase) : CRsVzdAkt(pDatabase, true) {}

CRsVzdAkt::CRsVzdAkt(CZyrDatabase* pDatabase, bool attachLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VzdAkt"));
    AddKeyColumn(QStringLiteral("nVzdAkt"), &m_nVzdAkt);
    AddGuidColumn(QStringLiteral("gVzdAkt"), &m_gVzdAkt);
    AddColumn(QStringLiteral("nVzdKod"), &m_nVzdKod);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("IdeVzdAkt"), &m_strIdeVzdAkt);
    AddColumn(QStringLiteral("StavVzdAkt"), &m_nStavVzdAkt);
    AddColumn(QStringLiteral("JeMistni"), &m_strJeMistni);
    AddColumn(QStringLiteral("TextZpravy"), &m_strTextZpravy);
    AddColumn(QStringLiteral("DatPotvrzOde"), &m_dtDatPotvrzOde);
    AddColumn(QStringLiteral("DatPotvrzPri"), &m_dtDatPotvrzPri);
    AddColumn(QStringLiteral("DatAkt"), &m_dtDatAkt);
    AddColumn(QStringLiteral("DatZacRes"), &m_dtDatZacRes);
    AddColumn(QStringLiteral("KodPotvrz"), &m_strKodPotvrz);
    AddColumn(QStringLiteral("KodMobSpoje"), &m_strKodMobSpoje);
    // The last argument names the code column behind the text; OnRowChanged uses the same names to
    // find the fetched code.
    AddVariable(QStringLiteral("varNazKodVzdKod"), &m_varNazKodVzdKod, QStringLiteral("VzdKod.KodVzdKod"));
    AddVariable(QStringLiteral("varNazStavVzdAkt"), &m_varNazStavVzdAkt, QStringLiteral("VzdAkt.StavVzdAkt"));
    AddVariable(QStringLiteral("varNazKodReseni"), &m_varNazKodReseni, QStringLiteral("AnPrj.KodReseni"));
    if (attachLookups) {
        // The code's own lookups are switched off, so this lookup reads VzdKod alone and does not
        // bring in the measure and the group as well.
        m_pVzdKod = AddLookup(&m_nVzdKod, QStringLiteral("nVzdKod"), std::make_unique<CRsVzdKod>(pDatabase, false));
        m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase));
    }
}

CRsVzdAkt::~CRsVzdAkt() = default;

QString CRsVzdAkt::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu provedenou aktivaci odstranit ?");
}

QString CRsVzdAkt::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání provedené aktivace !\n\n");
}

void CRsVzdAkt::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Set after the base defaults so that they cannot replace it.
    m_nStavVzdAkt = 0;
}

bool CRsVzdAkt::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // An identifier already present is kept; only an empty one gets the next number within the
    // node, of at least five digits.
    if (m_strIdeVzdAkt.isEmpty())
        m_strIdeVzdAkt = NotifyNodeIdentifier(*this, m_nUzlu, QStringLiteral("IdeVzdAkt"), 5);
    return true;
}

void CRsVzdAkt::DefineUniqueKey()
{
    AddNodeIdentifierKey(*this, &m_nUzlu, &m_strIdeVzdAkt, QStringLiteral("IdeVzdAkt"));
}

void CRsVzdAkt::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearComputedFields();
    if (IsEOF())
        return;
    // A record reads its members and lookups; a list row fetches only some columns, and a code it fetches by name
    // gives the text.
    CalculateFields();
    const auto fetched = [this](QString& text, const CCodeList& codes, const char* column) {
        const QString name = QLatin1String(column);
        // Index 0 means the row did not fetch this column, so the text from CalculateFields stays.
        if (GetFetchColumnIndex(name) == 0)
            return;
        const QString code = GetFieldTextByName(name);
        // A fetched but empty code clears the text, so no number is read from an empty string and
        // no text from the members remains.
        text = code.isEmpty() ? QString() : codes.CodeListTextAt(TextToLong(code));
    };
    fetched(m_varNazKodVzdKod, CKodVzdKod(), "VzdKod.KodVzdKod");
    fetched(m_varNazStavVzdAkt, CStavVzdAkt(), "VzdAkt.StavVzdAkt");
    fetched(m_varNazKodReseni, CKodReseni(), "AnPrj.KodReseni");
}

void CRsVzdAkt::ClearComputedFields()
{
    m_varNazKodVzdKod.clear();
    m_varNazStavVzdAkt.clear();
    m_varNazKodReseni.clear();
}

void CRsVzdAkt::CalculateFields()
{
    ClearComputedFields();
    // Without attached lookups this text stays empty, as cleared above.
    if (m_pVzdKod)
        m_varNazKodVzdKod = CKodVzdKod().CodeListTextAt(m_pVzdKod->m_nKodVzdKod);
    m_varNazStavVzdAkt = CStavVzdAkt().CodeListTextAt(m_nStavVzdAkt);
    // The solution kind lies two steps away, in the measure of the event, and both links must
    // exist before it is read.
    if (m_pUdal && m_pUdal->m_pAnPrj)
        m_varNazKodReseni = CKodReseni().CodeListTextAt(m_pUdal->m_pAnPrj->m_nKodReseni);
}
