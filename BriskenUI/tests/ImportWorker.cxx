// Child process of the memory tests: reads the files it is given as one road of the program does,
// prints what came of it and ends, so that the parent can read its peak memory. The road is the
// first argument when it starts with "--":
//   --import (the default): the import worker reads each file; then, for every new photo at once,
//     its thumbnail and the full-size load of the background analysis;
//   --thumbnail: each file's tile thumbnail, one after the other;
//   --viewer=WxH: each file opened in the viewer's workspace, shown in a view of that size;
//   --enhance=PLUGIN, --resize=PLUGIN: each file opened by the batch as the batch does, auto enhanced
//     (by the effect plug-in PLUGIN) or resized to half its width, and saved.
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"
#include "BriskenUI/UI/Batch/ResizeSettingsCreator.h"
#include "BriskenUI/UI/Batch/SettingsCreator.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/ICrestal.h"
#include "Crestal/ICrestalIO.h"
#include "Fetchwell/Fetchwell.h"
#include "Hastrel/CoreManager.h"
#include "SorventUtil/ThumbnailDecoder.h"
#include "SorventUtil/WorkspaceController.h"
#include "SorventUtil/WorkspaceView.h"
#include "Velmora/Timer.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QTimer>
#include <boost/exception/diagnostic_information.hpp>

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

int Import(QList<QString> const& paths)
{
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
    return QCoreApplication::exec();
}

int Thumbnails(QList<QString> const& paths)
{
    for (auto const& path : paths)
        ReadAsTheProgramDoes(ioPath(path.toStdString()));
    std::printf("thumbnails %d\n", g_thumbnails.load());
    return 0;
}

// The workspace shows each photo in its view of the given size, as the viewer does, and draws it.
int View(QList<QString> const& paths, QSize const& size)
{
    QGraphicsScene scene;
    Sorvent::WorkspaceView view;
    view.setScene(&scene);
    view.resize(size);
    view.show();
    int shown = 0;
    for (auto const& path : paths) {
        try {
            Crestal::ICrestal::Initializer initializer;
            initializer.filePath = ioPath(path.toStdString());
            Sorvent::WorkspaceController controller(&scene, Crestal::ICrestal::Create(initializer), path);
            QCoreApplication::processEvents();
            if (!view.grab().isNull())
                ++shown;
        } catch (std::exception const& e) {
            std::fprintf(stderr, "viewer of %s: %s\n", path.toUtf8().constData(), e.what());
        }
    }
    std::printf("shown %d\n", shown);
    return 0;
}

// Opens, changes and saves each photo as the batch does.
int Batch(QList<QString> const& paths, bool enhance)
{
    using Side = std::pair<bool, unsigned int>;
    int saved = 0;
    for (auto const& path : paths) {
        try {
            Crestal::ICrestal::Initializer initializer;
            initializer.filePath = ioPath(path.toStdString());
            auto const core = Crestal::ICrestal::Create(initializer);
            auto const drawer = core->GetDrawer();
            auto const half = std::max(1u, drawer->GetFrameInfo(-1).width / 2);
            auto const creator =
                enhance ? GetSettingsCreator(ImageProcessingHelper::AUTO_ENHANCE, UnsetFrameInfo())
                        : ResizeSettingsCreator::FromParam(
                              BriskenResize::ResizeParam(Side{true, half}, Side{false, 0},
                                                         Crestal::ResizeSettings::UOM_PIXELS, true, false));
            drawer->Apply(creator(drawer), {});
            ioPath written;
            boost::exception_ptr error;
            if (core->GetIO()->Save(written, error) == Crestal::ICrestalIO::SAVE_OK)
                ++saved;
            else
                std::fprintf(stderr, "save of %s: %s\n", path.toUtf8().constData(),
                             error ? boost::diagnostic_information(error).c_str() : "not saved");
        } catch (std::exception const& e) {
            std::fprintf(stderr, "batch of %s: %s\n", path.toUtf8().constData(), e.what());
        }
    }
    std::printf("saved %d\n", saved);
    return 0;
}

// The peak resident memory of this program alone (VmHWM): the rusage of a spawned child also holds
// the parent's peak from before the exec.
void PrintPeak()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (auto const& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::fprintf(stderr, "peak_resident_kib %s\n", line.mid(6).trimmed().split(' ').value(0).constData());
}

int Run(int argc, char** argv)

{
    QString const road = argc > 1 && argv[1][0] == '-' ? QString::fromLocal8Bit(argv[1]) : QString("--import");
    QList<QString> paths;
    for (int i = road == "--import" && !(argc > 1 && argv[1][0] == '-') ? 1 : 2; i < argc; ++i)
        paths.append(QString::fromLocal8Bit(argv[i]));
    auto const value = road.section('=', 1);
    if (road.startsWith("--viewer")) {
        QApplication application(argc, argv);
        auto const sides = value.split('x');
        return View(paths, QSize(sides.value(0).toInt(), sides.value(1).toInt()));
    }
    QCoreApplication application(argc, argv);
    if (road == "--thumbnail")
        return Thumbnails(paths);
    if (road.startsWith("--enhance") || road.startsWith("--resize")) {
        if (!value.isEmpty())
            Core::CoreManager::Instance().LoadPlugin(value);
        return Batch(paths, road.startsWith("--enhance"));
    }
    return Import(paths);
}

} // namespace

int main(int argc, char** argv)
{
    int const result = Run(argc, argv);
    PrintPeak();
    return result;
}
