#pragma once

#include "exchange/QelExportIdentity.h"
#include "exchange/export/ZyrXmlExport.h"

// A profile that answers the identity hooks with its entry of the profile table.
template <typename Base, const SQelExportIdentity& kIdentity> class CQelXmlExportNamed : public Base
{
public:
    using Base::Base;
    QString GetGuid() const override { return QString::fromUtf16(kIdentity.guid); }
    QString GetCaption() const override { return QString::fromUtf16(kIdentity.caption); }
    QString GetDescription() const override { return QString::fromUtf16(kIdentity.description); }
};

// The own node's row of Uzle: its key and public key.
struct SQelOwnNode
{
    long key = 0;
    QString publicKey;
};
// Throws the table or node failure when the row cannot be read.
SQelOwnNode QelFindOwnNode(const CZyrXmlExport& exporter);
// The number that a key text converts to; 0 for an empty or non-numeric text.
long QelKeyOfText(const QString& text);

// The base of the product's profiles: a signed export needs the own node's public key, which
// the receiving node checks the signature with.
class CQelXmlExport : public CZyrXmlExport
{
public:
    void BeforeExport() override;
    // The files a node row names travel by their names alone: the folders are this machine's.
    void FilterFieldValue(const QString& table, const QString& column, QString& value) override;

protected:
    // Shows the missing-key message ending with the line that names the first operation, then
    // stops the export as a cancel that has been shown.
    [[noreturn]] void StopWithoutPublicKey(const QString& firstOperation);
};

inline constexpr SQelExportIdentity kQelExportAll{
    .guid = u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD",
    .caption = u"Celá databáze",
    .description = u"Export celé databáze",
};
inline constexpr SQelExportIdentity kQelExportVisit{
    .guid = u"D3E0F56B-3F9A-45E8-A19E-F964DB41AF78",
    .caption = u"Údaje o vlastním uzlu",
    .description = u"Export údajů o vlastním uzlu",
};

// Every table and row; afterwards the own node's row records the export.
class CQelXmlExportAll : public CQelXmlExportNamed<CQelXmlExport, kQelExportAll>
{
public:
    void AfterExport() override;
};

// The own node's row of Uzle alone, which tells another node of this one and its public key.
class CQelXmlExportVisit : public CQelXmlExportNamed<CQelXmlExport, kQelExportVisit>
{
public:
    bool CanExportRecord(std::shared_ptr<CZyrRecordset> recordset) override;
    void BeforeExport() override;

private:
    long m_nOwnNode = 0;
};
