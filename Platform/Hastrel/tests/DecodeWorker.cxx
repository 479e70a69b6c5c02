// Decodes a file as the loader does, in a process of its own, and prints what came of it and the process's
// peak resident memory, for the tests that measure what a decode holds.
//
//   HastrelDecodeWorker <file>                            through Qt's readers
//   HastrelDecodeWorker <qt|heif|raw> <threads> <file> [<width>x<height>]
//                                                         with that decoder, the same file on that many
//                                                         threads at once (at the size wanted, if given); it
//                                                         prints besides the resident memory before the
//                                                         decodes and the largest share of the decode budget
//                                                         one of them held

#include "Hastrel/ImageDecoders.h"

#include "Trivane/IDataVideo.h"
#include "Velmora/Exception.h"
#include "Wendrik/DecodeLimits.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A figure of this process's own memory from its status (VmRSS, VmHWM), in KiB: the resource usage would
// also count the parent's peak, which a spawned child's figure starts from.
long StatusKib(char const* key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (auto const& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<int>(std::strlen(key))).trimmed().split(' ').front().toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Kelvor;
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 4 && argc != 5)
        return 2;
    bool const measured = argc > 2;
    std::string const decoder = measured ? argv[1] : "qt";
    int const threads = measured ? std::max(1, std::atoi(argv[2])) : 1;
    Media::WantedSize wanted;
    if (argc == 5) {
        auto const sides = QString::fromLocal8Bit(argv[4]).split('x');
        wanted.width = sides.value(0).toUInt();
        wanted.height = sides.value(1).toUInt();
    }
    QFile file(QString::fromLocal8Bit(argv[measured ? 3 : 1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    auto const data = file.readAll();
    file.close();
    std::vector<std::uint8_t> const bytes(data.begin(), data.end());
    auto decode = [&]() -> SP<Proc::IDataVideo> {
        auto const& frames = *Proc::IFactoryDataVideo::Default();
        if (decoder == "heif")
            return Media::DecodeHeif(bytes, wanted, "image", frames);
        if (decoder == "raw")
            return Media::DecodeRaw(bytes, wanted, "image", frames);
        return Media::DecodeWithQt(bytes, wanted, "image", frames);
    };
    long const before = StatusKib("VmRSS:");
    std::mutex mutex;
    std::uint64_t largestShare = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&] {
            std::string line;
            try {
                auto const frame = decode();
                auto const info = frame->GetFrameInfo();
                line = "decoded " + std::to_string(info.width) + " x " + std::to_string(info.height);
            } catch (Exception const& e) {
                line = "refused: " + GetDescription(e);
            }
            std::lock_guard<std::mutex> lock(mutex);
            largestShare = std::max(largestShare, Media::TakeLargestDecodeShare());
            std::printf("%s\n", line.c_str());
        });
    for (auto& worker : workers)
        worker.join();
    if (measured) {
        std::printf("resident_before_kib %ld\n", before);
        std::printf("largest_share_kib %llu\n", static_cast<unsigned long long>(largestShare >> 10));
    }
    std::printf("peak_resident_kib %ld\n", StatusKib("VmHWM:"));
    return 0;
}
