#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrMessages.h"

// The lines of the mail of this installation's activation codes: per code "*", "R" for a solution code or "V",
// "*", identifier, "*", name, "*", text and "*#", ordered by kind and identifier. It only reads.
class CTrKuMailKody : public CZyrTransaction
{
public:
    explicit CTrKuMailKody(QObject* form);

    bool Exec() override;
    const CZyrMessages& GetMessages() const { return m_messages; }

    // A field of a line: "*" and "#" get "%" before them ("*" first); "%" itself is left as it is.
    static QString EscapeField(const QString& text);

private:
    CZyrMessages m_messages;
};
