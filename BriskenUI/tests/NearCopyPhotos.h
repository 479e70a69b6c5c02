#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IProcessDataManagerCallBack.h"

#include <QImage>

#include <algorithm>
#include <string>

namespace Kelvor::Brisken::Test {

// The analysis tests' queue mode of every step.
constexpr int ALL_STEPS = -1;
// A real network of Debian's libonnx-testdata that the stand-in tagger is given as its model.
inline std::string const TAGGER_STAND_IN_MODEL =
    "/usr/share/libonnx-testdata/data/node/test_globalaveragepool/model.onnx";

class NoAnalysisCallBack : public IProcessDataManagerCallBack {
public:
    void SimilarPhotoUpdated() override {}
};

// Every byte of a three-bytes-a-pixel photo 10 % brighter.
inline QImage Brightened(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width() * 3; ++x)
            line[x] = static_cast<uchar>(std::min(255, (line[x] * 11 + 5) / 10));
    }
    return image;
}

} // namespace Kelvor::Brisken::Test
