#pragma once

#include "mapengine/objects/RsShp.h"

// A map object as the registers' forms and lists keep it: its delete takes its shapes, pictures
// and links along, and on the user's consent also the drawing objects that show it, while the
// register rows placed on it lose their map object.
class CRsShpQel : public CZyrDynCreate<CRsShpQel, CRsShp>
{
public:
    explicit CRsShpQel(CZyrDatabase* pDatabase = nullptr);

    void Delete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void InitForDelete() override;
};

// The map objects of one kind: points, segments, areas.
class CRsShpBody : public CZyrDynCreate<CRsShpBody, CRsShpQel>
{
public:
    explicit CRsShpBody(CZyrDatabase* pDatabase = nullptr);

    QString GetBaseFilter() const override;
};

class CRsShpUseky : public CZyrDynCreate<CRsShpUseky, CRsShpQel>
{
public:
    explicit CRsShpUseky(CZyrDatabase* pDatabase = nullptr);

    QString GetBaseFilter() const override;
};

class CRsShpPlochy : public CZyrDynCreate<CRsShpPlochy, CRsShpQel>
{
public:
    explicit CRsShpPlochy(CZyrDatabase* pDatabase = nullptr);

    QString GetBaseFilter() const override;
};
