#include "framework/util/ZyrXmlEncoding.h"

#include "framework/platform/values/Cp1250.h"

#include <QHash>
#include <QStringDecoder>
#include <cerrno>
#include <utility>

namespace {

constexpr int kMaxNameLength = 100;
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
constexpr char kUtf8Name[] = "UTF-8";

struct NamedCodePage
{
    const char* name;
    int codePage;
};

// IANA character-set names and the usual aliases, in lower case, with their code pages.
constexpr NamedCodePage kNames[] = {
    {"ibm037", 37},
    {"cp037", 37},
    {"csibm037", 37},
    {"ebcdic-cp-us", 37},
    {"ebcdic-cp-ca", 37},
    {"ebcdic-cp-wt", 37},
    {"ebcdic-cp-nl", 37},
    {"ibm437", 437},
    {"cp437", 437},
    {"437", 437},
    {"cspc8codepage437", 437},
    {"ibm500", 500},
    {"cp500", 500},
    {"csibm500", 500},
    {"ebcdic-cp-be", 500},
    {"ebcdic-cp-ch", 500},
    {"asmo-708", 708},
    {"dos-720", 720},
    {"ibm737", 737},
    {"ibm775", 775},
    {"cp775", 775},
    {"ibm850", 850},
    {"cp850", 850},
    {"850", 850},
    {"cspc850multilingual", 850},
    {"ibm852", 852},
    {"cp852", 852},
    {"852", 852},
    {"cspcp852", 852},
    {"ibm855", 855},
    {"cp855", 855},
    {"ibm857", 857},
    {"cp857", 857},
    {"ibm00858", 858},
    {"cp858", 858},
    {"ibm860", 860},
    {"cp860", 860},
    {"ibm861", 861},
    {"cp861", 861},
    {"dos-862", 862},
    {"ibm862", 862},
    {"cp862", 862},
    {"ibm863", 863},
    {"cp863", 863},
    {"ibm864", 864},
    {"cp864", 864},
    {"ibm865", 865},
    {"cp865", 865},
    {"cp866", 866},
    {"ibm866", 866},
    {"866", 866},
    {"csibm866", 866},
    {"ibm869", 869},
    {"cp869", 869},
    {"ibm870", 870},
    {"cp870", 870},
    {"windows-874", 874},
    {"dos-874", 874},
    {"tis-620", 874},
    {"iso-8859-11", 874},
    {"cp875", 875},
    {"shift_jis", 932},
    {"shift-jis", 932},
    {"sjis", 932},
    {"x-sjis", 932},
    {"ms_kanji", 932},
    {"csshiftjis", 932},
    {"cswindows31j", 932},
    {"windows-31j", 932},
    {"x-ms-cp932", 932},
    {"cp932", 932},
    {"gb2312", 936},
    {"gbk", 936},
    {"cp936", 936},
    {"gb_2312-80", 936},
    {"csgb2312", 936},
    {"csiso58gb231280", 936},
    {"chinese", 936},
    {"iso-ir-58", 936},
    {"x-gbk", 936},
    {"windows-936", 936},
    {"ks_c_5601-1987", 949},
    {"korean", 949},
    {"ks_c_5601", 949},
    {"ks_c_5601-1989", 949},
    {"ksc5601", 949},
    {"ksc_5601", 949},
    {"csksc56011987", 949},
    {"iso-ir-149", 949},
    {"cp949", 949},
    {"uhc", 949},
    {"windows-949", 949},
    {"big5", 950},
    {"cn-big5", 950},
    {"csbig5", 950},
    {"x-x-big5", 950},
    {"big-5", 950},
    {"cp950", 950},
    {"windows-950", 950},
    {"ibm1026", 1026},
    {"cp1026", 1026},
    {"ibm01047", 1047},
    {"ibm1047", 1047},
    {"ibm01140", 1140},
    {"ibm01141", 1141},
    {"ibm01142", 1142},
    {"ibm01143", 1143},
    {"ibm01144", 1144},
    {"ibm01145", 1145},
    {"ibm01146", 1146},
    {"ibm01147", 1147},
    {"ibm01148", 1148},
    {"ibm01149", 1149},
    {"utf-16", 1200},
    {"utf-16le", 1200},
    {"unicode", 1200},
    {"ucs-2", 1200},
    {"iso-10646-ucs-2", 1200},
    {"csunicode", 1200},
    {"utf-16be", 1201},
    {"unicodefffe", 1201},
    {"windows-1250", 1250},
    {"cp1250", 1250},
    {"x-cp1250", 1250},
    {"windows-1251", 1251},
    {"cp1251", 1251},
    {"x-cp1251", 1251},
    {"windows-1252", 1252},
    {"cp1252", 1252},
    {"x-ansi", 1252},
    {"windows-1253", 1253},
    {"cp1253", 1253},
    {"windows-1254", 1254},
    {"cp1254", 1254},
    {"windows-1255", 1255},
    {"cp1255", 1255},
    {"windows-1256", 1256},
    {"cp1256", 1256},
    {"windows-1257", 1257},
    {"cp1257", 1257},
    {"windows-1258", 1258},
    {"cp1258", 1258},
    {"johab", 1361},
    {"cp1361", 1361},
    {"macintosh", 10000},
    {"mac", 10000},
    {"csmacintosh", 10000},
    {"x-mac-roman", 10000},
    {"x-mac-japanese", 10001},
    {"x-mac-chinesetrad", 10002},
    {"x-mac-korean", 10003},
    {"x-mac-arabic", 10004},
    {"x-mac-hebrew", 10005},
    {"x-mac-greek", 10006},
    {"x-mac-cyrillic", 10007},
    {"x-mac-chinesesimp", 10008},
    {"x-mac-romanian", 10010},
    {"x-mac-ukrainian", 10017},
    {"x-mac-thai", 10021},
    {"x-mac-ce", 10029},
    {"x-mac-icelandic", 10079},
    {"x-mac-turkish", 10081},
    {"x-mac-croatian", 10082},
    {"utf-32", 12000},
    {"utf-32le", 12000},
    {"utf-32be", 12001},
    {"x-chinese-cns", 20000},
    {"x-chinese_cns", 20000},
    {"x-cp20001", 20001},
    {"x-chinese-eten", 20002},
    {"x_chinese-eten", 20002},
    {"x-cp20003", 20003},
    {"x-cp20004", 20004},
    {"x-cp20005", 20005},
    {"x-ia5", 20105},
    {"x-ia5-german", 20106},
    {"x-ia5-swedish", 20107},
    {"x-ia5-norwegian", 20108},
    {"us-ascii", 20127},
    {"ascii", 20127},
    {"us", 20127},
    {"ansi_x3.4-1968", 20127},
    {"ansi_x3.4-1986", 20127},
    {"iso646-us", 20127},
    {"iso_646.irv:1991", 20127},
    {"cp367", 20127},
    {"ibm367", 20127},
    {"csascii", 20127},
    {"iso-ir-6", 20127},
    {"x-cp20261", 20261},
    {"x-cp20269", 20269},
    {"ibm273", 20273},
    {"cp273", 20273},
    {"ibm277", 20277},
    {"ibm278", 20278},
    {"ibm280", 20280},
    {"ibm284", 20284},
    {"ibm285", 20285},
    {"ibm290", 20290},
    {"ibm297", 20297},
    {"ibm420", 20420},
    {"ibm423", 20423},
    {"ibm424", 20424},
    {"x-ebcdic-koreanextended", 20833},
    {"ibm-thai", 20838},
    {"koi8-r", 20866},
    {"koi8", 20866},
    {"koi", 20866},
    {"koi8r", 20866},
    {"cskoi8r", 20866},
    {"ibm871", 20871},
    {"ibm880", 20880},
    {"ibm905", 20905},
    {"ibm00924", 20924},
    {"euc-jp", 20932},
    {"x-cp20936", 20936},
    {"x-cp20949", 20949},
    {"cp1025", 21025},
    {"koi8-u", 21866},
    {"koi8-ru", 21866},
    {"iso-8859-1", 28591},
    {"iso8859-1", 28591},
    {"iso_8859-1", 28591},
    {"iso_8859-1:1987", 28591},
    {"iso-ir-100", 28591},
    {"latin1", 28591},
    {"l1", 28591},
    {"cp819", 28591},
    {"ibm819", 28591},
    {"csisolatin1", 28591},
    {"iso-8859-2", 28592},
    {"iso8859-2", 28592},
    {"iso_8859-2", 28592},
    {"iso_8859-2:1987", 28592},
    {"iso-ir-101", 28592},
    {"latin2", 28592},
    {"l2", 28592},
    {"csisolatin2", 28592},
    {"iso-8859-3", 28593},
    {"iso_8859-3", 28593},
    {"iso-ir-109", 28593},
    {"latin3", 28593},
    {"l3", 28593},
    {"csisolatin3", 28593},
    {"iso-8859-4", 28594},
    {"iso_8859-4", 28594},
    {"iso-ir-110", 28594},
    {"latin4", 28594},
    {"l4", 28594},
    {"csisolatin4", 28594},
    {"iso-8859-5", 28595},
    {"iso_8859-5", 28595},
    {"iso-ir-144", 28595},
    {"cyrillic", 28595},
    {"csisolatincyrillic", 28595},
    {"iso-8859-6", 28596},
    {"iso_8859-6", 28596},
    {"iso-ir-127", 28596},
    {"arabic", 28596},
    {"ecma-114", 28596},
    {"csisolatinarabic", 28596},
    {"iso-8859-7", 28597},
    {"iso_8859-7", 28597},
    {"iso-ir-126", 28597},
    {"greek", 28597},
    {"greek8", 28597},
    {"ecma-118", 28597},
    {"elot_928", 28597},
    {"csisolatingreek", 28597},
    {"iso-8859-8", 28598},
    {"iso_8859-8", 28598},
    {"iso-ir-138", 28598},
    {"hebrew", 28598},
    {"visual", 28598},
    {"csisolatinhebrew", 28598},
    {"iso-8859-9", 28599},
    {"iso_8859-9", 28599},
    {"iso-ir-148", 28599},
    {"latin5", 28599},
    {"l5", 28599},
    {"csisolatin5", 28599},
    {"iso-8859-13", 28603},
    {"iso-8859-15", 28605},
    {"iso_8859-15", 28605},
    {"latin-9", 28605},
    {"latin9", 28605},
    {"l9", 28605},
    {"csisolatin9", 28605},
    {"x-europa", 29001},
    {"iso-8859-8-i", 38598},
    {"logical", 38598},
    {"iso-2022-jp", 50220},
    {"csiso2022jp", 50221},
    {"iso-2022-kr", 50225},
    {"csiso2022kr", 50225},
    {"iso-2022-kr-7", 50225},
    {"iso-2022-kr-7bit", 50225},
    {"x-cp50227", 50227},
    {"euc-cn", 51936},
    {"x-euc-cn", 51936},
    {"euc-kr", 51949},
    {"cseuckr", 51949},
    {"x-euc-jp", 51932},
    {"cseucpkdfmtjapanese", 51932},
    {"extended_unix_code_packed_format_for_japanese", 51932},
    {"hz-gb-2312", 52936},
    {"gb18030", 54936},
    {"x-iscii-de", 57002},
    {"x-iscii-be", 57003},
    {"x-iscii-ta", 57004},
    {"x-iscii-te", 57005},
    {"x-iscii-as", 57006},
    {"x-iscii-or", 57007},
    {"x-iscii-ka", 57008},
    {"x-iscii-ma", 57009},
    {"x-iscii-gu", 57010},
    {"x-iscii-pa", 57011},
    {"utf-7", 65000},
    {"unicode-1-1-utf-7", 65000},
    {"unicode-2-0-utf-7", 65000},
    {"csunicode11utf7", 65000},
    {"x-unicode-1-1-utf-7", 65000},
    {"x-unicode-2-0-utf-7", 65000},
    {"utf-8", 65001},
    {"utf8", 65001},
    {"unicode-1-1-utf-8", 65001},
    {"unicode-2-0-utf-8", 65001},
    {"x-unicode-1-1-utf-8", 65001},
    {"x-unicode-2-0-utf-8", 65001},
    {"x-unicode20utf8", 65001},
};

// The converters of glibc for the code pages that have one.
constexpr std::pair<int, const char*> kConverters[] = {
    {37, "IBM037"},          {437, "IBM437"},         {500, "IBM500"},
    {708, "ISO-8859-6"},     {775, "IBM775"},         {850, "IBM850"},
    {852, "IBM852"},         {855, "IBM855"},         {857, "IBM857"},
    {858, "IBM858"},         {860, "IBM860"},         {861, "IBM861"},
    {862, "IBM862"},         {863, "IBM863"},         {864, "IBM864"},
    {865, "IBM865"},         {866, "IBM866"},         {869, "IBM869"},
    {870, "IBM870"},         {874, "CP874"},          {875, "IBM875"},
    {932, "CP932"},          {936, "CP936"},          {949, "CP949"},
    {950, "CP950"},          {1026, "IBM1026"},       {1047, "IBM1047"},
    {1140, "IBM1140"},       {1141, "IBM1141"},       {1142, "IBM1142"},
    {1143, "IBM1143"},       {1144, "IBM1144"},       {1145, "IBM1145"},
    {1146, "IBM1146"},       {1147, "IBM1147"},       {1148, "IBM1148"},
    {1149, "IBM1149"},       {1250, "CP1250"},        {1251, "CP1251"},
    {1252, "CP1252"},        {1253, "CP1253"},        {1254, "CP1254"},
    {1255, "CP1255"},        {1256, "CP1256"},        {1257, "CP1257"},
    {1258, "CP1258"},        {1361, "JOHAB"},         {10000, "MACINTOSH"},
    {10007, "MAC-CYRILLIC"}, {10017, "MACUKRAINIAN"}, {10029, "MAC-CENTRALEUROPE"},
    {10079, "MAC-IS"},       {20127, "ASCII"},        {20273, "IBM273"},
    {20277, "IBM277"},       {20278, "IBM278"},       {20280, "IBM280"},
    {20284, "IBM284"},       {20285, "IBM285"},       {20290, "IBM290"},
    {20297, "IBM297"},       {20420, "IBM420"},       {20423, "IBM423"},
    {20424, "IBM424"},       {20866, "KOI8-R"},       {20871, "IBM871"},
    {20880, "IBM880"},       {20905, "IBM905"},       {20932, "EUC-JP"},
    {21025, "IBM1025"},      {21866, "KOI8-U"},       {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},   {28593, "ISO-8859-3"},   {28594, "ISO-8859-4"},
    {28595, "ISO-8859-5"},   {28596, "ISO-8859-6"},   {28597, "ISO-8859-7"},
    {28598, "ISO-8859-8"},   {28599, "ISO-8859-9"},   {28603, "ISO-8859-13"},
    {28605, "ISO-8859-15"},  {38598, "ISO-8859-8"},   {50220, "ISO-2022-JP"},
    {50221, "ISO-2022-JP"},  {50222, "ISO-2022-JP"},  {50225, "ISO-2022-KR"},
    {51932, "EUC-JP"},       {51936, "EUC-CN"},       {51949, "EUC-KR"},
    {54936, "GB18030"},      {65000, "UTF-7"},        {65001, "UTF-8"},
};

constexpr int kMultiByte[] = {874,   932,   936,   949,   950,   1361,  10001, 10002, 10003, 10008, 10021, 20000,
                              20001, 20002, 20003, 20004, 20833, 20932, 20936, 20949, 50220, 50221, 50222, 50225,
                              50227, 50930, 50931, 50933, 50935, 50937, 50939, 51932, 51936, 51949, 52936, 54936};

constexpr int kNoLossReport[] = {50220, 50221, 50222, 50225, 50227, 50229, 52936, 54936, 57002, 57003,
                                 57004, 57005, 57006, 57007, 57008, 57009, 57010, 57011, 65000, 65001};

const QHash<QString, int>& NameTable()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> map;
        for (const auto& entry : kNames)
            map.insert(QString::fromLatin1(entry.name), entry.codePage);
        return map;
    }();
    return table;
}

