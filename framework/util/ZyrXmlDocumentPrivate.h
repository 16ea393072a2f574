#pragma once

#include "framework/util/ZyrXmlDocument.h"
#include "framework/util/ZyrXmlEncoding.h"

#include <QHash>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// Internals shared by the files of CZyrXmlDocument: tokens, path steps and the file-mode state.

namespace ZyrXml {

inline constexpr int kTokenEnd = 0;
inline constexpr int kTokenError = -1;

inline constexpr unsigned kElemEmpty = 0x10000;
inline constexpr unsigned kElemUnended = 0x100000;
inline constexpr unsigned kElemHasError = 0x200000;
inline constexpr unsigned kElemParseErrors = 0x800000;

// An element record whose content has not been read from the stream yet.
inline constexpr int kEndTagUnread = 1;

inline constexpr int kChunkSize = 16384;
inline constexpr int kMaxResultLength = 999;
inline constexpr int kMaxNamesPerLevel = 256;
// What a streamed file's names may take: names beyond these are made anew each time.
inline constexpr int kMaxKeptNames = 1024;
inline constexpr int kMaxKeptNameLength = 64;
// What all files read by the process may keep of their names for its whole life.
inline constexpr int kMaxLastingNames = 4096;

inline bool IsSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Names and words end at whitespace and at these characters. One look-up a character: every
// name read passes here.
inline bool EndsName(QChar c)
{
    static constexpr std::array<bool, 128> kEnds = [] {
        std::array<bool, 128> ends{};
        for (const char16_t e : std::u16string_view(u"!\"'/;<=>?\\ \t\r\n"))
            ends[e] = true;
        return ends;
    }();
    return static_cast<size_t>(c.unicode()) < kEnds.size() && kEnds[c.unicode()];
}

// The character after "<" that makes a start tag.
inline bool StartsElementName(QChar c)
{
    return c == u':' || c == u'_' || (c >= u'A' && c <= u'Z') || c >= u'a';
}

inline bool IsWhitespaceOnly(QStringView text)
{
    for (const QChar c : text) {
        if (!IsSpace(c))
            return false;
    }
    return true;
}

struct AttributeSpan
{
    int nameStart = 0;
    int nameLength = 0;
    int valueStart = 0;
    int valueLength = 0;
    bool quoted = false;
};

// Walks the attributes of a start tag or processing instruction until visit returns false.
template <typename Visit> void ForEachAttribute(QStringView tag, Visit visit)
{
    int i = 1;
    while (i < tag.size() && (tag[i] == u'?' || tag[i] == u'/'))
        ++i;
    while (i < tag.size() && !EndsName(tag[i]))
        ++i;
    const int n = static_cast<int>(tag.size());
    while (i < n) {
        while (i < n && (IsSpace(tag[i]) || tag[i] == u'/' || tag[i] == u'?'))
            ++i;
        if (i >= n || tag[i] == u'>')
            return;
        AttributeSpan span;
        span.nameStart = i;
        while (i < n && !EndsName(tag[i]))
            ++i;
        span.nameLength = i - span.nameStart;
        if (span.nameLength == 0) {
            ++i; // a stray character between attributes
            continue;
        }
        int j = i;
        while (j < n && IsSpace(tag[j]))
            ++j;
        if (j < n && tag[j] == u'=') {
            ++j;
            while (j < n && IsSpace(tag[j]))
                ++j;
            if (j < n && (tag[j] == u'"' || tag[j] == u'\'')) {
                const QChar quote = tag[j];
                span.quoted = true;
                span.valueStart = ++j;
                while (j < n && tag[j] != quote)
                    ++j;
                span.valueLength = j - span.valueStart;
                if (j < n)
                    ++j;
            } else {
                span.valueStart = j;
                while (j < n && !IsSpace(tag[j]) && tag[j] != u'>')
                    ++j;
                if (j > span.valueStart && tag[j - 1] == u'/' && j < n && tag[j] == u'>')
                    --j;
                span.valueLength = j - span.valueStart;
            }
            i = j;
        } else {
            span.valueStart = i;
        }
        if (!visit(span))
            return;
    }
}

// The name of a start tag, end tag or processing instruction, as a view into it.
inline QStringView TagNameView(QStringView tag)
{
    qsizetype i = 1;
    while (i < tag.size() && (tag[i] == u'/' || tag[i] == u'?'))
        ++i;
    const qsizetype begin = i;
    while (i < tag.size() && !EndsName(tag[i]))
        ++i;
    return tag.mid(begin, i - begin);
}

QString Escape(QStringView text, bool attributeMode, bool keepReferences);
void AppendEscaped(QString& out, QStringView text, bool attributeMode, bool keepReferences);
QString DecodeReferences(QStringView text);

} // namespace ZyrXml

