#pragma once

#include "BriskenUI/UI/Widgets/ButtonWithActionMenu.h"

#include "BriskenInt/LaunchMode.h"

namespace Kelvor::Brisken {

class BriskenEvent;

// The add button of the album, tag and empty screens: add photos of the catalogue or load new ones.
class ButtonAddPhoto : public ButtonWithActionMenu {
    Q_OBJECT
public:
    // The parent is not used: the panel builder places the button into its panel.
    explicit ButtonAddPhoto(LaunchMode launchMode, QWidget* parent = nullptr);

    static char const* const ADD_PHOTO_FROM_BRISKEN;
    static char const* const LOAD_PHOTO;

signals:
    void loadPhotos(LaunchMode launchMode, bool needSelect);
    void notify(BriskenEvent& event);

private:
    LaunchMode m_launchMode;
};

} // namespace Kelvor::Brisken