QString FoldAsciiCase(const QString& name)
{
    QString folded = name;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded;
}

template <size_t N> bool Contains(const int (&list)[N], int codePage)
{
    for (const int entry : list) {
        if (entry == codePage)
            return true;
    }
    return false;
}

// Length of the incomplete UTF-8 sequence at the end of bytes (0 when the end is complete).
qsizetype IncompleteUtf8Tail(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto b = static_cast<unsigned char>(bytes[size - back]);
        if ((b & 0xC0) == 0x80)
            continue;
        const int needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

// Grows an output buffer of iconv so that at least a few characters fit behind out.
void EnsureSpace(QByteArray& buffer, char*& out, size_t& outLeft, bool grow = false)
{
    constexpr size_t kReserve = 16;
    if (outLeft >= kReserve && !grow)
        return;
    const qsizetype used = out - buffer.data();
    buffer.resize(buffer.size() * 2 + static_cast<qsizetype>(kReserve));
    out = buffer.data() + used;
    outLeft = static_cast<size_t>(buffer.size() - used);
}

} // namespace

namespace ZyrXmlEncoding {

int CodePageOfName(const QString& name)
{
    if (name.isEmpty())
        return kAnsi;
    if (name == QLatin1String("UTF-32"))
        return kUtf32Special;
    if (name.size() >= kMaxNameLength)
        return kUnknown;
    return NameTable().value(FoldAsciiCase(name), kUnknown);
}

QByteArray ConverterName(int codePage)
{
    for (const auto& [page, converter] : kConverters) {
        if (page == codePage)
            return QByteArray(converter);
    }
    return QByteArray();
}

bool IsMultiByte(int codePage)
{
    return Contains(kMultiByte, codePage);
}

bool ReportsLoss(int codePage)
{
    return !Contains(kNoLossReport, codePage);
}

} // namespace ZyrXmlEncoding

