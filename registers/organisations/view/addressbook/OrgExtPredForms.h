#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsOrg.h"

// The organisation's objects of essential supplies ("Předměty ND").
class COrgExtPredNDForm : public CEntityForm<CRsOrg>
{
public:
    COrgExtPredNDForm();
};

// The organisation's objects of mobilisation supplies ("Předměty MD").
class COrgExtPredMDForm : public CEntityForm<CRsOrg>
{
public:
    COrgExtPredMDForm();
};

// The organisation's protected stocks ("Předměty ochraňování"), each with its description.
class COrgExtPredOchrForm : public CEntityForm<CRsOrg>
{
public:
    COrgExtPredOchrForm();
};
