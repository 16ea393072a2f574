#pragma once

#include "framework/ui/ZyrEditMultiFields.h"

// A processor shown as one text: its department's name, ", " and its organisation's name.
class CNazOrgZprEd : public CZyrEditMultiFields
{
public:
    explicit CNazOrgZprEd(QWidget* parent = nullptr) : CZyrEditMultiFields(QStringLiteral("NazZpr"), parent) {}
    void OnFieldsReset() override;
};

// A solver shown as one text: its name, ", " and its organisation's name.
class CNazOrgResEd : public CZyrEditMultiFields
{
public:
    explicit CNazOrgResEd(QWidget* parent = nullptr) : CZyrEditMultiFields(QStringLiteral("NazRes"), parent) {}
    void OnFieldsReset() override;
};
