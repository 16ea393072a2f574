#pragma once

#include <QtGlobal>
#include <memory>

class CZyrAnalysisEdge;
class CZyrAnalysisEdgeNeed;
class CZyrAnalysisResource;

// The values of a requirement that the walk over the edges reads, in a table of the network in the
// order of adding, so that it reads these 16 bytes a requirement instead of the requirement
// itself; the requirement reads and sets its quantity through them.
struct CZyrAnalysisNeedValues
{
    double quantity;
    // The edge's next requirement by position in the table, or none.
    quint32 next;
    // The sign is +1 or -1 (a kind of requirement gives it): the quantity is taken negated or not.
    bool negative;
    bool oneShot;
};

// One requirement of a task on a resource. Its times only lengthen the task; the resource takes
// its changes at the task's start and finish.
class CZyrAnalysisEdgeNeed
{
public:
    // Requirements lie in the network's block store, which keeps their memory: letting one go
    // only ends its life.
    struct End
    {
        void operator()(CZyrAnalysisEdgeNeed* need) const { need->~CZyrAnalysisEdgeNeed(); }
    };
    using Owner = std::unique_ptr<CZyrAnalysisEdgeNeed, End>;

    virtual ~CZyrAnalysisEdgeNeed() = default;

    CZyrAnalysisResource* GetResource() const { return m_resource; }
    CZyrAnalysisEdge* GetEdge() const { return m_edge; }
    int GetKey() const { return m_key; }
    void SetKey(int key) { m_key = key; }
    bool IsOneShot() const { return m_oneShot; }
    int GetSign() const { return m_sign; }
    double GetQuantity() const { return m_values->quantity; }
    int GetNeedTime() const { return m_needTime; }
    int GetOffset() const { return m_offset; }
    int GetTail() const { return m_tail; }
    bool IsQuantityScaled() const { return m_quantityScaled; }
    bool IsTimeScaled() const { return m_timeScaled; }
    // The edge's next requirement.
    CZyrAnalysisEdgeNeed* GetNext() const { return m_next.get(); }

    // The scaled flags must be set before the values they scale.
    void SetQuantityScaled(bool scaled) { m_quantityScaled = scaled; }
    void SetTimeScaled(bool scaled) { m_timeScaled = scaled; }
    void SetQuantity(double quantity);
    void SetNeedTime(int seconds);
    void SetOffset(int seconds);
    void SetTail(int seconds);

protected:
    CZyrAnalysisEdgeNeed(CZyrAnalysisResource* resource, CZyrAnalysisEdge* edge, bool oneShot, int sign, int needTime,
                         int offset);

private:
    // The edge chains its requirements; the network gives each its values.
    friend class CZyrAnalysisEdge;
    friend class CZyrAnalysisTime;

    double GetFactor() const;
    // Lengthens the task to hold offset, need time and tail.
    void FitEdge();

    // The flags after the numbers, so that a requirement fills one cache line of 64 bytes.
    CZyrAnalysisResource* m_resource;
    CZyrAnalysisEdge* m_edge;
    CZyrAnalysisNeedValues* m_values = nullptr;
    int m_sign;
    int m_needTime;
    int m_offset;
    int m_tail = 0;
    int m_key = 0;
    bool m_oneShot;
    bool m_quantityScaled = false;
    bool m_timeScaled = false;
    Owner m_next;
};

// A quantity the task creates (or delivers) once, at its finish offset.
class CZyrAENCrea final : public CZyrAnalysisEdgeNeed
{
public:
    CZyrAENCrea(CZyrAnalysisResource* resource, CZyrAnalysisEdge* edge);
};

// A quantity the task consumes once.
class CZyrAENCons final : public CZyrAnalysisEdgeNeed
{
public:
    CZyrAENCons(CZyrAnalysisResource* resource, CZyrAnalysisEdge* edge);
};

// A quantity the task holds while it runs and returns at its finish.
class CZyrAENNeed final : public CZyrAnalysisEdgeNeed
{
public:
    CZyrAENNeed(CZyrAnalysisResource* resource, CZyrAnalysisEdge* edge);
};
