#pragma once

#include "framework/platform/values/PseudoNull.h"

#include <QString>

// The double that stands for an empty decimal (empty + x = x); the field exchange writes it as
// NULL, so an empty number is stored as NULL.
inline constexpr double kEmptyNumber = kPseudoNullDouble;

// A decimal value with its count of decimals, carried through recordsets, edits and reports.
// A new number holds 0, not the empty value.
class CZyrNumber
{
public:
    explicit CZyrNumber(int decimals = 0);
    virtual ~CZyrNumber() = default;

    // Whether the application forces its own layout (decimal comma, groups of three digits).
    virtual bool UseDecimalComma() const;

    double GetValue() const { return m_dValue; }
    void SetValue(double value) { m_dValue = value; }
    int GetDecimals() const { return m_nDecimals; }
    bool IsEmpty() const { return m_dValue == kEmptyNumber; }

    // this = this op other: an empty operand counts as 0 unless both are empty, which stays
    // empty. No rounding.
    void Add(const CZyrNumber& other);
    void Subtract(const CZyrNumber& other);
    void Multiply(const CZyrNumber& other);

    // Plain text in: empty text gives the empty number, otherwise the value rounded half up to
    // the number's decimals.
    void SetText(const QString& plain);
    // Plain text with the number's decimals; empty for the empty number.
    QString GetText(bool stripZeros = false) const;
    // The display text: the user's locale, or the program's own layout when forced.
    QString Format(bool stripZeros = false) const;
    // Reads what a user typed: digits, the first decimal separator (a second one ends the
    // reading) and a "-" in the first place; everything else is skipped. The empty text gives the
    // empty number, a text without digits 0. Always true.
    bool ParseText(const QString& text);

private:
    template <typename Operation> void Combine(const CZyrNumber& other, Operation operation);

    int m_nDecimals = 0;
    double m_dValue = 0.0;
};
