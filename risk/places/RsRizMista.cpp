/*
 * Binds the table RizMista to a recordset: the constructor ties columns to members and hangs the
 * lookups for related rows on the same key members. When the current row changes, the texts
 * without a column of their own are cleared and composed again from the fields of that row. The
 * remaining overrides add to the base class what a place needs on deletion, transfer, cloning and
 * for a new row. Options that change the joins, such as UseBuildingAddress, are set before the
 * recordset is opened.
 */
#include "risk/places/RsRizMista.h"

#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsBudovy.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/places/RsRizMistaSkup.h"

namespace {

// Each name serves twice, as the source column of a variable in the constructor and as the field
// OnRowChanged reads, so the two places stay in step.
const QString kPdfColumn = QStringLiteral("RizMista.nSoubPdf");
const QString kDocColumn = QStringLiteral("RizMista.nSoubDoc");

// "A" when the reference read as text names a row.
QString FileFlag(const QString& reference)
{
    // The empty text needs its own test, because toLong() turns it into 0 and the comparison
    // excludes just the pseudo-null number. "5" gives "A".
    return !reference.isEmpty() && reference.toLong() != kPseudoNullLong ? QStringLiteral("A") : QString();
}

} // namespace

CRsRizMista::CRsRizMista(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("RizMista"));
    AddKeyColumn(QStringLiteral("nRizMista"), &m_nRizMista);
    AddGuidColumn(QStringLiteral("gRizMista"), &m_gRizMista);
    AddColumn(QStringLiteral("NazRizMista"), &m_strNazRizMista);
    // The node is part of the rule: a name may occur in two nodes but not twice in one.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazRizMista"));
    AddColumn(QStringLiteral("nDocPopRizMista"), &m_nDocPopRizMista);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("nShpBod"), &m_nShpBod);
    AddColumn(QStringLiteral("nShpUsek"), &m_nShpUsek);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nSoubPdf"), &m_nSoubPdf);
    AddColumn(QStringLiteral("nSoubDoc"), &m_nSoubDoc);
    AddColumn(QStringLiteral("nRizMistaSkup"), &m_nRizMistaSkup);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    // The counts and levels with the decimals the recounts and the evaluation write them with, so
    // that a value read back compares equal to the one computed again.
    AddNumericColumn(QStringLiteral("MnoOsobBydl"), &m_strMnoOsobBydl, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("MnoOsobPrac"), &m_strMnoOsobPrac, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("MnoOsobDalsi"), &m_strMnoOsobDalsi, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("MnoOsobMax"), &m_strMnoOsobMax, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("MnoBudovy"), &m_strMnoBudovy, kRiskPrecision, 0);
    AddNumericColumn(QStringLiteral("Plocha"), &m_strPlocha, kRiskPrecision, kFactorScale);
    AddColumn(QStringLiteral("nRizHodnSum"), &m_nRizHodnSum);
    AddNumericColumn(QStringLiteral("UrovRizRokSum"), &m_strUrovRizRokSum, kRiskPrecision, kYearlyLevelScale);
    AddNumericColumn(QStringLiteral("UrovRizDenSum"), &m_strUrovRizDenSum, kRiskPrecision, kDailyLevelScale);
    AddNumericColumn(QStringLiteral("DopadSum"), &m_strDopadSum, kRiskPrecision, kImpactScale);
    AddColumn(QStringLiteral("JeKritInfra"), &m_strJeKritInfra, 1);

    // A lookup takes the address of the key member, so the member and the column name in each call
    // must match the AddColumn pair above.
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
    m_pShpBod = AddLookup(&m_nShpBod, QStringLiteral("nShpBod"), std::make_unique<CRsShp>(pDatabase));
    // Three lookups join the same table Shp. The second and third need source names of their own,
    // otherwise their columns could not be told apart in one query.
    m_pShpBod->SetSourceName(QStringLiteral("ShpBod"));
    m_pShpUsek = AddLookup(&m_nShpUsek, QStringLiteral("nShpUsek"), std::make_unique<CRsShp>(pDatabase));
    m_pShpUsek->SetSourceName(QStringLiteral("ShpUsek"));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pSoubPdf = AddLookup(&m_nSoubPdf, QStringLiteral("nSoubPdf"), std::make_unique<CRsSoub>(pDatabase));
    // Both file references lead to Soub, so each join gets its own name here too.
    m_pSoubPdf->SetSourceName(QStringLiteral("SoubPdf"));
    m_pSoubDoc = AddLookup(&m_nSoubDoc, QStringLiteral("nSoubDoc"), std::make_unique<CRsSoub>(pDatabase));
    m_pSoubDoc->SetSourceName(QStringLiteral("SoubDoc"));
    m_pRizMistaSkup =
        AddLookup(&m_nRizMistaSkup, QStringLiteral("nRizMistaSkup"), std::make_unique<CRsRizMistaSkup>(pDatabase));
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovy>(pDatabase));
    m_pRizHodnSum = AddLookup(&m_nRizHodnSum, QStringLiteral("nRizHodnSum"), std::make_unique<CRsRizHodn>(pDatabase));
    m_pRizHodnSum->SetSourceName(QStringLiteral("RizHodnSumRizMista"));
    m_pDocPopRizMista =
        AddLookup(&m_nDocPopRizMista, QStringLiteral("nDocPopRizMista"), std::make_unique<CRsDoc>(pDatabase));

    // The last argument lists the columns OnRowChanged composes the variable from; a change there
    // has to be repeated here.
    AddVariable(QStringLiteral("varBudovyAdresa"), &m_varBudovyAdresa, QStringLiteral("Misto, PSC, Ulice"));
    AddVariable(QStringLiteral("varJePdf"), &m_varJePdf, kPdfColumn);
    AddVariable(QStringLiteral("varJeDoc"), &m_varJeDoc, kDocColumn);
}

