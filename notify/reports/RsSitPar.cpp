/*
 * Maps a row of table SitPar to members, turns its format code into a display text and decides
 * what goes along when a definition is deleted or imported. The display text is cleared before an
 * open and rebuilt on each row change. Imports run through a transfer class local to the code
 * below, which updates a matched definition in place. Node and name form the unique key.
 */
#include "notify/reports/RsSitPar.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitParHodn.h"
#include "product/core/KodEnums.h"
#include "product/core/QelNodeKeys.h"

namespace {

const QString kDefinitionColumn = QStringLiteral("nSitPar");

} // namespace

CRsSitPar::CRsSitPar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SitPar"));
    AddKeyColumn(QStringLiteral("nSitPar"), &m_nSitPar);
    AddGuidColumn(QStringLiteral("gSitPar"), &m_gSitPar);
    AddColumn(QStringLiteral("NazSitPar"), &m_strNazSitPar);
    AddColumn(QStringLiteral("KodSitPar"), &m_nKodSitPar);
    AddColumn(QStringLiteral("KomSitPar"), &m_strKomSitPar);
    AddVariable(QStringLiteral("varNazKodSitPar"), &m_varNazKodSitPar, QStringLiteral("SitPar.KodSitPar"));
}

QString CRsSitPar::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání situačního parametru !\n\n");
}

QString CRsSitPar::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu situační parametr odstranit, i když to bude znamenat\n\n"
                          "- odstranění tohoto situačního parametru ze všech situačních šablon\n"
                          "- odstranění tohoto situačního parametru ve všech situačních hlášení\n"
                          "\na odstranění dalších případně souvisejících záznamů nevratným způsobem ?");
}

void CRsSitPar::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    AddDeleteDependant<CRsSitParHodn>(kDefinitionColumn, QStringLiteral("SitParHodn_nSitPar"));
    if (IsDeleteDependants())
        AddDeleteDependant<CRsHlasPar>(kDefinitionColumn, QStringLiteral("HlasPar_nSitPar"));
}

namespace {

class CRsSitParTransfer : public CRsBaseTransferOf<CRsSitPar>
{
public:
    // Allowed values point to their definition through nSitPar, so they are declared as referring
    // rows of the transfer.
    explicit CRsSitParTransfer(CRsSitPar& recordset)
        : CRsBaseTransferOf(recordset, {.merges = true}, {},
                            {{.rows = &RowsOf<CRsSitParHodn>, .column = kDefinitionColumn}})
    {
    }

    // Whatever the two keys are, a matched definition may be updated.
    bool CanUpdateImported(long, long) const override { return true; }

    bool UpdateImported(const CZyrColumnValues& row, CZyrMessages&) override
    {
        // Only the two columns named below are taken over. A column that the import does not carry
        // leaves its member as it was, and other columns are passed over.
        for (const CZyrColumnValue& item : row) {
            // An empty text means no format and becomes the pseudo null. It must not become 0,
            // because 0 is kFormatText.
            if (item.name == QLatin1String("KodSitPar"))
                Record().m_nKodSitPar = item.value.isEmpty() ? kPseudoNullLong : CZyrRecordset::TextToLong(item.value);
            else if (item.name == QLatin1String("KomSitPar"))
                Record().m_strKomSitPar = item.value;
        }
        return true;
    }
};

} // namespace

std::unique_ptr<CZyrRecordsetTransfer> CRsSitPar::CreateTransfer()
{
    return std::make_unique<CRsSitParTransfer>(*this);
}

void CRsSitPar::ClearLookupText()
{
    m_strNazSitPar.clear();
}

void CRsSitPar::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazKodSitPar.clear();
}

void CRsSitPar::OnRowChanged()
{
    CRsBase::OnRowChanged();
    m_varNazKodSitPar.clear();
    if (IsEOF() || IsBOF())
        return;
    // The code is carried as text so that "no code" can be told from code 0 whichever way the row
    // was fetched.
    const QString code = IsMultiFetch() ? GetFieldTextByName(GetSourceName() + QStringLiteral(".KodSitPar"), true, true)
                         : m_nKodSitPar == kPseudoNullLong ? QString()
                                                           : QString::number(m_nKodSitPar);
    // Code 0 arrives as "0", which is not empty, so the text format gets its description too; the
    // pseudo null arrives empty and leaves the variable empty.
    if (!code.isEmpty())
        m_varNazKodSitPar = CKodSitPar().CodeListTextAt(TextToLong(code));
}

void CRsSitPar::DefineUniqueKey()
{
    // CTrCopyHlas::MapSituationParameter finds the matching definition of a node by name, so the
    // name has to identify one definition within its node.
    CZyrUniqFilter unique(this);
    QelAddUniqueKey(unique, &m_nUzlu, QStringLiteral("nUzlu"));
    unique.AddText(&m_strNazSitPar, QStringLiteral("NazSitPar"));
    AddUniqueFilter(unique);
}
