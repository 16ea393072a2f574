/*
 * Wraps POSIX, C library and Qt calls in small free functions for files, program-relative paths,
 * rounding, number text, printf formatting and struct tm values. The one object they share is the
 * "C" locale, created on first use and needed by both number reading and formatting. QString paths
 * become local 8-bit bytes before a system call, while std::string paths are passed on byte for
 * byte. GetFileLength and GetCurrentTm report failure by throwing std::runtime_error; the file
 * checks and removals answer with a bool.
 */
#include "framework/util/SystemFunctions.h"

#include "framework/platform/ProgramPath.h"

#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

bool PathExists(const char* path)
{
    struct stat status;
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    if (::stat(path, &status) == 0)
        return true;
    // With EACCES, for example, the file may well be there, so only the two codes that prove its
    // absence give false.
    return errno != ENOENT && errno != ENOTDIR;
}

// The C library's "C" locale as an object: number reading and printf formatting use it
// explicitly, because QCoreApplication sets the process locale from the environment.
locale_t ClassicLocale()
{
    // Created once, on the first call, and never freed, because any later formatting may still
    // need it.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

bool IsBlank(char c)
{
    // The set is spelled out so that the process locale has no say in what a blank is.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

bool OpenWithDesktop(const QString& path)
{
    // xdg-open runs detached and its exit code is never seen, so a missing file has to be noticed
    // before the launch.
    if (!QFileInfo::exists(path))
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

bool OpenPdfFile(const QString& path)
{
    return OpenWithDesktop(path);
}

bool FileExists(const QString& path)
{
    return PathExists(path.toLocal8Bit().constData());
}

bool FileExistsStd(const std::string& path)
{
    return PathExists(path.c_str());
}

bool RemoveFile(const QString& path)
{
    // unlink refuses a directory, and for a symbolic link it removes the link and not its target.
    return ::unlink(path.toLocal8Bit().constData()) == 0;
}

bool RemoveFileStd(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

std::uint64_t GetFileLength(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    struct stat status;
    // On Linux fopen can open a directory for reading, so the type is checked as well and a folder
    // is handled like a file that cannot be opened.
    if (file == nullptr || ::fstat(::fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) {
        if (file != nullptr)
            std::fclose(file);
        throw std::runtime_error("Nepodařilo se otevřít soubor '" + path + "' !");
    }
    std::fclose(file);
    // st_size is the content length only for a regular file; a device or pipe gives 0.
    return S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
}

std::string GetProgramFolder()
{
    std::string folder = ProgramDirectory().toStdString();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ResolveProgramPath(const std::string& path)
{
    if (path.empty())
        return std::string();
    const std::string folder = GetProgramFolder();
    std::string result = path;
    if (result.find_first_of("\\/") == std::string::npos)
        result = folder + result;
    // Only the leading "./" stands for the program's folder: one further inside ("a/./b", or the
    // tail of "../") is a path component of its own.
    if (result.size() >= 3 && (result.compare(0, 2, ".\\") == 0 || result.compare(0, 2, "./") == 0)) {
        // ".\a\b.txt" becomes the folder followed by "a/b.txt". The folder already ends with "/",
        // so exactly the two leading characters are replaced. A bare "./" fails the length test
        // and comes back unchanged.
        result.replace(0, 2, folder);
        // A program-relative path from the system's older data names its folders with "\".
        std::replace(result.begin(), result.end(), '\\', '/');
    }
    return result;
}

double RoundDecimal(double value, int decimals, bool ceiling, bool floor)
{
    // Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
    const auto round = [&](double x) { return floor ? std::floor(x) : ceiling ? std::ceil(x) : std::floor(x + 0.5); };
    if (decimals < 0) {
        // A positive power of ten is used as divisor because 0.01 has no exact binary form. With
        // decimals -2, 1250 becomes 12.5, then 13, then 1300.
        const double divisor = std::pow(10.0, -decimals);
        return round(value / divisor) * divisor;
    }
    const double factor = std::pow(10.0, decimals);
    return round(value * factor) / factor;
}

double StringToDouble(const QString& text)
{
    // Reading stops at the first character that cannot continue the number, so "1,5" gives 1.
    return strtod_l(text.toLatin1().constData(), nullptr, ClassicLocale());
}

int CountChar(const QString& text, QChar character)
{
    return static_cast<int>(text.count(character));
}

int StdStringToInt(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts neither leading blanks nor "+", so both are consumed here: "  +42" gives
    // 42.
    while (begin != end && IsBlank(*begin))
        ++begin;
    // A "+" as the stream reads it, which takes no second sign after it.
    if (begin != end && *begin == '+' && ++begin != end && *begin == '-')
        return 0;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    (void)stop;
    // No digits and a value beyond int are both errors, so "abc" and "99999999999" give 0. Text
    // after the digits is ignored: "12px" gives 12.
    return error == std::errc() ? value : 0;
}

std::string IntToStdString(int value)
{
    return std::to_string(value);
}

std::string FormatStdString(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatStdStringV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatStdStringV(const char* format, va_list arguments)
{
    if (format == nullptr)
        return std::string();
    std::vector<char> buffer(256);
    for (;;) {
        va_list copy;
        // vsnprintf uses up the list it is given, so each attempt needs a fresh copy.
        va_copy(copy, arguments);
        // uselocale affects the calling thread only, and the previous locale is restored before
        // any return.
        const locale_t previous = uselocale(ClassicLocale());
        const int length = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
        uselocale(previous);
        va_end(copy);
        if (length < 0)
            return std::string();
        // The length leaves out the terminating zero, so it must be strictly smaller: 255
        // characters fit the first buffer, 256 need the doubled one.
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

void WaitSeconds(int count)
{
    // Polls the clock every few milliseconds instead of spinning on it.
    std::time_t last = std::time(nullptr);
    // Counts changes of the clock's second, not elapsed time: the first change may come almost at
    // once, so a count of 1 waits up to about a second. Zero or a negative count returns
    // immediately.
    while (count > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::time_t now = std::time(nullptr);
        if (now != last) {
            last = now;
            --count;
        }
    }
}

void GetCurrentTm(std::tm& result, bool local)
{
    const std::time_t now = std::time(nullptr);
    const std::tm* converted = local ? localtime_r(&now, &result) : gmtime_r(&now, &result);
    if (now == static_cast<std::time_t>(-1) || converted == nullptr)
        throw std::runtime_error("Nepodařilo se získat aktuální čas ze systémového času !");
}

void GetCurrentUtcTm(std::tm& result)
{
    GetCurrentTm(result, false);
}

void GetCurrentLocalTm(std::tm& result)
{
    GetCurrentTm(result, true);
}

void ClearTm(std::tm& value)
{
    value = std::tm{};
}

void CopyTm(const std::tm& source, std::tm& destination)
{
    // Clearing first zeroes the platform's extra fields, which are not copied. The source is read
    // afterwards, so it must be a different object.
    ClearTm(destination);
    destination.tm_sec = source.tm_sec;
    destination.tm_min = source.tm_min;
    destination.tm_hour = source.tm_hour;
    destination.tm_mday = source.tm_mday;
    destination.tm_mon = source.tm_mon;
    destination.tm_year = source.tm_year;
    destination.tm_wday = source.tm_wday;
    destination.tm_yday = source.tm_yday;
    destination.tm_isdst = source.tm_isdst;
}

bool IsTmEqual(const std::tm& a, const std::tm& b)
{
    return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour && a.tm_mday == b.tm_mday &&
           a.tm_mon == b.tm_mon && a.tm_year == b.tm_year && a.tm_wday == b.tm_wday && a.tm_yday == b.tm_yday &&
           a.tm_isdst == b.tm_isdst;
}

bool IsTmLess(const std::tm& a, const std::tm& b)
{
    // The most significant field comes first, so the first difference decides. Weekday, day of the
    // year and the DST flag take no part, so two values can be neither less nor equal.
    const int left[] = {a.tm_year, a.tm_mon, a.tm_mday, a.tm_hour, a.tm_min, a.tm_sec};
    const int right[] = {b.tm_year, b.tm_mon, b.tm_mday, b.tm_hour, b.tm_min, b.tm_sec};
    for (int i = 0; i < 6; ++i) {
        if (left[i] != right[i])
            return left[i] < right[i];
    }
    return false;
}

void CopyLongBinary(const QByteArray& source, QByteArray& destination)
{
    destination.clear();
    // Constructing from pointer and size copies the bytes, where plain assignment would share the
    // source's buffer.
    if (!source.isEmpty())
        destination = QByteArray(source.constData(), source.size());
}
