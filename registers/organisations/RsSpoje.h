#pragma once

#include "framework/data/system/RsBase.h"
#include "product/core/QelContactKinds.h"

#include <functional>

class CRsOrg;
class CRsTypySpoje;

// A contact (table Spoje): a telephone, fax, e-mail, web address, mobile or another connection of
// one owner, a person, an organisation, a processor, a workplace or a railway station.
class CRsSpoje : public CZyrDynCreate<CRsSpoje, CRsBase>
{
public:
    // The built-in contact kinds of the code tree.
    static inline const QString kTelefonGuid = QString::fromUtf16(QelContactKind::kTelefon);
    static inline const QString kFaxGuid = QString::fromUtf16(QelContactKind::kFax);
    static inline const QString kEmailGuid = QString::fromUtf16(QelContactKind::kEmail);
    static inline const QString kWebGuid = QString::fromUtf16(QelContactKind::kWeb);
    static inline const QString kMobilGuid = QString::fromUtf16(QelContactKind::kMobil);
    static inline const QString kDatSchrGuid = QString::fromUtf16(QelContactKind::kDatSchr);

    explicit CRsSpoje(CZyrDatabase* pDatabase = nullptr);

    long m_nSpoje = 0;
    QString m_gSpoje;
    long m_nOsoby = 0;
    long m_nOrg = 0;
    long m_nZpr = 0;
    long m_nPracov = 0;
    long m_nInfraDopravny = 0;
    long m_nTypuSpoje = 0;
    QString m_strKodSpoje;
    QString m_strPopisSpoje;
    QString m_strJeHlavni;
    QString m_strJeAdresyTrv;
    QString m_strJeAdresyPrech;
    QString m_strJeVypravci;
    QString m_strJePrednosta;
    QString m_strJeKrizovy;
    QString m_strJeEvak;
    QString m_strJeZkpn;
    long m_nPorCisSpoje = 0;
    QString m_strJeMultiSms;

    CZyrLookup<CRsTypySpoje> m_pTypySpoje;
    CZyrLookup<CRsOrg> m_pOrg;
    // Of the owners' registers above this one, by their class names.
    CZyrLookup<CZyrRecordset> m_pOsoby;
    CZyrLookup<CZyrRecordset> m_pZpr;
    CZyrLookup<CZyrRecordset> m_pPracov;
    CZyrLookup<CZyrRecordset> m_pInfraDopravny;

protected:
    // A contact goes with its owner's row: an owner is shared only while the reference names no row of it.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A contact added without a kind is a telephone.
    void SetDefaultValues() override;
    // An untouched new contact (not main, without number and note) declares no key, so that the
    // framework does not write it; any other contact is unique by its GUID alone.
    void DefineUniqueKey() override;
    // The key of the built-in kind with the GUID in this database; 0 when unknown.
    long TypeKey(const QString& guid) const;
};

// The main contact of one kind of an owner: the owner comes from the relation through which a
// form attaches it.
class CRsSpojeHlavni : public CRsSpoje
{
public:
    QString GetBaseFilter() const override;

protected:
    CRsSpojeHlavni(CZyrDatabase* pDatabase, const QString& kindGuid);

private:
    QString m_strKindGuid;
};

class CRsSpojeTelefonHlv : public CZyrDynCreate<CRsSpojeTelefonHlv, CRsSpojeHlavni>
{
public:
    explicit CRsSpojeTelefonHlv(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, kTelefonGuid) {}
};

class CRsSpojeFaxHlv : public CZyrDynCreate<CRsSpojeFaxHlv, CRsSpojeHlavni>
{
public:
    explicit CRsSpojeFaxHlv(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, kFaxGuid) {}
};

class CRsSpojeEmailHlv : public CZyrDynCreate<CRsSpojeEmailHlv, CRsSpojeHlavni>
{
public:
    explicit CRsSpojeEmailHlv(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, kEmailGuid) {}
};

class CRsSpojeWwwHlv : public CZyrDynCreate<CRsSpojeWwwHlv, CRsSpojeHlavni>
{
public:
    explicit CRsSpojeWwwHlv(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, kWebGuid) {}
};

class CRsSpojeMobilHlv : public CZyrDynCreate<CRsSpojeMobilHlv, CRsSpojeHlavni>
{
public:
    explicit CRsSpojeMobilHlv(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase, kMobilGuid) {}
};

// The texts of an owner that its contacts of the six built-in kinds fill.
struct CContactKindTexts
{
    QString* telefon = nullptr;
    QString* fax = nullptr;
    QString* email = nullptr;
    QString* web = nullptr;
    QString* mobil = nullptr;
    QString* datSchr = nullptr;
};

// Opens the contacts (bulk read with nTypuSpoje and KodSpoje), hands every one of the six kinds
// to take with the text of its kind, in the order read, and closes them; a contact of another
// kind fills nothing. False when they do not open.
bool ReadContactsByKind(CRsSpoje& contacts, const CContactKindTexts& texts,
                        const std::function<void(QString& text, const QString& code)>& take);
