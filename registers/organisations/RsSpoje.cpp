/*
 * Maps the contact table to members, joins each contact's kind and its possible owners, and
 * distributes read contacts into texts by kind. Code names a kind by GUID while rows store a
 * numeric key, so the default kind, the filter of the main contacts and the bulk reader all
 * translate the GUID through the database first. ReadContactsByKind runs on a recordset its caller
 * has prepared and leaves it closed when it succeeds.
 */
#include "registers/organisations/RsSpoje.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/QelHigherTables.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/RsOrg.h"

CRsSpoje::CRsSpoje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Spoje"));
    AddKeyColumn(QStringLiteral("nSpoje"), &m_nSpoje);
    AddGuidColumn(QStringLiteral("gSpoje"), &m_gSpoje);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddColumn(QStringLiteral("nInfraDopravny"), &m_nInfraDopravny);
    AddColumn(QStringLiteral("nTypuSpoje"), &m_nTypuSpoje);
    AddColumn(QStringLiteral("KodSpoje"), &m_strKodSpoje);
    AddColumn(QStringLiteral("PopisSpoje"), &m_strPopisSpoje);
    AddColumn(QStringLiteral("JeHlavni"), &m_strJeHlavni);
    AddColumn(QStringLiteral("JeAdresyTrv"), &m_strJeAdresyTrv);
    AddColumn(QStringLiteral("JeAdresyPrech"), &m_strJeAdresyPrech);
    AddColumn(QStringLiteral("JeVypravci"), &m_strJeVypravci);
    AddColumn(QStringLiteral("JePrednosta"), &m_strJePrednosta);
    AddColumn(QStringLiteral("JeKrizovy"), &m_strJeKrizovy);
    AddColumn(QStringLiteral("JeEvak"), &m_strJeEvak);
    AddColumn(QStringLiteral("JeZkpn"), &m_strJeZkpn);
    AddColumn(QStringLiteral("PorCisSpoje"), &m_nPorCisSpoje);
    AddColumn(QStringLiteral("JeMultiSms"), &m_strJeMultiSms);
    // As a lookup the contact is the referring row's own, never searched for.
    SetLookupPolicy(EZyrLookupPolicy::OwnedInsertOrUpdate);

    m_pTypySpoje = AddLookup(&m_nTypuSpoje, QStringLiteral("nTypuSpoje"), std::make_unique<CRsTypySpoje>(pDatabase));
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    // The other owners are tables of the modules above this one.
    m_pOsoby = QelAddLookupOfClass(*this, &m_nOsoby, QStringLiteral("nOsoby"), QStringLiteral("CRsOsoby"));
    m_pZpr = QelAddLookupOfClass(*this, &m_nZpr, QStringLiteral("nZpr"), QStringLiteral("CRsZpr"));
    m_pPracov = QelAddLookupOfClass(*this, &m_nPracov, QStringLiteral("nPracov"), QStringLiteral("CRsPracov"));
    m_pInfraDopravny = QelAddLookupOfClass(*this, &m_nInfraDopravny, QStringLiteral("nInfraDopravny"),
                                           QStringLiteral("CRsInfraDopravny"));
    // The processor, the workplace and the station join none of their own lookups until a caller
    // marks one.
    for (CZyrRecordset* owner : {m_pZpr.get(), m_pPracov.get(), m_pInfraDopravny.get()}) {
        // The pointer is tested because a lookup made from a class name may be empty here.
        if (owner)
            owner->Initialize();
    }
}

void CRsSpoje::SetDefaultValues()
{
    // The base defaults run first, so a kind that is already set stays. Both 0 and the pseudo-null
    // value count as no kind.
    CRsBase::SetDefaultValues();
    if (m_nTypuSpoje == 0 || m_nTypuSpoje == kPseudoNullLong)
        m_nTypuSpoje = TypeKey(kTelefonGuid);
}

void CRsSpoje::DefineUniqueKey()
{
    // All three conditions must hold. A new contact marked as main is keyed even with a blank
    // number and note, and so is an existing contact whose texts were emptied.
    if (IsAdding() && m_strJeHlavni != QLatin1String("A") && m_strKodSpoje.isEmpty() && m_strPopisSpoje.isEmpty())
        return;
    CRsBase::DefineUniqueKey();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsSpoje::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this,
        CRsBaseTransfer::SRules{.owners = {QStringLiteral("Org"), QStringLiteral("Osoby"), QStringLiteral("Pracov"),
                                           QStringLiteral("Zpr"), QStringLiteral("InfraDopravny")}});
}

long CRsSpoje::TypeKey(const QString& guid) const
{
    // Without a database the answer is 0, so callers cannot tell that case from an unknown kind.
    return GetDatabase() ? GetDatabase()->GetTypeKey(guid) : 0;
}

CRsSpojeHlavni::CRsSpojeHlavni(CZyrDatabase* pDatabase, const QString& kindGuid)
    : CRsSpoje(pDatabase), m_strKindGuid(kindGuid)
{
}

QString CRsSpojeHlavni::GetBaseFilter() const
{
    // The kind's key is looked up at each call, since only the GUID is stored. With key 7 the
    // filter asks for nTypuSpoje = 7 and the main flag A.
    return QStringLiteral("nTypuSpoje = ") + QString::number(TypeKey(m_strKindGuid)) +
           QStringLiteral(" AND JeHlavni=") + SqlTextLiteral(QStringLiteral("A"));
}

bool ReadContactsByKind(CRsSpoje& contacts, const CContactKindTexts& texts,
                        const std::function<void(QString& text, const QString& code)>& take)
{
    // An open recordset is closed first, so that the read starts over from its first row.
    if (contacts.IsOpen())
        contacts.Close();
    if (!contacts.Open())
        return false;
    CZyrDatabase* database = contacts.GetDatabase();
    const std::pair<const QString&, QString*> kinds[] = {
        {CRsSpoje::kTelefonGuid, texts.telefon}, {CRsSpoje::kFaxGuid, texts.fax},
        {CRsSpoje::kEmailGuid, texts.email},     {CRsSpoje::kWebGuid, texts.web},
        {CRsSpoje::kMobilGuid, texts.mobil},     {CRsSpoje::kDatSchrGuid, texts.datSchr},
    };
    std::vector<std::pair<long, QString*>> keys;
    for (const auto& [guid, text] : kinds) {
        // Kinds without a key in this database and kinds whose text the caller left null are
        // dropped here. Without the key test, a row whose kind reads as 0 would match every
        // unknown kind.
        if (const long key = database ? database->GetTypeKey(guid) : 0; key != 0 && text)
            keys.emplace_back(key, text);
    }
    for (; !contacts.IsEOF(); contacts.MoveNextRow()) {
        // Both columns are read by name from the fetched row, not from the members, so the
        // caller's column list must contain them.
        const long kind = CZyrRecordset::TextToLong(contacts.GetFieldTextByName(QStringLiteral("nTypuSpoje"), true));
        for (const auto& [key, text] : keys) {
            // The callback runs once per contact, so it decides whether a second telephone
            // replaces the first or is appended to it.
            if (key == kind)
                take(*text, contacts.GetFieldTextByName(QStringLiteral("KodSpoje"), true));
        }
    }
    contacts.Close();
    return true;
}
