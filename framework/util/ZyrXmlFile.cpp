#include "framework/platform/FileFaultInjection.h"
#include "framework/platform/FileName.h"
#include "framework/util/ZyrXmlDocument.h"
#include "framework/util/ZyrXmlDocumentPrivate.h"

#include <QFile>
#include <QMutex>
#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace ZyrXml;

namespace {

constexpr qsizetype kHeadLength = 1024;
constexpr unsigned kFileFlagsMask = CZyrXmlDocument::kDocUtf16Le | CZyrXmlDocument::kDocUtf8Bom |
                                    CZyrXmlDocument::kDocUtf16Be | CZyrXmlDocument::kDocReadFile |
                                    CZyrXmlDocument::kDocWriteFile | CZyrXmlDocument::kDocAppendFile;

struct ByteOrderMark
{
    QByteArrayView bytes;
    const char* name;
    unsigned flag;
    int codePage;
};

const ByteOrderMark kMarks[] = {
    {QByteArrayView("\xEF\xBB\xBF", 3), "UTF-8", CZyrXmlDocument::kDocUtf8Bom, ZyrXmlEncoding::kUtf8},
    {QByteArrayView("\xFF\xFE", 2), "UTF-16LE", CZyrXmlDocument::kDocUtf16Le, ZyrXmlEncoding::kUtf16Le},
    {QByteArrayView("\xFE\xFF", 2), "UTF-16BE", CZyrXmlDocument::kDocUtf16Be, ZyrXmlEncoding::kUtf16Be},
};

bool EqualsIgnoringCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// True when every non-ASCII byte belongs to a valid UTF-8 sequence; a sequence cut by the end
// of a chunk that is not the last counts as valid.
bool IsValidUtf8(const QByteArray& bytes, bool cutAllowed)
{
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const int length = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (!length || (length == 2 && b < 0xC2))
            return false;
        for (int k = 1; k < length; ++k) {
            if (i + k >= n)
                return cutAllowed;
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// The element names of every file read, each kept once for the life of the process: a copy of
// such a text changes no shared count, and a reader hands the same few names to its caller for
// every element. The store is bounded; a name beyond it is made anew each time.
struct LastingNames
{
    QMutex mutex;
    QHash<QStringView, QString> names;
    std::vector<std::unique_ptr<char16_t[]>> texts;
};

QString LastingName(QStringView name)
{
    // Never freed: the names handed out may be kept to the very end.
    static LastingNames* const lasting = new LastingNames;
    const QMutexLocker lock(&lasting->mutex);
    if (const auto found = lasting->names.constFind(name); found != lasting->names.constEnd())
        return found.value();
    if (name.isEmpty() || lasting->names.size() >= kMaxLastingNames)
        return name.toString();
    auto text = std::make_unique<char16_t[]>(static_cast<size_t>(name.size()));
    std::copy(name.utf16(), name.utf16() + name.size(), text.get());
    const QString kept = QString::fromRawData(reinterpret_cast<const QChar*>(text.get()), name.size());
    lasting->texts.push_back(std::move(text));
    lasting->names.insert(QStringView(kept), kept);
    return kept;
}

} // namespace

bool CZyrXmlDocument::Open(const QString& fileName, unsigned flags, QString* encoding)
{
    if (m_pFile)
        Close();
    m_strDoc.clear();
    m_strResult.clear();
    m_nFileError = 0;
    ResetPositions();
    ResetTable(1);

    auto state = std::make_unique<FileState>();
    state->flags = flags & kFileFlagsMask;
    state->path = fileName;
    const bool reading = flags & kDocReadFile;
    const QByteArray path = FileName::Encode(fileName);
    const bool append = !reading && (flags & kDocAppendFile);
    state->file.reset(std::fopen(path.constData(), reading ? "rb" : append ? "ab" : "wb"));
    if (!state->file) {
        FileError(QStringLiteral("fopen"));
        return false;
    }
    std::FILE* file = state->file.get();
    std::fseek(file, 0, SEEK_END);
    state->length = ftello(file);
    m_nDocFlags = (m_nDocFlags & ~kFileFlagsMask) | state->flags;

    if (!reading) {
        if (state->length == 0) {
            for (const ByteOrderMark& mark : kMarks) {
                if (!(state->flags & mark.flag))
                    continue;
                if (std::fwrite(mark.bytes.data(), 1, static_cast<size_t>(mark.bytes.size()), file) !=
                    static_cast<size_t>(mark.bytes.size())) {
                    FileError(QStringLiteral("fwrite"));
                    return false;
                }
                AddResult(QStringLiteral("bom"));
                state->encoding = QString::fromLatin1(mark.name);
                state->codePage = mark.codePage;
                state->encodingKnown = true;
                break;
            }
        }
        if (!state->encodingKnown && (state->flags & (kDocUtf16Le | kDocUtf16Be))) {
            const bool little = state->flags & kDocUtf16Le;
            state->encoding = QString::fromLatin1(little ? "UTF-16LE" : "UTF-16BE");
            state->codePage = little ? ZyrXmlEncoding::kUtf16Le : ZyrXmlEncoding::kUtf16Be;
            state->encodingKnown = true;
        }
        if (!state->encodingKnown && encoding && !encoding->isEmpty()) {
            state->encoding = *encoding;
            state->codePage = ZyrXmlEncoding::CodePageOfName(*encoding);
            state->encodingKnown = true;
        }
        if (state->codePage == ZyrXmlEncoding::kUtf16Le || state->codePage == ZyrXmlEncoding::kUtf16Be)
            state->unitSize = 2;
        else if (state->encodingKnown)
            state->encoder = std::make_unique<CZyrXmlEncoder>(state->codePage);
        m_pFile = std::move(state);
        return true;
    }

    std::fseek(file, 0, SEEK_SET);
    if (state->length > 0) {
        QByteArray head(static_cast<qsizetype>(std::min<qint64>(state->length, kHeadLength)), '\0');
        if (std::fread(head.data(), 1, static_cast<size_t>(head.size()), file) != static_cast<size_t>(head.size())) {
            FileError(QStringLiteral("fread"));
            return false;
        }
        qsizetype markLength = 0;
        for (const ByteOrderMark& mark : kMarks) {
            if (!head.startsWith(mark.bytes))
                continue;
            state->encoding = QString::fromLatin1(mark.name);
            state->codePage = mark.codePage;
            state->flags |= mark.flag;
            markLength = mark.bytes.size();
            AddResult(QStringLiteral("bom"));
            break;
        }
        if (state->codePage == ZyrXmlEncoding::kUtf16Le || state->codePage == ZyrXmlEncoding::kUtf16Be) {
            state->unitSize = 2;
        } else if (!markLength) {
            state->encoding = DeclaredEncoding(QString::fromLatin1(head));
            if (state->encoding.isEmpty() && head.startsWith('<'))
                state->encoding = QStringLiteral("UTF-8");
            state->testUtf8 = state->encoding.isEmpty();
        }
        // A name the caller passes for a byte-oriented file governs the whole file.
        if (encoding && !encoding->isEmpty() && *encoding != state->encoding && state->unitSize == 1) {
            state->encoding = *encoding;
            state->testUtf8 = false;
            encoding = nullptr;
        }
        if (state->unitSize == 1) {
            state->codePage = ZyrXmlEncoding::CodePageOfName(state->encoding);
            state->decoder = std::make_unique<CZyrXmlDecoder>(state->codePage);
        }
        std::fseek(file, static_cast<long>(markLength), SEEK_SET);
        state->done = markLength;
    }
    state->levels.emplace_back();
    m_pFile = std::move(state);
    ReadChunk();
    if (encoding)
        *encoding = m_pFile->encoding;
    return true;
}

bool CZyrXmlDocument::Close()
{
    if (!m_pFile)
        return false;
    const bool writing = m_pFile->flags & kDocWriteFile;
    if (writing && !m_strDoc.isEmpty())
        WriteText(m_strDoc);
    // The buffered bytes reach the disk only here: a full disk may first show now.
    const int injected = writing && !m_nFileError ? CFileFaultInjection::OnWrite(m_pFile->path) : 0;
    bool ok = !m_nFileError;
    if (std::fclose(m_pFile->file.release()) != 0 || injected) {
        if (injected)
            errno = injected;
        FileError(QStringLiteral("fclose"));
        ok = false;
    }
    m_pFile.reset();
    m_nDocFlags &= ~kFileFlagsMask;
    m_strDoc.clear();
    ResetPositions();
    ResetTable(1);
    return ok;
}

void CZyrXmlDocument::FileError(const QString& call)
{
    const int error = errno;
    if (m_pFile && (m_pFile->flags & kDocWriteFile) && !m_nFileError)
        m_nFileError = error ? error : EIO;
    QString message = QString::fromLocal8Bit(std::strerror(error));
    message = message.section(u'\n', 0, 0);
    AddResult(QStringLiteral("file_error"), {{QStringLiteral("msg"), call + QStringLiteral(": ") + message},
                                             {QStringLiteral("n"), QString::number(error)}});
}

// --- reading ----------------------------------------------------------------------------------

bool CZyrXmlDocument::ReadChunk()
{
    FileState& f = *m_pFile;
    if (f.done >= f.length)
        return false;
    const qint64 remaining = f.length - f.done;
    const qint64 size = std::min<qint64>(f.chunkSize, remaining);
    const bool last = size == remaining;
    QByteArray raw(static_cast<qsizetype>(size), '\0');
    if (std::fread(raw.data(), 1, static_cast<size_t>(size), f.file.get()) != static_cast<size_t>(size)) {
        FileError(QStringLiteral("fread"));
        f.done = f.length;
        return false;
    }
    f.done += size;

    QString text;
    qsizetype giveBack = 0;
    int nulls = 0;
    bool loss = false;
    bool converted = false;
    bool swapped = false;
    bool tested = false;
    if (f.unitSize == 2) {
        const qsizetype units = raw.size() / 2;
        // An odd byte at the very end of the file is no character; inside the file it is read
        // again with the next chunk.
        giveBack = last ? 0 : raw.size() % 2;
        const bool bigEndian = f.codePage == ZyrXmlEncoding::kUtf16Be;
        text.reserve(units);
        for (qsizetype i = 0; i < units; ++i) {
            const auto lo = static_cast<unsigned char>(raw[2 * i + (bigEndian ? 1 : 0)]);
            const auto hi = static_cast<unsigned char>(raw[2 * i + (bigEndian ? 0 : 1)]);
            text.append(QChar(static_cast<char16_t>(lo | (hi << 8))));
        }
        swapped = bigEndian;
        if (!last && !text.isEmpty() && text.back().isHighSurrogate()) {
            text.chop(1);
            giveBack += 2;
        }
        const qsizetype before = text.size();
        text.removeIf([](QChar c) { return c.isNull(); });
        nulls = static_cast<int>(before - text.size());
        converted = true;
    } else {
        // A file holds no NUL byte as a rule: the chunk is copied only to take them out.
        QByteArray bytes = raw;
        if (std::memchr(raw.constData(), '\0', static_cast<size_t>(raw.size())))
            bytes.removeIf([](char c) { return c == '\0'; });
        nulls = static_cast<int>(raw.size() - bytes.size());
        if (f.testUtf8) {
            tested = true;
            f.testUtf8 = false;
            if (IsValidUtf8(bytes, !last)) {
                f.encoding = QStringLiteral("UTF-8");
                f.codePage = ZyrXmlEncoding::kUtf8;
                f.decoder = std::make_unique<CZyrXmlDecoder>(f.codePage);
            }
        }
        qsizetype consumed = 0;
        text = f.decoder->Decode(bytes, last, consumed, loss);
        // The bytes left over start an incomplete character: read them again with the next chunk.
        qsizetype tail = bytes.size() - consumed;
        for (qsizetype i = raw.size(); i > 0 && tail > 0; --i) {
            ++giveBack;
            if (raw[i - 1] != '\0')
                --tail;
        }
        const auto hasNonAscii = [&bytes] {
            return std::any_of(bytes.cbegin(), bytes.cend(),
                               [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        };
        converted = f.codePage != ZyrXmlEncoding::kAnsi && (f.codePage != ZyrXmlEncoding::kUtf8 || hasNonAscii());
        if (!ZyrXmlEncoding::ReportsLoss(f.codePage))
            loss = false;
    }
    if (giveBack > 0) {
        constexpr qsizetype kMaxCut = 40;
        if (giveBack > kMaxCut) {
            AddResult(QStringLiteral("truncation_error"),
                      {{QStringLiteral("encoding"), f.encoding.isEmpty() ? QStringLiteral("ANSI") : f.encoding}});
        } else {
            fseeko(f.file.get(), -static_cast<off_t>(giveBack), SEEK_CUR);
            f.done -= giveBack;
        }
    }
    AddResult(QStringLiteral("read"),
              {{QStringLiteral("encoding"), f.encoding}, {QStringLiteral("length"), QString::number(text.size())}});
    if (nulls)
        AddResult(QStringLiteral("nulls_removed"), {{QStringLiteral("count"), QString::number(nulls)}});
    if (swapped)
        AddResult(QStringLiteral("endian_swap"));
    if (tested)
        AddResult(QStringLiteral("utf8_detection"));
    if (converted)
        AddResult(QStringLiteral("converted_to"),
                  {{QStringLiteral("encoding"), QString()}, {QStringLiteral("length"), QString::number(text.size())}});
    if (loss)
        AddResult(QStringLiteral("conversion_loss"));
    m_strDoc += text;
    return true;
}

void CZyrXmlDocument::DropConsumed()
{
    FileState& f = *m_pFile;
    const int consumed = f.stream;
    if (static_cast<qsizetype>(m_strDoc.size() - consumed) > m_strDoc.size() / 2)
        f.chunkSize *= 2;
    if (consumed <= 0)
        return;
    KeepMainTag();
    m_strDoc.remove(0, consumed);
    f.windowBase += consumed;
    f.stream = 0;
    ElemTable& table = *m_pElemPosTree;
    for (const ReadLevel& level : f.levels)
        table[level.pos].start -= consumed;
    if (m_iPos)
        table[m_iPos].start -= consumed;
}

// The node at offset of the window, reading on while it may continue in the file.
bool CZyrXmlDocument::ReadNodeAt(int offset, Token& token, bool partText)
{
    FileState& f = *m_pFile;
    while (true) {
        NextToken(m_strDoc, offset, static_cast<int>(f.windowBase), token);
        const bool more = f.done < f.length;
        if (!more || (token.type != kTokenEnd && !token.reachesEnd))
            return token.type != kTokenEnd;
        // The text so far, up to a reference that the rest of the file may complete.
        if (partText && (token.type == kNodeText || token.type == kNodeWhitespace)) {
            const QStringView text = QStringView(m_strDoc).mid(token.start, token.length);
            const qsizetype reference = text.lastIndexOf(u'&');
            const int length = reference >= 0 && !text.mid(reference).contains(u';') ? int(reference) : token.length;
            if (length > 0) {
                token.length = length;
                return true;
            }
        }
        const int before = f.stream;
        DropConsumed();
        offset -= before - f.stream;
        if (!ReadChunk())
            return token.type != kTokenEnd;
    }
}

// Reads on to the end tag of the element whose content starts at the stream position; names
// are of that element and of the open levels around it. Returns 1 when its end tag was read, 0
// when something else ended it, and -1 when stopAtChild found a child element first (the
// stream then stays where it was).
int CZyrXmlDocument::ReadSkipContent(const QString& name, size_t ancestors, bool stopAtChild, QString* data,
                                     qsizetype limit)
{
    FileState& f = *m_pFile;
    // A value as nearly every one is, its text and its own end tag already in the window, is
    // taken at once: what the walk below would find, without a token made for each node.
    if (data) {
        const QStringView window = QStringView(m_strDoc).mid(f.stream);
        // Whether the text holds a reference is seen on the way to its end.
        qsizetype endTag = 0;
        bool reference = false;
        for (; endTag < window.size() && window[endTag] != u'<'; ++endTag)
            reference = reference || window[endTag] == u'&';
        const qsizetype close = endTag + 2 + name.size();
        if (close < window.size() && window[endTag + 1] == u'/' && window[close] == u'>' &&
            NamesEqual(window.mid(endTag + 2, name.size()), name)) {
            if (endTag > 0) {
                *data = reference ? DecodeReferences(window.left(endTag)) : window.left(endTag).toString();
                if (limit >= 0 && data->size() > limit)
                    data->truncate(limit + 1);
            }
            f.stream += static_cast<int>(close + 1);
            return 1;
        }
    }
    ElemTable& table = *m_pElemPosTree;
    const int begin = f.stream;
    const qint64 beginBase = f.windowBase;
    std::vector<QString> open;
    Token token;
    const auto markError = [&]() { table[0].flags |= kElemParseErrors; };
    // A value with a limit is taken in parts of the window, never more than its limit of it.
    while (ReadNodeAt(f.stream, token, data && limit >= 0)) {
        const QStringView node = QStringView(m_strDoc).mid(token.start, token.length);
        if (token.type == kTokenError) {
            AddResult(token.error->name, token.error->attributes);
            markError();
        } else if (token.type == kNodeElement) {
            if (stopAtChild && open.empty()) {
                if (f.windowBase == beginBase)
                    f.stream = begin;
                return -1;
            }
            if (!token.empty)
                open.push_back(TagName(node));
        } else if (token.type == kNodeEndTag) {
            const QStringView endName = TagNameView(node);
            qsizetype match = static_cast<qsizetype>(open.size()) - 1;
            while (match >= 0 && !NamesEqual(open[static_cast<size_t>(match)], endName))
                --match;
            if (match >= 0) {
                if (match != static_cast<qsizetype>(open.size()) - 1)
                    markError();
                open.resize(static_cast<size_t>(match));
            } else if (NamesEqual(endName, name)) {
                if (!open.empty())
                    markError();
                f.stream = token.start + token.length;
                return 1;
            } else {
                bool closesAncestor = false;
                for (size_t i = 0; i < ancestors && i < f.levels.size(); ++i)
                    closesAncestor = closesAncestor || NamesEqual(f.levels[i].name, endName);
                markError();
                if (closesAncestor)
                    return 0;
                AddResult(QStringLiteral("lone_end_tag"),
                          {{QStringLiteral("tagname"), endName.toString()},
                           {QStringLiteral("offset"), QString::number(f.windowBase + token.start)}});
            }
        } else if (data && open.empty() && (limit < 0 || data->size() <= limit)) {
            // A value is mostly one text: it is taken over, not appended.
            if ((token.type == kNodeText || token.type == kNodeWhitespace) && data->isEmpty())
                *data = DecodeReferences(node);
            else if (token.type == kNodeText || token.type == kNodeWhitespace)
                *data += DecodeReferences(node);
            else if (token.type == kNodeCData)
                *data += node.mid(9, node.size() - 12);
            if (limit >= 0 && data->size() > limit)
                data->truncate(limit + 1);
        }
        f.stream = token.start + token.length;
    }
    f.cut = true;
    markError();
    return 0;
}

bool CZyrXmlDocument::IsCut() const
{
    return m_pFile && m_pFile->cut;
}

QString CZyrXmlDocument::KeptName(QStringView name)
{
    QHash<QStringView, QString>& names = m_pFile->names;
    if (const auto found = names.constFind(name); found != names.constEnd())
        return found.value();
    if (names.size() >= kMaxKeptNames || name.size() > kMaxKeptNameLength)
        return name.toString();
    const QString kept = LastingName(name);
    names.insert(QStringView(kept), kept);
    return kept;
}

// One more child of the name passed at the level; its count so far, and the name kept (the
// level's own text of it, valid until the level counts its next child: most children bring a
// name the level has seen). A level keeps the counts of a bounded number of names, the newest
// name making room for the next new one.
int CZyrXmlDocument::CountChild(ReadLevel& level, QStringView key, const QString** name)
{
    NameCounts& counts = level.counts;
    // Compared in place: a name is a few characters, fewer than the general comparison's call costs.
    const auto same = [&](const auto& entry) {
        return entry.first.size() == key.size() && std::equal(key.begin(), key.end(), entry.first.cbegin());
    };
    // The child at the place where the level's list has it: the usual case of a row.
    auto found = level.total < static_cast<int>(counts.size()) && same(counts[static_cast<size_t>(level.total)])
                     ? counts.begin() + level.total
                     : std::find_if(counts.begin(), counts.end(), same);
    if (found == counts.end() || found->second == 0) {
        // The count of all names took a place of its own among the names once a child was passed.
        if (level.names + (level.total > 0 ? 1 : 0) >= kMaxNamesPerLevel) {
            counts[level.newest].second = 0;
            --level.names;
        }
        if (found == counts.end()) {
            m_pFile->KeepMainName();
            // The names made room for stay listed until the list would outgrow the level's bound.
            if (static_cast<int>(counts.size()) >= 2 * kMaxNamesPerLevel)
                std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
            counts.emplace_back(KeptName(key), 0);
            found = counts.end() - 1;
        }
        ++level.names;
    }
    level.newest = static_cast<size_t>(found - counts.begin());
    if (name)
        *name = &found->first;
    return ++found->second;
}

bool CZyrXmlDocument::FindInStream(const QString& path)
{
    FileState& f = *m_pFile;
    // The next element of any name, the reader's usual step, needs no path taken apart.
    static const std::vector<PathStep> kNextElement(1);
    std::vector<PathStep> parsed;
    if (!path.isEmpty()) {
        bool absolute = false;
        bool anywhere = false;
        if (!ParsePath(path, parsed, absolute, anywhere) || absolute || anywhere || parsed.size() != 1 ||
            !parsed.front().child.isEmpty())
            return false;
    }
    const PathStep& step = path.isEmpty() ? kNextElement.front() : parsed.front();
    ElemTable& table = *m_pElemPosTree;
    if (m_iPosParent && (table[m_iPosParent].flags & kElemEmpty))
        return false;
    if (m_iPos && table[m_iPos].endTagLength == kEndTagUnread) {
        ReadSkipContent(*f.mainName, f.levels.size(), false, nullptr);
        table[m_iPos].endTagLength = 0;
    }

    if (path.isEmpty() && FindNextInWindow())
        return true;
    Token token;
    while (ReadNodeAt(f.stream, token)) {
        const QStringView node = QStringView(m_strDoc).mid(token.start, token.length);
        if (token.type == kTokenError) {
            AddResult(token.error->name, token.error->attributes);
            table[0].flags |= kElemParseErrors;
        } else if (token.type == kNodeEndTag) {
            return false;
        } else if (token.type == kNodeElement) {
            ReadLevel& level = f.levels.back();
            QString folded;
            const QString* name = &folded;
            int count = 0;
            if (m_nDocFlags & kDocIgnoreCase) {
                folded = KeptName(TagNameView(node));
                count = CountChild(level, folded.toLower(), nullptr);
            } else {
                count = CountChild(level, TagNameView(node), &name);
            }
            const int total = ++level.total;
            bool matches = TagNameMatches(node, step.name);
            if (matches && step.index)
                matches = step.index == (step.name.isEmpty() || step.name == u"*" ? total : count);
            if (matches && !step.attribute.isEmpty()) {
                int start = 0;
                int length = 0;
                bool quoted = false;
                matches = FindAttribute(node, step.attribute, start, length, quoted) &&
                          (!step.hasValue || DecodeReferences(node.mid(start, length)) == step.value);
            }
            f.stream = token.start + token.length;
            if (matches) {
                TakeMainElement(token.start, token.length, token.empty);
                if (name == &folded)
                    f.SetMainName(std::move(folded));
                else
                    f.mainName = name;
                return true;
            }
            if (!token.empty)
                ReadSkipContent(QString(*name), f.levels.size(), false, nullptr);
            continue;
        }
        f.stream = token.start + token.length;
    }
    // The document's own level ends with the file; any element entered ends with its end tag.
    if (f.levels.size() > 1)
        f.cut = true;
    return false;
}

bool CZyrXmlDocument::FindNextInWindow()
{
    if (m_nDocFlags & kDocIgnoreCase)
        return false;
    FileState& f = *m_pFile;
    const QChar* const units = m_strDoc.constData();
    const int n = static_cast<int>(m_strDoc.size());
    const int at = f.stream;
    if (at + 1 >= n || units[at] != u'<' || !StartsElementName(units[at + 1]))
        return false;
    int nameEnd = at + 1;
    while (nameEnd < n && !EndsName(units[nameEnd]))
        ++nameEnd;
    // A quote may hide a ">" of the tag: such a tag takes the token's way.
    int close = nameEnd;
    while (close < n && units[close] != u'>') {
        if (units[close] == u'"' || units[close] == u'\'')
            return false;
        ++close;
    }
    if (close >= n)
        return false;
    ReadLevel& level = f.levels.back();
    const QString* name = nullptr;
    CountChild(level, QStringView(units + at + 1, nameEnd - at - 1), &name);
    ++level.total;
    f.stream = close + 1;
    TakeMainElement(at, close + 1 - at, units[close - 1] == u'/');
    f.mainName = name;
    return true;
}

// The element found becomes the main one; its name is the caller's to set.
void CZyrXmlDocument::TakeMainElement(int start, int length, bool empty)
{
    FileState& f = *m_pFile;
    // The record of the element left serves the next: released, it would be the one taken anew.
    const int pos = m_iPos ? m_iPos : NewElemPos();
    ElemPos& rec = (*m_pElemPosTree)[pos];
    rec = ElemPos();
    rec.start = start;
    rec.startTagLength = length;
    rec.parent = m_iPosParent;
    if (empty) {
        rec.length = length;
        rec.flags |= kElemEmpty;
    } else {
        rec.endTagLength = kEndTagUnread;
    }
    f.mainTagInWindow = true;
    f.mainData.clear();
    m_iPos = pos;
    m_iPosChild = 0;
    m_nNodeType = kNodeElement;
}

QStringView CZyrXmlDocument::MainTag() const
{
    if (!m_pFile->mainTagInWindow)
        return m_pFile->mainTag;
    // Within the window by its keeping: the tag is copied before the window drops it.
    const ElemPos& rec = (*m_pElemPosTree)[m_iPos];
    return QStringView(m_strDoc.constData() + rec.start, rec.startTagLength);
}

void CZyrXmlDocument::KeepMainTag()
{
    FileState& f = *m_pFile;
    if (!f.mainTagInWindow)
        return;
    // The tag's buffer serves element after element.
    const QStringView tag = MainTag();
    f.mainTag.resize(0);
    f.mainTag.append(tag);
    f.mainTagInWindow = false;
}

// --- writing ----------------------------------------------------------------------------------

bool CZyrXmlDocument::WriteText(QStringView text)
{
    FileState& f = *m_pFile;
    if (!f.encodingKnown) {
        f.encoding = DeclaredEncoding(text);
        if (f.encoding.isEmpty())
            f.encoding = QStringLiteral("UTF-8");
        f.codePage = ZyrXmlEncoding::CodePageOfName(f.encoding);
        f.encoder = std::make_unique<CZyrXmlEncoder>(f.codePage);
        f.encodingKnown = true;
    }
    QByteArray bytes;
    if (f.unitSize == 2) {
        const bool bigEndian = f.codePage == ZyrXmlEncoding::kUtf16Be;
        bytes.reserve(text.size() * 2);
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            const char lo = static_cast<char>(unit & 0xFF);
            const char hi = static_cast<char>(unit >> 8);
            bytes.append(bigEndian ? hi : lo);
            bytes.append(bigEndian ? lo : hi);
        }
        AddResult(QStringLiteral("converted_from"),
                  {{QStringLiteral("encoding"), f.encoding}, {QStringLiteral("length"), QString::number(text.size())}});
        if (bigEndian)
            AddResult(QStringLiteral("endian_swap"));
    } else {
        bool loss = false;
        bytes = f.encoder->Encode(text, loss);
        if (f.codePage != ZyrXmlEncoding::kAnsi)
            AddResult(QStringLiteral("converted_from"), {{QStringLiteral("encoding"), f.encoding},
                                                         {QStringLiteral("length"), QString::number(text.size())}});
        if (loss && ZyrXmlEncoding::ReportsLoss(f.codePage))
            AddResult(QStringLiteral("conversion_loss"));
    }
    if (m_nFileError)
        return false;
    if (const int injected = CFileFaultInjection::OnWrite(f.path)) {
        errno = injected;
        FileError(QStringLiteral("fwrite"));
        return false;
    }
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f.file.get()) !=
        static_cast<size_t>(bytes.size())) {
        FileError(QStringLiteral("fwrite"));
        return false;
    }
    AddResult(QStringLiteral("write"),
              {{QStringLiteral("encoding"), f.encoding}, {QStringLiteral("length"), QString::number(text.size())}});
    return true;
}

void CZyrXmlDocument::FlushBefore(int offset)
{
    if (offset <= 0)
        return;
    WriteText(QStringView(m_strDoc).left(offset));
    m_strDoc.remove(0, offset);
    PruneWritten(0, offset);
    ShiftAfter((*m_pElemPosTree)[0].firstChild, -offset);
    (*m_pElemPosTree)[0].length = static_cast<int>(m_strDoc.size());
    if (m_nNodeType > kNodeElement)
        m_nNodeOffset -= offset;
}

bool CZyrXmlDocument::IsInStack(int pos) const
{
    const ElemTable& table = *m_pElemPosTree;
    for (int p = m_iPos ? m_iPos : m_iPosParent; p; p = table[p].parent) {
        if (p == pos)
            return true;
    }
    return false;
}

// Drops the records of elements written out whole; the open elements and the main position
// keep theirs, so the buffer's records stay bounded however large the file grows.
void CZyrXmlDocument::PruneWritten(int pos, int written)
{
    ElemTable& table = *m_pElemPosTree;
    int child = table[pos].firstChild;
    while (child) {
        const int next = table[child].next;
        if (IsInStack(child)) {
            PruneWritten(child, written);
        } else if (table[child].start < written) {
            Unlink(child);
            ReleaseSubtree(child);
        }
        child = next;
    }
}

QString CZyrXmlDocument::DeclaredEncoding(QStringView text) const
{
    const auto attribute = [](QStringView tag, QStringView name) {
        QString value;
        ForEachAttribute(tag, [&](const AttributeSpan& span) {
            if (!EqualsIgnoringCase(tag.mid(span.nameStart, span.nameLength), name))
                return true;
            value = tag.mid(span.valueStart, span.valueLength).toString();
            return false;
        });
        return value;
    };
    bool inHtml = false;
    int offset = 0;
    while (true) {
        Token token;
        NextToken(text, offset, 0, token);
        if (token.type == kTokenEnd || token.type == kTokenError)
            return QString();
        const QStringView node = text.mid(token.start, token.length);
        const QString name = TagName(node);
        if (token.type == kNodeProcessingInstruction && token.start == 0 && EqualsIgnoringCase(name, u"xml"))
            return attribute(node, u"encoding");
        if (token.type == kNodeElement && !inHtml) {
            if (!EqualsIgnoringCase(name, u"html"))
                return QString();
            inHtml = true;
        } else if (token.type == kNodeElement && EqualsIgnoringCase(name, u"meta") &&
                   EqualsIgnoringCase(attribute(node, u"http-equiv"), u"Content-Type")) {
            const QString content = attribute(node, u"content");
            const qsizetype charset = content.indexOf(QLatin1String("charset"), 0, Qt::CaseInsensitive);
            if (charset >= 0) {
                QStringView rest = QStringView(content).mid(charset + 7).trimmed();
                if (rest.startsWith(u'=')) {
                    rest = rest.mid(1).trimmed();
                    qsizetype end = 0;
                    while (end < rest.size() && rest[end] != u';' && !IsSpace(rest[end]))
                        ++end;
                    return rest.left(end).toString();
                }
            }
        } else if (token.type == kNodeEndTag && inHtml && EqualsIgnoringCase(name, u"head")) {
            return QString();
        }
        offset = token.start + token.length;
    }
}
