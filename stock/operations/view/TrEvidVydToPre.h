#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>

class CEvidVydToPrePage;

// Adds an issue of this node to an open handover protocol: the identifier asked on a page, the
// protocol's header filled from the issue while the protocol has no place yet, and every item of the
// issue appended as an incoming item. The transfer and receipt twins below differ only in their
// variant.
class CTrEvidVydToPre : public CZyrTransaction
{
public:
    // What one kind of source sets apart.
    struct SVariant
    {
        long sourceKind;
        // The page and its sheet.
        int pageTemplateId;
        const char* label;
        int titleId;
        int subtitleId;
        int requiredCaptionId;
        int pickerTemplateId;
        int pickId;
        int successId;
        const char16_t* notFound;
        const char16_t* protocolMissing;
        const char16_t* sourceMissing;
        // The side of the source that hands over; the other one takes over.
        int handingSide;
        // A transfer whose custodian only takes over swaps its sides and gives its second store.
        bool transfer;
    };
    // Shows the page in its sheet over the calling window; true when the user finished it.
    using Ask = std::function<bool(CEvidVydToPrePage& page, QObject* callingWindow)>;

    CTrEvidVydToPre(long protocolKey, QObject* protocolForm, Ask ask = {});

    // The page, then the source of this node and kind by the identifier entered.
    bool DoPrepare() override;
    // The header, then the items.
    bool Exec() override;

    long GetSourceKey() const { return m_nSourceKey; }
    bool IsTakeover() const { return m_bTakeover; }

protected:
    CTrEvidVydToPre(const SVariant& variant, long protocolKey, QObject* protocolForm, Ask ask);

private:
    void FillHeader();
    void CopyItems();

    const SVariant& m_variant;
    long m_nProtocolKey;
    long m_nSourceKey = 0;
    bool m_bTakeover = false;
    Ask m_ask;
};

// The same from a transfer.
class CTrEvidPodToPre : public CTrEvidVydToPre
{
public:
    CTrEvidPodToPre(long protocolKey, QObject* protocolForm, Ask ask = {});
};

// The same from a receipt, whose second party hands over.
class CTrEvidPriToPre : public CTrEvidVydToPre
{
public:
    CTrEvidPriToPre(long protocolKey, QObject* protocolForm, Ask ask = {});
};
