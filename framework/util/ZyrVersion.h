#pragma once

#include <QString>

// Framework base of the edition object; the product's edition derives from it and answers
// these questions, the plain base answers none.
class CZyrVersion
{
public:
    virtual ~CZyrVersion() = default;

    virtual int UsersDefined() const { return 0; }
    virtual int IsManualEdition() const { return 0; }
    virtual QString GetEditionText() const { return QString(); }
    virtual QString GetEditionName() const { return QString(); }
};