CZyrXmlDecoder::CZyrXmlDecoder(int codePage) : m_nCodePage(codePage)
{
    if (codePage == ZyrXmlEncoding::kAnsi || codePage == ZyrXmlEncoding::kUtf8)
        return;
    const QByteArray converter = ZyrXmlEncoding::ConverterName(codePage);
    m_cd = converter.isEmpty() ? kNoConverter : iconv_open(kUtf8Name, converter.constData());
    m_bValid = m_cd != kNoConverter;
}

CZyrXmlDecoder::~CZyrXmlDecoder()
{
    if (m_cd != kNoConverter)
        iconv_close(m_cd);
}

QString CZyrXmlDecoder::Decode(const QByteArray& bytes, bool last, qsizetype& consumed, bool& loss)
{
    loss = false;
    consumed = bytes.size();
    if (m_nCodePage == ZyrXmlEncoding::kAnsi)
        return Cp1250::Decode(bytes);
    if (m_nCodePage == ZyrXmlEncoding::kUtf8) {
        if (!last)
            consumed -= IncompleteUtf8Tail(bytes);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(QByteArrayView(bytes.constData(), consumed));
        loss = decoder.hasError();
        return text;
    }
    if (!m_bValid)
        return QString();

    QByteArray utf8;
    utf8.resize(bytes.size() * 4 + 16);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* out = utf8.data();
    size_t outLeft = static_cast<size_t>(utf8.size());
    while (inLeft > 0) {
        if (iconv(m_cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            EnsureSpace(utf8, out, outLeft, true);
        } else if (errno == EINVAL && !last) {
            consumed -= static_cast<qsizetype>(inLeft);
            break;
        } else {
            // A byte that starts no character of the code page stands as a replacement character.
            ++in;
            --inLeft;
            loss = true;
            EnsureSpace(utf8, out, outLeft);
            const char replacement[] = "\xEF\xBF\xBD";
            for (const char c : QByteArrayView(replacement, 3))
                *out++ = c;
            outLeft -= 3;
        }
    }
    utf8.truncate(out - utf8.data());
    return QString::fromUtf8(utf8);
}

CZyrXmlEncoder::CZyrXmlEncoder(int codePage) : m_nCodePage(codePage)
{
    if (codePage == ZyrXmlEncoding::kAnsi || codePage == ZyrXmlEncoding::kUtf8)
        return;
    const QByteArray converter = ZyrXmlEncoding::ConverterName(codePage);
    m_cd = converter.isEmpty() ? kNoConverter : iconv_open(converter.constData(), kUtf8Name);
    m_bValid = m_cd != kNoConverter;
}

CZyrXmlEncoder::~CZyrXmlEncoder()
{
    if (m_cd != kNoConverter)
        iconv_close(m_cd);
}

QByteArray CZyrXmlEncoder::Encode(QStringView text, bool& loss)
{
    loss = false;
    if (m_nCodePage == ZyrXmlEncoding::kAnsi) {
        int lost = 0;
        QByteArray bytes = Cp1250::Encode(text, &lost);
        loss = lost > 0;
        return bytes;
    }
    if (m_nCodePage == ZyrXmlEncoding::kUtf8)
        return text.toUtf8();
    if (!m_bValid)
        return QByteArray();

    QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    bytes.resize(utf8.size() * 2 + 16);
    char* in = utf8.data();
    size_t inLeft = static_cast<size_t>(utf8.size());
    char* out = bytes.data();
    size_t outLeft = static_cast<size_t>(bytes.size());
    char question[] = "?";
    while (inLeft > 0) {
        if (iconv(m_cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            EnsureSpace(bytes, out, outLeft, true);
            continue;
        }
        // A character the code page lacks: skip its UTF-8 bytes and write a question mark in
        // the code page itself, so that stateful encodings stay consistent.
        loss = true;
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
        char* q = question;
        size_t qLeft = 1;
        EnsureSpace(bytes, out, outLeft);
        iconv(m_cd, &q, &qLeft, &out, &outLeft);
    }
    // Stateful encodings return to their initial shift state at the end of each write.
    EnsureSpace(bytes, out, outLeft);
    iconv(m_cd, nullptr, nullptr, &out, &outLeft);
    bytes.truncate(out - bytes.data());
    return bytes;
}
