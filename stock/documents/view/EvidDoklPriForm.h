#pragma once

#include "stock/documents/view/EvidDoklForm.h"

class CEvidDoklPriForm : public CEvidDoklForm
{
public:
    CEvidDoklPriForm() : CEvidDoklForm(CRsEvidDokl::kReceipt, false) {}

protected:
    explicit CEvidDoklPriForm(bool qmt) : CEvidDoklForm(CRsEvidDokl::kReceipt, qmt) {}
};

class CEvidDoklPriFormAdd : public CEvidDoklPriForm
{
public:
    CEvidDoklPriFormAdd() { SetAddForm(true); }
};

// The receipt of a QMT node, with its certificate and the issue made from it.
class CEvidDoklPriQmtForm : public CEvidDoklPriForm
{
public:
    CEvidDoklPriQmtForm() : CEvidDoklPriForm(true) {}
};

class CEvidDoklPriQmtFormAdd : public CEvidDoklPriQmtForm
{
public:
    CEvidDoklPriQmtFormAdd() { SetAddForm(true); }
};
