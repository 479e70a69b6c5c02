// Child process of the import memory test: imports the files it is given as the program does (the
// import worker reads each file; then, for every new photo at once, its thumbnail and the full-size
// load of the background analysis), prints what came of it and ends, so that the parent can read
// its peak memory.
#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"

#include "BriskenInt/SystemID.h"

#include "Fetchwell/Fetchwell.h"
#include "SorventUtil/ThumbnailDecoder.h"
#include "Velmora/Timer.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

std::atomic<int> g_thumbnails{0};
std::atomic<int> g_loads{0};

void ReadAsTheProgramDoes(ioPath const& path)
{
    try {
        if (!Sorvent::DecodeThumbnail(path, QSize(256, 256)).isNull())
            ++g_thumbnails;
    } catch (std::exception const& e) {
        std::fprintf(stderr, "thumbnail of %s: %s\n", path.utf8string().c_str(), e.what());
    }
    try {
        Core::PerformanceTimer timer;
        Proc::SettingsColorspaceConverter pad;
        pad.SetPadColor(0, 0, 0);
        Ambrel::Fetchwell loader(timer, pad);
        SP<Conf::IFormatCodecVideo const> format;
        if (loader.LoadFrame(SP<Proc::IDataVideo>(), path, format, SP<Proc::IImageMetadata>()))
            ++g_loads;
    } catch (std::exception const& e) {
        std::fprintf(stderr, "load of %s: %s\n", path.utf8string().c_str(), e.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QList<QString> paths;
    for (int i = 1; i < argc; ++i)
        paths.append(QString::fromLocal8Bit(argv[i]));
    AddFilesManager manager{SP<Ambrel::IGeoManager>()};
    QTimer::singleShot(0, [&] {
        manager.AddFiles(SystemID::AllPhotos, paths, nullptr,
                         [&](QString const&, DataModels const& items, AddFilesManager::AttributeMap const&) {
                             std::vector<std::thread> readers;
                             for (auto const& item : items)
                                 readers.emplace_back([path = item.path] { ReadAsTheProgramDoes(path); });
                             for (auto& reader : readers)
                                 reader.join();
                             std::printf("added %zu refused %zu thumbnails %d loads %d\n", items.size(),
                                         manager.LastFailedCount(), g_thumbnails.load(), g_loads.load());
                             std::fflush(stdout);
                             QCoreApplication::exit(0);
                         });
    });
    return application.exec();
}