// Defined here because the header only forward declares the lookup classes, which are complete in
// this file.
CRsRizMista::~CRsRizMista() = default;

void CRsRizMista::UseBuildingAddress()
{
    // The flag and the join belong together: the join brings the address fields into the row, the
    // flag makes OnRowChanged compose them. With the join alone varBudovyAdresa stays empty.
    m_bBuildingAddress = true;
    m_pBudovy->JoinWithAddress();
}

// Lookups marked used take part in the deletion. The building is left unmarked, so its row stays
// when the place goes.
void CRsRizMista::InitForDelete()
{
    CRsBase::InitForDelete();
    // The attached files and the description belong to the place and go with it.
    m_pSoubPdf->SetUsed();
    m_pSoubDoc->SetUsed();
    m_pDocPopRizMista->SetUsed();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsRizMista::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsRizMista>;
    // The shape keys are passed as pointers to members, not as values, so they can be read from
    // whatever row a place recordset holds at the time.
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Budovy"), QStringLiteral("Shp")}},
        Transfer::ShapeKeys{&CRsRizMista::m_nShp, &CRsRizMista::m_nShpBod});
}

// Runs before opening and at the start of each row change, so a row without an address or file
// cannot show the texts of the row before it.
void CRsRizMista::ClearRowTexts()
{
    m_varBudovyAdresa.clear();
    m_varJePdf.clear();
    m_varJeDoc.clear();
}

void CRsRizMista::OnCloned(const CZyrRecordset& source)
{
    // The flag is no column and has to be carried over by hand, or a clone would leave the address
    // empty where its source shows it. A source of another class changes nothing.
    if (const auto* places = dynamic_cast<const CRsRizMista*>(&source))
        m_bBuildingAddress = places->m_bBuildingAddress;
}

void CRsRizMista::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearRowTexts();
}

void CRsRizMista::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearRowTexts();
    // Past either end there is no row to read; the texts, already cleared, stay empty.
    if (IsEOF() || IsBOF())
        return;
    if (m_bBuildingAddress)
        m_varBudovyAdresa = CRsAdresy::AddressText(GetFieldTextByName(QStringLiteral("Misto")),
                                                   GetFieldTextByName(QStringLiteral("PSC")),
                                                   GetFieldTextByName(QStringLiteral("Ulice")));
    // The marks depend on the reference alone, so the file rows need not be joined for them.
    m_varJePdf = FileFlag(GetFieldTextByName(kPdfColumn, true, true));
    m_varJeDoc = FileFlag(GetFieldTextByName(kDocColumn, true, true));
}

void CRsRizMista::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Set after the base defaults so that they cannot overwrite it; without a preset the name
    // stays as the base left it.
    if (!m_strPresetName.isEmpty())
        m_strNazRizMista = m_strPresetName;
}

bool CRsRizMista::TrimsTrailingZeros(int nField) const
{
    return RiskTrimsTrailingZeros(*this, nField, true);
}
