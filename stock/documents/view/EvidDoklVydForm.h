/*
 * Binds the issue document's kind and the QMT flag to the common document form; the add variants
 * differ only in switching on add mode.
 */
#pragma once

#include "stock/documents/view/EvidDoklForm.h"

class CEvidDoklVydForm : public CEvidDoklForm
{
public:
    CEvidDoklVydForm() : CEvidDoklForm(CRsEvidDokl::kIssue, false) {}

protected:
    // Lets the QMT form pass true without exposing the flag to callers.
    explicit CEvidDoklVydForm(bool qmt) : CEvidDoklForm(CRsEvidDokl::kIssue, qmt) {}
};

class CEvidDoklVydFormAdd : public CEvidDoklVydForm
{
public:
    CEvidDoklVydFormAdd() { SetAddForm(true); }
};

// The issue of a QMT node.
class CEvidDoklVydQmtForm : public CEvidDoklVydForm
{
public:
    CEvidDoklVydQmtForm() : CEvidDoklVydForm(true) {}
};

class CEvidDoklVydQmtFormAdd : public CEvidDoklVydQmtForm
{
public:
    CEvidDoklVydQmtFormAdd() { SetAddForm(true); }
};
