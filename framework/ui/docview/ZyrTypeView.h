#pragma once

// A pair of a type value and a second value: a list's kind value with the form template that
// rows of that kind open.
struct CZyrTypeView
{
    long m_nValue;
    long m_nSecond;
};
