#include "registers/sites/RsSklady.h"

#include "codelists/NodeIdentifier.h"
#include "codelists/RsObr.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/util/ZyrMessages.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/KodEnums.h"
#include "product/core/RsDoc.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSkladyObr.h"
#include "registers/sites/SkladyFlagMaster.h"

CRsSklady::CRsSklady(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Sklady"));
    AddKeyColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    AddGuidColumn(QStringLiteral("gSkladu"), &m_gSkladu);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddColumn(QStringLiteral("IdeSkladu"), &m_strIdeSkladu);
    SetIdentifierColumn(QStringLiteral("IdeSkladu"));
    AddColumn(QStringLiteral("NazSkladu"), &m_strNazSkladu);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazSkladu"));
    AddColumn(QStringLiteral("nDocPopSkladu"), &m_nDocPopSkladu);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("KodSkladu"), &m_nKodSkladu);
    AddColumn(QStringLiteral("Plocha"), &m_nPlocha);
    AddColumn(QStringLiteral("PlochaVolna"), &m_nPlochaVolna);
    AddColumn(QStringLiteral("JeProstr"), &m_strJeProstr, 1);
    AddColumn(QStringLiteral("JeNebLatky"), &m_strJeNebLatky, 1);
    AddColumn(QStringLiteral("JeZdroje"), &m_strJeZdroje, 1);
    AddColumn(QStringLiteral("JeMobRez"), &m_strJeMobRez, 1);
    AddColumn(QStringLiteral("JePohotZas"), &m_strJePohotZas, 1);
    AddColumn(QStringLiteral("JeHumanPomoc"), &m_strJeHumanPomoc, 1);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovy>(pDatabase));
    m_pPracov = AddLookup(&m_nPracov, QStringLiteral("nPracov"), std::make_unique<CRsPracov>(pDatabase));
    m_pDocPopSkladu = AddLookup(&m_nDocPopSkladu, QStringLiteral("nDocPopSkladu"), std::make_unique<CRsDoc>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));

    // Qualified, so that the sort stays unambiguous beside other joined addresses.
    AddVariable(QStringLiteral("varBudovyAdresa"), &m_varBudovyAdresa,
                QStringLiteral("Adresy.Misto, Adresy.PSC, Adresy.Ulice"));
    AddVariable(QStringLiteral("varKodSkladu"), &m_varKodSkladu, QStringLiteral("Sklady.KodSkladu"));
    AddVariable(QStringLiteral("varJeObr"), &m_varJeObr, QStringLiteral("Sklady.nObr"));
}

void CRsSklady::SetWithBuildingAddress()
{
    m_bWithBuildingAddress = true;
    if (m_pBudovy)
        m_pBudovy->JoinWithAddress();
}

void CRsSklady::Delete()
{
    if (UsesOtherDatabase())
        CZyrRecordset::Delete();
    else
        CRsBase::Delete();
}

QString CRsSklady::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu sklad odstranit?");
}

QString CRsSklady::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání skladu !\n\n");
}

void CRsSklady::InitForDelete()
{
    CRsBase::InitForDelete();
    // A map object's delete takes its warehouses without their dependants.
    if (IsCascadeChild())
        return;
    if (m_pDocPopSkladu)
        m_pDocPopSkladu->SetUsed();
    AddDeleteDependant<CRsSkladyObr>(QStringLiteral("nSkladu"), QStringLiteral("SkladyObr_nSkladu"));
}

bool CRsSklady::CanUpdate()
{
    const auto* master = dynamic_cast<const CSkladyFlagMaster*>(GetMaster());
    if (!master)
        return true;
    const QString flag = master->GetSkladyStoreFlag();
    for (auto [column, member] : {std::pair{"JeProstr", &m_strJeProstr}, std::pair{"JeNebLatky", &m_strJeNebLatky},
                                  std::pair{"JeZdroje", &m_strJeZdroje}}) {
        if (flag == QLatin1String(column))
            *member = QStringLiteral("A");
    }
    return true;
}

void CRsSklady::ClearLookupText()
{
    m_strIdeSkladu.clear();
    m_strNazSkladu.clear();
}

bool CRsSklady::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strIdeSkladu.isEmpty() && !m_strNazSkladu.isEmpty())
        m_strIdeSkladu = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdeSkladu"));
    return true;
}

void CRsSklady::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    if (!m_bNameKeyOnly && !IsCollectingUnique())
        AddNodeIdentifierKey(*this, &m_nUzlu, &m_strIdeSkladu, QStringLiteral("IdeSkladu"));
}

void CRsSklady::ClearTexts()
{
    m_varBudovyAdresa.clear();
    m_varKodSkladu.clear();
    m_varJeObr.clear();
}

void CRsSklady::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearTexts();
}

void CRsSklady::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearTexts();
    if (IsEOF())
        return;
    if (m_bWithBuildingAddress)
        m_varBudovyAdresa = CRsAdresy::AddressText(GetFieldTextByName(QStringLiteral("Adresy.Misto")),
                                                   GetFieldTextByName(QStringLiteral("Adresy.PSC")),
                                                   GetFieldTextByName(QStringLiteral("Adresy.Ulice")));
    const QString kind = GetFieldTextByName(QStringLiteral("Sklady.KodSkladu"));
    if (!kind.isEmpty())
        m_varKodSkladu = CKodSkladu().CodeListTextAt(TextToLong(kind));
    const QString picture = GetFieldTextByName(QStringLiteral("Sklady.nObr"));
    if (!picture.isEmpty() && TextToLong(picture) != kPseudoNullLong)
        m_varJeObr = QStringLiteral("A");
}

namespace {

class CRsSkladyTransfer : public CRsBaseTransferOf<CRsSklady>
{
public:
    explicit CRsSkladyTransfer(CRsSklady& recordset)
        : CRsBaseTransferOf(recordset,
                            {.shared = {QStringLiteral("Budovy"), QStringLiteral("Pracov"), QStringLiteral("Shp"),
                                        QStringLiteral("Obr")}},
                            {&CRsSklady::m_nShp})
    {
    }

    bool CanReadValues() const override { return true; }

    bool ReadValues(const CZyrColumnValues& values, CZyrMessages& protocol) override
    {
        if (Record().m_nObr != kPseudoNullLong)
            return false;
        QString picture;
        QString name;
        for (const CZyrColumnValue& value : values) {
            if (value.name == QLatin1String("nObr"))
                picture = value.value;
            else if (value.name == QLatin1String("NazSkladu"))
                name = value.value;
        }
        if (picture.isEmpty())
            return false;
        Record().m_nObr = CZyrRecordset::TextToLong(picture);
        protocol.AddEmptyLine();
        protocol.Add(QStringLiteral("Pro sklad '") + name + QStringLiteral("' byl přidán hlavní obrázek."));
        return true;
    }
};

} // namespace

std::unique_ptr<CZyrRecordsetTransfer> CRsSklady::CreateTransfer()
{
    return std::make_unique<CRsSkladyTransfer>(*this);
}
