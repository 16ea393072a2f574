#pragma once

#include <QtGlobal>
#include <crypto++/filters.h>

class CZyrProgressCallback;

// The first stage of every pipeline that packs, unpacks, encrypts or decrypts a transfer file:
// drops the leading bytes it is told (the envelope's plain header), passes the rest on, and
// advances the progress window by one step for every step size of bytes that flowed in. A
// cancel there stops the whole pipeline with the logic error "Přenos byl přerušen uživatelem !".
class CZyrNstFileFilter : public CryptoPP::Bufferless<CryptoPP::Filter>
{
public:
    static constexpr char kCancelled[] = "Přenos byl přerušen uživatelem !";

    CZyrNstFileFilter(qint64 dropBytes, CryptoPP::BufferedTransformation* next);

    // 0: no progress.
    void SetStep(qint64 step) { m_nStep = step; }
    void SetProgress(CZyrProgressCallback* progress) { m_pProgress = progress; }

    // A flush goes on to the next stage as the library's filters pass it.
    size_t Put2(const CryptoPP::byte* begin, size_t length, int messageEnd, bool blocking) override;

private:
    qint64 m_nDrop;
    qint64 m_nDropped = 0;
    CZyrProgressCallback* m_pProgress = nullptr;
    qint64 m_nStep = 0;
    qint64 m_nSeen = 0;
};
