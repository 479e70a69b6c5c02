// Decoding 12-megapixel JPEGs (4000 x 3000, made here) at full size and at thumbnail size, where the
// decoder's DCT scaling reads the image at 1/8 without decoding it fully first.
#include "Hastrel/CoreManager.h"
#include "Wendrik/OpenStream.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Kelvor;

namespace {

// The photo is drawn and saved at the first call; later calls return the same path. The folder is
// a static too and is declared before the path, because its destructor removes the folder with the
// photo in it.
QString MakePhoto()
{
    static QTemporaryDir dir;
    static QString const path = [] {
        QImage image(4000, 3000, QImage::Format_RGB888);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(0.5, Qt::yellow);
        gradient.setColorAt(1, Qt::darkRed);
        painter.fillRect(image.rect(), gradient);
        // The multipliers scatter the squares in the same way on each run: for i = 100 the corner
        // is (9700 % 3900, 6100 % 2900) = (1900, 300). The largest corner, (3899, 2899), still
        // leaves 100 pixels, so no square is clipped.
        for (int i = 0; i < 400; ++i)
            painter.fillRect((i * 97) % 3900, (i * 61) % 2900, 100, 100, QColor::fromHsv((i * 37) % 360, 200, 220));
        painter.end();
        auto const file = QDir(dir.path()).filePath("photo12mp.jpg");
        image.save(file, "JPG", 90);
        return file;
    }();
    return path;
}

// A wantedWidth of 0 leaves the wanted format null, which is how the full-size benchmark asks for
// no scaling.
void Decode(benchmark::State& state, std::uint32_t wantedWidth, std::uint32_t wantedHeight)
{
    auto const path = ioPath(MakePhoto().toStdString());
    auto const codecs = Core::CoreManager::Instance().GetCodecFactory();
    SP<Conf::IFormatCodecVideo> wanted;
    if (wantedWidth) {
        wanted = Conf::IFormatCodecVideo::Create();
        wanted->InitByPixelAspect(wantedWidth, wantedHeight, 1, 1);
    }
    Conf::FrameInfo info;
    for (auto _ : state) {
        auto stream = Media::OpenStreamRaw(path, Media::MediaTypeVideo);
        auto decoder = codecs->CreateDecoder(stream);
        decoder->Prepare(0, wanted);
        decoder->Prepare();
        auto frame = decoder->ReadFrame();
        // Kept outside the loop so that the counters can show the size the decoder really gave.
        info = frame->GetFrameInfo();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["width"] = info.width;
    state.counters["height"] = info.height;
    // Source megapixels, 4000 x 3000 / 1e6 = 12 for each pass, also for the thumbnail: 10 passes
    // in 2 s give 60 MP/s.
    state.counters["MP/s"] = benchmark::Counter(12.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_DecodeFullSize(benchmark::State& state)
{
    Decode(state, 0, 0);
}
void BM_DecodeThumbnail(benchmark::State& state)
{
    Decode(state, 400, 300);
}

} // namespace

BENCHMARK(BM_DecodeFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so the variable has to be
    // set before that. With "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
