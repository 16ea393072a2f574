#pragma once

#include "framework/platform/values/OleCurrency.h"

#include <QString>

// A money amount (exact ten-thousandths) with its display switches: a symbol text written after
// the amount instead of the locale's currency symbol, and a flag that hides the symbol.
class CZyrCurrency : public COleCurrency
{
public:
    CZyrCurrency() = default;
    explicit CZyrCurrency(const COleCurrency& value) : COleCurrency(value) {}
    CZyrCurrency(const CZyrCurrency&) = default;
    CZyrCurrency& operator=(const CZyrCurrency&) = default;
    // Takes the amount of an arithmetic result and keeps this value's display switches.
    CZyrCurrency& operator=(const COleCurrency& value)
    {
        COleCurrency::operator=(value);
        return *this;
    }
    virtual ~CZyrCurrency() = default;

    // Whether the application forces its own layout (decimal comma, groups of three digits).
    virtual bool UseDecimalComma() const;

    void SetHideSymbol(int hide) { m_nHideSymbol = hide; }
    int GetHideSymbol() const { return m_nHideSymbol; }
    // Stores the symbol text trimmed of blanks on both sides.
    void SetSymbol(const QString& symbol);
    QString GetSymbol() const { return m_strSymbol; }
    // Copies the display switches, not the amount.
    void CopyFrom(const CZyrCurrency& other);

    // Plain text in ("-12.3456"): the fraction is cut (not rounded) to 2 digits with
    // twoDecimals, else to 4. The empty text gives 0.
    void SetText(const QString& plain, bool twoDecimals);
    // The display text with two decimals: the user's locale, or the program's own layout when
    // forced; empty for a value that is not valid.
    QString Format() const;
    // Reads what a user typed, as CZyrNumber::ParseText, with "." accepted as the separator too;
    // the fraction is cut to 2 digits. Always true.
    bool ParseText(const QString& text);

private:
    int m_nHideSymbol = 0;
    QString m_strSymbol;
};
