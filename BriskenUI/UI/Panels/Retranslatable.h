#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"

#include <QString>
#include <QWidget>

#include <string>

namespace Kelvor::Brisken {

// The base of panels and action bars: gives their buttons and labels translated texts and tool tips by
// object name, after construction and again whenever the language changes.
class Retranslatable : public QWidget {
public:
    static QString const BUTTON_ADD_ALBUM;
    static QString const BUTTON_ADD_PHOTO;
    static QString const BUTTON_APPLY;
    static QString const BUTTON_BACK;
    static QString const BUTTON_CANCEL;
    static QString const BUTTON_CREATE_ALBUM;
    static QString const BUTTON_LOAD_PHOTO;
    static QString const LABEL_SELECT_ALBUM_IN_TAG;
    static QString const LABEL_SELECT_PHOTO_IN_ALBUM;
    static QString const LABEL_SELECT_PHOTO_IN_TAG;
    static QString const BUTTON_ADD_TO_ALBUM;
    static QString const BUTTON_CLUSTERIZE;
    static QString const BUTTON_CROP;
    static QString const BUTTON_DELETE;
    static QString const BUTTON_DELETE_DUPLICATE;
    static QString const BUTTON_DELETE_PERMANENTLY;
    static QString const BUTTON_DELETE_PERMANENTLY_SINGLE;
    static QString const BUTTON_EXPORT;
    static QString const BUTTON_FAVOURITE;
    static QString const BUTTON_OPEN_WITH_MARBLEO;
    static QString const BUTTON_RENAME;
    static QString const BUTTON_RESTORE;
    static QString const BUTTON_RESTORE_SINGLE;
    static QString const BUTTON_TAG;

    static std::string const NO_CAMERA_INFO;
    static std::string const SIMILAR_PHOTO;

    Retranslatable(BriskenState state, QWidget* parent, Qt::WindowFlags flags);
    ~Retranslatable() override;

    void Retranslate();

    // Translated in the context of this class, for texts that belong to no widget.
    static QString Translate(std::string const& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    BriskenState const m_state;
};

} // namespace Kelvor::Brisken
