#pragma once

#include "product/entity/EntityForm.h"
#include "registers/organisations/RsOrg.h"

// The organisation's objects of essential supplies ("Předměty ND").
class COrgExtPredNDForm : public CEntityForm<CRsOrg>
{
public:
    static constexpr int kJePredNDOOZeleznic = 6739;
    static constexpr int kJePredNDOOVlecek = 6738;
    static constexpr int kJePredNDOOObjektu = 6737;
    static constexpr int kJePredNDVyroba = 6743;
    static constexpr int kJePredNDVojPreprava = 6742;
    static constexpr int kJePredNDPrepravaZboOso = 6741;
    static constexpr int kJePredNDOstPraceSluzby = 6740;
    static constexpr int kJePredNDVyvozPZ = 6745;
    static constexpr int kJePredNDVyvozMZHP = 6744;

    COrgExtPredNDForm();
};

// The organisation's objects of mobilisation supplies ("Předměty MD").
class COrgExtPredMDForm : public CEntityForm<CRsOrg>
{
public:
    static constexpr int kJePredMDOOZeleznic = 6732;
    static constexpr int kJePredMDOOVlecek = 6731;
    static constexpr int kJePredMDOOObjektu = 6730;
    static constexpr int kJePredMDVyroba = 6736;
    static constexpr int kJePredMDVojPreprava = 6735;
    static constexpr int kJePredMDPrepravaZboOso = 6734;
    static constexpr int kJePredMDOstPraceSluzby = 6733;

    COrgExtPredMDForm();
};

// The organisation's protected stocks ("Předměty ochraňování"), each with its description.
class COrgExtPredOchrForm : public CEntityForm<CRsOrg>
{
public:
    static constexpr int kJePredOchrMobRez = 6748;
    static constexpr int kPoznPredOchrMobRez = 7808;
    static constexpr int kJePredOchrPohotZas = 6749;
    static constexpr int kPoznPredOchrPohotZas = 7809;
    static constexpr int kJePredOchrHumanPomoc = 6747;
    static constexpr int kPoznPredOchrHumanPomoc = 7807;

    COrgExtPredOchrForm();
};
