#pragma once

#include "Crestal/EffectsSettings.h"
#include "Crestal/ICrestalDrawer.h"

#include "Fenwarp/FrameInfo.h"

#include <QString>

#include <functional>

namespace Kelvor::Brisken {

// Builds the effect package of one photo action for the drawer of a photo opened in the photo core.
// May be called any number of times, from any thread; each call builds a new package.
using SettingsCreator = std::function<Crestal::EffectsSettings(SP<Crestal::ICrestalDrawer> const&)>;

// The creator of a photo action named by an ImageProcessingHelper constant. For "resize" it runs the
// resize dialog (GUI thread), seeded with `frameInfo`, and is empty when the user cancels. It is empty
// for an unknown name.
SettingsCreator GetSettingsCreator(QString const& actionName, Conf::FrameInfo const& frameInfo);

// Why the action cannot run now, translated; empty when it can. Horizon alignment cannot while its
// model files are missing or altered, and says so in the words of its disabled buttons.
QString GetUnavailableReason(QString const& actionName);

class BriskenDownloadableButton;

// Makes the button show the download state of the horizon alignment's two model files.
void DownloadableButtonSetup(BriskenDownloadableButton& button);

// A frame information whose size is unset, as for several photos at once.
Conf::FrameInfo UnsetFrameInfo();

} // namespace Kelvor::Brisken
