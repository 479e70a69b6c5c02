/*
 * Sets a harness process up once, then turns each input into a file the code under test can open.
 * ExtensionOf picks a suffix from the leading bytes, the harness builds a name with it, and
 * WriteInput stores the bytes under that name and returns the path. All inputs share one temporary
 * folder, which its destructor removes at a normal exit.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <glog/logging.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

using namespace std::string_view_literals;

namespace Kelvor::Fuzz {
namespace {

QTemporaryDir& Scratch()
{
    static QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("brisken-fuzz-XXXXXX")));
    return dir;
}

bool StartsWith(std::uint8_t const* data, std::size_t size, std::string_view magic, std::size_t at = 0)
{
    // The size test comes first, so memcmp never reads past a short input: "ftyp" at 4 needs at
    // least 8 bytes.
    return size >= at + magic.size() && std::memcmp(data + at, magic.data(), magic.size()) == 0;
}

} // namespace

void Initialise(int* argc, char*** argv)
{
    google::InitGoogleLogging((*argv)[0]);
    FLAGS_logtostderr = true;
    FLAGS_minloglevel = google::GLOG_FATAL;
    // Lives as long as the process: the harness is called until libFuzzer ends it.
    static std::unique_ptr<QCoreApplication> const app = std::make_unique<QCoreApplication>(*argc, *argv);
    Scratch();
}

QString WriteInput(std::uint8_t const* data, std::size_t size, QString const& name)
{
    QString const path = Scratch().filePath(name);
    QFile file(path);
    // Truncate matters because names repeat: a short input must not keep the tail of a longer one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<char const*>(data), static_cast<qint64>(size));
    return path;
}

QString ExtensionOf(std::uint8_t const* data, std::size_t size)
{
    if (StartsWith(data, size, "\xFF\xD8"sv))
        return QStringLiteral("jpg");
    if (StartsWith(data, size, "\x89PNG"sv))
        return QStringLiteral("png");
    if (StartsWith(data, size, "ftyp"sv, 4))
        return QStringLiteral("heic");
    // The sv suffix keeps the zero byte inside the magic; a plain C string would end after "MM".
    if (StartsWith(data, size, "II*"sv) || StartsWith(data, size, "MM\0*"sv))
        return QStringLiteral("dng");
    // RIFF also wraps other formats, so the form name at offset 8 decides.
    if (StartsWith(data, size, "RIFF"sv) && StartsWith(data, size, "WEBP"sv, 8))
        return QStringLiteral("webp");
    if (StartsWith(data, size, "BM"sv))
        return QStringLiteral("bmp");
    if (StartsWith(data, size, "GIF8"sv))
        return QStringLiteral("gif");
    return QStringLiteral("img");
}

} // namespace Kelvor::Fuzz
