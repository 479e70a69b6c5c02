#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/SourceQuality.h"

#include "BriskenUtil/Util/PhotoMetadata.h"

#include "Fetchwell/Fetchwell.h"
#include "Hastrel/CoreManager.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {

// Loads the stand-ins of the analysis effects over the real ones. The image loader registers the
// layer effects, the real face tools among them, on its first load of a photo in the process; a
// photo is loaded first, so that no load during a test can put the real tools back over the stand-ins.
inline void LoadAnalysisStandIns()
{
    {
        TestSupport::TempDir dir;
        QString const path = dir.File("first.jpg");
        TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), path);
        Core::PerformanceTimer timer;
        Ambrel::Fetchwell loader(timer, Proc::SettingsColorspaceConverter());
        SP<Conf::IFormatCodecVideo const> format;
        EXPECT_TRUE(loader.LoadFrame(SP<Proc::IDataVideo>(), FromQString(path), format, SP<Proc::IImageMetadata>()));
    }
    Core::CoreManager::Instance().LoadPlugin(BRISKENUI_TEST_EFFECTS);
}

// The quality score stored for a photo whose frame the stand-in scored so: the file's part is added.
inline QString StoredQualityScore(double frameScore, ioPath const& path)
{
    return QString::number(frameScore + SourceQualityPoints(path, Util::GetMetadata(path)) / 100, 'g', 6);
}

} // namespace Kelvor::Brisken::Test
