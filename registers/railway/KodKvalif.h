#pragma once

#include "product/core/CodeList.h"

// InfraDopravny.KodKvalif: the qualification of a railway traffic point. Each text begins with
// its two-digit code and "-"; the column stores only the code.
class CKodKvalif : public CCodeList
{
public:
    CKodKvalif();
    // The first text that begins with the code; empty when none does.
    QString GetText(const QString& code) const;
    // The code of a text of the list, compared whole; empty for any other text.
    QString GetCode(const QString& text) const;
};
