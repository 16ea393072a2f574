#pragma once

#include "framework/data/ZyrDatabase.h"

// The product's database object. It answers which built-in kind a code-tree key stands for,
// through the keys that this database gave the built-in rows' GUIDs (reloaded after every open).
class CQelDb : public CZyrDatabase
{
public:
    // Whether a means kind counts as a need ("Potřeba" rather than "Spotřeba"); also when no kind
    // is set (0 or NULL).
    bool IsNeedKind(long key) const;
    // Whether a parameter kind has a text, a number, a date or a yes/no value.
    bool IsTextParamType(long key) const;
    bool IsNumberParamType(long key) const;
    bool IsDateParamType(long key) const;
    bool IsYesNoParamType(long key) const;
};
