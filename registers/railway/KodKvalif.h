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

    // The groups of the type flags of a traffic point: each accepts its codes compared whole, so
    // a code with blanks or of another length is in no group.
    bool IsVyhybna(const QString& code) const;
    bool IsZastavka(const QString& code) const;
    bool IsOdbocka(const QString& code) const;
    bool IsNakladiste(const QString& code) const;
    bool IsHradlo(const QString& code) const;
    bool IsHlaska(const QString& code) const;
    bool IsOdbVlecky(const QString& code) const;
    bool IsBodVlecky(const QString& code) const;
};
