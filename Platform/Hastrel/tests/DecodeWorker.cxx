// Decodes one file through Qt's readers as the loader does, in a process of its own, and prints what
// came of it and the process's peak resident memory, for the tests that measure what a decode holds.

#include "Hastrel/ImageDecoders.h"

#include "Trivane/IDataVideo.h"
#include "Velmora/Exception.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    using namespace Kelvor;
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    auto const data = file.readAll();
    file.close();
    std::vector<std::uint8_t> bytes(data.begin(), data.end());
    try {
        auto const frame = Media::DecodeWithQt(bytes, {}, "image", *Proc::IFactoryDataVideo::Default());
        auto const info = frame->GetFrameInfo();
        std::printf("decoded %u x %u\n", info.width, info.height);
    } catch (Exception const& e) {
        std::printf("refused: %s\n", GetDescription(e).c_str());
    }
    // The high-water mark of this process's own memory: the resource usage would also count the
    // parent's peak, which a spawned child's figure starts from.
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (auto const& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("peak_resident_kib %ld\n", line.mid(6).trimmed().split(' ').front().toLong());
    return 0;
}
