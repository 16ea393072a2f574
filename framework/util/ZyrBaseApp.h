#pragma once

// The first layer of the application class: the application object derives from it beside its
// Qt application class, and the value types reach the running one through Current (the
// platform's current module state). Constructed with no application name.
class CZyrBaseApp
{
public:
    CZyrBaseApp();
    virtual ~CZyrBaseApp();
    CZyrBaseApp(const CZyrBaseApp&) = delete;
    CZyrBaseApp& operator=(const CZyrBaseApp&) = delete;

    // The one question this layer adds: must numbers and amounts be shown in the program's own
    // layout (decimal comma, groups of three digits with blanks)? The product answers it.
    virtual bool UsesDecimalComma() const { return false; }

    // The application object constructed last and not yet destroyed, or null.
    static CZyrBaseApp* Current();

private:
    CZyrBaseApp* m_pPrevious = nullptr;
};

// The shared body of CZyrNumber::UseDecimalComma and CZyrCurrency::UseDecimalComma: the running
// application's answer, false without one.
bool ZyrAppUsesDecimalComma();
