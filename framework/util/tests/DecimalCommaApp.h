#pragma once

#include "framework/util/ZyrBaseApp.h"

// An application object that answers the decimal-comma question as a test asks, for as long as
// it lives.
class CDecimalCommaApp : public CZyrBaseApp
{
public:
    explicit CDecimalCommaApp(bool comma) : m_bComma(comma) {}
    bool UsesDecimalComma() const override { return m_bComma; }

private:
    bool m_bComma;
};
