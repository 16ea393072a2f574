#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrDateTime.h"

#include <QString>
#include <functional>

class CRsEvidDokl;

// Makes a receipt of this node from an issue: the header and parties under an identifier,
// store, date, DÚD number, reason and group that the user chooses, and an item for each of its
// items on the counter item in the chosen store and group, created where it is missing. Items of one
// counter item become one item with their quantities summed.
class CTrEvidVydToPri : public CZyrTransaction
{
public:
    // What the user chooses for the new document; it comes in proposed.
    struct SNewDocument
    {
        QString m_strIdeEvidDokl;
        long m_nEvidSkladu = 0;
        CZyrDateTime m_DatEvidDokl;
        QString m_strIdeDud;
        long m_nKodDuvodu = kPseudoNullLong;
        long m_nEvidInventSkup = 0;
    };
    // Shows the question over the source document; false unless answered "Ano". fromReceipt: an
    // issue is made from a receipt, and store and group stay as proposed.
    using Ask =
        std::function<bool(bool fromReceipt, const CRsEvidDokl& source, SNewDocument& chosen, QObject* callingWindow)>;

    // The words and kinds of one direction.
    struct SDirection
    {
        long sourceKind;
        long newKind;
        long znam;
        bool create;
        bool fromReceipt;
        const char16_t* sourceMissing;
        const char16_t* foreignNode;
        const char16_t* cancelled;
        const char16_t* documentWord;
        const char16_t* counterMissing;
    };

    CTrEvidVydToPri(long sourceKey, QObject* callingWindow, Ask ask = {});

    // The source checked as this node's, the question, and the identifier checked as free.
    bool DoPrepare() override;
    // The header, then the items, all of it or nothing.
    bool Exec() override;

    // The new document's key once it is written; 0 before.
    long GetNewKey() const { return m_nNewKey; }

protected:
    CTrEvidVydToPri(const SDirection& direction, long sourceKey, QObject* callingWindow, Ask ask);

private:
    void CreateHeader();
    void CreateItems();

    const SDirection& m_direction;
    long m_nSourceKey;
    long m_nNewKey = 0;
    SNewDocument m_new;
    Ask m_ask;
};

// Makes an issue of this node from a receipt, into the receipt's store and its planned group (else
// its group), on the counter items that exist there: an item without one fails the whole issue.
class CTrEvidPriToVyd : public CTrEvidVydToPri
{
public:
    CTrEvidPriToVyd(long sourceKey, QObject* callingWindow, Ask ask = {});
};
