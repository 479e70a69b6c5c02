#pragma once

#include <QLabel>
#include <QString>

class QMovie;

namespace Kelvor::Sorvent {

// A label that plays an animation file.
class GifLabel : public QLabel {
    Q_OBJECT

public:
    explicit GifLabel(QWidget* parent = nullptr);

    // Loads the animation and starts it; with `scaled` the frames are fitted to the label.
    // False when the file is not a readable animation (the label stays empty).
    bool Init(QString const& path, bool scaled);
    QMovie* GetMovie() const { return m_movie; }

private:
    QMovie* m_movie = nullptr;
};

} // namespace Kelvor::Sorvent
