#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <variant>

// Why a reader refused its bytes and where: a Czech phrase ("dva listy začínají na jednom místě") and the position of
// the read that failed or of the bytes that broke the rule; a limit of the program's (not a damage) says so.
struct SByteRefusal
{
    QString reason;
    qint64 position = 0;
    bool bLimit = false;
};

// What a reader read, or its refusal; a caller cannot drop it unread.
template <typename T> class [[nodiscard]] CByteRead
{
public:
    CByteRead(T value) : m_read(std::move(value)) {}
    CByteRead(SByteRefusal refusal) : m_read(std::move(refusal)) {}

    explicit operator bool() const { return m_read.index() == 0; }
    T& operator*() { return std::get<0>(m_read); }
    const T& operator*() const { return std::get<0>(m_read); }
    T* operator->() { return &std::get<0>(m_read); }
    const T* operator->() const { return &std::get<0>(m_read); }
    const SByteRefusal& Refusal() const { return std::get<1>(m_read); }

private:
    std::variant<T, SByteRefusal> m_read;
};

// A check that reads nothing back: passed, or refused.
struct SBytesPassed
{
};
using CByteCheck = CByteRead<SBytesPassed>;
inline constexpr SBytesPassed kBytesPassed;

// The one way the readers of binary files read their bytes: a cursor over a span that refuses a read
// past the span's end instead of making it, so that a file cut short or a length that lies can only
// be refused. The first refusal keeps the file's name and the position, which the reader's message
// then names.
class CByteCursor
{
public:
    // The bytes of the file (or of a part of it, which starts at base in the file).
    explicit CByteCursor(QByteArrayView bytes, QString name = QString(), qint64 base = 0)
        : m_bytes(bytes), m_strName(std::move(name)), m_nBase(base)
    {
    }

    qsizetype Position() const { return m_nAt; }
    // The position in the whole file.
    qint64 FilePosition() const { return m_nBase + m_nAt; }
    qsizetype Size() const { return m_bytes.size(); }
    qsizetype Left() const { return m_bytes.size() - m_nAt; }
    bool AtEnd() const { return m_nAt >= m_bytes.size(); }
    bool IsRefused() const { return m_refused.has_value(); }

    // Moves to the position; false, staying where it was, when it lies past the end.
    bool Seek(qint64 at)
    {
        if (at < 0 || at > m_bytes.size())
            return Refuse(at);
        m_nAt = qsizetype(at);
        return true;
    }
    bool Skip(qint64 count) { return count >= 0 ? Seek(qint64(m_nAt) + count) : Refuse(m_nAt); }

    // The next bytes, which stay valid as long as the span does.
    std::optional<QByteArrayView> Bytes(qint64 count)
    {
        if (count < 0 || count > Left()) {
            Refuse(m_nAt);
            return std::nullopt;
        }
        const QByteArrayView bytes = m_bytes.sliced(m_nAt, qsizetype(count));
        m_nAt += qsizetype(count);
        return bytes;
    }
    // A cursor over the next bytes, as a part of this file.
    std::optional<CByteCursor> Part(qint64 count)
    {
        const qint64 base = m_nBase + m_nAt;
        const std::optional<QByteArrayView> bytes = Bytes(count);
        if (!bytes)
            return std::nullopt;
        return CByteCursor(*bytes, m_strName, base);
    }

    // Unsigned numbers of 1, 2 or 4 bytes, least significant byte first, and of 4 bytes most
    // significant first.
    std::optional<quint8> U8() { return Number<quint8>(1, false); }
    std::optional<quint16> U16() { return Number<quint16>(2, false); }
    std::optional<quint32> U32() { return Number<quint32>(4, false); }
    std::optional<quint32> U32BigEndian() { return Number<quint32>(4, true); }
    std::optional<quint64> U64() { return Number<quint64>(8, false); }
    // The number at the position, where the cursor then stands after it.
    std::optional<quint16> U16At(qint64 at) { return Seek(at) ? U16() : std::nullopt; }
    std::optional<quint32> U32At(qint64 at) { return Seek(at) ? U32() : std::nullopt; }

    // The reader's refusal of the bytes, at the first read that failed, or where the cursor stands when none did.
    SByteRefusal Refuse(QString reason) const
    {
        return {.reason = std::move(reason), .position = m_nBase + m_refused.value_or(m_nAt)};
    }

    // Where the first refusal happened, for a message: "'name', bajt N" (the name left out when
    // the cursor has none); empty while nothing was refused.
    QString Refusal() const
    {
        if (!m_refused)
            return QString();
        const QString at = QStringLiteral("bajt %1").arg(m_nBase + *m_refused);
        return m_strName.isEmpty() ? at : QStringLiteral("'%1', %2").arg(m_strName, at);
    }

private:
    template <typename T> std::optional<T> Number(int count, bool bigEndian)
    {
        const std::optional<QByteArrayView> bytes = Bytes(count);
        if (!bytes)
            return std::nullopt;
        T value = 0;
        for (int i = 0; i < count; ++i)
            value |= T(quint8((*bytes)[bigEndian ? count - 1 - i : i])) << (8 * i);
        return value;
    }
    bool Refuse(qint64 at)
    {
        if (!m_refused)
            m_refused = at;
        return false;
    }

    QByteArrayView m_bytes;
    QString m_strName;
    qint64 m_nBase = 0;
    qsizetype m_nAt = 0;
    std::optional<qint64> m_refused;
};