struct CZyrXmlDocument::Token
{
    // The result entry of a syntax error. Kept apart: a token is made for every node read, and
    // one without an error then carries a single empty pointer.
    struct Error
    {
        QString name;
        std::vector<std::pair<QString, QString>> attributes;
    };

    int type = ZyrXml::kTokenEnd;
    int start = 0;
    int length = 0;
    bool empty = false;      // a start tag ending in "/>"
    bool reachesEnd = false; // the node runs to the end of the text (it may go on in a stream)
    std::unique_ptr<Error> error;
};

struct CZyrXmlDocument::PathStep
{
    QString name;  // empty or "*" matches any element
    int index = 0; // n-th match, 0 = any
    QString attribute;
    bool hasValue = false;
    QString value;
    QString child;
};

// The counts of children passed per name: a level has few names, so a short list searched in
// place costs less than a hash made and freed for every element entered. A name counted 0 was
// not passed at this level: the list keeps the names of the level left before, in their order,
// as the next sibling most likely brings the same children.
using NameCounts = std::vector<std::pair<QString, int>>;

struct CZyrXmlDocument::ReadLevel
{
    int pos = 0;
    QString name;
    QString startTag;
    NameCounts counts; // children passed, per name
    int total = 0;     // children passed, of any name
    int names = 0;     // names passed
    size_t newest = 0; // the place in counts of the name passed last
};

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct CZyrXmlDocument::FileState
{
    std::unique_ptr<std::FILE, FileCloser> file;
    unsigned flags = 0;
    QString encoding;
    int codePage = ZyrXmlEncoding::kAnsi;
    int unitSize = 1;
    qint64 length = 0;
    qint64 done = 0;
    qsizetype chunkSize = ZyrXml::kChunkSize;
    bool testUtf8 = false;
    std::unique_ptr<CZyrXmlDecoder> decoder;
    std::unique_ptr<CZyrXmlEncoder> encoder;
    bool encodingKnown = false;
    QString path;

    // Reading: the window of the file in the document text.
    std::vector<ReadLevel> levels;
    int stream = 0;        // offset in the window where reading goes on
    qint64 windowBase = 0; // characters dropped before the window
    QString mainTag;       // start tag of the main element
    // The main element's start tag is read where the window holds it, not from mainTag: it is
    // copied only when the window is about to drop it or a level keeps it.
    bool mainTagInWindow = false;
    // Its name: most elements bring one that their level has counted already, and the level's
    // own text of it serves without a copy until the level's names change (KeepMainName).
    const QString* mainName = &keptMainName;
    QString keptMainName;
    QString mainData; // its data once read
    // The storage of a level left, taken again by the next level entered.
    NameCounts spareCounts;
    // The file ended inside an element whose end tag was never read.
    bool cut = false;
    // The element names met so far, each kept once: a file repeats a few names many times. The
    // keys view the texts they map to.
    QHash<QStringView, QString> names;

    void SetMainName(QString name)
    {
        keptMainName = std::move(name);
        mainName = &keptMainName;
    }
    // Before a level's names are added to, taken out or dropped: the main name stays whole.
    void KeepMainName()
    {
        if (mainName != &keptMainName)
            SetMainName(*mainName);
    }
};
