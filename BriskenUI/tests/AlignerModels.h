#pragma once

#include "TestSupport/OnnxModels.h"
#include "TestSupport/TestModels.h"

#include <QDir>
#include <QString>

#include <memory>

namespace Kelvor::Brisken::Test {

// The horizon alignment's two model files in the data folder's resources, listed in a test manifest: a
// horizon detector that always asks for straightening and a tilt model whose one output is 1, the
// largest tilt (13.2463 degrees in the model's square picture).
class AlignerModels {
public:
    explicit AlignerModels(QString const& dataFolder)
    {
        QString const libraries = dataFolder + "/resources/libraries";
        QDir().mkpath(libraries);
        m_models = std::make_unique<TestSupport::TestModels>(libraries.toStdString());
        m_models->Write("DeepAligner.dat", TestSupport::Onnx::Constant({1.0f}, 1));
        m_models->Write("DeepHorizonDetector.dat", TestSupport::Onnx::Constant({0.0f, 1.0f}, 1));
    }

private:
    std::unique_ptr<TestSupport::TestModels> m_models;
};

} // namespace Kelvor::Brisken::Test
