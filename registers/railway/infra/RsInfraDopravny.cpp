/*
 * Maps a traffic point to its table and keeps its derived and dependent data in step. The
 * constructor binds the columns and the shape lookup. On a save, the qualification code is turned
 * into the eight type flags, so the code is the source and the flags are its result. The
 * uniqueness filters combine the node with the names or the number, and deletion registers the
 * rows that hang on the point.
 */
#include "registers/railway/infra/RsInfraDopravny.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelNodeKeys.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/railway/KodKvalif.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/infra/RsInfraRampy.h"

namespace {

QString Flag(bool on)
{
    return on ? QStringLiteral("A") : QStringLiteral("N");
}

} // namespace

CRsInfraDopravny::CRsInfraDopravny(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraDopravny"));
    AddKeyColumn(QStringLiteral("nInfraDopravny"), &m_nInfraDopravny);
    AddGuidColumn(QStringLiteral("gInfraDopravny"), &m_gInfraDopravny);
    AddColumn(QStringLiteral("IdeDopravny"), &m_strIdeDopravny);
    SetIdentifierColumn(QStringLiteral("IdeDopravny"));
    AddColumn(QStringLiteral("NazDopravny"), &m_strNazDopravny);
    AddColumn(QStringLiteral("NazTarifni"), &m_strNazTarifni);
    AddColumn(QStringLiteral("KodSpravy"), &m_strKodSpravy);
    AddColumn(QStringLiteral("KodObvodu"), &m_strKodObvodu);
    AddColumn(QStringLiteral("KodOpr"), &m_strKodOpr);
    AddColumn(QStringLiteral("JeTarifMisto"), &m_strJeTarifMisto);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("KodKvalif"), &m_strKodKvalif);
    AddColumn(QStringLiteral("JeVyhybna"), &m_strJeVyhybna);
    AddColumn(QStringLiteral("JeZastavka"), &m_strJeZastavka);
    AddColumn(QStringLiteral("JeOdbocka"), &m_strJeOdbocka);
    AddColumn(QStringLiteral("JeNakladiste"), &m_strJeNakladiste);
    AddColumn(QStringLiteral("JeHradlo"), &m_strJeHradlo);
    AddColumn(QStringLiteral("JeHlaska"), &m_strJeHlaska);
    AddColumn(QStringLiteral("JeOdbVlecky"), &m_strJeOdbVlecky);
    AddColumn(QStringLiteral("JeBodVlecky"), &m_strJeBodVlecky);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("JeZakaz"), &m_strJeZakaz);
    AddColumn(QStringLiteral("JeZakazZrusen"), &m_strJeZakazZrusen);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
}

CRsInfraDopravny::~CRsInfraDopravny() = default;

// Each group is tested on its own, so one code may set several flags or none. A code that only
// IsZastavka accepts gives "A" in JeZastavka and "N" in the other seven; no flag keeps its earlier
// value.
void CRsInfraDopravny::SetFlagsFromKvalif(const QString& code)
{
    const CKodKvalif codes;
    m_strJeBodVlecky = Flag(codes.IsBodVlecky(code));
    m_strJeHlaska = Flag(codes.IsHlaska(code));
    m_strJeHradlo = Flag(codes.IsHradlo(code));
    m_strJeNakladiste = Flag(codes.IsNakladiste(code));
    m_strJeOdbocka = Flag(codes.IsOdbocka(code));
    m_strJeOdbVlecky = Flag(codes.IsOdbVlecky(code));
    m_strJeVyhybna = Flag(codes.IsVyhybna(code));
    m_strJeZastavka = Flag(codes.IsZastavka(code));
}

// Empties the two names and the number but leaves the key, the administration and the district as
// they are.
void CRsInfraDopravny::ClearLookupText()
{
    m_strNazDopravny.clear();
    m_strNazTarifni.clear();
    m_strIdeDopravny.clear();
}

void CRsInfraDopravny::InitForDelete()
{
    CRsBase::InitForDelete();
    // In this mode only the base class's preparation applies and no dependants are registered
    // here.
    if (IsOmKeyMode())
        return;
    const QString key = QStringLiteral("nInfraDopravny");
    // The ramps stand at the tracks, so they go first.
    AddDeleteDependant<CRsInfraRampy>(key, QStringLiteral("InfraRampy_nInfraDopravny"));
    AddDeleteDependant<CRsInfraKoleje>(key, QStringLiteral("InfraKoleje_nInfraDopravny"));
    AddDeleteDependant<CRsSpoje>(key, QStringLiteral("Spoje_nInfraDopravny"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsInfraDopravny::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsInfraDopravny>;
    // The shape key is handed over by member pointer, so the transfer knows which field refers to
    // a shape; the rules stay at their defaults.
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{&CRsInfraDopravny::m_nShp});
}

void CRsInfraDopravny::SetDefaultValues()
{
    // The base runs first, so these two codes stand over anything it sets.
    CRsBase::SetDefaultValues();
    m_strKodObvodu = QStringLiteral("00");
    m_strKodSpravy = QStringLiteral("54");
}

bool CRsInfraDopravny::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Runs only once the base has accepted the save. Flags set by hand are overwritten here, so a
    // change of type has to be made through the code.
    SetFlagsFromKvalif(m_strKodKvalif);
    return true;
}

void CRsInfraDopravny::DefineUniqueKey()
{
    CZyrUniqFilter name(this);
    QelAddUniqueKey(name, &m_nUzlu, QStringLiteral("nUzlu"));
    name.AddText(&m_strNazDopravny, QStringLiteral("NazDopravny"));
    AddUniqueFilter(name);
    // While unique keys are being collected, only the node and name filter is given; the tariff
    // name and number filters are added otherwise.
    if (IsCollectingUnique())
        return;
    CZyrUniqFilter tariff(this);
    QelAddUniqueKey(tariff, &m_nUzlu, QStringLiteral("nUzlu"));
    tariff.AddText(&m_strNazTarifni, QStringLiteral("NazTarifni"));
    AddUniqueFilter(tariff);
    // The number counts only together with its administration and district: 54, 00 and 123 may
    // stand beside 54, 01 and 123 in the same node.
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    number.AddText(&m_strKodSpravy, QStringLiteral("KodSpravy"), true);
    number.AddText(&m_strKodObvodu, QStringLiteral("KodObvodu"), true);
    number.AddText(&m_strIdeDopravny, QStringLiteral("IdeDopravny"));
    AddUniqueFilter(number);
}
